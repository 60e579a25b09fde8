#include "design/Shadow.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace pelko::design;

namespace {

// The shadow as its definition says, worked out the slow, plain way: the shape drawn in black on
// a margin of twice the radius, its alpha blurred by three boxes of half-width radius / 2 (each a
// horizontal then a vertical pass, every output the floor of the mean of its window, the pixels
// outside the picture counting as clear), then filled with the colour where the alpha stands.
QImage plainShadow(const QPainterPath &shape, qreal radius, qreal dpr, const QColor &color)
{
    const QRectF bounds = shape.boundingRect();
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
    const int w = image.width(), h = image.height();
    const int half = int(std::lround(radius * dpr / 2));
    std::vector<int> alpha(size_t(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            alpha[size_t(y) * w + x] = qAlpha(image.pixel(x, y));
    const auto mean = [&](const std::vector<int> &from, int x, int y, bool across) {
        int sum = 0;
        for (int d = -half; d <= half; ++d) {
            const int xx = across ? x + d : x, yy = across ? y : y + d;
            if (xx >= 0 && xx < w && yy >= 0 && yy < h)
                sum += from[size_t(yy) * w + xx];
        }
        return sum / (2 * half + 1);
    };
    for (int pass = 0; half > 0 && pass < 3; ++pass) {
        for (const bool across : {true, false}) {
            const std::vector<int> from = alpha;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    alpha[size_t(y) * w + x] = mean(from, x, y, across);
        }
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            reinterpret_cast<QRgb *>(image.scanLine(y))[x] = qRgba(0, 0, 0, alpha[size_t(y) * w + x]);
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(image.rect(), color);
    return image;
}

// Shadows of cards small and large, bars, badges and pills, at one and two device pixels per
// pixel: what Shadow paints is, pixel for pixel, the plain shadow put at the shape's place plus the
// offset.
TEST(Shadow, PaintsTheBlurredShapeExactly)
{
    QPainterPath card;
    card.addRoundedRect(QRectF(0, 0, 90, 60), 12, 12);
    QPainterPath largeCard;
    largeCard.addRoundedRect(QRectF(0, 0, 420, 300), 14, 14);
    QPainterPath bar;
    bar.addRect(QRectF(0, 0.5, 30, 400));
    QPainterPath badge;
    badge.addEllipse(QRectF(0, 0, 17, 17));
    QPainterPath pill;
    pill.addRoundedRect(QRectF(0.5, 0, 40, 3), 1.5, 1.5);
    const struct {
        const char *name;
        QPainterPath shape;
        qreal radius;
        qreal dpr;
        QColor color;
    } cases[] = {
        {"card", card, 18, 1, QColor(20, 30, 60, 60)},
        {"card, hi-dpi", card, 18, 2, QColor(20, 30, 60, 60)},
        {"large card: long straight sides", largeCard, 18, 1, QColor(20, 30, 60, 60)},
        {"large card, hi-dpi", largeCard, 9, 2, QColor(20, 30, 60, 60)},
        {"tall bar on a half pixel", bar, 6, 1, QColor(90, 10, 10, 128)},
        {"badge", badge, 5, 1, QColor(200, 120, 0, 200)},
        {"thin pill, wider blur than it", pill, 9, 1, QColor(0, 0, 0, 255)},
        {"no blur", badge, 0.4, 1, QColor(0, 0, 0, 90)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QPointF offset(3, 7);
        const QImage expected = plainShadow(c.shape, c.radius, c.dpr, c.color);
        QImage canvas(expected.size() + QSize(40, 40), QImage::Format_ARGB32_Premultiplied);
        canvas.setDevicePixelRatio(c.dpr);
        canvas.fill(Qt::transparent);
        {
            QPainter painter(&canvas);
            // Where the picture's top-left corner falls: the shape's corner, less the margin, plus
            // the offset.
            const qreal margin = std::ceil(c.radius * 2);
            painter.translate(QPointF(margin, margin) - offset - c.shape.boundingRect().topLeft());
            Shadow{c.color, c.radius, offset}.paint(painter, c.shape);
        }
        int differing = 0;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                differing += canvas.pixel(x, y) != expected.pixel(x, y);
        EXPECT_EQ(differing, 0);
        // Nothing painted beyond the picture.
        EXPECT_EQ(qAlpha(canvas.pixel(expected.width() + 5, expected.height() + 5)), 0);
        // Painted between device pixels, by a painter that smooths the pictures it scales, it
        // falls whole on the nearest ones, its long sides meeting their corners without a seam.
        const QPointF between(0.25, 0.5);
        const QPoint nearest(int(std::floor(between.x() * c.dpr + 0.5)), int(std::floor(between.y() * c.dpr + 0.5)));
        canvas.fill(Qt::transparent);
        {
            QPainter painter(&canvas);
            const qreal margin = std::ceil(c.radius * 2);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.translate(QPointF(margin, margin) - offset - c.shape.boundingRect().topLeft() + between);
            Shadow{c.color, c.radius, offset}.paint(painter, c.shape);
        }
        differing = 0;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                differing += canvas.pixel(x + nearest.x(), y + nearest.y()) != expected.pixel(x, y);
        EXPECT_EQ(differing, 0) << "painted between pixels";
        if (c.radius < 1)
            continue;
        // The blur is there: the shape's middle is darker than its shadow's edge.
        const QPoint middle = (QPointF(expected.width(), expected.height()) / 2).toPoint();
        EXPECT_GT(qAlpha(canvas.pixel(middle)), qAlpha(canvas.pixel(1, middle.y())));
    }
}

// A large card's shadow is kept, for the next paint, in a small part of the memory its whole
// picture takes: the long straight sides are kept as a block drawn again and again.
TEST(Shadow, KeepsALargeCardsShadowSmall)
{
    QPainterPath card;
    card.addRoundedRect(QRectF(0, 0, 900, 700), 14, 14);
    const qreal radius = 30;
    const qsizetype whole = qsizetype(900 + 4 * radius) * qsizetype(700 + 4 * radius) * 4;
    QImage canvas(1000, 800, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    const qsizetype before = Shadow::keptBytes();
    {
        QPainter painter(&canvas);
        Shadow{QColor(40, 24, 40, 64), radius, QPointF(0, 20)}.paint(painter, card);
    }
    const qsizetype kept = Shadow::keptBytes() - before;
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, whole / 5) << "kept " << kept << " bytes of a " << whole << "-byte picture";
}

} // namespace
