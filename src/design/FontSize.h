#pragma once

#include <QFont>

namespace pelko::design {

// The size of a font in the unit it was made with: pixels for a role of whole pixels, else points.
qreal fontSize(const QFont &font);
// The font at another size in that unit (a pixel size stays a whole pixel, at least one), for a
// text that steps down until it fits its room.
QFont resizedFont(QFont font, qreal size);
// The font at a fraction of its size, for a text that shrinks to fit its room.
QFont scaledFont(const QFont &font, qreal factor);

} // namespace pelko::design
