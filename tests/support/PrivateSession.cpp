#include "support/PrivateSession.h"
#include "support/Waits.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QStandardPaths>

namespace pelko::test {

PrivateBus::PrivateBus()
{
    if (QStandardPaths::findExecutable("dbus-daemon").isEmpty())
        return;
    m_daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
    if (!m_daemon.waitForStarted(pelko::test::waitMs()) || !m_daemon.waitForReadyRead(pelko::test::waitMs()))
        return;
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
}

PrivateBus::~PrivateBus()
{
    for (const QString &name : std::as_const(m_connections))
        QDBusConnection::disconnectFromBus(name);
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        m_daemon.waitForFinished(5000);
    }
}

QDBusConnection PrivateBus::connect(const QString &name)
{
    m_connections << name;
    return QDBusConnection::connectToBus(m_address, name);
}

PrivateDisplay::PrivateDisplay(QSize size)
{
    if (QStandardPaths::findExecutable("Xvfb").isEmpty())
        return;
    // -displayfd 1: the server picks a free display number and writes it on its standard output.
    // -noreset: an X server resets itself when its last client leaves, and refuses connections
    // while it does; a program started right after the previous one ended (or between two short
    // xdotool runs) would then die with "could not connect to display" on a loaded machine.
    // -r: no key repeats. A key the tools press is down for as long as a loaded machine takes to
    // run them their next step; past the repeat delay the server would press it again for them.
    const QString screen = QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height());
    m_server.start("Xvfb", {"-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp", "-noreset", "-r"});
    if (!m_server.waitForStarted(pelko::test::waitMs()))
        return;
    QByteArray out;
    while (!out.contains('\n') && m_server.waitForReadyRead(pelko::test::waitMs()))
        out += m_server.readAllStandardOutput();
    bool ok = false;
    const int number = out.trimmed().toInt(&ok);
    if (ok)
        m_name = QStringLiteral(":%1").arg(number);
}

PrivateDisplay::~PrivateDisplay()
{
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        m_server.waitForFinished(5000);
    }
}

bool PrivateDisplay::xdotool(const QStringList &arguments) const
{
    QProcess xdotool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", m_name);
    xdotool.setProcessEnvironment(env);
    xdotool.start("xdotool", arguments);
    // Blocking: what the keys or the click cause reaches the test's own objects only once it
    // waits for it.
    return xdotool.waitForFinished(pelko::test::waitMs()) && xdotool.exitStatus() == QProcess::NormalExit &&
        xdotool.exitCode() == 0;
}

bool PrivateDisplay::press(const QString &keys) const
{
    return xdotool({"key", keys});
}

bool PrivateDisplay::movePointer(const QPoint &to) const
{
    return xdotool({"mousemove", "--sync", QString::number(to.x()), QString::number(to.y())});
}

bool PrivateDisplay::click(const QPoint &at) const
{
    return xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

FakeNotificationServer::FakeNotificationServer(QDBusConnection bus, bool markup)
    : m_bus(std::move(bus)), m_markup(markup)
{
    m_registered = m_bus.registerObject("/org/freedesktop/Notifications", this,
                                        QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) &&
        m_bus.registerService("org.freedesktop.Notifications");
}

FakeNotificationServer::~FakeNotificationServer()
{
    m_bus.unregisterService("org.freedesktop.Notifications");
    m_bus.unregisterObject("/org/freedesktop/Notifications");
}

void FakeNotificationServer::invoke(quint32 id, const QString &action)
{
    emit ActionInvoked(id, action);
}

QStringList FakeNotificationServer::GetCapabilities()
{
    QStringList caps{"actions", "body"};
    if (m_markup)
        caps << "body-markup";
    return caps;
}

QString FakeNotificationServer::GetServerInformation(QString &vendor, QString &version, QString &specVersion)
{
    vendor = "pelko-tests";
    version = "1";
    specVersion = "1.2";
    return "fake";
}

uint FakeNotificationServer::Notify(const QString &, uint replacesId, const QString &, const QString &summary,
                                    const QString &body, const QStringList &actions, const QVariantMap &hints, int)
{
    Received r;
    r.id = replacesId ? replacesId : m_next++;
    r.replaces = replacesId;
    r.summary = summary;
    r.body = body;
    r.actions = actions;
    r.hints = hints;
    const QVariant image = hints.value("image-data");
    if (image.canConvert<QDBusArgument>()) {
        const QDBusArgument arg = image.value<QDBusArgument>();
        int width = 0, height = 0, stride = 0, bits = 0, channels = 0;
        bool alpha = false;
        QByteArray data;
        arg.beginStructure();
        arg >> width >> height >> stride >> alpha >> bits >> channels >> data;
        arg.endStructure();
        if (width > 0 && height > 0 && data.size() >= qsizetype(stride) * height)
            r.image = QImage(reinterpret_cast<const uchar *>(data.constData()), width, height, stride,
                             alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888)
                          .copy();
    }
    m_received << r;
    emit notified();
    return r.id;
}

void FakeNotificationServer::CloseNotification(uint id)
{
    m_closed << id;
    emit NotificationClosed(id, 3);
}

FakeTrayHost::FakeTrayHost(QDBusConnection bus) : m_bus(std::move(bus))
{
    m_registered = m_bus.registerObject("/StatusNotifierWatcher", this,
                                        QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                                            QDBusConnection::ExportAllProperties) &&
        m_bus.registerService("org.kde.StatusNotifierWatcher");
}

FakeTrayHost::~FakeTrayHost()
{
    m_bus.unregisterService("org.kde.StatusNotifierWatcher");
    m_bus.unregisterObject("/StatusNotifierWatcher");
}

void FakeTrayHost::RegisterStatusNotifierItem(const QString &service)
{
    m_items << service;
    emit StatusNotifierItemRegistered(service);
}

void FakeTrayHost::RegisterStatusNotifierHost(const QString &) {}

} // namespace pelko::test
