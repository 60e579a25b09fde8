/*
 * Reads and changes a font's size in whichever unit it was set with.
 */
#include "design/FontSize.h"

#include <algorithm>
#include <cmath>

namespace pelko::design {

qreal fontSize(const QFont &font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
}

QFont resizedFont(QFont font, qreal size)
{
    // A font sized in points reports a pixel size of -1, so a positive one tells the unit.
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, int(std::round(size))));
    else
        font.setPointSizeF(size);
    return font;
}

QFont scaledFont(const QFont &font, qreal factor)
{
    return resizedFont(font, fontSize(font) * factor);
}

} // namespace pelko::design
