#pragma once

#include <QColor>
#include <QPixmap>
#include <QRectF>
#include <QStringList>

class QPainter;

namespace pelko::design {

// The interface's symbols: a small set of our own stroke drawings (resources/icons/), found by
// the symbol names the screens use ("chevron.down", "xmark", "tray.full"...). They are drawn
// in one colour, chosen where they are painted, so they follow the appearance and the accent.
class Icons {
public:
    // Every symbol name the set answers to.
    static QStringList names();
    static bool has(const QString &symbol);
    // The resource file behind a symbol ("" when unknown).
    static QString resourcePath(const QString &symbol);
    // Paints the symbol fitted into the rectangle (its aspect kept), in one colour.
    // An unknown symbol paints nothing.
    static void paint(QPainter &painter, const QRectF &rect, const QString &symbol, const QColor &color);
    // The symbol as a picture of that logical side, for widgets that take a QIcon or QPixmap.
    static QPixmap pixmap(const QString &symbol, int side, const QColor &color, qreal devicePixelRatio = 1.0);
};

} // namespace pelko::design
