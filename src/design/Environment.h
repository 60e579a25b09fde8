#pragma once

namespace pelko {
class AccentState;
}

namespace pelko::platform {
class Motion;
}

namespace pelko::design {

class AnimationCache;

// What the design system's widgets read besides their own data: the desktop's motion setting,
// the person's accent and the mascot's animations. The application makes one from its context;
// tests make one with reduced motion and a fixed accent. Widgets keep a copy (it only refers to
// the three objects, which outlive every window).
struct Environment {
    platform::Motion &motion;
    AccentState &accent;
    AnimationCache &animations;
};

} // namespace pelko::design
