#include "support/PrivateSession.h"
#include "platform/Compositing.h"
#include "support/TempHome.h"
#include "support/XWindows.h"

#include <QDBusInterface>
#include <QDBusReply>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace pelko;
using test::pelkoProgram;


// On a real X server with a tray host: activating the icon drops the panel where the icon is
// (the tray host here does not say where its icons are, so at the pointer), and the panel goes
// when another window takes the keyboard, as it does when the person clicks elsewhere.
TEST(TrayPanelOnX11, TrayActivationShowsThePanelAndClickingElsewhereHidesIt)
{
    if (!QFile::exists(pelkoProgram()))
        GTEST_SKIP() << "the pelko program is not built";
    test::PrivateDisplay display;
    if (!display.isRunning())
        GTEST_SKIP() << "Xvfb is not installed or did not start";
    test::PrivateBus bus;
    if (!bus.isRunning())
        GTEST_SKIP() << "dbus-daemon is not installed";
    test::FakeTrayHost host(bus.connect(QStringLiteral("tray")));
    ASSERT_TRUE(host.isRegistered());

    test::TempHome home;
    QProcessEnvironment env = home.programEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("DISPLAY", display.name());
    env.insert("DBUS_SESSION_BUS_ADDRESS", bus.address());
    env.insert("QT_LOGGING_RULES", "pelko.shell.info=true");
    env.remove("WAYLAND_DISPLAY");
    env.remove("XDG_CURRENT_DESKTOP");
    env.remove("QT_QPA_PLATFORMTHEME");
    QProcess pelko;
    pelko.setProcessEnvironment(env);
    pelko.start(pelkoProgram(), {});
    QByteArray log;
    const auto logged = [&](const QByteArray &needle) {
        return QTest::qWaitFor(
                   [&] {
                       log += pelko.readAllStandardError();
                       return log.contains(needle) || pelko.state() == QProcess::NotRunning;
                   },
                   60000)
               && log.contains(needle);
    };
    ASSERT_TRUE(logged("ready")) << log.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !host.items().isEmpty(); }, 60000)) << "the tray icon never came";

    // A bare X server runs no compositor: the panel window stays opaque, at the card's own width.
    EXPECT_FALSE(platform::x11CompositorRuns(display.name()));
    test::XWindows screen(display.name());
    const QPoint pointer = screen.pointer();
    constexpr int kPanelWidth = 360;
    ASSERT_EQ(screen.mappedOfWidth(kPanelWidth).first, test::XWindows::Window(0));
    const auto shownWindows = screen.mapped();

    // The tray host plays the person's click on the icon.
    QString service = host.items().first();
    QString path = QStringLiteral("/StatusNotifierItem");
    if (const qsizetype slash = service.indexOf(u'/'); slash > 0) {
        path = service.mid(slash);
        service = service.left(slash);
    }
    QDBusInterface item(service, path, QStringLiteral("org.kde.StatusNotifierItem"), bus.connect(QStringLiteral("click")));
    item.call(QStringLiteral("Activate"), 0, 0);

    std::pair<test::XWindows::Window, QRect> panel;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (panel = screen.mappedOfWidth(kPanelWidth)).first != 0; }, 60000))
        << "no panel appeared; " << log.toStdString();
    // Where the icon is: here the pointer, the panel kept inside the screen.
    const QSize size = screen.size();
    EXPECT_EQ(panel.second.left(), std::clamp(pointer.x(), 0, size.width() - kPanelWidth));
    EXPECT_GE(panel.second.top(), 0);
    EXPECT_LE(panel.second.bottom(), size.height() - 1);
    EXPECT_TRUE(panel.second.top() == pointer.y() || panel.second.bottom() < pointer.y())
        << panel.second.top() << " " << pointer.y();

    // The panel has the keyboard (the person types at once).
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.focused() == panel.first; }, 60000)) << "the panel never took the keyboard";
    // A click elsewhere: another window takes the keyboard.
    test::XWindows::Window other = 0;
    for (const auto &window : shownWindows)
        if (window.first != panel.first)
            other = window.first;
    ASSERT_NE(other, test::XWindows::Window(0)) << "no other window to click in";
    screen.focus(other);
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen.mappedOfWidth(kPanelWidth).first == 0; }, 60000))
        << "the panel stayed after a click elsewhere; " << log.toStdString();

    pelko.terminate();
    if (!pelko.waitForFinished(10000))
        pelko.kill();
}
