#pragma once

#include "app/AppSection.h"
#include "app/DataWriters.h"
#include "app/Notifier.h"
#include "app/SearchLoop.h"
#include "app/ShareImport.h"
#include "app/TrayIcon.h"
#include "base/AppGroup.h"
#include "model/ShareInbox.h"
#include "platform/DesktopNotifications.h"
#include "platform/GrabFocusEchoes.h"
#include "platform/HotKey.h"
#include "platform/ShareDropSignal.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

class QMenu;
class QWidget;
class QWindow;

namespace pelko::base {
class EndSignals;
}

namespace pelko::app {

struct AppContext;
class MenuCommands;
class ReminderArming;
class Scenes;

// The running application: it owns the windows (made by `Scenes`), the tray icon and the work
// that lasts as long as the process, whatever window is open:
//   - the tray icon (dig animation during a search, accent dot while topics wait, checkmark
//     after an import or a capture) and its panel;
//   - notifications and the weekly reminder, and a click on one opening its section;
//   - the global capture key, registered again whenever the shortcut changes;
//   - the import of shared pages at launch, when the application becomes active and on every
//     drop announced by pelko-share (or seen in the inbox folder);
//   - the widget's file, published when the topics, the search's running state, the weekly
//     budget, the accent or the search schedule change, and as the clock's minutes turn;
//   - the project names and the accent mirrored into the group settings for the helpers;
//   - the brief writer asked to fill whenever the program's topics or their order change;
//   - the automatic search loop;
//   - the topic file's problems (a file kept aside, a failed save) logged for the banners.
// It also handles "pelko://" links and the arguments a later process hands over, and the
// system's requests that it end (a logout, a shutdown, `kill`).
class PelkoApplication final : public QObject {
    Q_OBJECT

public:
    // `data`: the writable topics, engine and briefs of the context, for the application's own
    // work (the share import, the automatic search, the briefs).
    // `display`: the X display of the global key (the session's when empty); `tray`: where the
    // tray icon shows (the desktop's own tray when none is given).
    PelkoApplication(const AppContext &context, DataWriters data, Scenes &scenes,
                     platform::DesktopNotifications &desktop, Notifier &notifier, const QString &display = {},
                     std::unique_ptr<platform::Tray> tray = {}, QObject *parent = nullptr);
    ~PelkoApplication() override;

    // Runs the launch work and, unless `hidden`, shows the main window. With a tray (where the
    // desktop has one) closing the window leaves Pelko running in the tray.
    void start(bool hidden = false, bool withTray = TrayIcon::desktopHasTray());

    // A "pelko://" link (as written); anything else is ignored.
    void openUrl(const QString &link);
    // What a later process handed over: its links, or nothing (then the main window comes forward).
    void handleArguments(const QStringList &arguments);

    // Brings the main window forward (making it when needed), then asks for `section` when one
    // is given, so that the window that is on screen carries it out.
    void showMainWindow(const std::optional<AppSection> &section = std::nullopt);
    // The capture key's action: closes the capture window when it shows, else opens it.
    void toggleCapture();
    void dismiss(const QString &id);
    // The tray icon's click: opens the panel under the icon (at the pointer when the desktop
    // does not say where the icon is), or closes it. The open panel goes on Escape, on a click
    // anywhere outside it and when another window takes the keyboard.
    void toggleTrayPanel();

    // The person asks to quit (the menu, Ctrl+Q, the tray): when the topics are all saved, the
    // application ends; when the last save failed and still fails, it asks first what becomes of
    // the changes (see Scenes::askBeforeQuitting), and goes on until answered.
    void quit();

    // The system asks Pelko to end (SIGTERM, SIGHUP, SIGINT: a logout, a shutdown, `kill`, the
    // terminal going): what is owed is written (kept beside the topic file when the topic file cannot take
    // it, see Commands::keepTopicsBesideFile), and the application ends without asking anything.
    // A request that comes while one is carried out changes nothing.
    void endAsAsked();
    // From now on, `requests` ends the application (endAsAsked), and the desktop session's end
    // (the session manager asking for the application's data) writes what is owed. `requests`
    // must outlive the application's event loop.
    void followEndRequests(base::EndSignals &requests);

    // The window with that identifier (object name), when one exists.
    QWidget *window(const QString &id) const;
    bool isShown(const QString &id) const;
    // The keyboard left Pelko's windows a moment ago: whether the capture window and the tray
    // panel go is decided once the desktop has settled where it goes (see onFocusWindowChanged).
    bool keyboardDeparturePending() const { return m_departure.isActive(); }

    TrayIcon &tray() { return m_tray; }
    MenuCommands &menus() { return *m_menus; }
    platform::HotKey &hotKey() { return m_hotKey; }
    ShareImport &shareImport() { return *m_import; }
    SearchLoop &searchLoop() { return m_loop; }
    // What writes the widget's file; called with whether a search runs, at launch and whenever
    // the topics, the running state, the weekly budget, the accent or the schedule change, and at
    // every turn of the minute.
    void setWidgetPublisher(std::function<void(bool searching)> publish) { m_publishWidget = std::move(publish); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void launchHooks();
    // Writes every change not yet on disk; when the topic file cannot take them, keeps them beside it.
    // Whether they are on disk either way.
    bool saveOwed();
    void registerHotKey();
    void publishWidget();
    void publishAccent();
    void fillBriefs();
    void onFocusWindowChanged(QWindow *focused);
    // A click outside `panel` (the tray panel) closes it.
    void watchOutsideClicks(QWidget &panel);
    void keyboardDeparted();
    bool searching() const;

    const AppContext &m_context;
    DataWriters m_data;
    Scenes &m_scenes;
    Notifier &m_notifier;
    ShareInbox m_inbox;
    std::unique_ptr<ShareImport> m_import;
    base::AppGroupWatcher m_watcher;
    platform::DBusDropListener m_dropListener;
    platform::HotKey m_hotKey;
    TrayIcon m_tray;
    SearchLoop m_loop;
    std::function<void(bool)> m_publishWidget;
    std::unique_ptr<MenuCommands> m_menus;
    std::unique_ptr<QMenu> m_trayMenu;

    QPointer<QWidget> m_main;
    QPointer<QWidget> m_capture;
    QPointer<QWidget> m_trayPanel;
    QPointer<QWidget> m_trayContent;
    // The tray panel closing with its motion: on screen a moment more, but no longer shown.
    QPointer<QWidget> m_trayLeaving;
    QPointer<QWindow> m_lastFocused;
    // The floating window that had the keyboard when it left for no window of Pelko's.
    QPointer<QWindow> m_departedFrom;
    QTimer m_departure;
    // Which windows got the keyboard back only because a held key's grab ended.
    platform::GrabFocusEchoes m_focusEchoes;
    // The keyboard left the capture window while a mouse button was held (a drag from another
    // program may be on its way to it): the decision waits once more after the button came up,
    // for the drop to arrive.
    bool m_dragWait = false;

    bool m_started = false;
    bool m_ending = false;
    bool m_wasSearching = false;
    std::unique_ptr<ReminderArming> m_reminder;
    QList<QUuid> m_programIds;
    QStringList m_projectNames;
};

} // namespace pelko::app
