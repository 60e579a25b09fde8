#include "app/PanelPlacement.h"

#include <algorithm>
#include <limits>

namespace pelko::app {

namespace {

// How far a point is from a rectangle (0 inside it), squared.
qint64 distanceSquared(const QRect &rect, const QPoint &point)
{
    const qint64 dx = point.x() < rect.left() ? rect.left() - point.x() : std::max(0, point.x() - rect.right());
    const qint64 dy = point.y() < rect.top() ? rect.top() - point.y() : std::max(0, point.y() - rect.bottom());
    return dx * dx + dy * dy;
}

// `start` moved so that [start, start + length) lies in [low, high] where it can; a card longer
// than the room keeps its start at `low`.
int keepWithin(int start, int length, int low, int high)
{
    return std::max(low, std::min(start, high + 1 - length));
}

} // namespace

QRect PanelPlacement::anchor() const
{
    return icon.isValid() ? icon : QRect(pointer, QSize(1, 1));
}

const PanelPlacement::Screen *PanelPlacement::screen() const
{
    const QPoint centre = anchor().center();
    const Screen *nearest = nullptr;
    qint64 best = std::numeric_limits<qint64>::max();
    for (const Screen &s : screens) {
        const qint64 d = distanceSquared(s.geometry, centre);
        if (d < best) {
            best = d;
            nearest = &s;
        }
    }
    return nearest;
}

PanelPlacement::Edge PanelPlacement::edge() const
{
    const Screen *s = screen();
    if (!s)
        return Edge::top;
    const QRect a = anchor();
    const QRect &area = s->available.isValid() ? s->available : s->geometry;
    // In a panel that reserves its strip: outside the available area, on that panel's side.
    if (a.bottom() < area.top())
        return Edge::top;
    if (a.top() > area.bottom())
        return Edge::bottom;
    if (a.right() < area.left())
        return Edge::left;
    if (a.left() > area.right())
        return Edge::right;
    // Otherwise the nearest edge of the screen (the top one on a tie).
    const QRect &g = s->geometry;
    const QPoint c = a.center();
    const std::pair<int, Edge> distances[] = {
        {c.y() - g.top(), Edge::top},
        {g.bottom() - c.y(), Edge::bottom},
        {c.x() - g.left(), Edge::left},
        {g.right() - c.x(), Edge::right},
    };
    return std::min_element(std::begin(distances), std::end(distances),
                            [](const auto &one, const auto &other) { return one.first < other.first; })
        ->second;
}

QRect PanelPlacement::card() const
{
    const QSize size(std::max(0, window.width() - shadow.left() - shadow.right()),
                     std::max(0, window.height() - shadow.top() - shadow.bottom()));
    const Screen *s = screen();
    const QRect a = anchor();
    if (!s)
        return QRect(pointer, size);
    const QRect &area = s->available.isValid() ? s->available : s->geometry;

    QPoint at;
    switch (edge()) {
    case Edge::top: at = QPoint(a.center().x() - size.width() / 2, a.bottom() + 1); break;
    case Edge::bottom: at = QPoint(a.center().x() - size.width() / 2, a.top() - size.height()); break;
    case Edge::left: at = QPoint(a.right() + 1, a.center().y() - size.height() / 2); break;
    case Edge::right: at = QPoint(a.left() - size.width(), a.center().y() - size.height() / 2); break;
    }
    at.setX(keepWithin(at.x(), size.width(), area.left(), area.right()));
    at.setY(keepWithin(at.y(), size.height(), area.top(), area.bottom()));
    return QRect(at, size);
}

QPoint PanelPlacement::windowPosition() const
{
    return card().topLeft() - QPoint(shadow.left(), shadow.top());
}

} // namespace pelko::app
