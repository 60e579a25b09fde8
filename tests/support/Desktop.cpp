/*
 * Builds a private desktop for tests, drives it as a person would, and runs the programs under
 * test on it. The constructor brings up display, bus, session programs and played services in that
 * order; a failure is kept in m_unavailable and leaves later members null, so windows(),
 * notifications() and tray() need an empty unavailable() first. Keys and clicks go through
 * xdotool, tray and menu calls over new connections to the private bus. Waiting with
 * QTest::qWaitFor keeps the event loop running, so the played services can answer meanwhile.
 * Program wraps one started process and gathers its standard error.
 */
#include "support/Desktop.h"

#include "support/FailureScreens.h"
#include "support/TempHome.h"
#include "support/XWindows.h"

#include <QDBusArgument>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace pelko::test {

namespace {

// The window manager's settings: the person's usual frames and placement, focus to a new window
// and on click, one desktop, no key bindings (every key goes to the programs under test) and no
// margins of its own (the work area is the screen less the panel).
constexpr char kWindowManagerSettings[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <resistance><strength>0</strength><screen_edge_strength>0</screen_edge_strength></resistance>
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse><focusLast>yes</focusLast></focus>
  <placement><policy>Smart</policy><center>yes</center><monitor>Active</monitor></placement>
  <theme>
    <name>Clearlooks</name><titleLayout>NLIMC</titleLayout><keepBorder>yes</keepBorder>
    <animateIconify>no</animateIconify>
    <font place="ActiveWindow"><name>DejaVu Sans</name><size>9</size><weight>bold</weight></font>
    <font place="InactiveWindow"><name>DejaVu Sans</name><size>9</size><weight>bold</weight></font>
  </theme>
  <desktops><number>1</number><firstdesk>1</firstdesk><popupTime>0</popupTime></desktops>
  <margins><top>0</top><bottom>0</bottom><left>0</left><right>0</right></margins>
  <dock><noStrut>yes</noStrut></dock>
  <keyboard></keyboard>
  <mouse>
    <dragThreshold>1</dragThreshold><doubleClickTime>500</doubleClickTime>
    <context name="Frame">
      <mousebind button="A-Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="A-Left" action="Drag"><action name="Move"/></mousebind>
    </context>
    <context name="Titlebar">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Left" action="Drag"><action name="Move"/></mousebind>
      <mousebind button="Left" action="DoubleClick"><action name="ToggleMaximize"/></mousebind>
    </context>
    <context name="Client">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Right" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
    <context name="Close"><mousebind button="Left" action="Click"><action name="Close"/></mousebind></context>
    <context name="Iconify"><mousebind button="Left" action="Click"><action name="Iconify"/></mousebind></context>
    <context name="Maximize">
      <mousebind button="Left" action="Click"><action name="ToggleMaximize"/></mousebind>
    </context>
    <context name="Top"><mousebind button="Left" action="Drag"><action name="Resize"/></mousebind></context>
    <context name="Bottom"><mousebind button="Left" action="Drag"><action name="Resize"/></mousebind></context>
    <context name="Left"><mousebind button="Left" action="Drag"><action name="Resize"/></mousebind></context>
    <context name="Right"><mousebind button="Left" action="Drag"><action name="Resize"/></mousebind></context>
    <context name="TLCorner"><mousebind button="Left" action="Drag"><action name="Resize"/></mousebind></context>
    <context name="TRCorner"><mousebind button="Left" action="Drag"><action name="Resize"/></mousebind></context>
    <context name="BLCorner"><mousebind button="Left" action="Drag"><action name="Resize"/></mousebind></context>
    <context name="BRCorner"><mousebind button="Left" action="Drag"><action name="Resize"/></mousebind></context>
  </mouse>
</openbox_config>
)";

} // namespace

// The display and bus members are built before this body runs. The tools are still checked first,
// so that a missing one is named in the reason instead of showing up as a server that did not
// start.
Desktop::Desktop(const DesktopOptions &options) : m_options(options), m_display(options.screen)
{
    QStringList tools{QStringLiteral("Xvfb"), QStringLiteral("dbus-daemon"), QStringLiteral("xdotool")};
    if (m_options.windowManager)
        tools << QStringLiteral("openbox");
    // The compositor is started only along with the window manager, so picom is not asked for when
    // there is none.
    if (m_options.windowManager && m_options.compositor)
        tools << QStringLiteral("picom");
    for (const QString &tool : std::as_const(tools))
        if (QStandardPaths::findExecutable(tool).isEmpty()) {
            m_unavailable = QStringLiteral("%1 is not installed (see tools/setup.sh)").arg(tool);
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
    m_windows = std::make_unique<XWindows>(m_display.name());
    // The journeys press keys as a person taps them: a Tab whose release the load delayed past
    // the server's repeat delay moved the keyboard twice.
    m_windows->stopKeyRepeat();
    // French letters the journeys type stay on keys of their own (Latin-1 keysyms are their code
    // points): typed through a key mapped for one press, a busy program may lose them.
    m_windows->keepOnKeyboard({0xe9, 0xc9, 0xe8, 0xe0, 0xe7, 0xea, 0xf4, 0xee, 0xf9, 0xfb, 0xeb, 0xef});
    m_windows->noKeyRepeat();
    // This needs m_windows, which sets the wallpaper and shows the panel, so it comes after the X
    // connection is made. An empty string means success.
    if (const QString why = startSession(); !why.isEmpty()) {
        m_unavailable = why;
        return;
    }
    m_notifications = std::make_unique<FakeNotificationServer>(m_bus.connect(QStringLiteral("notifications")));
    m_tray = std::make_unique<FakeTrayHost>(m_bus.connect(QStringLiteral("tray")));
    m_accessibility = std::make_unique<AccessibilityBus>(m_bus.connect(QStringLiteral("a11y")), m_bus.address());
    if (!m_notifications->isRegistered() || !m_tray->isRegistered() || !m_accessibility->isRegistered()) {
        m_unavailable = QStringLiteral("the desktop's services could not register on the test bus");
        return;
    }
    // The callback holds this, so the destructor must hand the number back before anything
    // grabScreen() uses goes away. A null picture gives false and writes no file.
    m_failureScreens = FailureScreens::watch([this](const QString &path) {
        const QImage screen = grabScreen();
        return !screen.isNull() && screen.save(path);
    });
}

Desktop::~Desktop()
{
    FailureScreens::forget(m_failureScreens);
    // The desktop's own programs leave before the X server does.
    for (QProcess *process : {&m_compositor, &m_windowManager})
        if (process->state() != QProcess::NotRunning) {
            // Each process gets 5 seconds to end on SIGTERM, then SIGKILL and up to 5 more, so a
            // desktop whose two programs both hang takes about 20 seconds to close. If the first
            // wait succeeds, the last one returns at once.
            process->terminate();
            if (!process->waitForFinished(5000))
                process->kill();
            process->waitForFinished(5000);
        }
}

// Starts from an empty environment and copies only PATH from the real one, so no display, bus or
// theme setting of the surrounding session reaches these programs. True means the process was
// launched, not that it is ready: startSession() waits for readiness separately.
bool Desktop::startSessionProgram(QProcess &process, const QString &program, const QStringList &arguments)
{
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), QProcessEnvironment::systemEnvironment().value(QStringLiteral("PATH")));
    env.insert(QStringLiteral("DISPLAY"), m_display.name());
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
    // Never the real home: what these programs read or write stays in the session's folder.
    env.insert(QStringLiteral("HOME"), m_session.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_session.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), m_session.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_session.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), m_session.filePath(QStringLiteral("config-dirs")));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    // One log per program, named after it: openbox writes to openbox.log in the session folder.
    // Standard error goes there too, since the channels are merged.
    process.setStandardOutputFile(m_session.filePath(program + QStringLiteral(".log")));
    process.start(program, arguments);
    return process.waitForStarted(waitMs());
}

QString Desktop::startSession()
{
    // The wallpaper: a calm mid-tone, so that a see-through window shows plainly in light and dark.
    m_windows->setWallpaper(0x5b6f82u);
    // Without a window manager the session is complete here: the panel and the compositor are
    // skipped as well, and the empty string reports success.
    if (!m_options.windowManager)
        return {};
    if (!m_session.isValid())
        return QStringLiteral("no folder for the desktop session");
    const QString settings = m_session.filePath(QStringLiteral("openbox.xml"));
    QFile file(settings);
    if (!file.open(QIODevice::WriteOnly) || file.write(kWindowManagerSettings) < 0)
        return QStringLiteral("the window manager's settings could not be written");
    // Closing flushes the settings to disk before openbox is started and reads them.
    file.close();
    // The panel is on screen before the window manager starts, as a session's panel often is:
    // the manager takes it over with the windows it finds, at its own place (a window mapped
    // while the manager is still starting may wait for a map that never comes).
    if (m_options.panel > 0 && !m_windows->openPanel(m_options.panel, m_options.panelEdge))
        return QStringLiteral("the panel could not be shown");
    // Two waits in one condition: the process must launch, then the X server must show a window
    // manager. Launching alone is too early, as a window opened then could still be unmanaged.
    if (!startSessionProgram(m_windowManager, QStringLiteral("openbox"),
                             {QStringLiteral("--config-file"), settings, QStringLiteral("--sm-disable")}) ||
        !QTest::qWaitFor([&] { return m_windows->hasWindowManager(); }, waitMs()))
        return QStringLiteral("openbox did not start");
    // The expected area is computed from the options, the other is read from the X server. Waiting
    // until they agree proves that the manager has seen the panel's reserved band, so later
    // windows are placed clear of it.
    const QRect expected = workArea();
    if (!QTest::qWaitFor([&] { return m_windows->workArea() == expected; }, waitMs()))
        return QStringLiteral("the window manager did not take the panel out of the work area");
    if (m_options.compositor) {
        // The XRender back end: the test's X server has no GL. No shadows, no fades: a window is
        // on screen as the program paints it, at once.
        if (!startSessionProgram(m_compositor, QStringLiteral("picom"),
                                 {QStringLiteral("--config"), QStringLiteral("/dev/null"), QStringLiteral("--backend"),
                                  QStringLiteral("xrender"), QStringLiteral("--no-fading-openclose")}) ||
            !QTest::qWaitFor([&] { return m_windows->hasCompositor(); }, waitMs()))
            return QStringLiteral("picom did not start");
    }
    return {};
}

QRect Desktop::screen() const
{
    return QRect(QPoint(0, 0), m_options.screen);
}

// Takes the panel off one edge of the screen. With the default options the screen spans rows 0 to
// 799 and the 26 pixel panel is on top: the top moves to 26, the bottom stays 799, and 774 rows
// remain. With the panel at the bottom, the rows are 0 to 773. Without a window manager nothing
// reserves the band, so the whole screen is returned.
QRect Desktop::workArea() const
{
    QRect area = screen();
    if (!m_options.windowManager || m_options.panel <= 0)
        return area;
    if (m_options.panelEdge == Qt::BottomEdge)
        area.setBottom(area.bottom() - m_options.panel);
    else
        area.setTop(area.top() + m_options.panel);
    return area;
}

// Starts from the home's own environment, then sets what ties a program to this desktop. The
// insertions replace values the home may carry, and the removals come last.
QProcessEnvironment Desktop::environment(const TempHome &home) const
{
    QProcessEnvironment env = home.programEnvironment();
    env.insert("DISPLAY", m_display.name());
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("DBUS_SESSION_BUS_ADDRESS", m_bus.address());
    // Qt then serves its accessible objects even when no screen reader has announced itself, which
    // accessible() and clickOn() depend on.
    env.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    // The shell and the platform say more: where the keyboard went, each hot key press.
    env.insert("QT_LOGGING_RULES", "pelko.*.info=true;pelko.shell.debug=true;pelko.platform.debug=true");
    env.insert("PELKO_REDUCE_MOTION", "1");
    // A French desktop, unless the test asked for another.
    env.insert("LC_ALL", m_options.locale);
    env.insert("LANG", m_options.locale);
    env.insert("TZ", "Europe/Paris");
    // Settings that could bend a run are dropped whatever the home's environment holds. LANGUAGE,
    // for one, can take precedence over LC_ALL when translations are chosen, and
    // QT_QPA_PLATFORMTHEME would bring in a desktop theme.
    for (const char *name : {"LANGUAGE", "WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP", "QT_QPA_PLATFORMTHEME",
                             "XDG_SESSION_TYPE", "QT_ACCESSIBILITY", "PELKO_AGENT", "PELKO_CLAUDE_BIN", "PELKO_STORE",
                             "PELKO_SAMPLE_DATA", "PELKO_UPDATE_FEED", "CLAUDE_CODE_MAX_RETRIES"})
        env.remove(QString::fromLatin1(name));
    return env;
}

// Nothing is returned when the tool does not start, outlives the deadline, crashes or exits with a
// code other than 0. A command that succeeds without printing gives an empty string, so callers
// test has_value() and not the text.
std::optional<QString> Desktop::xdotool(const QStringList &arguments) const
{
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", m_display.name());
    tool.setProcessEnvironment(env);
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForStarted(pelko::test::waitMs()))
        return std::nullopt;
    // The event loop runs meanwhile: the services the test plays keep answering.
    (void)QTest::qWaitFor([&] { return tool.state() == QProcess::NotRunning; }, pelko::test::waitMs());
    // A tool still running at the deadline counts as failed; leaving the function destroys its
    // QProcess, which kills it.
    if (tool.state() != QProcess::NotRunning || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// Each word becomes an argument of its own: "Tab Tab space" is three presses with a 60 ms delay,
// while "ctrl+z" stays one chord. Repeated spaces add no empty key.
bool Desktop::key(const QString &keys) const
{
    return xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")} +
                   keys.split(u' ', Qt::SkipEmptyParts))
        .has_value();
}

// The text travels as a single argument with no shell in between, so spaces and quotes are typed
// as they stand.
bool Desktop::type(const QString &text) const
{
    return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text}).has_value();
}

// Move and click are one xdotool command. With --sync it waits for the pointer to have moved
// before it presses button 1, the left one, so the click does not land at the old place.
bool Desktop::click(const QPoint &at) const
{
    return xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                    QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")})
        .has_value();
}

// The counter is shared with the tray and menu calls, so connection names such as reader-1,
// click-2 and menu-3 do not repeat within a desktop.
AccessibleTree Desktop::accessible(qint64 pid)
{
    return AccessibleTree(m_bus.connect(QStringLiteral("reader-%1").arg(++m_connections)), pid);
}

// Finds the object, waits for its place to settle, then clicks its centre. If the object is not
// found, or is gone at a later reading, the result is false and nothing is clicked.
bool Desktop::clickOn(qint64 pid, const QString &name, const QString &role, int timeoutMs)
{
    AccessibleTree tree = accessible(pid);
    std::optional<AccessibleNode> node = tree.waitFor(name, role, timeoutMs);
    // A window just shown may not know yet where the window manager put it (it learns it a moment
    // later): the place is clicked once two readings a moment apart agree.
    for (int reading = 0; node && reading < 10; ++reading) {
        QTest::qWait(200);
        const std::optional<AccessibleNode> again = tree.waitFor(name, role, timeoutMs);
        if (again && again->extents == node->extents)
            break;
        // The newer reading becomes the reference. Places read as (0,0), (40,60), (40,60) end the
        // loop at the second pass and the click uses the last one. After ten passes without
        // agreement the latest reading is clicked anyway.
        node = again;
    }
    return node && click(node->centre());
}

// Reads the root window over an X connection of its own, opened and closed within the call. The
// image is null when the connection or the request fails, or when the screen is not 24 bits deep.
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
        // At depth 24 the pixels are read as 32-bit RGB words. QImage only borrows the buffer it
        // is given, and the reply is freed at the end of this block, so copy() must take the
        // pixels before that.
        if (pixels && screen->root_depth == 24)
            image = QImage(xcb_get_image_data(pixels.get()), screen->width_in_pixels, screen->height_in_pixels,
                           QImage::Format_RGB32)
                        .copy();
    }
    // Called on the failure path too: xcb wants a connection object released even when it is in
    // error.
    xcb_disconnect(c);
    return image;
}

// Waits for the first registered item and splits it into the service and path that both tray
// methods call.
std::optional<std::pair<QString, QString>> Desktop::trayItem()
{
    if (!QTest::qWaitFor([&] { return !m_tray->items().isEmpty(); }, pelko::test::waitMs()))
        return std::nullopt;
    // A program registers its item by bus name, or by bus name and object path.
    const QString registered = m_tray->items().first();
    // ":1.42/org/example/Item" gives the service ":1.42" and the path "/org/example/Item". A name
    // without a slash, such as ":1.42", gets the customary path below.
    if (const qsizetype slash = registered.indexOf(u'/'); slash > 0)
        return std::pair(registered.left(slash), registered.mid(slash));
    return std::pair(registered, QStringLiteral("/StatusNotifierItem"));
}

// The call is sent without waiting for its answer: true means that an icon was there to be asked,
// not that the program has reacted. The caller waits for the effect it expects.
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
    // The argument is read as a stream, so the fields must be taken in the order they were
    // written: id, properties, then the array of children.
    layout.beginStructure();
    layout >> id >> properties;
    std::optional<int> found;
    // Mnemonic marks are dropped before comparing: "&Quitter" matches the label "Quitter".
    if (properties.value(QStringLiteral("label")).toString().remove(u'&') == label)
        found = id;
    layout.beginArray();
    while (!layout.atEnd()) {
        QDBusVariant child;
        layout >> child;
        // Each child is itself a whole entry wrapped in a variant, so the same function reads it
        // and submenus are searched to any depth. An entry comes before its children and an
        // earlier child before a later one; once something is found, further matches are ignored.
        const auto inChild = menuEntry(child.variant().value<QDBusArgument>(), label);
        if (!found)
            found = inChild;
    }
    layout.endArray();
    layout.endStructure();
    return found;
}

} // namespace

// Goes through the menu in three calls, each needing the answer before it: the item's Menu
// property gives the menu's path, GetLayout gives its entries, and Event reports the click on the
// entry found. A missing icon or label ends it with false.
bool Desktop::chooseInTrayMenu(const QString &label)
{
    const std::optional<std::pair<QString, QString>> address = trayItem();
    if (!address)
        return false;
    const auto &[service, path] = *address;
    QDBusConnection bus = m_bus.connect(QStringLiteral("menu-%1").arg(++m_connections));
    // The call itself times out after 30 seconds and the wait lasts 31, so a silent program
    // normally yields an error reply first. The empty message covers a call that is still pending
    // even then.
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
    // Parent 0 is the menu's root, -1 asks for all levels below it, and the empty list asks for
    // all properties, so one reply holds every submenu.
    layout.setArguments({0, -1, QStringList()});
    const QDBusMessage layoutReply = callAndWait(layout);
    // The reply carries a revision number first and the layout second, hence at least two
    // arguments and index 1 below.
    if (layoutReply.arguments().size() < 2)
        return false;
    const std::optional<int> id = menuEntry(layoutReply.arguments().at(1).value<QDBusArgument>(), label);
    if (!id)
        return false;
    QDBusMessage event = QDBusMessage::createMethodCall(service, menu, QStringLiteral("com.canonical.dbusmenu"),
                                                        QStringLiteral("Event"));
    // The types matter as much as the values: the call takes an int, a string, a variant and an
    // unsigned timestamp, so the last zero has to be 0u.
    event.setArguments({*id, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u});
    return callAndWait(event).type() == QDBusMessage::ReplyMessage;
}

// Opens a window through a second X connection, so that it belongs to another client than
// m_windows. The connection is kept in m_elsewhere because an X client's windows normally vanish
// when it closes. Later calls reuse it but open a further window.
bool Desktop::turnAway()
{
    if (!m_elsewhere)
        m_elsewhere = std::make_unique<XWindows>(m_display.name());
    const XWindows::Window window = m_elsewhere->open(QRect(0, 0, 320, 200));
    if (!window)
        return false;
    m_elsewhere->focus(window);
    // True only when the X server itself names this window as the focused one.
    return m_elsewhere->focused() == window;
}

// Does not wait for the launch: a path that cannot be started shows up later as a process that is
// not running. Closing the write channel gives a program that reads its standard input an end of
// file instead of a wait.
Program::Program(const QString &path, const QStringList &arguments, const QProcessEnvironment &environment)
{
    m_process.setProcessEnvironment(environment);
    m_process.start(path, arguments);
    m_process.closeWriteChannel();
}

// Allows 10 seconds after SIGTERM, then kills and waits up to 5 more, so that no program outlives
// its test. One that has already ended costs nothing.
Program::~Program()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
}

// Reading takes the bytes out of the process, so they are added to m_log and everything here looks
// at that copy. Text read directly through process() would be missing from it.
const QByteArray &Program::log()
{
    m_log += m_process.readAllStandardError();
    return m_log;
}

// To look only for what an action causes, take log().size() before it and pass that as `from`;
// older lines are then not matched. The wait also ends when the program does, so a crash does not
// use up the whole timeout.
bool Program::waitForLog(const QByteArray &needle, int timeoutMs, qsizetype from)
{
    const auto seen = [&] { return log().indexOf(needle, from) >= 0; };
    (void)QTest::qWaitFor([&] { return seen() || m_process.state() == QProcess::NotRunning; }, timeoutMs);
    // Checked afresh, because the wait may have ended through the program's exit, with or without
    // the needle in its last output.
    return seen();
}

// Overlapping matches count separately: "aa" is found three times in "aaaa".
int Program::count(const QByteArray &needle)
{
    return int(log().count(needle));
}

bool Program::waitForExit(int timeoutMs)
{
    (void)QTest::qWaitFor([&] { return m_process.state() == QProcess::NotRunning; }, timeoutMs);
    // Collects what the program wrote just before it ended, so that m_log is complete for the
    // checks that follow.
    log();
    return m_process.state() == QProcess::NotRunning;
}

// A program that has already ended counts as stopped, whatever its exit code. On a timeout it is
// left running and the result is false; only the destructor goes on to kill it.
bool Program::stop(int timeoutMs)
{
    if (m_process.state() == QProcess::NotRunning)
        return true;
    m_process.terminate();
    return waitForExit(timeoutMs);
}

} // namespace pelko::test
