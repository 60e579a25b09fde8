#pragma once

#include "design/AnimationCache.h"
#include "design/Environment.h"
#include "model/AccentTheme.h"
#include "platform/Motion.h"

namespace pelko::test {

// The design environment of one test: its own motion setting (reduced unless asked, so renders
// are still pictures), the default accent and a fresh animation cache. Nothing is read from the
// desktop or the settings file.
class DesignEnvironment {
public:
    explicit DesignEnvironment(bool reduceMotion = true) { motion.setReduceMotion(reduceMotion); }
    DesignEnvironment(const DesignEnvironment &) = delete;
    DesignEnvironment &operator=(const DesignEnvironment &) = delete;

    operator const design::Environment &() const { return env; }

    platform::Motion motion;
    AccentState accent;
    design::AnimationCache animations;
    const design::Environment env{motion, accent, animations};
};

} // namespace pelko::test
