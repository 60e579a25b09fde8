#include "design/MistBackground.h"

#include "design/Shapes.h"
#include "design/Theme.h"

#include <QPainter>
#include <QRadialGradient>

namespace pelko::design {

namespace {

struct Blob {
    QColor light, dark;
    QPointF centre; // in unit coordinates of the rectangle
};

constexpr qreal kLightOpacity = 0.85;
constexpr qreal kDarkOpacity = 0.45;

} // namespace

MistBackground::MistBackground(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MistBackground::paint(QPainter &painter, const QRectF &rect, bool dark)
{
    static const Blob blobs[] = {
        {QColor(255, 196, 170), QColor(190, 80, 70), QPointF(0, 0)},
        {QColor(214, 200, 250), QColor(110, 90, 200), QPointF(1, 0.5)},
        {QColor(190, 220, 250), QColor(60, 110, 190), QPointF(0.5, 1)},
    };
    painter.fillRect(rect, Theme::windowColor(dark ? ColorScheme::Dark : ColorScheme::Light));
    for (const Blob &blob : blobs) {
        const QPointF centre(rect.left() + blob.centre.x() * rect.width(),
                             rect.top() + blob.centre.y() * rect.height());
        QRadialGradient gradient(centre, blobRadius);
        QColor color = dark ? blob.dark : blob.light;
        color.setAlphaF(float(dark ? kDarkOpacity : kLightOpacity));
        QColor clear = color;
        clear.setAlpha(0);
        gradient.setColorAt(0, color);
        gradient.setColorAt(1, clear);
        painter.fillRect(rect, gradient);
    }
}

void MistBackground::paintPanel(QPainter &painter, const QWidget &panel, qreal radius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card(panel.rect());
    painter.setClipPath(continuousRoundedRect(card, radius));
    const QWidget *host = panel.window();
    const QPoint origin = host == &panel ? QPoint() : panel.mapTo(host, QPoint());
    paint(painter, QRectF(-origin, host->size()), schemeOf(panel) == ColorScheme::Dark);
    painter.setClipping(false);
    painter.setPen(QPen(Theme::line().in(panel), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(continuousRoundedRect(insetForStroke(card, 1), radius));
    painter.restore();
}

void MistBackground::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, rect(), schemeOf(*this) == ColorScheme::Dark);
}

} // namespace pelko::design
