#pragma once

#include "model/Preferences.h"
#include "platform/Appearance.h"

class QWidget;

namespace pelko::design {

// Makes the application draw in the appearance in force: installs the theme's palette for it
// now and again at every change (every widget then repaints in the new colours), with text
// selections in the current accent.
void followAppearance(platform::Appearance &appearance, AccentState &accent);

// Makes one window draw in the desktop's own appearance whatever the person chose for the
// application (the tray panel, which the setting does not force): its palette now, and again when
// the appearance or the accent changes.
void followDesktopAppearance(QWidget &window, platform::Appearance &appearance, AccentState &accent);

// The appearance choice a setting stands for ("Automatique" follows the desktop).
platform::Appearance::Choice appearanceChoice(Preferences::Appearance setting);
// Keeps the appearance's choice on the person's setting, now and at every change.
void followSetting(platform::Appearance &appearance, Preferences &preferences);

} // namespace pelko::design
