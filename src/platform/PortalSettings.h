#pragma once

#include <QDBusVariant>
#include <QObject>
#include <QVariant>

namespace pelko::platform {

// Reads desktop settings through the xdg-desktop-portal Settings interface
// (org.freedesktop.portal.Settings) on the session bus, and reports their changes.
// Reading is asynchronous: read() returns at once and the answer arrives as valueRead().
// Without a session bus or a portal nothing is ever reported, and the callers keep their fallback.
class PortalSettings : public QObject {
    Q_OBJECT
public:
    explicit PortalSettings(QObject *parent = nullptr);

    // Whether a session bus is reachable at all.
    bool available() const { return m_available; }
    // Asks for one setting; valueRead() follows when the portal answers with a value.
    void read(const QString &nameSpace, const QString &key);

signals:
    void valueRead(const QString &nameSpace, const QString &key, const QVariant &value);
    void settingChanged(const QString &nameSpace, const QString &key, const QVariant &value);

private slots:
    void onSettingChanged(const QString &nameSpace, const QString &key, const QDBusVariant &value);

private:
    bool m_available = false;
};

} // namespace pelko::platform
