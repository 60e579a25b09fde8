/*
 * Keeps two moves, one for the row taking the look and one for the row giving it up, and shifts id
 * and amount from the first to the second on each pass.
 */
#include "design/RowHandover.h"

#include "design/Tween.h"
#include "platform/Motion.h"

namespace pelko::design {

RowHandover::RowHandover(QObject *owner, Repaint repaint) : m_repaint(std::move(repaint))
{
    m_in.amount = new Tween(
        1.0, [this] { m_repaint(m_in.id); }, owner);
    m_out.amount = new Tween(
        0.0, [this] { m_repaint(m_out.id); }, owner);
}

void RowHandover::pass(const std::optional<QUuid> &id, const platform::MotionCurve &curve)
{
    if (id == m_in.id)
        return;
    const std::optional<QUuid> older = m_out.id;
    m_out.id = m_in.id;
    // The leaving row starts from the amount it had reached: passed on at 0.4, it fades from 0.4.
    m_out.amount->setNow(m_in.amount->value());
    m_in.id = id;
    m_in.amount->setNow(curve.animates() ? 0.0 : 1.0);
    // This row is in neither move now, so no later step would repaint it.
    if (older != m_out.id && older != m_in.id)
        m_repaint(older);
    m_out.amount->animateTo(0.0, curve);
    m_in.amount->animateTo(1.0, curve);
}

std::optional<qreal> RowHandover::amountOf(const QUuid &id) const
{
    for (const Move *move : {&m_in, &m_out}) {
        if (move->id == id && move->amount->running())
            return move->amount->real();
    }
    return std::nullopt;
}

bool RowHandover::isMoving() const
{
    return m_in.amount->running() || m_out.amount->running();
}

} // namespace pelko::design
