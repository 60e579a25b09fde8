#pragma once

#include "model/AccentTheme.h"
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

} // namespace pelko::design
