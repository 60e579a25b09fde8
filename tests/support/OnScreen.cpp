/*
 * Reads a window's pixels from its backing store and compares such pictures, so a test can set
 * what stands on screen against a full repaint and find stale regions.
 */
#include "support/OnScreen.h"

#include <QBackingStore>
#include <QWidget>

namespace pelko::test {

QImage onScreen(QWidget &window)
{
    QBackingStore *store = window.window()->backingStore();
    if (!store)
        return {};
    // Only a store that paints into a QImage can be read; others give a null picture. The deep
    // copy keeps later paints out of it.
    const auto *picture = dynamic_cast<const QImage *>(store->paintDevice());
    return picture ? picture->copy() : QImage();
}

QImage repaintedWhole(QWidget &window)
{
    QWidget *top = window.window();
    top->repaint();
    return onScreen(*top);
}

QRect differingArea(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return a.rect();
    const QImage left = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QRect area;
    for (int y = 0; y < left.height(); ++y) {
        const auto *l = reinterpret_cast<const QRgb *>(left.constScanLine(y));
        const auto *r = reinterpret_cast<const QRgb *>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x)
            if (l[x] != r[x])
                area |= QRect(x, y, 1, 1);
    }
    return area;
}

} // namespace pelko::test
