#pragma once

#include "platform/ColorScheme.h"

#include <QObject>

namespace pelko::platform {

class PortalSettings;

// Light or dark: the desktop's colour-scheme preference (xdg-desktop-portal
// org.freedesktop.appearance color-scheme), falling back to the lightness of the desktop's
// palette when the desktop states no preference or cannot be asked, and overridden by the
// person's own choice ("Clair" / "Sombre").
class Appearance : public QObject {
    Q_OBJECT
public:
    enum class Choice { System, Light, Dark };

    // Starts from the palette's lightness; asks the desktop only after watchDesktop().
    explicit Appearance(QObject *parent = nullptr);

    // Reads the desktop's preference and follows its changes. Without a session bus this does
    // nothing and the palette's lightness stays in force.
    void watchDesktop();

    ColorScheme scheme() const; // the appearance in force
    ColorScheme desktopScheme() const { return m_desktop; }
    Choice choice() const { return m_choice; }
    void setChoice(Choice choice);
    // What the desktop prefers: a portal value (1 dark, 2 light, 0 no preference).
    void setDesktopPreference(uint portalValue);

signals:
    void schemeChanged(pelko::platform::ColorScheme scheme);

private:
    void update(ColorScheme desktop, Choice choice);
    void onPortalValue(const QString &nameSpace, const QString &key, const QVariant &value);

    ColorScheme m_paletteFallback;
    ColorScheme m_desktop;
    Choice m_choice = Choice::System;
    PortalSettings *m_portal = nullptr;
};

} // namespace pelko::platform
