#include "platform/ShareDropSignal.h"

#include <QDBusMessage>

namespace pelko::platform {

namespace {

const QString path = QStringLiteral("/app/pelko/share");
const QString interface = QStringLiteral("app.pelko.share");
const QString member = QStringLiteral("dropped");

} // namespace

DBusDropNotifier::DBusDropNotifier(QDBusConnection connection) : m_connection(std::move(connection)) {}

void DBusDropNotifier::notifyDropped()
{
    if (!m_connection.isConnected())
        return;
    if (!m_connection.send(QDBusMessage::createSignal(path, interface, member)))
        return;
    // The sender often quits right after: one round trip to the bus makes sure the signal left
    // the process (messages on a connection go out in order).
    m_connection.call(
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                       QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping")),
        QDBus::Block, 2000);
}

DBusDropListener::DBusDropListener(QDBusConnection connection, QObject *parent) : QObject(parent)
{
    m_listening =
        connection.isConnected() && connection.connect(QString(), path, interface, member, this, SLOT(onDropped()));
}

void DBusDropListener::onDropped()
{
    emit dropped();
}

} // namespace pelko::platform
