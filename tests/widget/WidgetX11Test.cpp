#include "base/KeyValueStore.h"
#include "model/AccentTheme.h"
#include "model/Preferences.h"
#include "support/Desktop.h"
#include "support/PrivateSession.h"
#include "support/TempHome.h"
#include "support/Waits.h"
#include "support/XWindows.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

using namespace pelko;

namespace {

// Runs a small X tool on the display and gives what it printed.
QString run(const QString &display, const QString &tool, const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    process.setProcessEnvironment(environment);
    process.start(tool, arguments);
    if (!process.waitForFinished(pelko::test::waitMs()))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The real widget program on a private X server, session bus and home.
class RunningWidget {
public:
    RunningWidget(const test::PrivateDisplay &display, const test::PrivateBus &bus, const test::TempHome &home)
        : m_display(display.name())
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display.name());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.remove(QStringLiteral("PELKO_HOME"));
        m_process.setProcessEnvironment(environment);
        m_process.start(QStringLiteral(PELKO_WIDGET_BINARY), {QStringLiteral("--family"), QStringLiteral("medium")});
    }
    // Returns once the process is over (reaped), so that a widget started next never meets it.
    ~RunningWidget()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // The widget's X window, once it is mapped (its states are all set by then); empty when it
    // never came or the widget ended.
    QString window()
    {
        QString id;
        (void)QTest::qWaitFor(
            [&] {
                id = run(m_display, QStringLiteral("xdotool"),
                         {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                          QStringLiteral("^Widget pelko$")})
                         .section(u'\n', 0, 0);
                return !id.isEmpty() || m_process.state() == QProcess::NotRunning;
            },
            test::waitMs());
        return id;
    }

    // Why no window came: the widget's state and what it wrote on standard error.
    std::string why()
    {
        QString state = m_process.state() == QProcess::NotRunning
            ? QStringLiteral("ended with code %1").arg(m_process.exitCode())
            : QStringLiteral("still running");
        if (m_process.error() != QProcess::UnknownError)
            state += QStringLiteral(" (%1)").arg(m_process.errorString());
        return (state + QStringLiteral("; stderr: ") + QString::fromUtf8(m_process.readAllStandardError()))
            .toStdString();
    }

private:
    QString m_display;
    QProcess m_process;
};

} // namespace

TEST(WidgetOnX11, BelowOtherWindowsOutOfTheTaskBarWhereItWasLeft)
{
    for (const char *tool : {"xdotool", "xprop", "xwininfo"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            GTEST_SKIP() << tool << " is not installed";
    }
    test::PrivateDisplay display;
    if (!display.isRunning())
        GTEST_SKIP() << "Xvfb is not installed or did not start";
    test::PrivateBus bus;
    if (!bus.isRunning())
        GTEST_SKIP() << "dbus-daemon is not installed or did not start";
    test::TempHome home;
    const QString settingsFile = home.filePath(QStringLiteral("config/pelko/widget.conf"));

    {
        RunningWidget widget(display, bus, home);
        const QString id = widget.window();
        ASSERT_FALSE(id.isEmpty()) << "the widget's window never appeared: " << widget.why();
        const QString states =
            run(display.name(), QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_STATE")});
        EXPECT_TRUE(states.contains(QStringLiteral("_NET_WM_STATE_BELOW"))) << states.toStdString();
        EXPECT_TRUE(states.contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR"))) << states.toStdString();
        EXPECT_TRUE(states.contains(QStringLiteral("_NET_WM_STATE_SKIP_PAGER"))) << states.toStdString();
        const QString geometry = run(display.name(), QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
        EXPECT_TRUE(geometry.contains(QStringLiteral("Width: 364"))) << geometry.toStdString();

        // Moved by the person: the place is kept.
        run(display.name(), QStringLiteral("xdotool"),
            {QStringLiteral("windowmove"), id, QStringLiteral("120"), QStringLiteral("240")});
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const base::IniKeyValueStore settings(settingsFile);
                return settings.integer(QStringLiteral("x-medium")) == 120 &&
                    settings.integer(QStringLiteral("y-medium")) == 240;
            },
            pelko::test::waitMs()));
    }

    RunningWidget again(display, bus, home);
    const QString id = again.window();
    ASSERT_FALSE(id.isEmpty()) << "the widget's window never appeared again: " << again.why();
    const QString geometry = run(display.name(), QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    EXPECT_TRUE(geometry.contains(QStringLiteral("Absolute upper-left X:  120"))) << geometry.toStdString();
    EXPECT_TRUE(geometry.contains(QStringLiteral("Absolute upper-left Y:  240"))) << geometry.toStdString();
}

// A window manager may move the widget as it places it and not tell it (openbox does, now and
// then): the widget still learns where it stands, so that the place it keeps for the next start,
// and what a screen reader is told of where its rows are, is where it is seen.
TEST(WidgetOnX11, APlaceTheWindowManagerGaveUntoldIsTheOneKept)
{
    test::Desktop desktop;
    if (!desktop.unavailable().isEmpty())
        GTEST_SKIP() << desktop.unavailable().toStdString();
    test::TempHome home;
    QProcessEnvironment environment = desktop.environment(home);
    environment.remove(QStringLiteral("PELKO_HOME"));
    test::Program widget(QStringLiteral(PELKO_WIDGET_BINARY), {QStringLiteral("--family"), QStringLiteral("medium")},
                         environment);
    test::XWindows &windows = desktop.windows();
    test::XWindows::Window id = 0;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            id = windows.shown(QByteArrayLiteral("Widget pelko"));
            return id != 0;
        },
        pelko::test::waitMs()))
        << widget.log().toStdString();
    // Where the widget stands inside its frame, and where the frame is moved: far from where the
    // widget put itself (the work area's right side).
    QRect inside;
    for (const auto &[window, rect] : windows.mapped())
        if (window == id)
            inside = rect;
    ASSERT_FALSE(inside.isNull());
    const QPoint offset = inside.topLeft() - windows.framed(id).topLeft();
    const QPoint movedTo(150, 300);
    ASSERT_TRUE(windows.moveFrameUntold(id, movedTo));

    const QString settingsFile = home.filePath(QStringLiteral("config/pelko/widget.conf"));
    QPoint kept;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const base::IniKeyValueStore settings(settingsFile);
            kept = QPoint(int(settings.integer(QStringLiteral("x-medium")).value_or(-1)),
                          int(settings.integer(QStringLiteral("y-medium")).value_or(-1)));
            return kept == movedTo + offset;
        },
        pelko::test::waitMs()))
        << "kept " << kept.x() << "," << kept.y() << " for a widget at " << (movedTo + offset).x() << ","
        << (movedTo + offset).y();
    EXPECT_EQ(windows.framed(id).topLeft(), movedTo); // the widget itself moved nothing
}

namespace {

// The mean lightness of a part of a picture, 0 (black) to 1 (white).
double lightnessOf(const QImage &picture, const QRect &area)
{
    double sum = 0;
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x, ++count)
            sum += QColor(picture.pixel(x, y)).lightnessF();
    return count ? sum / count : 0;
}

} // namespace

// The person chose "Sombre" in Pelko's settings: the widget is drawn dark, and so is its
// right-click menu, as Pelko's own windows and menus.
TEST(WidgetOnX11, ThePersonsDarkChoiceDarkensTheWidgetAndItsMenu)
{
    test::Desktop desktop;
    if (!desktop.unavailable().isEmpty())
        GTEST_SKIP() << desktop.unavailable().toStdString();
    test::TempHome home;
    {
        // The application's settings, where its programs started in this home read them.
        base::IniKeyValueStore settings(home.filePath(QStringLiteral("config/pelko/pelko.conf")));
        AccentState accent;
        Preferences preferences(settings, accent);
        preferences.setAppearance(Preferences::Appearance::dark);
        settings.sync();
    }
    QProcessEnvironment environment = desktop.environment(home);
    test::Program widget(QStringLiteral(PELKO_WIDGET_BINARY), {QStringLiteral("--family"), QStringLiteral("medium")},
                         environment);
    test::XWindows &windows = desktop.windows();
    QRect place;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const test::XWindows::Window id = windows.shown(QByteArrayLiteral("Widget pelko"));
            for (const auto &[window, rect] : windows.mapped())
                if (id && window == id)
                    place = rect;
            return !place.isNull();
        },
        pelko::test::waitMs()))
        << widget.log().toStdString();

    // The widget is judged once it is drawn: its place on the screen holds still from one look to
    // the next (a loaded machine may show it before its first paint is on screen).
    QImage before;
    QImage lastLook;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            before = desktop.grabScreen();
            const QImage look = before.copy(place);
            const bool still = look == lastLook;
            lastLook = look;
            return still;
        },
        pelko::test::waitMs()));
    QSet<test::XWindows::Window> shownBefore;
    for (const auto &entry : windows.mapped())
        shownBefore.insert(entry.first);

    // The menu opens down and to the right of the pointer, over the widget's right half. It is
    // judged once its own window is there and drawn: its part of the screen changed and then held
    // still (the compositor may show a window mapped before the program painted it).
    const QPoint at = place.center();
    const QRect menuPart(at + QPoint(8, 6), QSize(60, 24));
    const QRect widgetPart(place.left() + 12, place.top() + 40, 40, 60);
    ASSERT_TRUE(desktop.xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                                 QStringLiteral("click"), QStringLiteral("3")}));
    QImage screen;
    bool mapped = false;
    lastLook = QImage();
    const bool opened = QTest::qWaitFor(
        [&] {
            if (!mapped)
                for (const auto &[window, rect] : windows.mapped())
                    mapped = mapped || (!shownBefore.contains(window) && rect.topLeft() == at);
            if (!mapped)
                return false;
            screen = desktop.grabScreen();
            const QImage part = screen.copy(menuPart);
            const bool drawn = part != before.copy(menuPart) && part == lastLook;
            lastLook = part;
            return drawn;
        },
        pelko::test::waitMs());
    QDir().mkpath(QStringLiteral(PELKO_BINARY_DIR "/screenshots/widget"));
    const QString path = QStringLiteral(PELKO_BINARY_DIR "/screenshots/widget/menu-live-dark.png");
    screen.save(path);
    ASSERT_TRUE(opened) << "no menu came: " << path.toStdString();
    EXPECT_LT(lightnessOf(screen, widgetPart), 0.6) << "the widget is light: " << path.toStdString();
    EXPECT_LT(lightnessOf(screen, menuPart), 0.35) << "the menu is light: " << path.toStdString();
}
