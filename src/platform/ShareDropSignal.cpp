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
    m_connection.send(QDBusMessage::createSignal(path, interface, member));
}

DBusDropListener::DBusDropListener(QDBusConnection connection, QObject *parent) : QObject(parent)
{
    m_listening = connection.isConnected()
                  && connection.connect(QString(), path, interface, member, this, SLOT(onDropped()));
}

void DBusDropListener::onDropped()
{
    emit dropped();
}

} // namespace pelko::platform
