/*
 * Translates the appearance setting into the platform's choice and applies it once at the start,
 * then again at each change signal.
 */
#include "app/AppearanceSetting.h"

namespace pelko::app {

platform::Appearance::Choice appearanceChoice(Preferences::Appearance setting)
{
    switch (setting) {
    case Preferences::Appearance::light: return platform::Appearance::Choice::Light;
    case Preferences::Appearance::dark: return platform::Appearance::Choice::Dark;
    case Preferences::Appearance::automatic: break;
    }
    return platform::Appearance::Choice::System;
}

void followSetting(platform::Appearance &appearance, Preferences &preferences)
{
    appearance.setChoice(appearanceChoice(preferences.appearance()));
    // Qt drops the connection when either object goes, so the captured references hold for as long
    // as it can fire.
    QObject::connect(&preferences, &Preferences::appearanceChanged, &appearance,
                     [&appearance, &preferences] { appearance.setChoice(appearanceChoice(preferences.appearance())); });
}

} // namespace pelko::app
