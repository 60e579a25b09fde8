#pragma once

#include "platform/Motion.h"

#include <QObject>
#include <QVariant>
#include <functional>

class QVariantAnimation;
class QTimer;

namespace pelko::design {

// One animated value of a painted widget (an opacity, a scale, a colour): it moves to a new
// target with a motion curve and calls back on every step, usually the widget's update().
// A curve that does not animate sets the value at once.
class Tween : public QObject {
    Q_OBJECT
public:
    Tween(const QVariant &initial, std::function<void()> onStep, QObject *parent);

    QVariant value() const { return m_value; }
    qreal real() const { return m_value.toReal(); }
    QColor color() const;
    QVariant target() const { return m_target; }
    bool running() const;

    void animateTo(const QVariant &target, const platform::MotionCurve &curve);
    void setNow(const QVariant &value);

signals:
    // The move reached its target on its own (not when stopped by a new target or setNow); its
    // last step came before, while it was still running.
    void finished();

private:
    void step(const QVariant &value);

    QVariant m_value;
    QVariant m_target;
    std::function<void()> m_onStep;
    QVariantAnimation *m_animation;
    QTimer *m_delay;
};

} // namespace pelko::design
