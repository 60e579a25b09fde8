#pragma once

#include <QDBusConnection>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace pelko::test {

// A session bus of the test's own (dbus-daemon --session), never the desktop's.
class PrivateBus {
public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus &) = delete;
    PrivateBus &operator=(const PrivateBus &) = delete;

    // False when dbus-daemon is missing or did not start (the test then skips).
    bool isRunning() const { return !m_address.isEmpty(); }
    QString address() const { return m_address; }
    // A new named connection to the bus (closed when the bus object dies).
    QDBusConnection connect(const QString &name);

private:
    QProcess m_daemon;
    QString m_address;
    QStringList m_connections;
};

// An X server of the test's own (Xvfb -displayfd), on the first free display number, with one
// screen of `size` (1280×800 unless said otherwise).
class PrivateDisplay {
public:
    explicit PrivateDisplay(QSize size = QSize(1280, 800));
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay &) = delete;
    PrivateDisplay &operator=(const PrivateDisplay &) = delete;

    bool isRunning() const { return !m_name.isEmpty(); }
    // ":<n>"
    QString name() const { return m_name; }
    // Presses keys on this display as a person would (XTEST through xdotool): "ctrl+alt+space".
    bool press(const QString &keys) const;
    // Moves the pointer there, and clicks the left button there.
    bool movePointer(const QPoint &to) const;
    bool click(const QPoint &at) const;

private:
    bool xdotool(const QStringList &arguments) const;

    QProcess m_server;
    QString m_name;
};

// A notification server (org.freedesktop.Notifications) on a test bus that keeps what it is
// sent and can play a click on a notification.
class FakeNotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Received {
        quint32 id = 0;
        quint32 replaces = 0;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        QImage image; // decoded from "image-data"
    };

    // Registers itself on `bus` under the service name; `markup`: announces body markup.
    explicit FakeNotificationServer(QDBusConnection bus, bool markup = true);
    ~FakeNotificationServer() override;

    bool isRegistered() const { return m_registered; }
    const QList<Received> &received() const { return m_received; }
    QList<quint32> closedIds() const { return m_closed; }
    // Plays the person clicking `action` of notification `id`.
    void invoke(quint32 id, const QString &action);

public slots:
    QStringList GetCapabilities();
    QString GetServerInformation(QString &vendor, QString &version, QString &specVersion);
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int timeout);
    void CloseNotification(uint id);

signals:
    void ActionInvoked(uint id, const QString &actionKey);
    void NotificationClosed(uint id, uint reason);
    // For the tests: a notification arrived.
    void notified();

private:
    QDBusConnection m_bus;
    bool m_markup;
    bool m_registered = false;
    quint32 m_next = 1;
    QList<Received> m_received;
    QList<quint32> m_closed;
};

// A tray host (org.kde.StatusNotifierWatcher) on a test bus: with it, programs on that bus see a
// system tray and register their icons here.
class FakeTrayHost : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)

public:
    explicit FakeTrayHost(QDBusConnection bus);
    ~FakeTrayHost() override;

    bool isRegistered() const { return m_registered; }
    bool hostRegistered() const { return true; }
    int protocolVersion() const { return 0; }
    QStringList items() const { return m_items; }

public slots:
    void RegisterStatusNotifierItem(const QString &service);
    void RegisterStatusNotifierHost(const QString &service);

signals:
    void StatusNotifierItemRegistered(const QString &service);

private:
    QDBusConnection m_bus;
    bool m_registered = false;
    QStringList m_items;
};

} // namespace pelko::test
