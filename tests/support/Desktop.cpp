#include "support/Desktop.h"

#include "support/TempHome.h"
#include "support/XWindows.h"

#include <QDBusArgument>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QStandardPaths>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace pelko::test {

Desktop::Desktop()
{
    for (const char *tool : {"Xvfb", "dbus-daemon", "xdotool"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            m_unavailable = QStringLiteral("%1 is not installed (see tools/setup.sh)").arg(QLatin1String(tool));
            return;
        }
    if (!m_display.isRunning()) {
        m_unavailable = QStringLiteral("Xvfb did not start");
        return;
    }
    if (!m_bus.isRunning()) {
        m_unavailable = QStringLiteral("dbus-daemon did not start");
        return;
    }
    m_notifications = std::make_unique<FakeNotificationServer>(m_bus.connect(QStringLiteral("notifications")));
    m_tray = std::make_unique<FakeTrayHost>(m_bus.connect(QStringLiteral("tray")));
    m_accessibility = std::make_unique<AccessibilityBus>(m_bus.connect(QStringLiteral("a11y")), m_bus.address());
    if (!m_notifications->isRegistered() || !m_tray->isRegistered() || !m_accessibility->isRegistered())
        m_unavailable = QStringLiteral("the desktop's services could not register on the test bus");
}

Desktop::~Desktop() = default;

QProcessEnvironment Desktop::environment(const TempHome &home) const
{
    QProcessEnvironment env = home.programEnvironment();
    env.insert("DISPLAY", m_display.name());
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("DBUS_SESSION_BUS_ADDRESS", m_bus.address());
    env.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    env.insert("QT_LOGGING_RULES", "pelko.*.info=true");
    env.insert("PELKO_REDUCE_MOTION", "1");
    // A French desktop.
    env.insert("LC_ALL", "fr_FR.UTF-8");
    env.insert("LANG", "fr_FR.UTF-8");
    env.insert("TZ", "Europe/Paris");
    for (const char *name : {"WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP", "QT_QPA_PLATFORMTHEME", "XDG_SESSION_TYPE",
                             "QT_ACCESSIBILITY", "PELKO_AGENT", "PELKO_CLAUDE_BIN", "PELKO_STORE", "PELKO_SAMPLE_DATA",
                             "PELKO_UPDATE_FEED", "CLAUDE_CODE_MAX_RETRIES"})
        env.remove(QString::fromLatin1(name));
    return env;
}

std::optional<QString> Desktop::xdotool(const QStringList &arguments) const
{
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", m_display.name());
    tool.setProcessEnvironment(env);
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForStarted(30000))
        return std::nullopt;
    // The event loop runs meanwhile: the services the test plays keep answering.
    (void)QTest::qWaitFor([&] { return tool.state() == QProcess::NotRunning; }, 60000);
    if (tool.state() != QProcess::NotRunning || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

bool Desktop::key(const QString &keys) const
{
    return xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")} +
                   keys.split(u' ', Qt::SkipEmptyParts))
        .has_value();
}

bool Desktop::type(const QString &text) const
{
    return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text}).has_value();
}

bool Desktop::click(const QPoint &at) const
{
    return xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                    QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")})
        .has_value();
}

AccessibleTree Desktop::accessible(qint64 pid)
{
    return AccessibleTree(m_bus.connect(QStringLiteral("reader-%1").arg(++m_connections)), pid);
}

bool Desktop::clickOn(qint64 pid, const QString &name, const QString &role, int timeoutMs)
{
    AccessibleTree tree = accessible(pid);
    const std::optional<AccessibleNode> node = tree.waitFor(name, role, timeoutMs);
    return node && click(node->centre());
}

QImage Desktop::grabScreen() const
{
    xcb_connection_t *c = xcb_connect(m_display.name().toLocal8Bit().constData(), nullptr);
    QImage image;
    if (!xcb_connection_has_error(c)) {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> pixels(
            xcb_get_image_reply(c,
                                xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0, screen->width_in_pixels,
                                              screen->height_in_pixels, ~0u),
                                nullptr),
            &std::free);
        if (pixels && screen->root_depth == 24)
            image = QImage(xcb_get_image_data(pixels.get()), screen->width_in_pixels, screen->height_in_pixels,
                           QImage::Format_RGB32)
                        .copy();
    }
    xcb_disconnect(c);
    return image;
}

std::optional<std::pair<QString, QString>> Desktop::trayItem()
{
    if (!QTest::qWaitFor([&] { return !m_tray->items().isEmpty(); }, 60000))
        return std::nullopt;
    // A program registers its item by bus name, or by bus name and object path.
    const QString registered = m_tray->items().first();
    if (const qsizetype slash = registered.indexOf(u'/'); slash > 0)
        return std::pair(registered.left(slash), registered.mid(slash));
    return std::pair(registered, QStringLiteral("/StatusNotifierItem"));
}

bool Desktop::activateTrayIcon()
{
    const std::optional<std::pair<QString, QString>> address = trayItem();
    if (!address)
        return false;
    const auto &[service, path] = *address;
    QDBusInterface item(service, path, QStringLiteral("org.kde.StatusNotifierItem"),
                        m_bus.connect(QStringLiteral("click-%1").arg(++m_connections)));
    item.asyncCall(QStringLiteral("Activate"), 0, 0);
    return true;
}

namespace {

// The id of the menu entry labelled `label` in a dbusmenu layout (id, properties, children).
std::optional<int> menuEntry(const QDBusArgument &layout, const QString &label)
{
    int id = 0;
    QVariantMap properties;
    layout.beginStructure();
    layout >> id >> properties;
    std::optional<int> found;
    if (properties.value(QStringLiteral("label")).toString().remove(u'&') == label)
        found = id;
    layout.beginArray();
    while (!layout.atEnd()) {
        QDBusVariant child;
        layout >> child;
        const auto inChild = menuEntry(child.variant().value<QDBusArgument>(), label);
        if (!found)
            found = inChild;
    }
    layout.endArray();
    layout.endStructure();
    return found;
}

} // namespace

bool Desktop::chooseInTrayMenu(const QString &label)
{
    const std::optional<std::pair<QString, QString>> address = trayItem();
    if (!address)
        return false;
    const auto &[service, path] = *address;
    QDBusConnection bus = m_bus.connect(QStringLiteral("menu-%1").arg(++m_connections));
    const auto callAndWait = [&](const QDBusMessage &message) {
        QDBusPendingCall pending = bus.asyncCall(message, 30000);
        (void)QTest::qWaitFor([&] { return pending.isFinished(); }, 31000);
        return pending.isFinished() ? pending.reply() : QDBusMessage();
    };
    QDBusMessage get = QDBusMessage::createMethodCall(service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get.setArguments({QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("Menu")});
    const QDBusMessage menuReply = callAndWait(get);
    if (menuReply.arguments().isEmpty())
        return false;
    const QString menu =
        qvariant_cast<QDBusVariant>(menuReply.arguments().first()).variant().value<QDBusObjectPath>().path();
    QDBusMessage layout = QDBusMessage::createMethodCall(service, menu, QStringLiteral("com.canonical.dbusmenu"),
                                                         QStringLiteral("GetLayout"));
    layout.setArguments({0, -1, QStringList()});
    const QDBusMessage layoutReply = callAndWait(layout);
    if (layoutReply.arguments().size() < 2)
        return false;
    const std::optional<int> id = menuEntry(layoutReply.arguments().at(1).value<QDBusArgument>(), label);
    if (!id)
        return false;
    QDBusMessage event = QDBusMessage::createMethodCall(service, menu, QStringLiteral("com.canonical.dbusmenu"),
                                                        QStringLiteral("Event"));
    event.setArguments({*id, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u});
    return callAndWait(event).type() == QDBusMessage::ReplyMessage;
}

bool Desktop::turnAway()
{
    if (!m_elsewhere)
        m_elsewhere = std::make_unique<XWindows>(m_display.name());
    const XWindows::Window window = m_elsewhere->open(QRect(0, 0, 320, 200));
    if (!window)
        return false;
    m_elsewhere->focus(window);
    return m_elsewhere->focused() == window;
}

Program::Program(const QString &path, const QStringList &arguments, const QProcessEnvironment &environment)
{
    m_process.setProcessEnvironment(environment);
    m_process.start(path, arguments);
    m_process.closeWriteChannel();
}

Program::~Program()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
}

const QByteArray &Program::log()
{
    m_log += m_process.readAllStandardError();
    return m_log;
}

bool Program::waitForLog(const QByteArray &needle, int timeoutMs, qsizetype from)
{
    const auto seen = [&] { return log().indexOf(needle, from) >= 0; };
    (void)QTest::qWaitFor([&] { return seen() || m_process.state() == QProcess::NotRunning; }, timeoutMs);
    return seen();
}

int Program::count(const QByteArray &needle)
{
    return int(log().count(needle));
}

bool Program::waitForExit(int timeoutMs)
{
    (void)QTest::qWaitFor([&] { return m_process.state() == QProcess::NotRunning; }, timeoutMs);
    log();
    return m_process.state() == QProcess::NotRunning;
}

bool Program::stop(int timeoutMs)
{
    if (m_process.state() == QProcess::NotRunning)
        return true;
    m_process.terminate();
    return waitForExit(timeoutMs);
}

} // namespace pelko::test
