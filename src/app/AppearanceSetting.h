#pragma once

#include "model/Preferences.h"
#include "platform/Appearance.h"

namespace pelko::app {

// The appearance choice a setting stands for ("Automatique" follows the desktop).
platform::Appearance::Choice appearanceChoice(Preferences::Appearance setting);
// Keeps the appearance's choice on the person's setting, now and at every change.
void followSetting(platform::Appearance &appearance, Preferences &preferences);

} // namespace pelko::app
