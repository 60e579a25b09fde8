/*
 * Turns symbol names into one-colour pictures. Both paint and pixmap check the name against a
 * fixed table, work out the size in device pixels and ask render, which draws the SVG resource,
 * tints it and keeps the result in a cache. The cached pictures stay at pixel ratio 1; each caller
 * sets the ratio on its own copy, so one cached picture can serve both.
 */
#include "design/Icons.h"

#include <QCache>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

namespace pelko::design {

namespace {

// Symbol name -> drawing in resources/icons/.
const QHash<QString, QString> &table()
{
    static const QHash<QString, QString> files = {
        {"bell", "bell"},
        {"books.vertical", "books-vertical"},
        {"bubble.left.and.text.bubble.right", "bubble-left-and-text-bubble-right"},
        {"calendar.badge.plus", "calendar-badge-plus"},
        {"camera.viewfinder", "camera-viewfinder"},
        {"chart.line.uptrend.xyaxis", "chart-line-uptrend-xyaxis"},
        {"checklist", "checklist"},
        {"checkmark", "checkmark"},
        {"checkmark.circle.fill", "checkmark-circle-fill"},
        {"chevron.down", "chevron-down"},
        {"chevron.right", "chevron-right"},
        {"clock", "clock"},
        {"clock.arrow.circlepath", "clock-arrow-circlepath"},
        {"doc", "doc"},
        {"exclamationmark.circle", "exclamationmark-circle"},
        {"folder", "folder"},
        {"folder.fill", "folder-fill"},
        {"gearshape", "gearshape"},
        {"globe", "globe"},
        {"lightbulb.fill", "lightbulb-fill"},
        {"link", "link"},
        {"lock.fill", "lock-fill"},
        {"magnifyingglass", "magnifyingglass"},
        {"paintpalette", "paintpalette"},
        {"pawprint", "pawprint"},
        {"photo.on.rectangle", "photo-on-rectangle"},
        {"plus", "plus"},
        {"questionmark.circle", "questionmark-circle"},
        {"scope", "scope"},
        {"sparkle", "sparkle"},
        {"square.and.arrow.down", "square-and-arrow-down"},
        {"square.grid.2x2.fill", "square-grid-2x2-fill"},
        {"terminal", "terminal"},
        {"text.alignleft", "text-alignleft"},
        {"tray.full", "tray-full"},
        {"xmark", "xmark"},
        {"xmark.circle.fill", "xmark-circle-fill"},
    };
    return files;
}

// A 32 × 32 picture takes 4 bytes a pixel, 4096 in all, so 2048 of that size fit.
constexpr int kCacheCost = 8 * 1024 * 1024; // bytes of tinted symbol pictures kept

QImage render(const QString &symbol, QSize pixels, const QColor &color)
{
    static QCache<QString, QImage> cache(kCacheCost);
    // Everything that changes the pixels must be part of the key: an opaque black "bell" at 32 ×
    // 32 is "bell@32x32#ff000000".
    const QString key =
        QStringLiteral("%1@%2x%3#%4").arg(symbol).arg(pixels.width()).arg(pixels.height()).arg(color.rgba(), 8, 16);
    if (const QImage *hit = cache.object(key))
        return *hit;
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the tint below relies on alpha 0 wherever nothing
    // is drawn.
    image.fill(Qt::transparent);
    QSvgRenderer renderer(Icons::resourcePath(symbol));
    if (!renderer.isValid())
        return {};
    {
        // The painter ends with this block, before the image is shared with the cache.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        renderer.setAspectRatioMode(Qt::KeepAspectRatio);
        renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(pixels)));
        // SourceIn keeps the alpha of the drawing and takes the colour from the fill, so the SVG's
        // own colours don't matter and smooth edges stay smooth.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(image.rect(), color);
    }
    // The cache owns the copy and may delete it at once if it costs more than the limit, so the
    // local image is what gets returned.
    cache.insert(key, new QImage(image), int(image.sizeInBytes()));
    return image;
}

} // namespace

QStringList Icons::names()
{
    // QHash has no fixed order; sorting makes the list the same on each run.
    QStringList list = table().keys();
    list.sort();
    return list;
}

bool Icons::has(const QString &symbol)
{
    return table().contains(symbol);
}

QString Icons::resourcePath(const QString &symbol)
{
    const auto found = table().constFind(symbol);
    return found == table().cend() ? QString() : QStringLiteral(":/icons/%1.svg").arg(*found);
}

void Icons::paint(QPainter &painter, const QRectF &rect, const QString &symbol, const QColor &color)
{
    if (!has(symbol) || rect.isEmpty())
        return;
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // Rounded up so that no part pixel is lost: 15 wide at ratio 1.25 is 18.75, drawn as 19.
    const QSize pixels(int(std::ceil(rect.width() * dpr)), int(std::ceil(rect.height() * dpr)));
    QImage image = render(symbol, pixels, color);
    if (image.isNull())
        return;
    // Makes the picture draw at its logical size. Setting it detaches this copy from the cached
    // one.
    image.setDevicePixelRatio(dpr);
    painter.drawImage(rect.topLeft(), image);
}

QPixmap Icons::pixmap(const QString &symbol, int side, const QColor &color, qreal devicePixelRatio)
{
    const QSize pixels(int(std::ceil(side * devicePixelRatio)), int(std::ceil(side * devicePixelRatio)));
    QImage image = has(symbol) ? render(symbol, pixels, color) : QImage();
    if (image.isNull())
        return {};
    QPixmap result = QPixmap::fromImage(image);
    result.setDevicePixelRatio(devicePixelRatio);
    return result;
}

} // namespace pelko::design
