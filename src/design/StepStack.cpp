/*
 * Swaps full-size child widgets with a crossfade. setStep() records the new step, then starts
 * leave() on the old one and arrive() on the new one, so both are children of the stack for a
 * while. Both sides go through runTransition(), where a tween owned by the step drives a graphics
 * effect on it.
 */
#include "design/StepStack.h"

#include "design/TransitionEffect.h"
#include "design/Tween.h"
#include "platform/Motion.h"

#include <functional>
#include <memory>

namespace pelko::design {

namespace {

// Runs one side of a transition on `step`: a progress from 0 to 1 along `curve`, shown through
// `apply`; `done` runs when it reaches 1.
void runTransition(QWidget *step, const platform::MotionCurve &curve,
                   const std::function<void(TransitionEffect &, qreal)> &apply, const std::function<void()> &done)
{
    auto *effect = new TransitionEffect;
    // The widget deletes its earlier effect here. A step sent away while still arriving thus
    // leaves the arrival's tween with a null `live`, and that tween's `done` no longer runs.
    step->setGraphicsEffect(effect);
    apply(*effect, 0.0);
    // The callback needs the tween it is built into, so it reads this shared slot, which stays
    // null until the constructor has returned.
    auto tween = std::make_shared<Tween *>(nullptr);
    QPointer<TransitionEffect> live(effect);
    *tween = new Tween(
        0.0,
        [tween, live, apply, done] {
            if (!*tween || !live)
                return;
            const qreal t = (*tween)->real();
            apply(*live, t);
            if (t >= 1.0)
                done();
        },
        step);
    (*tween)->animateTo(1.0, curve);
}

} // namespace

StepStack::StepStack(platform::Motion &motion, QWidget *parent) : QWidget(parent), m_motion(motion) {}

void StepStack::setStep(QWidget *step)
{
    // Without this check, showing the current step again would make it leave and be deleted.
    if (step == m_current)
        return;
    QWidget *previous = m_current;
    m_current = step;
    if (step) {
        step->setParent(this);
        step->setGeometry(rect());
        step->show();
        step->raise();
    }
    // Also true after setStep(nullptr) or once the current step was destroyed elsewhere, as the
    // QPointer is then null.
    if (!previous) {
        return; // the first step just appears
    }
    leave(previous);
    if (step)
        arrive(step);
}

void StepStack::leave(QWidget *step)
{
    const bool slide = !m_motion.reduceMotion();
    step->setAttribute(Qt::WA_TransparentForMouseEvents);
    step->lower();
    QPointer<QWidget> guard(step);
    runTransition(
        step, platform::Motion::stepOut(),
        [slide](TransitionEffect &effect, qreal t) {
            effect.setOpacity(1.0 - t);
            // Halfway, at t = 0.5, the step is half transparent and 5 px to the left.
            effect.setOffset(QPointF(slide ? removalOffset * t : 0.0, 0.0));
        },
        [guard] {
            if (guard)
                guard->deleteLater();
        });
}

void StepStack::arrive(QWidget *step)
{
    const bool slide = !m_motion.reduceMotion();
    QPointer<QWidget> guard(step);
    runTransition(
        step, platform::Motion::stepIn(),
        [slide](TransitionEffect &effect, qreal t) {
            effect.setOpacity(t);
            effect.setOffset(QPointF(slide ? insertionOffset * (1.0 - t) : 0.0, 0.0));
        },
        [guard] {
            if (guard)
                guard->setGraphicsEffect(nullptr); // arrived: draw directly again
        });
}

void StepStack::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A step still leaving is a child too, so it is resized along with the current one.
    for (QObject *child : children()) {
        if (auto *widget = qobject_cast<QWidget *>(child))
            widget->setGeometry(rect());
    }
}

} // namespace pelko::design
