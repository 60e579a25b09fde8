#include "app/MenuCommands.h"
#include "app/Notifier.h"
#include "app/PelkoApplication.h"
#include "app/Scenes.h"
#include "app/TimeTicker.h"
#include "app/TrayImages.h"
#include "app/WidgetPublisher.h"
#include "design/AccentPalette.h"
#include "design/ConfirmSheet.h"
#include "design/PanelTextArea.h"
#include "design/Theme.h"
#include "model/NextSearch.h"
#include "model/WidgetSnapshot.h"
#include "platform/DesktopNotifications.h"
#include "support/FakeTray.h"
#include "support/PrivateSession.h"
#include "support/QtChecks.h"
#include "support/Screens.h"
#include "support/TestContext.h"
#include "support/Waits.h"
#include "ui/capture/MenuBarPanel.h"
#include "ui/capture/PanelDrop.h"
#include "ui/main/MainWindow.h"
#include "ui/shell/ShellScenes.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <sys/stat.h>
#include <xcb/xcb.h>

using namespace pelko;
using namespace pelko::app;
using ui::main::MainWindow;

namespace {

// The application on a test context, with no bus and no X server behind it.
class Shell : public ::testing::Test {
protected:
    Shell()
        : desktop(QDBusConnection::connectToBus(QString("unix:path=/nonexistent/bus"), "pelko-shell-no-bus")),
          notifier(desktop, ctx.clock, [] { return false; }), tray(new test::FakeTray),
          app(ctx, ctx.writers(), scenes, desktop, notifier, ":4999", std::unique_ptr<platform::Tray>(tray))
    {}
    ~Shell() override { QDBusConnection::disconnectFromBus("pelko-shell-no-bus"); }

    MainWindow *mainWindow() const { return qobject_cast<MainWindow *>(app.window(kMainWindowId)); }

    test::TestContext ctx;
    ui::shell::ShellScenes scenes;
    platform::DesktopNotifications desktop;
    Notifier notifier;
    test::FakeTray *tray; // owned by the application
    PelkoApplication app;
};

Topic topicIn(TopicStatus status, const char *title)
{
    Topic t;
    t.title = title;
    t.status = status;
    return t;
}

} // namespace

TEST_F(Shell, ALinkOpensTheClosedWindowOnItsSectionOnceAndNeverAgainByItself)
{
    app.start(/*hidden=*/true, /*withTray=*/true);
    EXPECT_FALSE(app.isShown(kMainWindowId));
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed());

    app.openUrl("pelko://program");
    ASSERT_TRUE(app.isShown(kMainWindowId));
    EXPECT_EQ(mainWindow()->section(), AppSection::program);
    EXPECT_FALSE(ctx.ui.requestedSection().has_value()); // carried out, nothing left stored

    // The person moves on, closes the window and opens it again: it does not jump back.
    mainWindow()->setSection(AppSection::inbox);
    mainWindow()->close();
    EXPECT_FALSE(app.isShown(kMainWindowId));
    app.showMainWindow();
    EXPECT_EQ(mainWindow()->section(), AppSection::inbox);

    // A request made by another window while the main one is closed is shown when it opens.
    mainWindow()->close();
    ctx.ui.setRequestedSection(AppSection::report);
    app.showMainWindow();
    EXPECT_EQ(mainWindow()->section(), AppSection::report);
    EXPECT_FALSE(ctx.ui.requestedSection().has_value());
}

TEST_F(Shell, TopicLinksAndCompleteWeekGoThroughTheInterfaceState)
{
    const Topic kept = topicIn(TopicStatus::done, "Fini");
    ctx.addTopics({kept});
    app.start(true, false);
    EXPECT_TRUE(QApplication::quitOnLastWindowClosed()); // no tray: closing the window ends Pelko

    QSignalSpy topicRequests(&ctx.ui, &UiState::requestedTopicChanged);
    app.openUrl("pelko://topic/" + kept.id.toString(QUuid::WithoutBraces));
    EXPECT_EQ(mainWindow()->section(), AppSection::library);
    EXPECT_EQ(ctx.ui.requestedTopic(), std::optional<QUuid>(kept.id));

    app.openUrl("PELKO://inbox"); // not ours: nothing moves
    EXPECT_EQ(mainWindow()->section(), AppSection::library);

    // "complete-week" shows the program and starts a search, unless one runs.
    QSignalSpy phases(&ctx.engine, &SearchEngine::phaseChanged);
    app.openUrl("pelko://complete-week");
    EXPECT_EQ(mainWindow()->section(), AppSection::program);
    QTRY_VERIFY_WITH_TIMEOUT(phases.count() > 0, pelko::test::waitMs());
    mainWindow()->setSection(AppSection::inbox);
    ctx.engine.setPhase(SearchPhase::running("Tes sujets", 0, 1, ctx.clock.now()));
    phases.clear();
    app.openUrl("pelko://complete-week");
    EXPECT_EQ(mainWindow()->section(), AppSection::program);
    EXPECT_EQ(phases.count(), 0);
    EXPECT_TRUE(ctx.engine.phase().isRunning());
}

TEST_F(Shell, TheCaptureWindowIsFoundByItsNameAndGoesWhenItIsNoLongerActive)
{
    app.start(false, false);
    app.toggleCapture();
    QWidget *capture = app.window(kCaptureWindowId);
    ASSERT_NE(capture, nullptr);
    EXPECT_TRUE(capture->isVisible());
    EXPECT_TRUE(capture->windowFlags() & Qt::WindowStaysOnTopHint);
    // A translated title changes nothing: the window is known by its identifier.
    capture->setWindowTitle("Add a topic");
    app.toggleCapture();
    EXPECT_FALSE(app.isShown(kCaptureWindowId));

    // Escape closes it.
    app.toggleCapture();
    capture = app.window(kCaptureWindowId);
    ASSERT_NE(capture, nullptr);
    capture->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() == capture->windowHandle(), pelko::test::waitMs());
    QTest::keyClick(capture, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!app.isShown(kCaptureWindowId), pelko::test::waitMs());

    // Another window becoming active closes it too.
    app.toggleCapture();
    capture = app.window(kCaptureWindowId);
    capture->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() == capture->windowHandle(), pelko::test::waitMs());
    QWidget *main = app.window(kMainWindowId);
    main->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(!app.isShown(kCaptureWindowId), pelko::test::waitMs());
}

// In the capture window, every road to the main window ("Ouvrir pelko", Ctrl+O, the inbox line,
// the gear) closes the capture window and brings the main window forward, even closed; a capture
// closes the capture window.
TEST_F(Shell, TheCaptureWindowBringsTheMainWindowAndGoesAfterACapture)
{
    ctx.addTopics({topicIn(TopicStatus::inbox, "À trier")}); // the inbox line shows
    app.start(true, false);
    const auto panelOf = [](QWidget *capture) { return capture->findChild<ui::capture::MenuBarPanel *>(); };
    const auto click = [&](const char *name) {
        return [name, &panelOf](QWidget *capture) {
            auto *button = panelOf(capture)->findChild<QAbstractButton *>(name);
            ASSERT_NE(button, nullptr);
            QTest::mouseClick(button, Qt::LeftButton);
        };
    };
    struct Road {
        const char *name;
        std::function<void(QWidget *)> take;
    };
    const Road roads[] = {
        {"Ouvrir pelko", click("panelOpen")},
        {"Ctrl+O", [](QWidget *capture) { QTest::keyClick(capture, Qt::Key_O, Qt::ControlModifier); }},
        {"the inbox line", click("panelInboxLine")},
        {"the gear", click("panelSettings")},
    };
    for (const Road &road : roads) {
        SCOPED_TRACE(road.name);
        if (QWidget *main = app.window(kMainWindowId))
            main->close();
        ASSERT_FALSE(app.isShown(kMainWindowId));
        app.toggleCapture();
        QWidget *capture = app.window(kCaptureWindowId);
        ASSERT_NE(capture, nullptr);
        capture->activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() == capture->windowHandle(), pelko::test::waitMs());
        road.take(capture);
        EXPECT_TRUE(app.isShown(kMainWindowId));
        EXPECT_FALSE(app.isShown(kCaptureWindowId));
    }

    // A capture: typed, Return, Return; the topic is kept and the window goes.
    app.toggleCapture();
    QWidget *capture = app.window(kCaptureWindowId);
    ASSERT_NE(capture, nullptr);
    capture->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(panelOf(capture)->entryField().hasFocus(), pelko::test::waitMs());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("https://example.org/idee"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(panelOf(capture)->whyField().hasFocus(), pelko::test::waitMs());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(ctx.topics.topicsIn(TopicStatus::pending).size(), 1);
    EXPECT_FALSE(app.isShown(kCaptureWindowId));
}

// A window manager may take the keyboard to none of the windows for a moment while it hands it
// to a window just shown: the capture window stays through that, and goes when the keyboard
// stays with another program.
TEST_F(Shell, TheCaptureWindowStaysWhenTheKeyboardComesBackAtOnceAndGoesWhenItStaysAway)
{
    app.start(false, false);
    app.toggleCapture();
    QWidget *capture = app.window(kCaptureWindowId);
    ASSERT_NE(capture, nullptr);
    capture->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() == capture->windowHandle(), pelko::test::waitMs());

    // The keyboard goes to no window of Pelko's (the desktop says so as it does when the window
    // manager takes it for a moment), then comes back to the capture window.
    emit qApp->focusWindowChanged(nullptr);
    EXPECT_TRUE(app.keyboardDeparturePending());
    emit qApp->focusWindowChanged(capture->windowHandle());
    EXPECT_FALSE(app.keyboardDeparturePending());
    EXPECT_TRUE(app.isShown(kCaptureWindowId));

    // Away for good: it goes once the keyboard has settled elsewhere.
    emit qApp->focusWindowChanged(nullptr);
    EXPECT_TRUE(app.isShown(kCaptureWindowId));
    QTRY_VERIFY_WITH_TIMEOUT(!app.keyboardDeparturePending(), pelko::test::waitMs());
    EXPECT_FALSE(app.isShown(kCaptureWindowId));

    // Away and straight on to another window of Pelko's: it goes at once.
    app.toggleCapture();
    capture = app.window(kCaptureWindowId);
    capture->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() == capture->windowHandle(), pelko::test::waitMs());
    emit qApp->focusWindowChanged(nullptr);
    app.window(kMainWindowId)->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(!app.isShown(kCaptureWindowId), pelko::test::waitMs());
    EXPECT_FALSE(app.keyboardDeparturePending());
}

// A capture key held a little: the capture window opens and takes the keyboard on Qt's side
// before the desktop has moved it, and as the key comes up the X server says the keyboard is back
// in the main window (a grab's end, where the desktop still had it). That is nobody choosing the
// main window: the capture window stays. The main window chosen afterwards still closes it.
TEST_F(Shell, TheCaptureWindowStaysWhenAHeldKeysGrabEndsInTheMainWindow)
{
    app.start(false, false);
    app.showMainWindow();
    QWidget *main = app.window(kMainWindowId);
    ASSERT_NE(main, nullptr);
    app.toggleCapture();
    QWidget *capture = app.window(kCaptureWindowId);
    ASSERT_NE(capture, nullptr);
    capture->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() == capture->windowHandle(), pelko::test::waitMs());

    // What the X server sends the main window, as Qt reads it before it moves the keyboard.
    auto focusIn = [&](quint8 mode) {
        xcb_focus_in_event_t event{};
        event.response_type = XCB_FOCUS_IN;
        event.detail = XCB_NOTIFY_DETAIL_ANCESTOR;
        event.event = xcb_window_t(main->windowHandle()->winId());
        event.mode = mode;
        qintptr result = 0;
        QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &event, &result);
        main->activateWindow();
    };
    focusIn(XCB_NOTIFY_MODE_UNGRAB);
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() == main->windowHandle(), pelko::test::waitMs());
    EXPECT_TRUE(app.isShown(kCaptureWindowId));

    // The desktop then gives the capture window the keyboard; the person later picks the main window.
    capture->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() == capture->windowHandle(), pelko::test::waitMs());
    EXPECT_TRUE(app.isShown(kCaptureWindowId));
    focusIn(XCB_NOTIFY_MODE_NORMAL);
    QTRY_VERIFY_WITH_TIMEOUT(!app.isShown(kCaptureWindowId), pelko::test::waitMs());
}

// The tray panel drops from the icon, the card centred under it and kept on the screen, or from
// the pointer when the desktop does not say where the icon is; it goes on a second click on the
// icon, on Escape, on a press anywhere outside it and when another window takes the keyboard.
TEST_F(Shell, TheTrayPanelDropsFromTheIconAndGoesOnEveryWayOut)
{
    app.start(false, true);
    QWidget *main = app.window(kMainWindowId);
    ASSERT_NE(main, nullptr);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Opened once the last one has gone back up (one still going up would turn back where it was).
    const auto open = [&] {
        EXPECT_TRUE(QTest::qWaitFor([&] { return app.window(kTrayPanelId) == nullptr; }, pelko::test::waitMs()));
        tray->click();
        QWidget *panel = app.window(kTrayPanelId);
        EXPECT_TRUE(panel && panel->isVisible());
        return panel;
    };

    // An icon at the top of the screen: the panel hangs under it, centred on it.
    const QRect icon(area.center().x() - 11, area.top(), 22, 22);
    tray->setGeometry(icon);
    QWidget *panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->width(), 360);
    EXPECT_EQ(panel->geometry().top(), icon.bottom() + 1);
    EXPECT_LE(std::abs(panel->geometry().center().x() - icon.center().x()), 1);
    tray->click();
    EXPECT_FALSE(app.isShown(kTrayPanelId));

    // In the corner: kept on the screen. Escape closes it.
    tray->setGeometry(QRect(area.right() - 21, area.top(), 22, 22));
    panel = open();
    EXPECT_EQ(panel->geometry().right(), area.right());
    panel->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() == panel->windowHandle(), pelko::test::waitMs());
    QTest::keyClick(panel, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!app.isShown(kTrayPanelId), pelko::test::waitMs());

    // The desktop does not say where the icon is: from the pointer, which clicked it.
    tray->setGeometry({});
    const QPoint pointer(area.left() + 300, area.bottom() - 5);
    QCursor::setPos(pointer);
    ASSERT_EQ(QCursor::pos(), pointer);
    panel = open();
    // Above it (the bottom edge is the nearest), and still against it once the content settled.
    QTRY_VERIFY_WITH_TIMEOUT(panel->height() == panel->sizeHint().height(), pelko::test::waitMs());
    QTRY_VERIFY_WITH_TIMEOUT(panel->geometry().bottom() == pointer.y() - 1, pelko::test::waitMs());
    EXPECT_LE(std::abs(panel->geometry().center().x() - pointer.x()), 1);
    // A press outside it closes it; one inside does not.
    QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(panel->width() / 2, 4));
    EXPECT_TRUE(app.isShown(kTrayPanelId));
    QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(-20, panel->height() / 2));
    QTRY_VERIFY_WITH_TIMEOUT(!app.isShown(kTrayPanelId), pelko::test::waitMs());

    // Another window taking the keyboard closes it too.
    panel = open();
    panel->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() == panel->windowHandle(), pelko::test::waitMs());
    main->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(!app.isShown(kTrayPanelId), pelko::test::waitMs());
}

// Opened again while it goes back up, the tray panel turns back where it stands (the same window,
// not a new one dropping from the icon) and stays; once a capture added an item it goes.
TEST_F(Shell, TheTrayPanelTurnsBackWhenOpenedAgainAndGoesAfterACapture)
{
    app.start(false, true);
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "less motion" : "motion");
        ctx.motion.setReduceMotion(reduce);
        tray->click();
        QPointer<QWidget> panel = app.window(kTrayPanelId);
        ASSERT_TRUE(panel && panel->isVisible());
        tray->click();
        EXPECT_FALSE(app.isShown(kTrayPanelId));
        ASSERT_TRUE(panel && panel->isVisible()) << "still going back up";
        tray->click();
        EXPECT_EQ(app.window(kTrayPanelId), panel.data());
        EXPECT_TRUE(app.isShown(kTrayPanelId));
        EXPECT_FALSE(panel->testAttribute(Qt::WA_TransparentForMouseEvents)) << "it takes clicks again";
        QTest::qWait(ui::capture::PanelDrop::kOrderOutMs + 300);
        ASSERT_TRUE(panel);
        EXPECT_TRUE(panel->isVisible()) << "the end of its closing no longer takes it away";
        EXPECT_TRUE(app.isShown(kTrayPanelId));

        // A capture: typed, Return, Return; the topic is kept and the panel goes back up.
        auto *card = panel->findChild<ui::capture::MenuBarPanel *>();
        ASSERT_NE(card, nullptr);
        panel->activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(card->entryField().hasFocus(), pelko::test::waitMs());
        const qsizetype before = ctx.topics.topicsIn(TopicStatus::pending).size();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("https://example.org/idee-%1").arg(reduce));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(card->whyField().hasFocus(), pelko::test::waitMs());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(ctx.topics.topicsIn(TopicStatus::pending).size(), before + 1);
        EXPECT_FALSE(app.isShown(kTrayPanelId));
        QTRY_VERIFY_WITH_TIMEOUT(!panel, pelko::test::waitMs());
    }
}

// The capture panel has one look whoever opens it: the person chose "Sombre" for Pelko on a light
// desktop, and the panel from the tray icon is as dark as the one from the capture key; a switch
// to "Clair" while both are open turns both light at once.
TEST_F(Shell, TheCapturePanelTakesThePersonsAppearanceFromEveryOpener)
{
    app.start(false, true);
    ASSERT_EQ(ctx.appearance.desktopScheme(), platform::ColorScheme::Light);
    const struct {
        QString id;
        std::function<void()> toggle;
    } openers[] = {{kTrayPanelId, [this] { tray->click(); }}, {kCaptureWindowId, [this] { app.toggleCapture(); }}};
    const struct {
        platform::Appearance::Choice choice;
        design::ColorScheme scheme;
    } choices[] = {{platform::Appearance::Choice::Dark, design::ColorScheme::Dark},
                   {platform::Appearance::Choice::Light, design::ColorScheme::Light},
                   {platform::Appearance::Choice::Dark, design::ColorScheme::Dark}};
    for (const auto &opener : openers) {
        SCOPED_TRACE(opener.id.toStdString());
        ctx.appearance.setChoice(platform::Appearance::Choice::Dark);
        opener.toggle();
        const QPointer<QWidget> window = app.window(opener.id);
        ASSERT_TRUE(window && app.isShown(opener.id));
        auto *panel = window->findChild<ui::capture::MenuBarPanel *>();
        ASSERT_NE(panel, nullptr);
        // Opened in "Sombre", then switched while open.
        for (const auto &choice : choices) {
            ctx.appearance.setChoice(choice.choice);
            // The new palette reaches the open windows on the next turn.
            QTRY_COMPARE_WITH_TIMEOUT(window->palette().color(QPalette::Window),
                                      design::Theme::windowColor(choice.scheme), pelko::test::waitMs());
            QTRY_COMPARE_WITH_TIMEOUT(design::schemeOf(*panel), choice.scheme, pelko::test::waitMs());
        }
        opener.toggle();
        EXPECT_FALSE(app.isShown(opener.id));
        QTRY_VERIFY_WITH_TIMEOUT(!window, pelko::test::waitMs());
    }
    ctx.appearance.setChoice(platform::Appearance::Choice::System);
}

// During the first run the commands that reach the main navigation are off, keys included; they
// come on as it ends.
TEST_F(Shell, DuringTheFirstRunTheNavigationCommandsAreOff)
{
    app.start(false, false);
    QWidget *main = app.window(kMainWindowId);
    ASSERT_NE(main, nullptr);
    main->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() == main->windowHandle(), pelko::test::waitMs());
    const MenuCommands &menus = app.menus();
    QList<QAction *> navigation{menus.searchNow(), menus.find(), menus.settings(), menus.sidebar()};
    for (int i = 0; i < 6; ++i)
        navigation << menus.section(i);
    for (QAction *action : navigation)
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    EXPECT_TRUE(menus.quit()->isEnabled());
    QTest::keyClick(main, Qt::Key_K, Qt::ControlModifier);
    QTest::keyClick(main, Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_FALSE(ctx.ui.searchFocused());
    EXPECT_FALSE(ctx.ui.isPanelOpen(app::Panel::settings));

    ctx.preferences.setOnboarded(true);
    for (QAction *action : navigation)
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
}

TEST_F(Shell, MenuCommandsAskTheInterfaceStateAndFollowWhatTheyCanDo)
{
    ctx.preferences.setOnboarded(true);
    app.start(false, false);
    QWidget *main = app.window(kMainWindowId);
    ASSERT_NE(main, nullptr);
    main->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() == main->windowHandle(), pelko::test::waitMs());

    // Ctrl+3 twice asks for the reserve twice: each request is carried out and cleared.
    QSignalSpy sections(qobject_cast<MainWindow *>(main), &MainWindow::sectionShown);
    QTest::keyClick(main, Qt::Key_3, Qt::ControlModifier);
    mainWindow()->setSection(AppSection::inbox);
    QTest::keyClick(main, Qt::Key_3, Qt::ControlModifier);
    ASSERT_EQ(sections.count(), 3);
    EXPECT_EQ(sections.at(2).first().value<AppSection>(), AppSection::reserve);

    // "Réglages…" always opens on "Apparence".
    ctx.ui.setSettingsPane(SettingsPane::notifications);
    QTest::keyClick(main, Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_TRUE(ctx.ui.isPanelOpen(app::Panel::settings));
    EXPECT_EQ(ctx.ui.settingsPane(), SettingsPane::appearance);

    // Ctrl+K focuses the search (the search field takes the request and lowers it), Ctrl+/ the
    // shortcuts sheet.
    QSignalSpy searchRequests(&ctx.ui, &UiState::searchFocusedChanged);
    QTest::keyClick(main, Qt::Key_K, Qt::ControlModifier);
    EXPECT_GE(searchRequests.count(), 1);
    QTest::keyClick(main, Qt::Key_Slash, Qt::ControlModifier);
    EXPECT_TRUE(ctx.ui.isSheetOpen(app::Sheet::shortcuts));

    // "Annuler le tri": off with nothing to undo, on after a decision, and a focused text
    // field keeps its own Ctrl+Z.
    QAction *undo = app.menus().undo();
    QAction *search = app.menus().searchNow();
    QAction *sidebar = app.menus().sidebar();
    EXPECT_EQ(undo->text(), "Annuler le tri");
    EXPECT_EQ(search->text(), "Fouiller maintenant");
    EXPECT_EQ(sidebar->text(), "Masquer la barre latérale");
    EXPECT_EQ(app.menus().section(5)->text(), "Bilan");
    EXPECT_EQ(app.menus().section(5)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_6));
    EXPECT_FALSE(undo->isEnabled());
    const Topic topic = topicIn(TopicStatus::inbox, "À garder");
    ctx.addTopics({topic});
    ctx.commands.triage(topic.id, TopicStatus::program);
    EXPECT_TRUE(undo->isEnabled());

    auto *field = new QLineEdit(main);
    field->show();
    field->setFocus();
    QTest::keyClicks(field, "abc");
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "");                                        // the field's own undo
    EXPECT_EQ(ctx.topics.topic(topic.id)->status, TopicStatus::program); // the decision stays
    main->setFocus();
    QTest::keyClick(main, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ctx.topics.topic(topic.id)->status, TopicStatus::inbox);
    EXPECT_FALSE(undo->isEnabled());

    // "Fouiller maintenant" is off while a search runs.
    EXPECT_TRUE(search->isEnabled());
    ctx.engine.setPhase(SearchPhase::running("Tes sujets", 0, 1, ctx.clock.now()));
    EXPECT_FALSE(search->isEnabled());
    ctx.engine.setPhase(SearchPhase::idle());
    EXPECT_TRUE(search->isEnabled());

    // The sidebar item says what it will do.
    ctx.ui.setSidebarShown(false);
    EXPECT_EQ(sidebar->text(), "Afficher la barre latérale");
}

TEST_F(Shell, TheMainWindowAt1280By800)
{
    ctx.preferences.setOnboarded(true);
    app.start(false, false);
    auto *main = qobject_cast<QMainWindow *>(app.window(kMainWindowId));
    ASSERT_NE(main, nullptr);
    // 1280×800 of content, the menu bar above it.
    ASSERT_NE(main->menuWidget(), nullptr);
    EXPECT_EQ(main->centralWidget()->size(), QSize(1280, 800));
    EXPECT_EQ(main->size(), QSize(1280, 800 + main->menuWidget()->height()));
    EXPECT_EQ(main->windowTitle(), "pelko");
    const QString folder = QDir(PELKO_BINARY_DIR).filePath("screenshots/shell");
    QDir().mkpath(folder);
    QImage pictures[2];
    for (bool dark : {false, true}) {
        ctx.setDark(dark);
        QApplication::processEvents();
        const QImage picture = main->grab().toImage();
        EXPECT_EQ(picture.size() / picture.devicePixelRatio(), main->size());
        EXPECT_TRUE(test::showsSomething(picture));
        ASSERT_TRUE(picture.save(QDir(folder).filePath(dark ? "main-window-dark.png" : "main-window-light.png")));
        pictures[dark ? 1 : 0] = picture;
    }
    EXPECT_TRUE(test::darkerThan(pictures[1], pictures[0])) << "the window follows the appearance";
}

// A floating panel opens whole and centred in the main window, whatever size the work area gave it.
TEST_F(Shell, TheNextSearchPanelOpensWholeInTheMiddleOfTheWindow)
{
    ctx.preferences.setOnboarded(true);
    app.start(false, false);
    auto *main = qobject_cast<QMainWindow *>(app.window(kMainWindowId));
    ASSERT_NE(main, nullptr);
    ctx.ui.openPanel(app::Panel::nextSearch);
    QWidget *panel = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        panel = main->findChild<QWidget *>(QStringLiteral("nextSearchPanel"));
        return panel && panel->isVisible();
    }));
    // The window made smaller with the panel open (a small screen's work area): it follows.
    for (const QSize size : {QSize(1280, 825), QSize(1278, 730), QSize(1178, 670)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        main->resize(size);
        QApplication::processEvents();
        const QRect shown(panel->mapTo(main, QPoint(0, 0)), panel->size());
        const QRect content(main->centralWidget()->mapTo(main, QPoint(0, 0)), main->centralWidget()->size());
        EXPECT_TRUE(content.contains(shown)) << shown.y() << "+" << shown.height();
        EXPECT_LE((shown.center() - content.center()).manhattanLength(), 2) << shown.y() << "+" << shown.height();
    }
}

TEST(ShellNotifications, ClickingTrierMaintenantOpensTheInbox)
{
    test::PrivateBus bus;
    if (!bus.isRunning())
        GTEST_SKIP() << "dbus-daemon is not installed";
    test::TestContext ctx;
    test::FakeNotificationServer server(bus.connect("server"));
    ASSERT_TRUE(server.isRegistered());
    platform::DesktopNotifications desktop(bus.connect("client"));
    Notifier notifier(desktop, ctx.clock, [] { return false; });
    ui::shell::ShellScenes scenes;
    PelkoApplication app(ctx, ctx.writers(), scenes, desktop, notifier, ":4999");
    app.start(true, true);
    ctx.preferences.setNotifyMode(Preferences::NotifyMode::everySearch);
    QSignalSpy posted(&notifier, &Notifier::posted);
    notifier.notifyResults({topicIn(TopicStatus::inbox, "Nouveau")}, ctx.preferences);
    ASSERT_TRUE(posted.wait(pelko::test::waitMs()));
    EXPECT_FALSE(app.isShown(kMainWindowId));
    server.invoke(posted.first().first().toUInt(), "sort");
    QTRY_VERIFY_WITH_TIMEOUT(app.isShown(kMainWindowId), pelko::test::waitMs());
    auto *main = qobject_cast<MainWindow *>(app.window(kMainWindowId));
    EXPECT_EQ(main->section(), AppSection::inbox);
}

TEST(ShellHotKey, TheCaptureKeyPressedAnywhereOpensTheCaptureWindowAndClosesIt)
{
    if (QStandardPaths::findExecutable("xdotool").isEmpty())
        GTEST_SKIP() << "xdotool is not installed (tools/setup.sh installs it)";
    test::PrivateDisplay display;
    if (!display.isRunning())
        GTEST_SKIP() << "Xvfb is not installed or did not start";
    test::TestContext ctx;
    platform::DesktopNotifications desktop(
        QDBusConnection::connectToBus(QString("unix:path=/nonexistent/bus"), "pelko-hotkey-no-bus"));
    Notifier notifier(desktop, ctx.clock, [] { return false; });
    ui::shell::ShellScenes scenes;
    {
        PelkoApplication app(ctx, ctx.writers(), scenes, desktop, notifier, display.name());
        app.start(true, false);
        ASSERT_EQ(app.hotKey().status(), platform::HotKey::Status::registered);

        auto press = [&] { return display.press("ctrl+alt+space"); };
        ASSERT_TRUE(press());
        QTRY_VERIFY_WITH_TIMEOUT(app.isShown(kCaptureWindowId), pelko::test::waitMs());
        ASSERT_TRUE(press());
        QTRY_VERIFY_WITH_TIMEOUT(!app.isShown(kCaptureWindowId), pelko::test::waitMs());

        // A new shortcut in the settings is grabbed at once.
        ctx.preferences.setCaptureShortcut(Shortcut{'j', Shortcut::Control | Shortcut::Alt, "J"});
        EXPECT_EQ(app.hotKey().current()->key, "J");
    }
    QDBusConnection::disconnectFromBus("pelko-hotkey-no-bus");
}

TEST_F(Shell, LaunchWorkFollowsTheStoreAndTheSettings)
{
    int published = 0;
    bool lastSearching = false;
    app.setWidgetPublisher([&](bool searching) {
        ++published;
        lastSearching = searching;
    });
    ctx.preferences.setNotifyReminder(true);
    app.start(true, false);
    EXPECT_EQ(published, 1);                                         // at launch
    EXPECT_EQ(ctx.group.accent(), std::optional<QString>("Braise")); // mirrored for the helpers
    EXPECT_FALSE(notifier.reminderDue().has_value());                // nothing in the program

    // A change of the accent: the widget and the group's accent; the budget: the widget only.
    ctx.preferences.setAccent(AccentTheme::lagune);
    EXPECT_EQ(published, 2);
    EXPECT_EQ(ctx.group.accent(), std::optional<QString>("Lagune"));
    ctx.preferences.setWeeklyMinutes(240);
    EXPECT_EQ(published, 3);

    // A topic kept for the program: the widget, the reminder armed with the new count.
    const Topic topic = topicIn(TopicStatus::inbox, "À garder");
    ctx.addTopics({topic});
    EXPECT_EQ(published, 4);
    EXPECT_TRUE(app.tray().image() == TrayImages::iconWithDot(design::AccentPalette::fixedColor(AccentTheme::lagune)));
    ctx.commands.triage(topic.id, TopicStatus::program);
    EXPECT_TRUE(notifier.reminderDue().has_value());
    // Its brief is asked for (queued, being written, or already tried).
    EXPECT_TRUE(ctx.briefs.queue().contains(topic.id) || ctx.briefs.writing() == std::optional<QUuid>(topic.id) ||
                ctx.briefs.hasFailed(topic.id));

    // A search starting and ending: the widget both times, the tray's dig meanwhile.
    const int before = published;
    ctx.engine.setPhase(SearchPhase::running("Tes sujets", 0, 1, ctx.clock.now()));
    EXPECT_TRUE(lastSearching);
    EXPECT_TRUE(app.tray().image() == TrayImages::digFrames().value(2)); // less motion: a still frame
    ctx.engine.setPhase(SearchPhase::idle());
    EXPECT_FALSE(lastSearching);
    EXPECT_EQ(published, before + 2);

    // The project names go to the share helper.
    ctx.preferences.setProjectDescriptions({{"Atelier", "un site"}});
    EXPECT_EQ(ctx.group.projects(), QStringList{"Atelier"});
}

TEST_F(Shell, TheWidgetFileFollowsTheClockAndTheSchedule)
{
    // Searches on Mondays at 8:00 in Paris, the last one on Monday 26 October; half an hour done
    // that week.
    ctx.preferences.setSchedule(Schedule{{2}, 8, 0});
    ctx.engine.setLastSearch(test::utc("2026-10-26T07:00:00Z"));
    Topic done = topicIn(TopicStatus::done, "Fini");
    done.minutes = 30;
    done.doneAt = test::utc("2026-10-28T08:00:00Z");
    ctx.addTopics({done});
    ctx.clock.set(test::utc("2026-11-01T22:58:30Z")); // Sunday 1 November, 23:58:30 in Paris
    WidgetPublisher widget(ctx.group, ctx.clock);
    app.setWidgetPublisher(
        [&](bool searching) { widget.publish(ctx.topics, ctx.preferences, searching, ctx.engine.lastSearch()); });
    app.start(true, false);

    // What the widget must show at the clock's now.
    const auto expected = [&] {
        const QDateTime now = ctx.clock.now();
        const NextSearch next = nextSearch(ctx.preferences.schedule(), ctx.engine.lastSearch(), now);
        return WidgetSnapshot::compose(ctx.topics, ctx.preferences, false, now, next).toBytes();
    };
    const auto shown = [&] { return WidgetSnapshot::fromBytes(ctx.group.readWidget().value_or(QByteArray())); };
    ASSERT_EQ(ctx.group.readWidget(), expected());
    ASSERT_EQ(shown().value().weekDone, 30);

    struct Move {
        const char *name;
        QDateTime to;
    };
    const Move moves[] = {
        {"a minute", test::utc("2026-11-01T22:59:10Z")},
        {"midnight into Monday: a new week, nothing done yet", test::utc("2026-11-01T23:00:10Z")},
        {"Monday's 8:00 missed: the next Monday", test::utc("2026-11-02T07:02:30Z")},
        {"midnight into Tuesday 1 December: a new month", test::utc("2026-11-30T23:00:10Z")},
    };
    for (const Move &move : moves) {
        SCOPED_TRACE(move.name);
        ctx.clock.set(move.to);
        ctx.ticker.check();
        EXPECT_EQ(ctx.group.readWidget(), expected());
    }
    EXPECT_EQ(shown().value().weekDone, 0);
    EXPECT_EQ(shown().value().nextSearch, test::utc("2026-12-07T07:00:00Z"));

    // A new schedule is in the file at once.
    ctx.preferences.setSchedule(Schedule{{5}, 9, 30});
    EXPECT_EQ(ctx.group.readWidget(), expected());
    EXPECT_EQ(shown().value().nextSearch, test::utc("2026-12-03T08:30:00Z"));
}

TEST(TrayPictures, TheDigSinksNinePointsAndComesBackItsRimNeverDrawnBelow)
{
    const QList<QImage> &frames = TrayImages::digFrames();
    ASSERT_EQ(frames.size(), 8);
    // Lowest drawn row of the glyph (ignoring the hole's rim, the two bottom lines of the box).
    auto top = [](const QImage &image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 40)
                    return y;
        return image.height();
    };
    const int rest = top(frames[0]);
    EXPECT_EQ(top(TrayImages::icon()), rest);
    EXPECT_NEAR(top(frames[4]) - rest, 9 * 2, 2); // 9 points at twice the pixels
    EXPECT_EQ(top(frames[3]), top(frames[5]));
    EXPECT_EQ(top(frames[1]), top(frames[7]));

    // A strip of every picture, to look at.
    const QString folder = QDir(PELKO_BINARY_DIR).filePath("screenshots/shell");
    QDir().mkpath(folder);
    QList<QImage> all = frames;
    all << TrayImages::iconWithDot(design::AccentPalette::fixedColor(AccentTheme::braise)) << TrayImages::checkmark();
    for (const QColor &panel : {QColor(235, 235, 235), QColor(40, 40, 40)}) {
        QImage strip(int(all.size()) * 56, 56, QImage::Format_ARGB32);
        strip.fill(panel);
        QPainter p(&strip);
        for (qsizetype i = 0; i < all.size(); ++i)
            p.drawImage(QRect(int(i) * 56 + 6, 6, 44, 44), all[i]);
        p.end();
        ASSERT_TRUE(strip.save(QDir(folder).filePath(panel.lightness() > 128 ? "tray-light.png" : "tray-dark.png")));
    }
}

// Ctrl+Q while the topics cannot be saved: the application asks before anything is lost; with
// every topic saved, it asks nothing.
TEST_F(Shell, QuittingWithAFailedSaveAsksFirst)
{
    ctx.addTopics({topicIn(TopicStatus::inbox, "À garder")});
    ASSERT_TRUE(ctx.topicFile.flush());
    app.start(false, false);
    auto sheetShown = [this] {
        for (auto *sheet : mainWindow()->findChildren<design::ConfirmSheet *>())
            if (!sheet->isAnswered() && sheet->isVisible())
                return true;
        return false;
    };
    app.menus().quit()->trigger();
    EXPECT_FALSE(sheetShown());

    const QString file = ctx.topicFile.filePath();
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0444), 0);
    ctx.commands.triage(ctx.topics.topics().constFirst().id, TopicStatus::program);
    app.menus().quit()->trigger();
    EXPECT_TRUE(sheetShown());
    EXPECT_FALSE(ctx.topicFile.saveError().isEmpty());
}
