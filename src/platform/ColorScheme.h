#pragma once

#include <QPalette>

namespace pelko::platform {

// The two appearances every colour of the interface has a value for.
enum class ColorScheme { Light, Dark };

// The appearance a palette stands for: dark when its window colour is dark.
inline ColorScheme schemeOfPalette(const QPalette &palette)
{
    constexpr int darkBelowLightness = 128;
    return palette.color(QPalette::Window).lightness() < darkBelowLightness ? ColorScheme::Dark : ColorScheme::Light;
}

} // namespace pelko::platform
