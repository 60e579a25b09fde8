/*
 * Turns a widget size and an axis count into the radar's centre and radius, then answers every
 * position from those. The angle of an axis is the base of it all: points, weights, the outline
 * and the label places are derived from it by sine and cosine. make() comes first, since the other
 * instance methods read the radius, centre, count and label it fills in.
 */
#include "ui/territory/RadarGeometry.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace pelko::ui::territory {

RadarGeometry RadarGeometry::make(QSizeF size, qreal label, int count)
{
    qreal widest = 0;
    for (int i = 0; i < count; ++i)
        widest = std::max(widest, std::abs(std::cos(angle(i, count))));
    // The horizontal room limits the radius only as far as the most sideways axis reaches. Three
    // axes reach cos 30° = 0.87, so the radius may be 1 / 0.87 of the room. The floor of 0.5
    // avoids dividing by almost zero with a single, vertical axis.
    const qreal m = count == 0 || widest <= 0.5 ? 0.5 : widest;
    const qreal horizontal = (size.width() / 2 - label - kSideGap) / m;
    const qreal vertical = size.height() / 2 - kVerticalGap;
    RadarGeometry g;
    g.radius = std::max(std::min(horizontal, vertical), kMinRadius);
    g.center = QPointF(size.width() / 2, size.height() / 2);
    g.count = count;
    g.label = label;
    return g;
}

qreal RadarGeometry::angle(int axis, int count)
{
    if (count <= 0)
        return -M_PI / 2;
    return axis * 2 * M_PI / count - M_PI / 2;
}

QPointF RadarGeometry::point(int axis, qreal fraction) const
{
    const qreal a = angle(axis);
    return center + fraction * radius * QPointF(std::cos(a), std::sin(a));
}

int RadarGeometry::weight(QPointF p, int axis) const
{
    const qreal a = angle(axis);
    // Dot product with the axis's unit vector. At radius 100, a projection of 50 gives 2.5 and so
    // weight 3; a point behind the centre is negative and ends at 1.
    const qreal d = (p.x() - center.x()) * std::cos(a) + (p.y() - center.y()) * std::sin(a);
    const qreal w = std::round(d / radius * 5); // std::round takes halves away from zero
    return int(std::clamp(w, 1.0, 5.0));
}

QPainterPath RadarGeometry::outline(const QList<qreal> &values) const
{
    QPainterPath path;
    if (values.isEmpty())
        return path;
    for (int i = 0; i < values.size(); ++i) {
        const QPointF p = point(i, values.at(i));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

int RadarGeometry::side(int axis) const
{
    const qreal c = std::cos(angle(axis));
    // Axes within about 17 degrees of the vertical count as top or bottom, which also absorbs a
    // cosine that is not exactly zero.
    if (std::abs(c) <= 0.3)
        return 0;
    return c > 0 ? 1 : -1;
}

QPointF RadarGeometry::labelCenter(int axis) const
{
    const qreal a = angle(axis);
    const int s = side(axis);
    const qreal x = center.x() + radius * std::cos(a) + (label / 2 + kLabelOffset) * s;
    qreal y = center.y() + radius * std::sin(a);
    if (s == 0)
        y += std::sin(a) >= 0 ? kEndLabelOffset : -kEndLabelOffset;
    return {x, y};
}

qreal RadarGeometry::labelWidth(const QList<std::optional<QString>> &domains,
                                const std::function<qreal(const std::optional<QString> &)> &measure)
{
    if (domains.isEmpty())
        return 80;
    qreal widest = 0;
    for (const auto &slot : domains)
        widest = std::max(widest, measure(slot) + 20);
    return std::min(widest, 150.0);
}

qreal RadarGeometry::labelRoom(qreal labelWidth, qreal width)
{
    // A radar 600 wide allows 132, so labels of 150 get 132; at 400 wide the floor of 120 applies.
    return std::min(labelWidth, std::max(0.22 * width, 120.0));
}

} // namespace pelko::ui::territory
