#include "app/TrayImages.h"

#include "design/Icons.h"

#include <QPainter>
#include <QPainterPath>

namespace pelko::app {

namespace {

constexpr qreal kScale = 2.0;
// The glyph's box inside the square: the 9:7 proportions of the original menu-bar picture.
const QRectF kGlyphBox(1.5, 3.5, 19, 15);

QImage blank()
{
    QImage image(int(TrayImages::kSide * kScale), int(TrayImages::kSide * kScale), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(kScale);
    return image;
}

// Light glyph with a dark rim: readable on light and on dark panels alike.
const QColor kInk(250, 250, 250);
const QColor kRim(20, 20, 20, 170);

} // namespace

QImage TrayImages::glyph(qreal shift)
{
    QImage image = blank();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = kGlyphBox;
    // Drawing stops 2 points above the bottom edge of the glyph's box: the hole's rim.
    p.setClipRect(QRectF(0, 0, kSide, box.bottom() - 2));
    p.translate(0, shift);

    // The head: a round dome with two ears, two eyes and a snout.
    QPainterPath head;
    const QRectF dome(box.left() + 3, box.top() + 2, box.width() - 6, box.height() + 2);
    head.addRoundedRect(dome, dome.width() / 2.2, dome.height() / 2.2);
    head.addEllipse(QRectF(dome.left() - 0.5, dome.top() - 1.5, 5, 5));
    head.addEllipse(QRectF(dome.right() - 4.5, dome.top() - 1.5, 5, 5));
    head = head.simplified();
    p.setPen(QPen(kRim, 1.2));
    p.setBrush(kInk);
    p.drawPath(head);
    p.setPen(Qt::NoPen);
    p.setBrush(kRim);
    const qreal eyesY = dome.top() + 5.5;
    p.drawEllipse(QPointF(dome.center().x() - 3, eyesY), 1.2, 1.4);
    p.drawEllipse(QPointF(dome.center().x() + 3, eyesY), 1.2, 1.4);
    p.drawEllipse(QPointF(dome.center().x(), eyesY + 3), 1.6, 1.1);
    p.end();

    // The rim of the hole, always in place under the glyph.
    QPainter rim(&image);
    rim.setRenderHint(QPainter::Antialiasing);
    rim.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap));
    rim.drawLine(QPointF(box.left(), box.bottom() - 1.2), QPointF(box.right(), box.bottom() - 1.2));
    rim.setPen(QPen(kRim, 0.8, Qt::SolidLine, Qt::RoundCap));
    rim.drawLine(QPointF(box.left(), box.bottom() - 0.1), QPointF(box.right(), box.bottom() - 0.1));
    return image;
}

QImage TrayImages::icon()
{
    static const QImage image = glyph(0);
    return image;
}

const QList<QImage> &TrayImages::digFrames()
{
    static const QList<QImage> frames = [] {
        QList<QImage> list;
        for (qreal shift : kShifts)
            list << glyph(shift);
        return list;
    }();
    return frames;
}

QImage TrayImages::iconWithDot(const QColor &accent)
{
    QImage image = icon().copy();
    image.setDevicePixelRatio(kScale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kRim, 0.8));
    p.setBrush(accent);
    p.drawEllipse(QRectF(kSide - 7, 1, 6, 6));
    return image;
}

QImage TrayImages::checkmark()
{
    static const QImage image = [] {
        QImage out = blank();
        QPainter p(&out);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(kRim);
        p.drawEllipse(QRectF(2, 2, kSide - 4, kSide - 4));
        design::Icons::paint(p, QRectF(6, 6, kSide - 12, kSide - 12), QStringLiteral("checkmark"), kInk);
        return out;
    }();
    return image;
}

} // namespace pelko::app
