#pragma once

class QWidget;

namespace pelko::design {

// Tells `widget` to assistive tools as a named region of its window (a panel with its accessible
// name), not as a bare container: a screen reader names it as the keyboard comes into it from
// elsewhere ("Bilan", then the control that took the keyboard).
void tellAsRegion(QWidget *widget);

} // namespace pelko::design
