/*
 * Sends desktop notifications over D-Bus and relays the server's signals as Qt signals. notify
 * first awaits capabilities, whose successful answer is kept for later calls, then builds the
 * Notify message and awaits the id the server gives it. That id is what close takes and what
 * actionInvoked and closed carry. A missing bus or an error reply gives an empty or false result.
 */
#include "platform/DesktopNotifications.h"

#include "base/Log.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QVariantMap>

#include <qcoro/qcorodbuspendingcall.h>

namespace pelko::platform {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
constexpr int kTimeoutMs = 5000;

// The "image-data" hint: width, height, row stride, alpha, bits per sample, channels, bytes.
struct ImageData {
    QImage image;
};

} // namespace

} // namespace pelko::platform

// The macro has to stand at global scope, hence the closed and reopened namespace, and before the
// type is first used in a QVariant.
Q_DECLARE_METATYPE(pelko::platform::ImageData)

namespace pelko::platform {

namespace {

QDBusArgument &operator<<(QDBusArgument &out, const ImageData &data)
{
    // This format fixes the byte order as red, green, blue, alpha whatever the source image used,
    // which the 8 bits and 4 channels sent below rely on. A row 10 pixels wide has a stride of 40
    // bytes.
    const QImage image = data.image.convertToFormat(QImage::Format_RGBA8888);
    out.beginStructure();
    out << image.width() << image.height() << int(image.bytesPerLine()) << true << 8 << 4
        << QByteArray(reinterpret_cast<const char *>(image.constBits()), int(image.sizeInBytes()));
    out.endStructure();
    return out;
}

const QDBusArgument &operator>>(const QDBusArgument &in, ImageData &)
{
    return in; // never read back
}

QDBusMessage call(const QString &method)
{
    return QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
}

} // namespace

DesktopNotifications::DesktopNotifications(QDBusConnection bus, QObject *parent)
    : QObject(parent), m_bus(std::move(bus))
{
    // Without this registration QtDBus cannot marshal the image inside the hints map.
    qDBusRegisterMetaType<ImageData>();
    if (m_bus.isConnected()) {
        m_bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                      SLOT(onActionInvoked(uint, QString)));
        m_bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                      SLOT(onClosed(uint, uint)));
    }
}

QString DesktopNotifications::bodyFor(const QString &plain, bool serverReadsMarkup)
{
    // For a server that reads markup, "a < b" goes out as "a &lt; b"; one that does not would show
    // the entity literally.
    return serverReadsMarkup ? plain.toHtmlEscaped() : plain;
}

QCoro::Task<QStringList> DesktopNotifications::capabilities()
{
    if (m_capabilities)
        co_return *m_capabilities;
    if (!m_bus.isConnected())
        co_return QStringList();
    const QDBusPendingCall pending = m_bus.asyncCall(call(QStringLiteral("GetCapabilities")), kTimeoutMs);
    co_await pending;
    QDBusPendingReply<QStringList> reply(pending);
    // A failure is not stored, so the next call asks again.
    if (reply.isError())
        co_return QStringList();
    m_capabilities = reply.value();
    co_return *m_capabilities;
}

QCoro::Task<bool> DesktopNotifications::serverAnswers()
{
    if (!m_bus.isConnected())
        co_return false;
    const QDBusPendingCall pending = m_bus.asyncCall(call(QStringLiteral("GetServerInformation")), kTimeoutMs);
    co_await pending;
    co_return !pending.isError();
}

// The request is taken by value because the coroutine still reads it after a co_await, when a
// caller's temporary could be gone.
QCoro::Task<std::optional<quint32>> DesktopNotifications::notify(NotificationRequest request)
{
    if (!m_bus.isConnected())
        co_return std::nullopt;
    const QStringList caps = co_await capabilities();
    const bool markup = caps.contains(QStringLiteral("body-markup"));

    QStringList actions;
    // The protocol wants one flat list alternating key and label, so two actions give four
    // strings.
    for (const auto &[key, label] : request.actions)
        actions << key << label;
    QVariantMap hints;
    if (!request.category.isEmpty())
        hints.insert(QStringLiteral("category"), request.category);
    if (!request.sound)
        hints.insert(QStringLiteral("suppress-sound"), true);
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("pelko"));
    if (!request.image.isNull())
        hints.insert(QStringLiteral("image-data"), QVariant::fromValue(ImageData{request.image}));

    QDBusMessage message = call(QStringLiteral("Notify"));
    // The order is fixed by the Notify signature: application name, id to replace (0 for a new
    // notification), icon, title, body, actions, hints, then the timeout, where -1 leaves the
    // duration to the server.
    message << QStringLiteral("pelko") << request.replaces << QStringLiteral("pelko") << request.title
            << bodyFor(request.body, markup) << actions << hints << -1;
    const QDBusPendingCall pending = m_bus.asyncCall(message, kTimeoutMs);
    co_await pending;
    QDBusPendingReply<uint> reply(pending);
    if (reply.isError()) {
        qCWarning(lcPlatform, "notifications: %s", qPrintable(log::excerpt(reply.error().message())));
        co_return std::nullopt;
    }
    co_return quint32(reply.value());
}

void DesktopNotifications::close(quint32 id)
{
    // Servers never give out 0 as an id, so it stands for no notification.
    if (!m_bus.isConnected() || id == 0)
        return;
    QDBusMessage message = call(QStringLiteral("CloseNotification"));
    message << id;
    // The reply is not awaited: the call is still sent, but its outcome is not looked at.
    m_bus.asyncCall(message, kTimeoutMs);
}

void DesktopNotifications::onActionInvoked(uint id, const QString &action)
{
    emit actionInvoked(id, action);
}

void DesktopNotifications::onClosed(uint id, uint)
{
    emit closed(id);
}

} // namespace pelko::platform
