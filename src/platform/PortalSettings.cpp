/*
 * Reads desktop settings from the portal over D-Bus and passes on its change signals. An answer to
 * read() comes back through a call watcher, a change through onSettingChanged(), and both are
 * unwrapped to a plain value before being emitted. Without a bus at construction, neither path is
 * set up.
 */
#include "platform/PortalSettings.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace pelko::platform {

namespace {

const char *const kService = "org.freedesktop.portal.Desktop";
const char *const kPath = "/org/freedesktop/portal/desktop";
const char *const kInterface = "org.freedesktop.portal.Settings";

// Older portals wrap the value of Read in a second variant.
QVariant unwrap(QVariant value)
{
    // Strips one layer per turn: a variant holding a variant holding true ends as true.
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

} // namespace

PortalSettings::PortalSettings(QObject *parent) : QObject(parent)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    m_available = bus.isConnected();
    if (!m_available)
        return;
    // The slot is matched by its text at run time, so its name and parameter types must stay in
    // step with onSettingChanged().
    bus.connect(QString::fromLatin1(kService), QString::fromLatin1(kPath), QString::fromLatin1(kInterface),
                QStringLiteral("SettingChanged"), this, SLOT(onSettingChanged(QString, QString, QDBusVariant)));
}

void PortalSettings::read(const QString &nameSpace, const QString &key)
{
    if (!m_available)
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(kService), QString::fromLatin1(kPath),
                                                       QString::fromLatin1(kInterface), QStringLiteral("Read"));
    call << nameSpace << key;
    // As a child of this object the watcher goes with it, and no callback runs afterwards. The
    // names are captured because the reply carries only the value.
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, nameSpace, key] {
        // Deletion waits for the event loop, so the watcher can still be read below.
        watcher->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *watcher;
        if (reply.isError())
            return; // no portal, or a desktop without this setting: the caller keeps its fallback
        emit valueRead(nameSpace, key, unwrap(reply.value().variant()));
    });
}

void PortalSettings::onSettingChanged(const QString &nameSpace, const QString &key, const QDBusVariant &value)
{
    emit settingChanged(nameSpace, key, unwrap(value.variant()));
}

} // namespace pelko::platform
