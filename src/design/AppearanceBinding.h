#pragma once

#include "model/AccentTheme.h"
#include "platform/Appearance.h"

namespace pelko::design {

// Makes the application draw in the appearance in force: installs the theme's palette for it
// now and again at every change (every widget then repaints in the new colours), with text
// selections in the current accent.
void followAppearance(platform::Appearance &appearance, AccentState &accent);

} // namespace pelko::design
