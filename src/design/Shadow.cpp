#include "design/Shadow.h"

#include <QCache>
#include <QHashFunctions>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <cmath>

namespace pelko::design {

namespace {

constexpr int kCacheCost = 64 * 1024 * 1024; // bytes of shadow pictures kept
constexpr int kBoxPasses = 3;                // three box blurs make a near-Gaussian blur

// Blurs the alpha channel in place with a box of the given half-width, horizontally then
// vertically.
void boxBlur(QImage &image, int halfWidth)
{
    if (halfWidth <= 0)
        return;
    const int w = image.width(), h = image.height();
    std::vector<int> line(size_t(std::max(w, h)));
    const int span = 2 * halfWidth + 1;
    auto blurLine = [&](auto at, int length) {
        for (int i = 0; i < length; ++i)
            line[size_t(i)] = qAlpha(at(i));
        int sum = 0;
        for (int i = -halfWidth; i <= halfWidth; ++i)
            sum += (i >= 0 && i < length) ? line[size_t(i)] : 0;
        for (int i = 0; i < length; ++i) {
            at(i) = qRgba(0, 0, 0, sum / span);
            const int out = i - halfWidth, in = i + halfWidth + 1;
            sum += (in < length ? line[size_t(in)] : 0) - (out >= 0 ? line[size_t(out)] : 0);
        }
    };
    for (int y = 0; y < h; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        blurLine([row](int i) -> QRgb & { return row[i]; }, w);
    }
    for (int x = 0; x < w; ++x)
        blurLine([&image, x](int i) -> QRgb & { return reinterpret_cast<QRgb *>(image.scanLine(i))[x]; }, h);
}

// Shapes are compared by their outline relative to their bounds, so equal shapes anywhere share.
size_t shapeKey(const QPainterPath &shape, qreal radius, qreal dpr, QRgb color)
{
    const QPointF origin = shape.boundingRect().topLeft();
    size_t seed = qHashMulti(0, radius, dpr, color, shape.elementCount());
    for (int i = 0; i < shape.elementCount(); ++i) {
        const QPainterPath::Element e = shape.elementAt(i);
        seed = qHashMulti(seed, e.x - origin.x(), e.y - origin.y(), int(e.type));
    }
    return seed;
}

QImage shadowImage(const QPainterPath &shape, qreal radius, qreal dpr, const QColor &color)
{
    const QRectF bounds = shape.boundingRect();
    const size_t key = shapeKey(shape, radius, dpr, color.rgba());
    static QCache<size_t, QImage> cache(kCacheCost);
    if (const QImage *hit = cache.object(key))
        return *hit;

    const qreal margin = std::ceil(radius * 2);
    const QSize size((QSizeF(bounds.width() + 2 * margin, bounds.height() + 2 * margin) * dpr).toSize());
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(dpr, dpr);
        p.translate(margin - bounds.left(), margin - bounds.top());
        p.fillPath(shape, Qt::black);
    }
    // A blur radius r is about two standard deviations; three boxes of half-width ~sigma match it.
    const int halfWidth = int(std::lround(radius * dpr / 2));
    for (int pass = 0; pass < kBoxPasses; ++pass)
        boxBlur(image, halfWidth);
    {
        QPainter p(&image);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(image.rect(), color);
    }
    image.setDevicePixelRatio(dpr);
    cache.insert(key, new QImage(image), int(image.sizeInBytes()));
    return image;
}

} // namespace

void Shadow::paint(QPainter &painter, const QPainterPath &shape) const
{
    if (!visible() || shape.isEmpty())
        return;
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QImage image = shadowImage(shape, radius, dpr, color);
    const qreal margin = std::ceil(radius * 2);
    const QRectF bounds = shape.boundingRect();
    painter.drawImage(bounds.topLeft() + offset - QPointF(margin, margin), image);
}

} // namespace pelko::design
