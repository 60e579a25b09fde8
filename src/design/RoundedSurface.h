#pragma once

#include "design/Color.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace pelko::design {

// A widget that paints its own ground behind its children: a continuous rounded rectangle over
// its whole rectangle, filled with a colour worked out where it draws, and edged by a one-point
// line when it is given one (the ground then stands half a point in, so the line's outer side
// meets the widget's edge). Painted by the widget itself, a picture taken of it (a fade, a move)
// carries the ground too. Panes, cards and boxes that are nothing but their ground and their
// children are one of these.
class RoundedSurface : public QWidget {
public:
    using Fill = std::function<QColor(const QWidget &)>;

    RoundedSurface(qreal radius, const DynamicColor &fill, QWidget *parent = nullptr);
    RoundedSurface(qreal radius, Fill fill, QWidget *parent = nullptr);

    qreal radius() const { return m_radius; }
    // The one-point line around the ground.
    void setEdge(const DynamicColor &edge);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_radius;
    Fill m_fill;
    std::optional<DynamicColor> m_edge;
};

} // namespace pelko::design
