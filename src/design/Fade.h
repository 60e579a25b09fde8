#pragma once

#include "platform/Motion.h"

class QVariantAnimation;
class QWidget;

namespace pelko::design {

// A view fading in or out along a motion curve (its reduced-motion form is the caller's choice,
// usually `motion.control()`): a transition effect is set on the view while the fade runs and
// removed at the end. A curve that does not animate changes nothing. Returns the running
// animation (owned by the view), or none.
QVariantAnimation *fadeIn(QWidget *view, const platform::MotionCurve &curve);
QVariantAnimation *fadeOut(QWidget *view, const platform::MotionCurve &curve);

} // namespace pelko::design
