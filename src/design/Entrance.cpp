/*
 * Waits for the view's first show through an event filter, then lets one tween drive the opacity
 * and scale of an effect set on the view. The effect pointer doubles as the running state: null
 * before the start and after the end.
 */
#include "design/Entrance.h"

#include "design/Presence.h"
#include "design/TransitionEffect.h"
#include "design/Tween.h"
#include "platform/Motion.h"

#include <QEvent>
#include <QWidget>

namespace pelko::design {

Entrance *Entrance::apply(QWidget *view, platform::Motion &motion, WithWindow withWindow)
{
    return new Entrance(view, motion, withWindow);
}

Entrance::Entrance(QWidget *view, platform::Motion &motion, WithWindow withWindow)
    : QObject(view), m_view(view), m_motion(motion), m_withWindow(withWindow), m_progress(new Tween(
                                                                                   0.0, [this] { step(); }, this))
{
    view->installEventFilter(this);
    // A view already visible may get no further show event, so it starts here.
    if (view->isVisible())
        start();
}

qreal Entrance::opacity() const
{
    return m_effect ? m_effect->opacity() : 1.0;
}

qreal Entrance::scale() const
{
    return m_effect ? m_effect->scale() : 1.0;
}

bool Entrance::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view && event->type() == QEvent::Show && !m_shown)
        start();
    return QObject::eventFilter(watched, event);
}

void Entrance::start()
{
    // Settled before the early return below, so a view that came with its window never plays
    // later.
    m_shown = true;
    m_view->removeEventFilter(this);
    // A window not yet on screen: its first frame shows the view as it stays.
    if (m_withWindow == WithWindow::arrivesWithIt && !isOnScreen(m_view->window()))
        return;
    // Read once, so a setting changed midway cannot make the scale jump.
    m_reduced = m_motion.reduceMotion();
    m_effect = new TransitionEffect;
    m_effect->setOpacity(0);
    m_effect->setScale(m_reduced ? 1.0 : hiddenScale);
    m_view->setGraphicsEffect(m_effect);
    m_progress->animateTo(1.0, m_motion.entrance());
}

void Entrance::step()
{
    if (!m_effect)
        return;
    const qreal progress = m_progress->real();
    // Clearing the pointer first matters, as the view deletes the effect it drops. Halfway, the
    // scale is 0.985 + 0.015 × 0.5 = 0.9925.
    if (progress >= 1.0) {
        // Done: drop the effect so the view draws directly again.
        m_effect = nullptr;
        m_view->setGraphicsEffect(nullptr);
        return;
    }
    m_effect->setOpacity(progress);
    m_effect->setScale(m_reduced ? 1.0 : hiddenScale + (1.0 - hiddenScale) * progress);
}

} // namespace pelko::design
