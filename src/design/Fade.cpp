/*
 * Both directions share one helper, which sets an effect at the starting opacity, animates it and
 * takes it off at the end. After a fade out the view draws at full opacity again, so a caller who
 * wants it gone must hide it when the animation finishes.
 */
#include "design/Fade.h"

#include "design/TransitionEffect.h"

#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <algorithm>

namespace pelko::design {

namespace {

QVariantAnimation *fade(QWidget *view, const platform::MotionCurve &curve, qreal from, qreal to)
{
    if (!view || !curve.animates())
        return nullptr;
    auto *effect = new TransitionEffect(view);
    effect->setOpacity(from);
    view->setGraphicsEffect(effect);
    auto *animation = new QVariantAnimation(view);
    animation->setStartValue(from);
    animation->setEndValue(to);
    curve.applyTo(*animation);
    // The view deletes its effect when another replaces it; the guard then turns null and the
    // remaining steps do nothing.
    QPointer<TransitionEffect> guard = effect;
    QObject::connect(animation, &QVariantAnimation::valueChanged, view, [guard](const QVariant &value) {
        if (guard)
            guard->setOpacity(std::clamp(value.toReal(), 0.0, 1.0));
    });
    QObject::connect(animation, &QVariantAnimation::finished, view, [view, guard, animation] {
        // Another effect set meanwhile stays.
        if (guard && view->graphicsEffect() == guard)
            view->setGraphicsEffect(nullptr);
        animation->deleteLater();
    });
    animation->start();
    return animation;
}

} // namespace

QVariantAnimation *fadeIn(QWidget *view, const platform::MotionCurve &curve)
{
    return fade(view, curve, 0.0, 1.0);
}

QVariantAnimation *fadeOut(QWidget *view, const platform::MotionCurve &curve)
{
    return fade(view, curve, 1.0, 0.0);
}

} // namespace pelko::design
