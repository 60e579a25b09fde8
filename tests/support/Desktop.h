#pragma once

#include "support/Accessibility.h"
#include "support/PrivateSession.h"
#include "support/Waits.h"

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <utility>

namespace pelko::test {

class TempHome;
class XWindows;

// What a test's desktop is made of.
struct DesktopOptions {
    // The screen: 1280×800 as most laptops, 1180×740 (a small one), 1920×1080.
    QSize screen{1280, 800};
    // A window manager (openbox: frames, placement, focus, the work area), a compositor (picom:
    // translucent windows show what is under them) and a panel that reserves a band of `panel`
    // pixels along `panelEdge`, taken out of the work area. Without a window manager there is
    // neither compositor nor panel.
    bool windowManager = true;
    bool compositor = true;
    int panel = 26;
    Qt::Edge panelEdge = Qt::TopEdge;
    // The desktop's language and region, as its programs find them in LC_ALL and LANG.
    QString locale = QStringLiteral("fr_FR.UTF-8");
};

// A person's desktop for a test that runs the real programs: an X server (Xvfb) with a window
// manager, a compositor and a panel, a session bus with a notification server, a tray and the
// accessibility bus, all of the test's own. Keys and clicks go through the X server (XTEST, with
// xdotool) as a person's would.
class Desktop {
public:
    explicit Desktop(const DesktopOptions &options = {});
    ~Desktop();
    Desktop(const Desktop &) = delete;
    Desktop &operator=(const Desktop &) = delete;

    // Why this desktop cannot run (a missing tool), or nothing when it runs.
    QString unavailable() const { return m_unavailable; }

    const PrivateDisplay &display() const { return m_display; }
    const DesktopOptions &options() const { return m_options; }
    // The screen's rectangle, and the part of it the window manager gives to windows (the screen
    // less the panel).
    QRect screen() const;
    QRect workArea() const;
    // The top-level windows on screen, the pointer, the keyboard focus, as the X server has them.
    XWindows &windows() const { return *m_windows; }
    PrivateBus &bus() { return m_bus; }
    FakeNotificationServer &notifications() { return *m_notifications; }
    FakeTrayHost &tray() { return *m_tray; }

    // The environment of a program started on this desktop, in `home`.
    QProcessEnvironment environment(const TempHome &home) const;

    // Runs xdotool on this display; what it printed, or nothing when it failed.
    std::optional<QString> xdotool(const QStringList &arguments) const;
    // Keys as xdotool names them, one press after the other: "ctrl+z", "Tab Tab space".
    bool key(const QString &keys) const;
    bool type(const QString &text) const;
    bool click(const QPoint &at) const;
    // The accessible objects a program shows.
    AccessibleTree accessible(qint64 pid);
    // Clicks the middle of the shown object named `name` (and of role `role`) of a program.
    bool clickOn(qint64 pid, const QString &name, const QString &role = {}, int timeoutMs = waitMs());
    // The whole screen as the X server has it.
    QImage grabScreen() const;
    // The tray host plays the person's click on the first tray icon.
    bool activateTrayIcon();
    // The tray icon's menu: the person picks the entry labelled `label`.
    bool chooseInTrayMenu(const QString &label);
    // The person turns to another application: a window of another X client opens and takes
    // the keyboard, so the programs on this desktop are no longer in front.
    bool turnAway();

private:
    // The first tray item's bus name and object path, once a program registered one.
    std::optional<std::pair<QString, QString>> trayItem();
    // Starts the window manager, the compositor and the panel; why it could not, or nothing.
    QString startSession();
    // A program of the desktop itself (window manager, compositor), run with the session's own
    // home folder.
    bool startSessionProgram(QProcess &process, const QString &program, const QStringList &arguments);

    DesktopOptions m_options;
    PrivateDisplay m_display;
    QTemporaryDir m_session;
    QProcess m_windowManager;
    QProcess m_compositor;
    std::unique_ptr<XWindows> m_windows;
    PrivateBus m_bus;
    std::unique_ptr<FakeNotificationServer> m_notifications;
    std::unique_ptr<FakeTrayHost> m_tray;
    std::unique_ptr<AccessibilityBus> m_accessibility;
    std::unique_ptr<XWindows> m_elsewhere;
    QString m_unavailable;
    int m_connections = 0;
    // Its picture taken at each failed check while it lives.
    int m_failureScreens = 0;
};

// A program the test started: what it writes on standard error is kept; it is ended (SIGTERM,
// then SIGKILL) when the object dies.
class Program {
public:
    Program(const QString &path, const QStringList &arguments, const QProcessEnvironment &environment);
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    // Waits until standard error holds `needle` (counted from the start, or after `from`).
    bool waitForLog(const QByteArray &needle, int timeoutMs = waitMs(), qsizetype from = 0);
    // How many times `needle` is in the log so far.
    int count(const QByteArray &needle);
    const QByteArray &log();
    bool waitForExit(int timeoutMs = waitMs());
    // Asks the program to end as a desktop session would (SIGTERM) and waits for it.
    bool stop(int timeoutMs = 30000);
    qint64 pid() const { return m_process.processId(); }
    QProcess &process() { return m_process; }

private:
    QProcess m_process;
    QByteArray m_log;
};

} // namespace pelko::test
