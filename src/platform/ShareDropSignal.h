#pragma once

#include "base/AppGroup.h"

#include <QDBusConnection>
#include <QObject>

namespace pelko::platform {

// The "a page was dropped" hint on the session bus: signal "dropped" of interface
// "app.pelko.share" on the path "/app/pelko/share", no arguments. Only a hint: the application
// also watches the inbox folder, so nothing is lost without a bus.
class DBusDropNotifier final : public base::DropNotifier {
public:
    explicit DBusDropNotifier(QDBusConnection connection = QDBusConnection::sessionBus());
    void notifyDropped() override;

private:
    QDBusConnection m_connection;
};

// Listens for the hint; `dropped` fires once per signal received.
class DBusDropListener final : public QObject {
    Q_OBJECT

public:
    explicit DBusDropListener(QDBusConnection connection = QDBusConnection::sessionBus(), QObject *parent = nullptr);
    // False when there is no bus to listen on.
    bool isListening() const { return m_listening; }

signals:
    void dropped();

private slots:
    void onDropped();

private:
    bool m_listening = false;
};

} // namespace pelko::platform
