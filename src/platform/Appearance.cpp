/*
 * Settles light or dark from the palette read at construction, the portal's value and the explicit
 * choice. The portal's first answer and its later changes both arrive in onPortalValue and go
 * through setDesktopPreference to update, where setChoice ends too. There both inputs are stored
 * and the outcome compared, so schemeChanged fires only when the result differs.
 */
#include "platform/Appearance.h"

#include "platform/PortalSettings.h"

#include <QGuiApplication>

namespace pelko::platform {

namespace {

const QString kNameSpace = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");
constexpr uint kPreferDark = 1;
constexpr uint kPreferLight = 2;

} // namespace

Appearance::Appearance(QObject *parent)
    : QObject(parent), m_paletteFallback(schemeOfPalette(QGuiApplication::palette())), m_desktop(m_paletteFallback)
{}

void Appearance::watchDesktop()
{
    if (m_portal)
        return;
    m_portal = new PortalSettings(this);
    // Connected before the read, so that its answer cannot arrive unheard.
    connect(m_portal, &PortalSettings::valueRead, this, &Appearance::onPortalValue);
    connect(m_portal, &PortalSettings::settingChanged, this, &Appearance::onPortalValue);
    m_portal->read(kNameSpace, kKey);
}

ColorScheme Appearance::scheme() const
{
    switch (m_choice) {
    case Choice::Light: return ColorScheme::Light;
    case Choice::Dark: return ColorScheme::Dark;
    case Choice::System: break;
    }
    return m_desktop;
}

void Appearance::setChoice(Choice choice)
{
    update(m_desktop, choice);
}

void Appearance::setDesktopPreference(uint portalValue)
{
    // Any value other than 1 or 2 brings back the palette's scheme, not the last one the desktop
    // stated.
    const ColorScheme desktop = portalValue == kPreferDark ? ColorScheme::Dark
        : portalValue == kPreferLight                      ? ColorScheme::Light
                                                           : m_paletteFallback;
    update(desktop, m_choice);
}

void Appearance::update(ColorScheme desktop, Choice choice)
{
    // With Dark chosen, a desktop going from Light to Dark is stored but emits nothing, since
    // scheme() gives Dark before and after.
    const ColorScheme before = scheme();
    m_desktop = desktop;
    m_choice = choice;
    if (scheme() != before)
        emit schemeChanged(scheme());
}

void Appearance::onPortalValue(const QString &nameSpace, const QString &key, const QVariant &value)
{
    if (nameSpace != kNameSpace || key != kKey)
        return;
    bool ok = false;
    const uint preference = value.toUInt(&ok);
    setDesktopPreference(ok ? preference : 0);
}

} // namespace pelko::platform
