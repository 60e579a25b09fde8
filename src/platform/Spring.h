#pragma once

#include <QEasingCurve>

namespace pelko::platform {

// A damped spring described the way the interface's motion is designed: the response (the
// period of the undamped oscillation, in seconds) and the damping fraction (1 = critically
// damped, no overshoot; below 1 it overshoots and settles).
struct Spring {
    double response;
    double dampingFraction;

    // Where a spring released at 0 towards 1 stands after this many seconds.
    double position(double seconds) const;
    // How long until it stays within a thousandth of its target.
    double settlingSeconds() const;
    // The easing of an animation that lasts settlingSeconds(): progress 0 gives 0, progress 1
    // gives exactly 1; in between it follows position(), overshooting when underdamped.
    QEasingCurve easing() const;
    int durationMs() const;
};

} // namespace pelko::platform
