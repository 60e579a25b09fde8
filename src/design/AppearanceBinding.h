#pragma once

#include "model/Preferences.h"
#include "platform/Appearance.h"

namespace pelko::design {

// Makes the application draw in the appearance in force: installs the theme's palette for it
// now and again at every change (every widget then repaints in the new colours), with text
// selections in the current accent.
void followAppearance(platform::Appearance &appearance, AccentState &accent);

// The appearance choice a setting stands for ("Automatique" follows the desktop).
platform::Appearance::Choice appearanceChoice(Preferences::Appearance setting);
// Keeps the appearance's choice on the person's setting, now and at every change.
void followSetting(platform::Appearance &appearance, Preferences &preferences);

} // namespace pelko::design
