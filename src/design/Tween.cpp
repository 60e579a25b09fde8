/*
 * Holds a current value and a target, and moves one to the other with a QVariantAnimation, after a
 * delay timer if the curve asks for one. Animated and immediate changes both pass through step(),
 * which stores the value before calling back.
 */
#include "design/Tween.h"

#include <QColor>
#include <QSignalBlocker>
#include <QTimer>
#include <QVariantAnimation>

namespace pelko::design {

Tween::Tween(const QVariant &initial, std::function<void()> onStep, QObject *parent)
    : QObject(parent), m_value(initial), m_target(initial), m_onStep(std::move(onStep)),
      m_animation(new QVariantAnimation(this)), m_delay(new QTimer(this))
{
    m_delay->setSingleShot(true);
    connect(m_delay, &QTimer::timeout, m_animation, [this] { m_animation->start(); });
    connect(m_animation, &QVariantAnimation::valueChanged, this, &Tween::step);
    connect(m_animation, &QVariantAnimation::finished, this, &Tween::finished);
}

QColor Tween::color() const
{
    return m_value.value<QColor>();
}

bool Tween::running() const
{
    // The delay counts as running, so asking again for the same target does not restart the wait.
    return m_delay->isActive() || m_animation->state() != QAbstractAnimation::Stopped;
}

void Tween::animateTo(const QVariant &target, const platform::MotionCurve &curve)
{
    if (target == m_target && running())
        return;
    m_target = target;
    m_delay->stop();
    m_animation->stop();
    if (!curve.animates()) {
        step(target);
        return;
    }
    {
        // A finished animation reports its value at its end time again when its ends change:
        // that would show the new target for one step before the move starts.
        const QSignalBlocker quiet(m_animation);
        // Starts from the value reached so far: a move from 0 to 1 interrupted at 0.6 turns back
        // from 0.6 without a jump.
        m_animation->setStartValue(m_value);
        m_animation->setEndValue(target);
        curve.applyTo(*m_animation);
    }
    if (curve.delayMs > 0)
        m_delay->start(curve.delayMs);
    else
        m_animation->start();
}

void Tween::setNow(const QVariant &value)
{
    // Both are stopped first, or a pending move would overwrite the value set here.
    m_delay->stop();
    m_animation->stop();
    m_target = value;
    step(value);
}

void Tween::step(const QVariant &value)
{
    m_value = value;
    if (m_onStep)
        m_onStep();
}

} // namespace pelko::design
