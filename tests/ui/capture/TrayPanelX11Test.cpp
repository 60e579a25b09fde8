#include "platform/Compositing.h"
#include "support/PrivateSession.h"
#include "support/TempHome.h"
#include "support/Waits.h"
#include "support/XEmbedTray.h"
#include "support/XWindows.h"

#include <QDBusInterface>
#include <QDBusReply>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

using namespace pelko;
using test::pelkoProgram;
using Window = test::XWindows::Window;

namespace {

constexpr int kPanelWidth = 360;

// The pelko program on a test's X server and session bus, with what it logs kept.
class PelkoOnX11 {
public:
    PelkoOnX11(const QString &display, const QString &bus)
    {
        QProcessEnvironment env = m_home.programEnvironment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("DISPLAY", display);
        env.insert("DBUS_SESSION_BUS_ADDRESS", bus);
        env.insert("QT_LOGGING_RULES", "pelko.shell.info=true");
        env.remove("WAYLAND_DISPLAY");
        env.remove("XDG_CURRENT_DESKTOP");
        env.remove("QT_QPA_PLATFORMTHEME");
        m_process.setProcessEnvironment(env);
        m_process.start(pelkoProgram(), {});
    }
    ~PelkoOnX11()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
    }

    bool logged(const QByteArray &needle)
    {
        return QTest::qWaitFor(
                   [&] {
                       m_log += m_process.readAllStandardError();
                       return m_log.contains(needle) || m_process.state() == QProcess::NotRunning;
                   },
                   pelko::test::waitMs()) &&
            m_log.contains(needle);
    }
    std::string log()
    {
        m_log += m_process.readAllStandardError();
        return m_log.toStdString();
    }

private:
    test::TempHome m_home;
    QProcess m_process;
    QByteArray m_log;
};

// Waits for the panel window (the only one of its width) to map; {0, {}} when it never does.
std::pair<Window, QRect> waitForPanel(test::XWindows &screen)
{
    std::pair<Window, QRect> panel;
    (void)QTest::qWaitFor([&] { return (panel = screen.mappedOfWidth(kPanelWidth)).first != 0; }, 60000);
    return panel;
}

bool waitForNoPanel(test::XWindows &screen)
{
    return QTest::qWaitFor([&] { return screen.mappedOfWidth(kPanelWidth).first == 0; }, pelko::test::waitMs());
}

// Closes the main window (Pelko stays in the tray).
void closeMainWindow(test::XWindows &screen)
{
    Window main = 0;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (main = screen.shown("pelko")) != 0; }, pelko::test::waitMs()))
        << "no main window";
    screen.close(main);
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.shown("pelko") == 0; }, pelko::test::waitMs()))
        << "the main window stayed";
}

// What these tests need besides the X server and the bus, when it is missing.
QString missingProgram()
{
    if (!QFile::exists(pelkoProgram()))
        return QStringLiteral("the pelko program is not built");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        return QStringLiteral("xdotool is not installed (tools/setup.sh installs it)");
    return {};
}

// Each test: the pelko program, a private X server and a private session bus of its own.
class TrayPanelOnX11 : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const QString missing = missingProgram(); !missing.isEmpty())
            GTEST_SKIP() << qPrintable(missing);
        display.emplace();
        if (!display->isRunning())
            GTEST_SKIP() << "Xvfb is not installed or did not start";
        bus.emplace();
        if (!bus->isRunning())
            GTEST_SKIP() << "dbus-daemon is not installed";
    }
    std::optional<test::PrivateDisplay> display;
    std::optional<test::PrivateBus> bus;
};

} // namespace

// With a StatusNotifier host (which never says where its icons are): activating the icon drops
// the panel from the pointer, centred on it; a click on the bare desktop hides it, with no window
// manager to move the keyboard; so does another window taking the keyboard.
TEST_F(TrayPanelOnX11, FromAStatusNotifierHostThePanelDropsFromThePointerAndAnyClickElsewhereHidesIt)
{
    test::FakeTrayHost host(bus->connect(QStringLiteral("tray")));
    ASSERT_TRUE(host.isRegistered());

    PelkoOnX11 pelko(display->name(), bus->address());
    ASSERT_TRUE(pelko.logged("ready")) << pelko.log();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !host.items().isEmpty(); }, pelko::test::waitMs()))
        << "the tray icon never came";

    // A bare X server runs no compositor: the panel window stays opaque, at the card's own width.
    EXPECT_FALSE(platform::x11CompositorRuns(display->name()));
    test::XWindows screen(display->name());
    ASSERT_EQ(screen.mappedOfWidth(kPanelWidth).first, Window(0));
    const auto shownWindows = screen.mapped();

    // The person's click on the icon, played by the tray host, the pointer near the top left
    // (as in a panel along the top).
    const QPoint pointer(120, 6);
    ASSERT_TRUE(display->movePointer(pointer));
    QString service = host.items().first();
    QString path = QStringLiteral("/StatusNotifierItem");
    if (const qsizetype slash = service.indexOf(u'/'); slash > 0) {
        path = service.mid(slash);
        service = service.left(slash);
    }
    QDBusInterface item(service, path, QStringLiteral("org.kde.StatusNotifierItem"),
                        bus->connect(QStringLiteral("click")));
    const auto activate = [&] { item.call(QStringLiteral("Activate"), 0, 0); };
    activate();

    auto panel = waitForPanel(screen);
    ASSERT_NE(panel.first, Window(0)) << "no panel appeared; " << pelko.log();
    // Under the pointer, centred on it but kept on the screen.
    EXPECT_EQ(panel.second.top(), pointer.y() + 1);
    EXPECT_EQ(panel.second.left(), std::max(0, pointer.x() - kPanelWidth / 2));
    EXPECT_LE(panel.second.bottom(), screen.size().height() - 1);
    // The panel has the keyboard (the person types at once).
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.focused() == panel.first; }, pelko::test::waitMs()))
        << "the panel never took the keyboard";

    // A click far from the panel (in the main window, which no window manager activates): it goes.
    const QPoint far(screen.size().width() - 40, screen.size().height() - 40);
    ASSERT_TRUE(display->click(far));
    EXPECT_TRUE(waitForNoPanel(screen)) << "the panel stayed after a click elsewhere; " << pelko.log();

    // Open again; another window takes the keyboard, as a window manager gives it on a click.
    activate();
    panel = waitForPanel(screen);
    ASSERT_NE(panel.first, Window(0)) << pelko.log();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.focused() == panel.first; }, pelko::test::waitMs()));
    Window other = 0;
    for (const auto &window : shownWindows)
        if (window.first != panel.first)
            other = window.first;
    ASSERT_NE(other, Window(0)) << "no other window to click in";
    screen.focus(other);
    EXPECT_TRUE(waitForNoPanel(screen)) << "the panel stayed when another window took the keyboard; " << pelko.log();

    // With the main window closed, a click on the bare root window.
    ASSERT_NO_FATAL_FAILURE(closeMainWindow(screen));
    activate();
    ASSERT_NE(waitForPanel(screen).first, Window(0)) << pelko.log();
    ASSERT_TRUE(display->click(far));
    EXPECT_TRUE(waitForNoPanel(screen)) << "the panel stayed after a click on the desktop; " << pelko.log();
}

// With an XEmbed tray in a panel along the top (the icon is a window of ours, so its place is
// known): a click on the icon drops the panel under it, centred on it, against the panel's lower
// edge; a click on the icon again, a click elsewhere and Escape each hide it.
TEST_F(TrayPanelOnX11, FromAnXEmbedTrayThePanelHangsUnderTheIconAndEveryWayOutHidesIt)
{
    // No StatusNotifier host on the bus: the icon docks in the X tray.
    test::XEmbedTray tray(display->name());
    ASSERT_TRUE(tray.isRunning());

    PelkoOnX11 pelko(display->name(), bus->address());
    ASSERT_TRUE(pelko.logged("ready")) << pelko.log();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tray.icons().isEmpty(); }, pelko::test::waitMs()))
        << "the tray icon never docked; " << pelko.log();
    const QRect icon = tray.icons().first();
    test::XWindows screen(display->name());
    // Nothing but the desktop around: a click elsewhere lands on the bare root window.
    ASSERT_NO_FATAL_FAILURE(closeMainWindow(screen));

    // The person clicks the icon near its corner: the panel lines up with the icon, not with
    // the pointer.
    const QPoint onIcon = icon.topLeft() + QPoint(2, 2);
    ASSERT_TRUE(display->click(onIcon));
    auto panel = waitForPanel(screen);
    ASSERT_NE(panel.first, Window(0)) << "no panel appeared; " << pelko.log();
    // Hanging from the panel's lower edge, centred on the icon.
    EXPECT_EQ(panel.second.top(), test::XEmbedTray::kPanelHeight);
    EXPECT_LE(std::abs(panel.second.center().x() - icon.center().x()), 1)
        << panel.second.center().x() << " " << icon.center().x();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.focused() == panel.first; }, pelko::test::waitMs()))
        << "the panel never took the keyboard";

    // The icon again: the panel goes.
    ASSERT_TRUE(display->click(onIcon));
    EXPECT_TRUE(waitForNoPanel(screen)) << "a click on the icon left the panel; " << pelko.log();

    // Open, then a click on the bare desktop.
    ASSERT_TRUE(display->click(onIcon));
    ASSERT_NE(waitForPanel(screen).first, Window(0)) << pelko.log();
    ASSERT_TRUE(display->click(QPoint(40, screen.size().height() - 40)));
    EXPECT_TRUE(waitForNoPanel(screen)) << "the panel stayed after a click elsewhere; " << pelko.log();

    // Open, then Escape.
    ASSERT_TRUE(display->click(onIcon));
    panel = waitForPanel(screen);
    ASSERT_NE(panel.first, Window(0)) << pelko.log();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.focused() == panel.first; }, pelko::test::waitMs()));
    ASSERT_TRUE(display->press("Escape"));
    EXPECT_TRUE(waitForNoPanel(screen)) << "Escape left the panel; " << pelko.log();
}

// The capture panel is a panel of the moment, whoever opens it: neither the tray icon's nor the
// capture key's asks the desktop for a button of its own in the task bar.
TEST_F(TrayPanelOnX11, NoCapturePanelAsksForATaskBarButton)
{
    test::FakeTrayHost host(bus->connect(QStringLiteral("tray")));
    ASSERT_TRUE(host.isRegistered());

    PelkoOnX11 pelko(display->name(), bus->address());
    ASSERT_TRUE(pelko.logged("ready")) << pelko.log();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !host.items().isEmpty(); }, pelko::test::waitMs()))
        << "the tray icon never came";
    test::XWindows screen(display->name());
    Window main = 0;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (main = screen.shown("pelko")) != 0; }, pelko::test::waitMs()))
        << "no main window";
    EXPECT_FALSE(screen.hasState(main, "_NET_WM_STATE_SKIP_TASKBAR")) << "the main window has its button";

    // From the tray icon.
    QString service = host.items().first();
    QString path = QStringLiteral("/StatusNotifierItem");
    if (const qsizetype slash = service.indexOf(u'/'); slash > 0) {
        path = service.mid(slash);
        service = service.left(slash);
    }
    QDBusInterface item(service, path, QStringLiteral("org.kde.StatusNotifierItem"),
                        bus->connect(QStringLiteral("click")));
    item.call(QStringLiteral("Activate"), 0, 0);
    auto panel = waitForPanel(screen);
    ASSERT_NE(panel.first, Window(0)) << "no panel appeared; " << pelko.log();
    EXPECT_TRUE(screen.hasState(panel.first, "_NET_WM_STATE_SKIP_TASKBAR")) << "the tray panel";
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.focused() == panel.first; }, pelko::test::waitMs()));
    ASSERT_TRUE(display->press("Escape"));
    ASSERT_TRUE(waitForNoPanel(screen)) << pelko.log();

    // From the capture key, pressed anywhere (the window Ctrl+N opens in the main window).
    ASSERT_TRUE(display->press("ctrl+alt+space"));
    panel = waitForPanel(screen);
    ASSERT_NE(panel.first, Window(0)) << "the capture key opened no capture panel; " << pelko.log();
    EXPECT_TRUE(screen.hasState(panel.first, "_NET_WM_STATE_SKIP_TASKBAR")) << "the capture window";
}
