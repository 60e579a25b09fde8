/*
 * Fills a continuous rounded rectangle on each paint event, asking the fill callable for its
 * colour every time, so nothing here caches a colour that depends on the widget.
 */
#include "design/RoundedSurface.h"

#include "design/Shapes.h"

#include <QPainter>

namespace pelko::design {

// The lambda holds its own copy of the colour, so the caller's object need not outlive the
// surface.
RoundedSurface::RoundedSurface(qreal radius, const DynamicColor &fill, QWidget *parent)
    : RoundedSurface(
          radius, [fill](const QWidget &widget) { return fill.in(widget); }, parent)
{}

RoundedSurface::RoundedSurface(qreal radius, Fill fill, QWidget *parent)
    : QWidget(parent), m_radius(radius), m_fill(std::move(fill))
{}

void RoundedSurface::setEdge(const DynamicColor &edge)
{
    m_edge = edge;
    update();
}

void RoundedSurface::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Without an edge the ground covers the full rectangle.
    if (!m_edge) {
        painter.fillPath(continuousRoundedRect(rect(), m_radius), m_fill(*this));
        return;
    }
    const QPainterPath ground = continuousRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_radius);
    painter.fillPath(ground, m_fill(*this));
    painter.setPen(QPen(m_edge->in(*this), 1));
    painter.drawPath(ground);
}

} // namespace pelko::design
