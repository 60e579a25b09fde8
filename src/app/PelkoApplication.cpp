#include "app/PelkoApplication.h"

#include "app/AppContext.h"
#include "app/AppearanceSetting.h"
#include "app/Commands.h"
#include "app/DeepLinks.h"
#include "app/MenuCommands.h"
#include "app/PanelPlacement.h"
#include "app/ReminderArming.h"
#include "app/Scenes.h"
#include "app/TimeTicker.h"
#include "app/UiState.h"
#include "base/EndSignals.h"
#include "base/Log.h"
#include "base/Updater.h"
#include "design/AccentPalette.h"
#include "design/AppearanceBinding.h"
#include "design/WindowRole.h"
#include "judging/BriefWriter.h"
#include "model/Preferences.h"
#include "model/TopicList.h"
#include "model/WholeListWait.h"
#include "model/file/TopicFileSync.h"
#include "platform/Compositing.h"
#include "platform/DesktopWindow.h"
#include "platform/FirstPicture.h"
#include "platform/OutsideClicks.h"
#include "search/SearchEngine.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QScreen>
#include <QSessionManager>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <functional>

namespace pelko::app {

namespace {

// How long the keyboard may be away from every window of Pelko's before the floating windows
// count it as gone to another program: a window manager handing it over takes a few turns of
// its loop, a person turning to another program takes longer to come back.
constexpr int kKeyboardSettleMs = 300;

// A frameless window around a scene's content: the capture window and the tray panel.
QWidget *floatingWindow(const QString &id, QWidget *content, Qt::WindowFlags flags)
{
    auto *window = new QWidget(nullptr, flags | Qt::FramelessWindowHint);
    window->setObjectName(id);
    window->setAttribute(Qt::WA_DeleteOnClose);
    design::announceAsWindow(window);
    // Rounded corners and a shadow where the desktop can show through the window (a compositor
    // runs); an opaque window otherwise. Set before the content comes in: it shapes itself on it.
    if (platform::windowsCanBeTranslucent()) {
        window->setAttribute(Qt::WA_TranslucentBackground);
        window->setAttribute(Qt::WA_NoSystemBackground);
    }
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    window->adjustSize();
    // A panel of the moment, not a window to come back to: no button of its own in the task bar
    // beside the main window's.
    platform::keepOffTaskbar(*window);
    return window;
}

// Places a floating window at once, and again whenever its size changes (its content settles once
// shown, the form grows after a drop). Each change of size moves it too, so that no size change
// goes out with a position the window manager has not confirmed yet (the window would land in
// the screen's corner).
class ResizePlacer final : public QObject {
public:
    ResizePlacer(QWidget &window, std::function<void(QWidget &)> place)
        : QObject(&window), m_window(window), m_place(std::move(place))
    {
        m_window.installEventFilter(this);
        m_place(m_window);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_window && event->type() == QEvent::Resize)
            m_place(m_window);
        return false;
    }

private:
    QWidget &m_window;
    std::function<void(QWidget &)> m_place;
};

// The tray panel's window where its card lines up with the icon (or the pointer) seen when it
// opened, so that a card above a bottom panel stays against it as it grows.
void placeUnderIcon(QWidget &window, const QWidget *content, const QRect &icon, const QPoint &pointer)
{
    if (!content)
        return;
    PanelPlacement placement{icon, pointer, window.size(), content->contentsMargins(), {}};
    for (const QScreen *screen : QGuiApplication::screens())
        placement.screens.append({screen->geometry(), screen->availableGeometry()});
    const QPoint at = placement.windowPosition();
    if (at == window.pos())
        return;
    window.move(at);
    qCDebug(lcShell) << "shell: tray panel card at" << placement.card() << "icon" << icon << "pointer" << pointer;
}

// The capture window in the middle of the screen it opened on. Its own rectangle, not its frame:
// a frameless window has none, and what Qt takes for one while the window manager takes the
// window in can be anything.
void placeInMiddle(QWidget &window, const QRect &area)
{
    QRect rect(QPoint(), window.size());
    rect.moveCenter(area.center());
    window.setGeometry(rect);
}

} // namespace

PelkoApplication::PelkoApplication(const AppContext &context, DataWriters data, Scenes &scenes,
                                   platform::DesktopNotifications &desktop, Notifier &notifier, const QString &display,
                                   std::unique_ptr<platform::Tray> tray, QObject *parent)
    : QObject(parent), m_context(context), m_data(data), m_scenes(scenes), m_notifier(notifier), m_inbox(context.group),
      m_watcher(context.group), m_dropListener(desktop.bus()), m_hotKey(display),
      m_tray(context.design.motion, std::move(tray)),
      m_loop(
          [this] {
              return SearchLoop::Inputs{m_context.engine.lastSearch(), m_context.preferences.schedule(),
                                        m_context.clock.now(), searching(), m_context.topicFile.isDemo()};
          },
          [this] { return m_data.engine.run(SearchEngine::Start::automatic); })
{
    m_import = std::make_unique<ShareImport>(m_inbox, m_data.topics, m_data.topicFile);
    m_menus = std::make_unique<MenuCommands>(m_context);
    connect(m_menus.get(), &MenuCommands::quitRequested, this, &PelkoApplication::quit);
    connect(m_menus.get(), &MenuCommands::updatesRequested, this, [this] {
        if (!m_context.updates || !m_context.updates->canCheck())
            return;
        // What the check finds shows in the main window.
        showMainWindow();
        m_context.updates->checkForUpdates();
    });
    qApp->installNativeEventFilter(&m_focusEchoes);
}

PelkoApplication::~PelkoApplication()
{
    qApp->removeNativeEventFilter(&m_focusEchoes);
    for (QWidget *w : {m_trayPanel.data(), m_capture.data(), m_main.data()})
        delete w;
}

void PelkoApplication::quit()
{
    // Everything written: nothing to ask.
    if (m_context.commands.saveBeforeQuitting()) {
        QCoreApplication::quit();
        return;
    }
    const QString error = m_context.topicFile.saveError();
    qCWarning(lcApp).noquote() << "app: quitting with topics not saved:" << error;
    showMainWindow();
    m_scenes.askBeforeQuitting(m_context, m_main, error, [] { QCoreApplication::quit(); });
}

bool PelkoApplication::saveOwed()
{
    if (m_context.commands.saveBeforeQuitting())
        return true;
    // Nobody is there to answer the quit sheet: the changes are kept where the person finds them.
    qCWarning(lcApp).noquote() << "app: the topics could not be saved:" << m_context.topicFile.saveError();
    return m_context.commands.keepTopicsBesideFile().error.isEmpty();
}

void PelkoApplication::endAsAsked()
{
    if (m_ending)
        return;
    m_ending = true;
    qCInfo(lcApp) << "app: ending as the system asks";
    saveOwed();
    QCoreApplication::quit();
}

void PelkoApplication::followEndRequests(base::EndSignals &requests)
{
    connect(&requests, &base::EndSignals::requested, this, &PelkoApplication::endAsAsked);
    // The session ends (a logout): the session manager asks for the application's data, and may
    // still cancel the logout, so the application goes on until it is told to quit.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &) {
        qCInfo(lcApp) << "app: the session ends; writing what is owed";
        saveOwed();
    });
    connect(qApp, &QGuiApplication::saveStateRequest, this,
            [this](QSessionManager &) { m_context.commands.saveBeforeQuitting(); });
}

bool PelkoApplication::searching() const
{
    return m_context.engine.phase().isRunning() || m_context.engine.isBusy();
}

void PelkoApplication::start(bool hidden, bool withTray)
{
    if (m_started)
        return;
    m_started = true;
    // Closing the window leaves Pelko in the tray, where there is one; without a tray the
    // last window closing ends it.
    QApplication::setQuitOnLastWindowClosed(!withTray);
    if (withTray)
        m_tray.show();
    // Light or dark as the person chose (or as the desktop is), now and at every change.
    app::followSetting(m_context.appearance, m_context.preferences);
    design::followAppearance(m_context.appearance, m_context.design.accent);
    launchHooks();
    if (!hidden)
        showMainWindow();
    qCInfo(lcShell) << "shell: ready";
}

void PelkoApplication::launchHooks()
{
    const TopicList &topics = m_context.topics;
    Preferences &prefs = m_context.preferences;
    const SearchEngine &engine = m_context.engine;

    // Tray icon: the dig while a search runs; the widget follows the running state too.
    m_wasSearching = searching();
    m_tray.setSearching(m_wasSearching);
    auto onEngine = [this] {
        const bool now = searching();
        if (now == m_wasSearching)
            return;
        m_wasSearching = now;
        m_tray.setSearching(now);
        publishWidget();
    };
    connect(&engine, &SearchEngine::phaseChanged, this, onEngine);
    connect(&engine, &SearchEngine::busyChanged, this, onEngine);
    // The widget shows the next search, which follows the date of the last one.
    connect(&engine, &SearchEngine::lastSearchChanged, this, &PelkoApplication::publishWidget);
    connect(&m_tray, &TrayIcon::clicked, this, &PelkoApplication::toggleTrayPanel);
    m_trayMenu = std::make_unique<QMenu>();
    m_trayMenu->addAction(tr("Ouvrir pelko"), this, [this] { showMainWindow(); });
    m_trayMenu->addAction(m_menus->searchNow());
    m_trayMenu->addSeparator();
    m_trayMenu->addAction(m_menus->quit());
    m_tray.setMenu(m_trayMenu.get());

    // Notifications: a click opens its section in the main window.
    m_notifier.setAccent(prefs.accent());
    connect(&m_notifier, &Notifier::openSection, this, [this](const QString &section) {
        showMainWindow(Sections::fromRawValue(section).value_or(AppSection::inbox));
    });

    // The capture key, now and at every change of the shortcut.
    connect(&m_hotKey, &platform::HotKey::activated, this, &PelkoApplication::toggleCapture);
    // The main window's capture button and Ctrl+N open the same window.
    connect(&m_context.commands, &Commands::captureRequested, this, [this] {
        if (!isShown(kCaptureWindowId))
            toggleCapture();
    });
    connect(&prefs, &Preferences::captureShortcutChanged, this, &PelkoApplication::registerHotKey);
    registerHotKey();
    // While the settings record a new shortcut, the current one lets the keys through.
    connect(&m_context.ui, &UiState::recordingShortcutChanged, this,
            [this] { m_hotKey.setSuspended(m_context.ui.recordingShortcut()); });

    // Shared pages: at launch, on every drop and whenever the application becomes active.
    connect(m_import.get(), &ShareImport::imported, &m_tray, [this] { m_tray.flash(); });
    connect(&m_context.commands, &Commands::captured, &m_tray, [this] { m_tray.flash(); });
    connect(&m_watcher, &base::AppGroupWatcher::inboxChanged, m_import.get(), &ShareImport::importShared);
    connect(&m_dropListener, &platform::DBusDropListener::dropped, &m_watcher, &base::AppGroupWatcher::hint);
    connect(qApp, &QGuiApplication::applicationStateChanged, m_import.get(), [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            m_import->importShared();
    });
    m_import->importShared();

    // The topics: the widget, the tray's dot, the briefs and the reminder follow them.
    connect(&topics, &TopicList::topicsChanged, this, [this] {
        publishWidget();
        m_tray.setInboxWaiting(m_context.topics.count(TopicStatus::inbox) > 0);
        fillBriefs();
    });
    m_tray.setInboxWaiting(topics.count(TopicStatus::inbox) > 0);
    publishWidget();
    fillBriefs();

    // Settings the widget, the helpers and the reminder show.
    connect(&prefs, &Preferences::weeklyMinutesChanged, this, &PelkoApplication::publishWidget);
    // The next search it shows follows the schedule and, like this week's minutes, the clock: the
    // file is built again at every turn of the minute and written when its bytes changed.
    connect(&prefs, &Preferences::scheduleChanged, this, &PelkoApplication::publishWidget);
    connect(&m_context.ticker, &TimeTicker::minute, this, &PelkoApplication::publishWidget);
    connect(&prefs, &Preferences::accentChanged, this, [this] {
        publishWidget();
        publishAccent();
    });
    publishAccent();
    auto publishProjects = [this] {
        const QStringList names = m_context.preferences.projectNames();
        if (names == m_projectNames)
            return;
        m_projectNames = names;
        m_inbox.publishProjects(names);
    };
    connect(&prefs, &Preferences::projectsChanged, this, publishProjects);
    connect(&prefs, &Preferences::projectDescriptionsChanged, this, publishProjects);
    m_projectNames = prefs.projectNames();
    m_inbox.publishProjects(m_projectNames);
    // The weekly program reminder stays armed from its switch, its day and time and the program.
    m_reminder = std::make_unique<ReminderArming>(prefs, topics, m_notifier);

    // The topic file's problems reach the person through the banners, and the log.
    const TopicFileSync &topicFile = m_context.topicFile;
    connect(&topicFile, &TopicFileSync::saveFailed, this,
            [](const QString &error) { qCWarning(lcShell) << "shell: the topic file could not be saved:" << error; });
    connect(&topicFile, &TopicFileSync::topicFileSetAside, this, [&topicFile](const QString &keptAs) {
        qCWarning(lcShell).noquote() << "shell: a version of the topic file is kept aside as" << keptAs << "because"
                                     << TopicFileSync::describe(topicFile.setAsideReason());
    });

    // The automatic search.
    m_loop.start();

    // The capture window goes when it stops being the active window.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &PelkoApplication::onFocusWindowChanged);
    m_departure.setSingleShot(true);
    m_departure.setInterval(kKeyboardSettleMs);
    connect(&m_departure, &QTimer::timeout, this, &PelkoApplication::keyboardDeparted);
}

void PelkoApplication::registerHotKey()
{
    const platform::HotKey::Status status = m_hotKey.setShortcut(m_context.preferences.captureShortcut());
    if (status != platform::HotKey::Status::registered)
        qCInfo(lcShell) << "shell: capture key not registered:" << status;
}

void PelkoApplication::publishWidget()
{
    if (m_publishWidget)
        m_publishWidget(searching());
}

void PelkoApplication::publishAccent()
{
    const AccentTheme accent = m_context.preferences.accent();
    m_context.group.setAccent(toText(accent));
    m_tray.setAccent(design::AccentPalette::fixedColor(accent));
    m_notifier.setAccent(accent);
}

void PelkoApplication::fillBriefs()
{
    QList<QUuid> ids;
    for (const Topic &topic : m_context.topics.program())
        ids << topic.id;
    if (ids == m_programIds)
        return;
    m_programIds = ids;
    m_data.briefs.fill(m_data.topics, m_data.topicFile, m_context.preferences);
}

void PelkoApplication::openUrl(const QString &link)
{
    const std::optional<DeepLink> target = DeepLink::interpret(link, m_context.topics);
    // It may name a topic not in yet: read again once every topic is.
    if (!target &&
        WholeListWait::onArrival(m_context.topics, WholeListWait::everyTopic, this, [this, link] { openUrl(link); }))
        return;
    if (!target) {
        qCInfo(lcShell).noquote() << "shell: link ignored:" << log::excerpt(link);
        return;
    }
    showMainWindow(target->section);
    if (target->topic)
        m_context.ui.setRequestedTopic(*target->topic);
    if (target->search && !searching())
        m_context.commands.searchNow();
}

void PelkoApplication::handleArguments(const QStringList &arguments)
{
    bool handled = false;
    for (const QString &argument : arguments)
        if (argument.startsWith(QLatin1String("pelko:"), Qt::CaseInsensitive)) {
            openUrl(argument);
            handled = true;
        }
    if (!handled)
        showMainWindow();
}

void PelkoApplication::showMainWindow(const std::optional<AppSection> &section)
{
    if (!m_main) {
        m_main = m_scenes.createMainWindow(m_context, *m_menus);
        m_main->setObjectName(kMainWindowId);
    }
    // A window the person put away (minimized) comes back, even when Qt has not yet heard that
    // it went: the state is asked of the desktop, and Qt's own is made to follow first.
    if (platform::isIconified(*m_main)) {
        if (!m_main->isMinimized())
            m_main->setWindowState(m_main->windowState() | Qt::WindowMinimized);
        m_main->setWindowState(m_main->windowState() & ~Qt::WindowMinimized);
    }
    // Mapped with its picture in it: the start's other work may keep the first paint waiting.
    platform::showWithFirstPicture(*m_main);
    m_main->raise();
    m_main->activateWindow();
    // Asked only now that the window exists: it carries the request out at once, and nothing
    // is left stored to surprise it later.
    if (section) {
        qCInfo(lcShell).noquote() << "shell: section requested:" << Sections::rawValue(*section);
        m_context.ui.setRequestedSection(*section);
    }
}

QWidget *PelkoApplication::window(const QString &id) const
{
    for (QWidget *w : {m_main.data(), m_capture.data(), m_trayPanel.data()})
        if (w && w->objectName() == id)
            return w;
    return nullptr;
}

bool PelkoApplication::isShown(const QString &id) const
{
    const QWidget *w = window(id);
    return w && w->isVisible() && w != m_trayLeaving;
}

void PelkoApplication::dismiss(const QString &id)
{
    QWidget *w = window(id);
    qCDebug(lcShell).noquote() << "shell: dismiss" << id << (w ? "" : "(none)");
    if (!w)
        return;
    if (w != m_trayPanel || !m_trayContent || !w->isVisible()) {
        w->close();
        return;
    }
    if (w == m_trayLeaving)
        return;
    // The panel goes back up to the icon: it takes no more clicks nor keys meanwhile, and its
    // window goes when the motion says.
    m_trayLeaving = w;
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (auto *outside : w->findChildren<platform::OutsideClicks *>(Qt::FindDirectChildrenOnly))
        outside->deleteLater(); // it lets the pointer go
    const QPointer<QWidget> window = w;
    m_scenes.leaveTrayPanel(m_trayContent, [window] {
        if (window)
            window->close();
    });
}

void PelkoApplication::toggleCapture()
{
    qCDebug(lcShell) << "shell: capture key; tray panel shown" << isShown(kTrayPanelId) << "leaving"
                     << bool(m_trayPanel && m_trayPanel == m_trayLeaving) << "capture shown"
                     << isShown(kCaptureWindowId);
    if (isShown(kTrayPanelId)) {
        dismiss(kTrayPanelId);
        return;
    }
    if (isShown(kCaptureWindowId)) {
        dismiss(kCaptureWindowId);
        return;
    }
    // A tray panel still going back up to its icon goes at once. Its window leaving after the
    // capture window came would send the keyboard back to the main window, and the capture window
    // goes when another window takes the keyboard.
    if (m_trayPanel && m_trayPanel == m_trayLeaving)
        m_trayPanel->close();
    // Every opening is a fresh window: nothing typed survives a dismissal.
    delete m_capture.data();
    {
        QWidget *content = m_scenes.createCaptureContent(
            m_context, [this] { dismiss(kCaptureWindowId); }, [this] { showMainWindow(); });
        m_capture = floatingWindow(kCaptureWindowId, content, Qt::Tool | Qt::WindowStaysOnTopHint);
        m_capture->setWindowTitle(tr("Ajouter un sujet"));
        auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), m_capture);
        connect(escape, &QShortcut::activated, this, [this] { dismiss(kCaptureWindowId); });
        // Centred on the screen under the pointer.
        const QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (screen)
            new ResizePlacer(*m_capture, [area = screen->availableGeometry()](QWidget &w) { placeInMiddle(w, area); });
    }
    m_capture->show();
    m_capture->raise();
    m_capture->activateWindow();
    // A drop on it is seen before its field takes it.
    if (QWindow *handle = m_capture->windowHandle())
        handle->installEventFilter(this);
}

bool PelkoApplication::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Drop && m_capture && watched == m_capture->windowHandle()) {
        // Something dragged from another program landed in the capture window: it stays, and
        // takes the keyboard back so that the person can say why.
        m_departure.stop();
        m_departedFrom = nullptr;
        m_dragWait = false;
        QTimer::singleShot(0, this, [this] {
            if (m_capture && m_capture->isVisible()) {
                m_capture->raise();
                m_capture->activateWindow();
            }
        });
    }
    return QObject::eventFilter(watched, event);
}

void PelkoApplication::toggleTrayPanel()
{
    if (isShown(kTrayPanelId)) {
        dismiss(kTrayPanelId);
        return;
    }
    // A panel still going back up turns back where it stands, taking clicks and keys again.
    if (m_trayPanel && m_trayPanel == m_trayLeaving && m_trayContent && m_scenes.returnTrayPanel(m_trayContent)) {
        QWidget *panel = m_trayPanel;
        m_trayLeaving = nullptr;
        panel->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        watchOutsideClicks(*panel);
        panel->raise();
        panel->activateWindow();
        return;
    }
    // One that cannot makes room for the new one.
    delete m_trayPanel.data();
    QWidget *content = m_scenes.createTrayPanel(
        m_context, [this] { showMainWindow(); }, [this] { dismiss(kTrayPanelId); });
    m_trayContent = content;
    m_trayPanel = floatingWindow(kTrayPanelId, content, Qt::Tool | Qt::WindowStaysOnTopHint);
    m_trayPanel->setWindowTitle(tr("Ajouter un sujet"));
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), m_trayPanel);
    connect(escape, &QShortcut::activated, this, [this] { dismiss(kTrayPanelId); });
    watchOutsideClicks(*m_trayPanel);
    // The card (not its shadow room) under the icon; at the pointer when the desktop does not
    // say where the icon is.
    new ResizePlacer(*m_trayPanel,
                     [content = QPointer<QWidget>(content), icon = m_tray.geometry(),
                      pointer = QCursor::pos()](QWidget &w) { placeUnderIcon(w, content, icon, pointer); });
    m_trayPanel->show();
    m_trayPanel->raise();
    m_trayPanel->activateWindow();
}

void PelkoApplication::watchOutsideClicks(QWidget &panel)
{
    // A click anywhere else closes it, also where no window manager moves the keyboard.
    auto *outside = new platform::OutsideClicks(panel);
    connect(outside, &platform::OutsideClicks::pressed, this, [this] { dismiss(kTrayPanelId); });
}

void PelkoApplication::onFocusWindowChanged(QWindow *focused)
{
    // The capture window and the tray panel go as soon as another window (of Pelko or of
    // another program) becomes the active one. Found by identifier, never by title.
    const QWindow *previous = m_lastFocused.data();
    m_lastFocused = focused;
    qCDebug(lcShell) << "shell: keyboard from" << previous << "to" << focused;
    if (!focused) {
        // The keyboard left Pelko: for another program, or only for a moment while a window
        // manager hands it over (some take it to none of the windows between two, or give it
        // back to the window that had it). Decided once that has settled.
        if (previous)
            m_departedFrom = const_cast<QWindow *>(previous);
        m_departure.start();
        return;
    }
    m_departure.stop();
    m_dragWait = false;
    if (!previous)
        previous = m_departedFrom.data();
    m_departedFrom = nullptr;
    if (!previous || previous == focused)
        return;
    // Given back where the desktop still had it as a held key came up (the capture key itself,
    // held while the capture window opened): nobody chose that window, so nothing goes for it.
    if (m_focusEchoes.cameBackFromGrab(focused)) {
        qCDebug(lcShell) << "shell: keyboard back to" << focused << "as a key grab ended";
        return;
    }
    for (const QString &id : {kCaptureWindowId, kTrayPanelId})
        if (QWidget *w = window(id); w && w->windowHandle() == previous)
            dismiss(id);
}

void PelkoApplication::keyboardDeparted()
{
    // No window of Pelko's took the keyboard meanwhile (that would have stopped the wait).
    const QWindow *left = m_departedFrom.data();
    if (!left)
        return;
    if (m_capture && m_capture->windowHandle() == left) {
        // The person pressed in another program's window, which took the keyboard: they may be
        // dragging a link from it to the capture window. It stays while the button is held, and
        // a moment after it comes up, for the drop to arrive.
        if (platform::pointerButtonHeld()) {
            m_dragWait = true;
            m_departure.start();
            return;
        }
        if (m_dragWait) {
            m_dragWait = false;
            m_departure.start();
            return;
        }
    }
    m_departedFrom = nullptr;
    for (const QString &id : {kCaptureWindowId, kTrayPanelId})
        if (QWidget *w = window(id); w && w->windowHandle() == left)
            dismiss(id);
}

} // namespace pelko::app
