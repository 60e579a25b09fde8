#pragma once

class QWidget;

namespace pelko::design {

// Paints the card of a sheet over the whole widget: the window colour of the appearance in a
// continuous rounded rectangle of radius 16, bordered by a one-point line.
void paintSheetCard(QWidget &sheet);

} // namespace pelko::design
