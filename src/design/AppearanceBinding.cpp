/*
 * Builds the application palette from a colour scheme and an accent theme, and installs it at the
 * call and again when either one changes. Each handler takes the changed value from its signal and
 * reads the other from its source at that moment.
 */
#include "design/AppearanceBinding.h"

#include "design/AccentPalette.h"
#include "design/Theme.h"
#include "model/AccentTheme.h"
#include "platform/Appearance.h"

#include <QApplication>

namespace pelko::design {

namespace {

QPalette paletteOf(ColorScheme scheme, AccentTheme theme)
{
    QPalette palette = Theme::palette(scheme);
    const AccentPalette accent = AccentPalette::of(theme);
    palette.setColor(QPalette::Highlight, accent.accent.in(scheme));
    palette.setColor(QPalette::HighlightedText, Theme::onAccent());
    palette.setColor(QPalette::Link, accent.deep.in(scheme));
    palette.setColor(QPalette::LinkVisited, accent.deep.in(scheme));
    return palette;
}

void install(ColorScheme scheme, AccentTheme theme)
{
    QApplication::setPalette(paletteOf(scheme, theme));
}

} // namespace

void followAppearance(platform::Appearance &appearance, AccentState &accent)
{
    install(appearance.scheme(), accent.value());
    // Holds `accent` by reference but is tied only to `appearance`, so `accent` must outlive every
    // scheme change.
    QObject::connect(&appearance, &platform::Appearance::schemeChanged, &appearance,
                     [&accent](ColorScheme scheme) { install(scheme, accent.value()); });
    // With `appearance` as context, the connection ends when either object goes.
    QObject::connect(&accent, &AccentState::valueChanged, &appearance,
                     [&appearance](AccentTheme theme) { install(appearance.scheme(), theme); });
}

} // namespace pelko::design
