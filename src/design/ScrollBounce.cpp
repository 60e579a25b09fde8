/*
 * Watches the viewport's wheel events and turns scrolling past an end into a displacement of the
 * content. The raw distance accumulates in m_pull, resisted turns it into the offset held by the
 * tween, and apply moves the content by that offset. When the scrolling ends or the release timer
 * runs out, the pull is cleared and the tween springs back to 0.
 */
#include "design/ScrollBounce.h"

#include "design/Tween.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

namespace pelko::design {

ScrollBounce *ScrollBounce::attach(const Environment &env, QScrollArea *area)
{
    return new ScrollBounce(env, area);
}

ScrollBounce::ScrollBounce(const Environment &env, QScrollArea *area)
    : QObject(area), m_env(env), m_area(area), m_offset(new Tween(
                                                   0.0, [this] { apply(); }, this)),
      m_release(new QTimer(this))
{
    m_release->setSingleShot(true);
    m_release->setInterval(releaseMs);
    connect(m_release, &QTimer::timeout, this, &ScrollBounce::release);
    area->viewport()->installEventFilter(this);
}

qreal ScrollBounce::overshoot() const
{
    return m_offset->real();
}

bool ScrollBounce::settling() const
{
    return m_release->isActive() || m_offset->running();
}

// In an area 600 high the reach is 200, so a pull of 100 shows (1 - 1 / 1.275) * 200, about 43
// pixels.
qreal ScrollBounce::resisted(qreal pull, qreal height)
{
    const qreal reach = std::max(height, 1.0) / 3;
    const qreal magnitude = (1 - 1 / (std::abs(pull) * 0.55 / reach + 1)) * reach;
    return pull < 0 ? -magnitude : magnitude;
}

bool ScrollBounce::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel || !m_area || watched != m_area->viewport())
        return false;
    auto *wheel = static_cast<QWheelEvent *>(event);
    const QScrollBar *bar = m_area->verticalScrollBar();
    if (m_env.motion.reduceMotion() || bar->maximum() <= bar->minimum()) {
        if (m_pull != 0)
            release();
        return false;
    }
    if (wheel->phase() == Qt::ScrollEnd && m_pull != 0) {
        release();
        return true;
    }
    // Positive: towards the top (the content moves down).
    const QPoint pixels = wheel->pixelDelta();
    const QPoint angle = wheel->angleDelta();
    // Pixel deltas are preferred when present. Otherwise a usual wheel notch of 120 counts as 60
    // pixels.
    const int step = !pixels.isNull() ? pixels.y() : angle.y() / 2;
    if (step == 0 || std::abs(angle.x()) > std::abs(angle.y()))
        return false;

    // With no pull yet, a step counts only when the bar already stands at the end it heads for;
    // otherwise the area scrolls normally.
    if (m_pull == 0) {
        const bool pastTop = step > 0 && bar->value() <= bar->minimum();
        const bool pastBottom = step < 0 && bar->value() >= bar->maximum();
        if (!pastTop && !pastBottom)
            return false;
        m_pull = step;
    } else {
        // Going back towards the content gives the pull back first, and stops at the end.
        const qreal pulled = m_pull + step;
        // A change of sign ends the pull: 30 followed by a step of -50 gives 0, not -20.
        m_pull = (pulled > 0) == (m_pull > 0) ? pulled : 0;
    }
    m_offset->setNow(resisted(m_pull, m_area->viewport()->height()));
    if (wheel->phase() == Qt::ScrollEnd || m_pull == 0)
        release();
    else
        m_release->start();
    event->accept();
    return true;
}

void ScrollBounce::release()
{
    m_release->stop();
    m_pull = 0;
    const platform::Spring back = platform::Motion::panelSpring;
    m_offset->animateTo(0.0, platform::MotionCurve{back.easing(), back.durationMs()});
}

void ScrollBounce::apply()
{
    if (!m_area || !m_area->widget())
        return;
    QWidget *content = m_area->widget();
    // A scroll area places its content at minus the bar's value; the offset is added to that, so
    // an offset of 0 restores the normal place.
    content->move(content->x(), -m_area->verticalScrollBar()->value() + int(std::lround(overshoot())));
}

} // namespace pelko::design
