/*
 * Shrinks a copy of the font by a twentieth of its starting size at a time, measuring again after
 * each step.
 */
#include "design/FittedFont.h"

#include <QFontMetricsF>

#include <cmath>

namespace pelko::design {

QFont fittedFont(const QFont &font, const QString &text, qreal width, qreal floor)
{
    QFont shown = font;
    const bool pixels = font.pixelSize() > 0;
    const qreal natural = pixels ? font.pixelSize() : font.pointSizeF();
    const qreal step = natural * 0.05;
    // The 1e-9 keeps rounding error from losing the last step: 20 pixels at floor 0.8 may go down
    // to exactly 16.
    for (qreal size = natural;
         size - step >= natural * floor - 1e-9 && QFontMetricsF(shown).horizontalAdvance(text) > width;) {
        size -= step;
        if (pixels)
            shown.setPixelSize(std::max(1, int(std::round(size))));
        else
            shown.setPointSizeF(size);
    }
    return shown;
}

} // namespace pelko::design
