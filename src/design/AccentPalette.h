#pragma once

#include "design/Color.h"
#include "model/AccentTheme.h"

namespace pelko::design {

// The three colours of an accent theme: the strong accent (primary fills, focus rings,
// selections), a deeper one for text and symbols on light tints, and a pale tint for
// backgrounds (in the dark appearance, the dark accent at 14 % opacity).
struct AccentPalette {
    DynamicColor accent;
    DynamicColor deep;
    DynamicColor soft;

    static AccentPalette of(AccentTheme theme);
    // The palette of the accent in force in the process.
    // The theme's accent as one colour for both appearances (its light accent).
    static QColor fixedColor(AccentTheme theme);
};

} // namespace pelko::design
