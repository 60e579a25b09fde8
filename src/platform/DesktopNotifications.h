#pragma once

#include <QDBusConnection>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

namespace pelko::platform {

// One notification as the application asks for it. Title and body are plain text: they are
// escaped here for notification servers that read markup in the body.
struct NotificationRequest {
    QString title;
    QString body;
    // Action keys and their labels, in order ("default" is the click on the notification).
    QList<std::pair<QString, QString>> actions;
    QImage image;         // sent as the "image-data" hint when not null; no file is written
    bool sound = true;    // the server's default sound, when it plays any
    QString category;     // freedesktop category hint, empty for none
    quint32 replaces = 0; // a shown notification this one takes the place of
};

// The desktop's notification server (org.freedesktop.Notifications on the session bus).
// Every call is asynchronous and never throws: a missing server gives nothing.
class DesktopNotifications final : public QObject {
    Q_OBJECT

public:
    explicit DesktopNotifications(QDBusConnection bus = QDBusConnection::sessionBus(), QObject *parent = nullptr);

    // Shows the notification; its id, or nothing when no server took it.
    QCoro::Task<std::optional<quint32>> notify(NotificationRequest request);
    QDBusConnection bus() const { return m_bus; }
    // Withdraws a shown notification.
    void close(quint32 id);
    // Whether a notification server answers on the bus (our form of being allowed to notify).
    QCoro::Task<bool> serverAnswers();

    // The body as sent to a server that does (or does not) read markup.
    static QString bodyFor(const QString &plain, bool serverReadsMarkup);

signals:
    void actionInvoked(quint32 id, const QString &action);
    void closed(quint32 id);

private slots:
    void onActionInvoked(uint id, const QString &action);
    void onClosed(uint id, uint reason);

private:
    QCoro::Task<QStringList> capabilities();

    QDBusConnection m_bus;
    std::optional<QStringList> m_capabilities;
};

} // namespace pelko::platform
