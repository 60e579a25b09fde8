#pragma once

#include <QFont>
#include <QGuiApplication>
#include <QScreen>

namespace pelko::test {

// The size of a font in pixels, whether it was made in whole pixels or, for a half size, in
// points at the screen's density.
inline qreal fontPixels(const QFont &font)
{
    if (font.pixelSize() > 0)
        return font.pixelSize();
    const QScreen *screen = QGuiApplication::primaryScreen();
    return font.pointSizeF() * (screen ? screen->logicalDotsPerInchY() : 96.0) / 72.0;
}

} // namespace pelko::test
