#pragma once

#include <QUuid>

#include <functional>
#include <optional>

class QObject;

namespace pelko::platform {
struct MotionCurve;
}

namespace pelko::design {

class Tween;

// Which row of a list holds a look (the selection, the hover) and how the look passes from row to
// row: the row taking it goes from its plain look (0) to that look (1) while the row giving it up
// goes back from where it stood (perhaps half-way in); a row that was still leaving is done at
// once. Each step repaints the row that moved, and only that one.
class RowHandover {
public:
    using Repaint = std::function<void(const std::optional<QUuid> &row)>;
    // The moves belong to `owner`.
    RowHandover(QObject *owner, Repaint repaint);
    RowHandover(const RowHandover &) = delete;
    RowHandover &operator=(const RowHandover &) = delete;

    // The row holding the look from now on (none: no row); a curve that does not animate passes
    // it at once.
    void pass(const std::optional<QUuid> &id, const platform::MotionCurve &curve);
    std::optional<QUuid> holder() const { return m_in.id; }
    // How far the row stands between its plain look (0) and the look (1) while it moves; none
    // when it is not moving.
    std::optional<qreal> amountOf(const QUuid &id) const;
    bool isMoving() const;
    // The move of the row taking the look (to hold a frame of it).
    Tween *arriving() const { return m_in.amount; }

private:
    struct Move {
        std::optional<QUuid> id;
        Tween *amount = nullptr;
    };
    Move m_in;
    Move m_out;
    Repaint m_repaint;
};

} // namespace pelko::design
