#pragma once

#include "platform/Motion.h"

class QVariantAnimation;
class QWidget;

namespace pelko::design {

class Tween;

// A view fading in or out along a motion curve (its reduced-motion form is the caller's choice,
// usually `motion.control()`): a transition effect is set on the view while the fade runs and
// removed at the end. A curve that does not animate changes nothing. Returns the running
// animation (owned by the view), or none.
QVariantAnimation *fadeIn(QWidget *view, const platform::MotionCurve &curve);
QVariantAnimation *fadeOut(QWidget *view, const platform::MotionCurve &curve);

// A view coming in: it fades in while growing from `hiddenScale` about its centre along `curve`
// (a chip joining its row). `reduced` keeps the fade and drops the growth. Like the fades, the
// effect is the view's only while it runs; a curve that does not animate changes nothing.
// Returns the running progress (owned by the view, gone once arrived), or none.
Tween *appear(QWidget *view, const platform::MotionCurve &curve, qreal hiddenScale, bool reduced);

} // namespace pelko::design
