#include "ui/main/MainWindow.h"
#include "ActiveWindow.h"
#include "SearchTyped.h"
#include "app/UiState.h"
#include "design/EmptyState.h"
#include "design/Entrance.h"
#include "design/KeyText.h"
#include "design/SegmentedControl.h"
#include "design/SelectableRow.h"
#include "design/TextAction.h"
#include "model/Shortcut.h"
#include "platform/WindowFit.h"
#include "support/Await.h"
#include "support/HeardTree.h"
#include "support/QtChecks.h"
#include "support/Screens.h"
#include "support/TestContext.h"
#include "support/Topics.h"
#include "support/Waits.h"
#include "ui/common/SectionScreen.h"
#include "ui/inbox/InboxScreen.h"
#include "ui/main/ContentArea.h"
#include "ui/main/OverlayLayer.h"
#include "ui/main/SearchField.h"
#include "ui/main/SearchResults.h"
#include "ui/main/ShortcutsSheet.h"
#include "ui/main/Sidebar.h"
#include "ui/main/WeekTile.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QEnterEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <functional>

using namespace pelko;
using namespace pelko::ui::main;
using app::AppSection;
using app::FocusArea;

namespace {

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() { ctx.preferences.setOnboarded(true); }

    MainWindow &open() { return test::openActive(window, ctx); }

    void press(int key, const QString &text = QString())
    {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
        if (text.isEmpty())
            QTest::keyClick(target, Qt::Key(key));
        else
            QTest::keyClick(target, text.at(0).toLatin1());
    }

    test::TestContext ctx;
    std::unique_ptr<MainWindow> window;
};

// A start writes no memory for the fade of a change of section: its pictures (the backdrop, the
// still's memory, a window's worth each) are made once the person reaches for another section, on
// a quiet turn ahead of the key: the keyboard on the sidebar, the pointer moving over it, the
// search field taking the keyboard, Ctrl going down on its way to a section's shortcut. Neither
// the pointer at rest where the window shows (its entering the sidebar) nor another key is a reach.
TEST_F(MainWindowTest, TheFadesPicturesAreMadeOnlyOnceThePersonReachesForAnotherSection)
{
    const auto sidebarColumn = [](MainWindow &w) { return w.sidebar()->parentWidget(); };
    const auto enter = [&](MainWindow &w) {
        QWidget *column = sidebarColumn(w);
        QEnterEvent event(QPointF(4, 4), column->mapTo(&w, QPointF(4, 4)), column->mapToGlobal(QPointF(4, 4)));
        QApplication::sendEvent(column, &event);
    };
    const std::pair<const char *, std::function<void(MainWindow &)>> reaches[] = {
        {"keyboard on the sidebar", [](MainWindow &w) { w.setFocusArea(FocusArea::sidebar); }},
        {"pointer moving over the sidebar",
         [&](MainWindow &w) {
             enter(w);
             QWidget *column = sidebarColumn(w);
             QMouseEvent move(QEvent::MouseMove, QPointF(6, 6), column->mapTo(&w, QPointF(6, 6)),
                              column->mapToGlobal(QPointF(6, 6)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
             QApplication::sendEvent(column, &move);
         }},
        {"search field", [this](MainWindow &) { ctx.ui.setSearchFocused(true); }},
        {"Ctrl going down", [](MainWindow &w) { QTest::keyPress(w.windowHandle(), Qt::Key_Control); }},
    };
    ctx.addTopics({test::topic("Rust 1.90", 7), test::topic("Tokio 2.0", 6, TopicStatus::program)});
    for (const auto &[name, reach] : reaches) {
        SCOPED_TRACE(name);
        ctx.ui.setSearchFocused(false);
        MainWindow &w = open();
        ContentArea &content = *w.contentArea();
        // The start is over: the inbox holds the keyboard on its topic.
        ASSERT_TRUE(test::waitFor([&] { return content.keyboardTopic().has_value() && !w.contentFocusPending(); }));
        // Neither the pointer found over the sidebar as the window shows nor an arrow reaches.
        enter(w);
        QTest::keyClick(w.windowHandle(), Qt::Key_Down);
        QCoreApplication::processEvents();
        EXPECT_FALSE(content.fadeWarm());
        reach(w);
        EXPECT_TRUE(test::waitFor([&] { return content.fadeWarm(); }));
        window.reset();
    }
}

TEST_F(MainWindowTest, ArrowsWalkTheRowsThenTheTilesWithoutWrapAndReturnOpensATile)
{
    // One topic to sort, one in the program (the week tile opens it, and its screen takes the keys).
    ctx.addTopics({test::topic("Rust 1.90", 7), test::topic("Tokio 2.0", 6, TopicStatus::program)});
    MainWindow &w = open();
    w.setFocusArea(FocusArea::sidebar);
    QTRY_VERIFY_WITH_TIMEOUT(w.focusArea() == FocusArea::sidebar, pelko::test::waitMs());
    Sidebar &sidebar = *w.sidebar();

    press(Qt::Key_Up); // no wrap at the top
    EXPECT_EQ(w.section(), AppSection::inbox);
    for (int i = 0; i < 5; ++i)
        press(Qt::Key_Down);
    EXPECT_EQ(w.section(), AppSection::report);
    EXPECT_FALSE(sidebar.tile().has_value());

    press(Qt::Key_Down); // onto the week half; the section stays
    EXPECT_EQ(sidebar.tile(), 0);
    EXPECT_EQ(w.section(), AppSection::report);
    EXPECT_TRUE(sidebar.row(AppSection::report)->isSelected());
    EXPECT_FALSE(sidebar.row(AppSection::report)->hasKeyboard());
    EXPECT_TRUE(sidebar.weekTile()->half(0)->isSelected());
    press(Qt::Key_Down);
    press(Qt::Key_Down); // no wrap at the bottom
    EXPECT_EQ(sidebar.tile(), 1);
    EXPECT_TRUE(sidebar.weekTile()->half(1)->isSelected());
    EXPECT_FALSE(sidebar.weekTile()->half(0)->isSelected());

    // Return on the next-search half opens its panel; Escape closes it, the keyboard comes back.
    press(Qt::Key_Return);
    EXPECT_TRUE(ctx.ui.isPanelOpen(app::Panel::nextSearch));
    EXPECT_EQ(w.shownPanel(), Panel::nextSearch);
    EXPECT_FALSE(w.focusArea().has_value());
    press(Qt::Key_Escape);
    EXPECT_FALSE(ctx.ui.isPanelOpen(app::Panel::nextSearch));
    QTRY_VERIFY_WITH_TIMEOUT(w.focusArea() == FocusArea::sidebar, pelko::test::waitMs());
    // The keyboard left the sidebar meanwhile: it is back on the rows.
    EXPECT_FALSE(sidebar.tile().has_value());
    EXPECT_TRUE(sidebar.row(AppSection::report)->hasKeyboard());

    // Up from the week half returns to the rows, on the current section's row.
    press(Qt::Key_Down);
    press(Qt::Key_Up);
    EXPECT_FALSE(sidebar.tile().has_value());
    EXPECT_TRUE(sidebar.row(AppSection::report)->hasKeyboard());
    // Return on a row is not the sidebar's.
    press(Qt::Key_Return);
    EXPECT_EQ(w.section(), AppSection::report);

    // Return on the week half shows the program; the request is consumed, and the program's screen
    // takes the keyboard.
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(w.section(), AppSection::program);
    EXPECT_FALSE(ctx.ui.requestedSection().has_value());
    QTRY_VERIFY_WITH_TIMEOUT(w.focusArea() == FocusArea::content && !w.contentFocusPending(), pelko::test::waitMs());
}

TEST_F(MainWindowTest, AClickOnARowShowsItsSectionAndMovesTheKeyboardToTheContent)
{
    ctx.addTopics({test::topic("Mis de côté", 5, TopicStatus::reserve)});
    MainWindow &w = open();
    w.setFocusArea(FocusArea::sidebar);
    QTRY_VERIFY_WITH_TIMEOUT(w.focusArea() == FocusArea::sidebar, pelko::test::waitMs());
    QSignalSpy requests(&ctx.commands, &app::Commands::contentFocusRequested);

    QTest::mouseClick(w.sidebar()->row(AppSection::reserve), Qt::LeftButton);
    EXPECT_EQ(w.section(), AppSection::reserve);
    EXPECT_EQ(requests.count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(w.focusArea() == FocusArea::content, pelko::test::waitMs());
    // Left, which the screen leaves alone, brings the keyboard back.
    press(Qt::Key_Left);
    EXPECT_EQ(w.focusArea(), FocusArea::sidebar);

    // An empty section keeps the keyboard in the sidebar.
    QTest::mouseClick(w.sidebar()->row(AppSection::library), Qt::LeftButton);
    EXPECT_EQ(w.section(), AppSection::library);
    QTRY_VERIFY_WITH_TIMEOUT(!w.contentFocusPending(), pelko::test::waitMs()); // the keyboard's move was decided
    EXPECT_EQ(w.focusArea(), FocusArea::sidebar);
    press(Qt::Key_Right); // consumed, nothing moves
    EXPECT_EQ(w.focusArea(), FocusArea::sidebar);
}

TEST_F(MainWindowTest, QuestionMarkShowsTheShortcutsWithTheRecordedCaptureKeyAndEscapeClosesThem)
{
    Shortcut recorded;
    recorded.keyCode = 'k';
    recorded.modifiers = Shortcut::Control | Shortcut::Shift;
    recorded.key = QStringLiteral("K");
    ctx.preferences.setCaptureShortcut(recorded);
    MainWindow &w = open();
    w.setFocusArea(FocusArea::sidebar);
    QTRY_VERIFY_WITH_TIMEOUT(w.focusArea() == FocusArea::sidebar, pelko::test::waitMs());

    QTest::keyClick(QApplication::focusWidget(), '?');
    EXPECT_TRUE(ctx.ui.isSheetOpen(app::Sheet::shortcuts));
    auto *sheet = qobject_cast<ShortcutsSheet *>(w.sheetLayer()->content());
    ASSERT_NE(sheet, nullptr);
    const ShortcutsSheet::Row first = sheet->shownGroups().first().rows.first();
    EXPECT_EQ(first.keys, QStringLiteral("Ctrl+Maj+K"));
    EXPECT_NE(first.keys, design::shortcutText(Shortcut::defaultShortcut()));
    QStringList titles;
    for (const auto &group : sheet->shownGroups())
        titles << group.title;
    EXPECT_EQ(titles, (QStringList{"Partout", "À trier", "Programme", "Réserve et Bibliothèque"}));
    // In each column every description starts at the same place, whatever the width of its keys,
    // and stays inside the column.
    const QList<QWidget *> columns = sheet->findChildren<QWidget *>(QStringLiteral("shortcutsColumn"));
    ASSERT_EQ(columns.size(), 2);
    for (QWidget *column : columns) {
        const QList<QWidget *> descriptions = column->findChildren<QWidget *>(QStringLiteral("shortcutDescription"));
        ASSERT_GT(descriptions.size(), 2);
        const int start = descriptions.first()->mapTo(column, QPoint(0, 0)).x();
        for (QWidget *description : descriptions) {
            const QRect inColumn(description->mapTo(column, QPoint(0, 0)), description->size());
            EXPECT_EQ(inColumn.x(), start) << description->accessibleName().toStdString();
            EXPECT_TRUE(column->rect().contains(inColumn)) << description->accessibleName().toStdString();
        }
    }

    press(Qt::Key_Escape);
    EXPECT_FALSE(ctx.ui.isSheetOpen(app::Sheet::shortcuts));
    EXPECT_FALSE(w.sheetLayer()->isPresenting());
    EXPECT_EQ(w.focusArea(), FocusArea::sidebar);
    // The sheet fades away, then the layer is gone.
    QTRY_VERIFY_WITH_TIMEOUT(!w.sheetLayer()->isVisible(), pelko::test::waitMs());
}

TEST_F(MainWindowTest, APanelClosesOnEscapeAndOnAClickOutsideAndTheKeyboardGoesBack)
{
    ctx.addTopics({test::topic("Rust 1.90", 7)});
    MainWindow &w = open();
    w.setFocusArea(FocusArea::content);
    QTRY_VERIFY_WITH_TIMEOUT(w.focusArea() == FocusArea::content, pelko::test::waitMs());

    ctx.ui.openPanel(app::Panel::settings);
    EXPECT_EQ(w.shownPanel(), Panel::settings);
    EXPECT_FALSE(w.focusArea().has_value());
    EXPECT_FALSE(w.toolbar()->isVisible()); // no capture button nor search field meanwhile
    press(Qt::Key_Escape);
    EXPECT_FALSE(ctx.ui.isPanelOpen(app::Panel::settings));
    EXPECT_FALSE(w.shownPanel().has_value());
    EXPECT_EQ(w.focusArea(), FocusArea::content);
    EXPECT_TRUE(w.toolbar()->isVisible());

    // A click inside the panel keeps it; a click on the backdrop closes it.
    ctx.ui.openPanel(app::Panel::nextSearch);
    OverlayLayer &layer = *w.panelLayer();
    QTest::mouseClick(&layer, Qt::LeftButton, {}, layer.contentRect().center());
    EXPECT_TRUE(ctx.ui.isPanelOpen(app::Panel::nextSearch));
    // The settings replace the next search in place.
    ctx.ui.openPanel(app::Panel::settings);
    EXPECT_EQ(w.shownPanel(), Panel::settings);
    QTest::mouseClick(&layer, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_FALSE(ctx.ui.isPanelOpen(app::Panel::settings));
    EXPECT_FALSE(ctx.ui.isPanelOpen(app::Panel::nextSearch));
    EXPECT_EQ(w.focusArea(), FocusArea::content);

    // Closing the calibration, by any means, marks the triage as calibrated.
    EXPECT_FALSE(ctx.preferences.calibrated());
    ctx.ui.openPanel(app::Panel::calibration);
    EXPECT_EQ(w.shownPanel(), Panel::calibration);
    press(Qt::Key_Escape);
    EXPECT_TRUE(ctx.preferences.calibrated());
}

// One rule gives the keyboard to what comes to the front, whatever the road.
TEST_F(MainWindowTest, ASectionOpenedByTheMenuRoadTakesTheKeysAtOnceEvenFromTheSearchField)
{
    ctx.addTopics({test::topic("À trier", 7), test::topic("Au programme", 6, TopicStatus::program)});
    MainWindow &w = open();
    // The person was typing in the search field, then asks for the program (Ctrl+2's command).
    w.searchField()->findChild<QLineEdit *>()->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() == w.searchField()->findChild<QLineEdit *>(),
                             pelko::test::waitMs());
    ctx.commands.openSection(AppSection::program);
    QTRY_VERIFY_WITH_TIMEOUT(w.focusArea() == FocusArea::content && !w.contentFocusPending(), pelko::test::waitMs());
    EXPECT_EQ(w.section(), AppSection::program);
    // Its keys work at once: D marks the topic on show done, nothing is typed in the field.
    press(Qt::Key_Down);
    press(Qt::Key_D, QStringLiteral("d"));
    QTRY_VERIFY_WITH_TIMEOUT(ctx.topics.topicsIn(TopicStatus::done).size() == 1, pelko::test::waitMs());
    EXPECT_TRUE(w.searchField()->findChild<QLineEdit *>()->text().isEmpty());

    // The same section asked for again (the keyboard went to the sidebar meanwhile) takes it back.
    w.setFocusArea(FocusArea::sidebar);
    QTRY_VERIFY_WITH_TIMEOUT(w.focusArea() == FocusArea::sidebar, pelko::test::waitMs());
    ctx.commands.openSection(AppSection::inbox);
    QTRY_VERIFY_WITH_TIMEOUT(w.focusArea() == FocusArea::content && !w.contentFocusPending(), pelko::test::waitMs());
    press(Qt::Key_G, QStringLiteral("g"));
    QTRY_VERIFY_WITH_TIMEOUT(ctx.topics.topicsIn(TopicStatus::program).size() == 1, pelko::test::waitMs());
}

TEST_F(MainWindowTest, TheSearchFieldAskedForAsTheWindowOpensOrRightAfterASectionKeyKeepsTheKeyboard)
{
    ctx.addTopics({test::topic("À trier", 7), test::topic("Au programme", 6, TopicStatus::program)});
    MainWindow &w = open();
    auto *field = w.searchField()->findChild<QLineEdit *>();
    const auto keepsTheField = [&](const char *when) {
        QTest::qWait(std::max(MainWindow::initialFocusDelayMs, MainWindow::sectionFocusDelayMs) + 300);
        QWidget *focus = QApplication::focusWidget();
        EXPECT_EQ(focus, field) << when << ": the keyboard went to "
                                << (focus ? focus->metaObject()->className() : "nothing");
    };
    // Ctrl+K as soon as the window is up: the window's own settling leaves the field alone.
    ctx.commands.focusSearch();
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() == field, pelko::test::waitMs());
    keepsTheField("as the window opens");

    // Ctrl+2 from the field, then Ctrl+K at once: the section's focus rule leaves it alone too.
    ctx.commands.openSection(AppSection::program);
    QTRY_VERIFY_WITH_TIMEOUT(w.focusArea() == FocusArea::content && !w.contentFocusPending(), pelko::test::waitMs());
    ctx.commands.focusSearch();
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() == field, pelko::test::waitMs());
    keepsTheField("after a section key");
    QTest::keyClicks(field, QStringLiteral("rust"));
    EXPECT_EQ(field->text(), QStringLiteral("rust"));
}

TEST_F(MainWindowTest, KeysTypedWhileASectionComesInAreTheNewSectionsInTheirOrder)
{
    ctx.addTopics({test::topic("Premier", 7, TopicStatus::program), test::topic("Second", 6, TopicStatus::program)});
    MainWindow &w = open();
    w.setFocusArea(FocusArea::sidebar);
    QTRY_VERIFY_WITH_TIMEOUT(w.focusArea() == FocusArea::sidebar, pelko::test::waitMs());
    // Ctrl+2's command, then ↓ and D at once, before the program's screen is in: the sidebar still
    // has the keyboard (its ↓ would show the reserve).
    ctx.commands.openSection(AppSection::program);
    ASSERT_TRUE(w.contentArea()->swapPending());
    press(Qt::Key_Down);
    press(Qt::Key_D, QStringLiteral("d"));
    EXPECT_EQ(w.section(), AppSection::program) << "the sidebar took the arrow";
    QTRY_VERIFY_WITH_TIMEOUT(ctx.topics.topicsIn(TopicStatus::done).size() == 1, pelko::test::waitMs());
    EXPECT_EQ(w.section(), AppSection::program);
    EXPECT_EQ(w.focusArea(), FocusArea::content);
    // ↓ went first: the second topic is the one done.
    EXPECT_EQ(ctx.topics.topicsIn(TopicStatus::done).first().title, QStringLiteral("Second"));

    // A key typed while nothing changes goes where the keyboard is, at once.
    w.setFocusArea(FocusArea::sidebar);
    QTRY_VERIFY_WITH_TIMEOUT(w.focusArea() == FocusArea::sidebar, pelko::test::waitMs());
    press(Qt::Key_Down);
    EXPECT_EQ(w.section(), AppSection::reserve);
}

TEST_F(MainWindowTest, TheInboxAfterTheFirstRunTakesTheDecisionKeysAtOnce)
{
    ctx.preferences.setOnboarded(false);
    MainWindow &w = open();
    EXPECT_FALSE(w.isNavigating());
    ctx.addTopics({test::topic("Premier", 8), test::topic("Second", 7)});
    ctx.preferences.setOnboarded(true); // the first run's last button
    QTRY_VERIFY_WITH_TIMEOUT(w.focusArea() == FocusArea::content && !w.contentFocusPending(), pelko::test::waitMs());
    press(Qt::Key_G, QStringLiteral("g"));
    QTRY_VERIFY_WITH_TIMEOUT(ctx.topics.topicsIn(TopicStatus::program).size() == 1, pelko::test::waitMs());
    press(Qt::Key_X, QStringLiteral("x"));
    QTRY_VERIFY_WITH_TIMEOUT(ctx.topics.topicsIn(TopicStatus::dismissed).size() == 1, pelko::test::waitMs());
}

TEST_F(MainWindowTest, ASectionEmptiedByItsLastTopicGivesTheKeyboardToTheSidebarNotToTheToolbar)
{
    ctx.addTopics({test::topic("Le seul", 7)});
    MainWindow &w = open();
    w.setFocusArea(FocusArea::content);
    QTRY_VERIFY_WITH_TIMEOUT(w.focusArea() == FocusArea::content, pelko::test::waitMs());
    press(Qt::Key_L, QStringLiteral("l"));
    QTRY_VERIFY_WITH_TIMEOUT(ctx.topics.topicsIn(TopicStatus::inbox).isEmpty(), pelko::test::waitMs());
    QTRY_VERIFY_WITH_TIMEOUT(w.focusArea() == FocusArea::sidebar && !w.contentFocusPending(), pelko::test::waitMs());
    // The sidebar's keys work: Down shows the program.
    press(Qt::Key_Down);
    EXPECT_EQ(w.section(), AppSection::program);
}

// The list emptied and filled again from its file (another program took the file away and put it
// back), or a start on no file that then comes: the inbox that comes back takes the decision keys
// at once, with no click, wherever the empty inbox had put the keyboard.
TEST_F(MainWindowTest, AnInboxEmptiedAndRefilledByItsFileTakesTheDecisionKeysAtOnce)
{
    const QList<Topic> topics{test::topic("Premier", 8), test::topic("Second", 7)};
    for (const bool startsEmpty : {true, false}) {
        SCOPED_TRACE(startsEmpty ? "the window opens on an empty list" : "the list empties under the window");
        test::TestContext context;
        context.preferences.setOnboarded(true);
        if (!startsEmpty)
            context.addTopics(topics);
        MainWindow w(context);
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.focusArea().has_value() && !w.contentFocusPending(); },
                                    pelko::test::waitMs()))
            << "w.focusArea().has_value() && !w.contentFocusPending()";
        const QList<Topic> inFile = startsEmpty ? topics : context.topics.topics();
        if (!startsEmpty) {
            context.topics.complete(TopicList::prepare({}));
            ASSERT_TRUE(QTest::qWaitFor([&] { return w.sidebar()->counts().value(AppSection::inbox, 0) == 0; },
                                        pelko::test::waitMs()))
                << "w.sidebar()->counts().value(AppSection::inbox, 0) == 0";
            ASSERT_TRUE(QTest::qWaitFor([&] { return w.focusArea() == FocusArea::sidebar && !w.contentFocusPending(); },
                                        pelko::test::waitMs()))
                << "w.focusArea() == FocusArea::sidebar && !w.contentFocusPending()";
        }
        context.topics.complete(TopicList::prepare(inFile));
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.sidebar()->counts().value(AppSection::inbox, 0) == 2; },
                                    pelko::test::waitMs()))
            << "w.sidebar()->counts().value(AppSection::inbox, 0) == 2";
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return w.contentArea()->keyboardTopic().has_value() && !w.contentFocusPending(); },
                            pelko::test::waitMs()))
            << "w.contentArea()->keyboardTopic().has_value() && !w.contentFocusPending()";
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
        QTest::keyClick(target, 'x');
        ASSERT_TRUE(QTest::qWaitFor([&] { return context.topics.topicsIn(TopicStatus::dismissed).size() == 1; },
                                    pelko::test::waitMs()))
            << "context.topics.topicsIn(TopicStatus::dismissed).size() == 1";
    }
}

TEST_F(MainWindowTest, APanelOpenedBeforeTheKeyboardWentAnywhereGivesItToTheContentWhenItCloses)
{
    ctx.addTopics({test::topic("Rust 1.90", 7)});
    MainWindow &w = open();
    ctx.ui.openPanel(app::Panel::settings);
    EXPECT_FALSE(w.focusArea().has_value());
    press(Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(w.focusArea() == FocusArea::content && !w.contentFocusPending(), pelko::test::waitMs());
    // A section asked for while a panel is open takes the keyboard once it closes.
    ctx.ui.openPanel(app::Panel::nextSearch);
    ctx.addTopics({test::topic("Mis de côté", 5, TopicStatus::reserve)});
    ctx.commands.openSection(AppSection::reserve);
    EXPECT_TRUE(w.contentFocusPending());
    press(Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(w.focusArea() == FocusArea::content && !w.contentFocusPending(), pelko::test::waitMs());
    EXPECT_EQ(w.section(), AppSection::reserve);
    press(Qt::Key_T, QStringLiteral("t"));
    QTRY_VERIFY_WITH_TIMEOUT(ctx.topics.topicsIn(TopicStatus::inbox).size() == 2, pelko::test::waitMs());
}

// The search results scrolled by the wheel, then clicked: the topic opened is the one under the
// pointer, not the one that stood there before the scroll.
TEST_F(MainWindowTest, AResultClickedAfterTheWheelScrolledTheResultsOpensTheRowUnderThePointer)
{
    QList<Topic> found;
    const TopicStatus statuses[] = {TopicStatus::inbox, TopicStatus::program, TopicStatus::done};
    for (int i = 0; i < 60; ++i)
        found << test::topic(QStringLiteral("Sentry 8.%1").arg(i), 5, statuses[i % 3]);
    ctx.addTopics(found);
    MainWindow &w = open();
    SearchResults *results = test::searchFor(ctx.ui, w, QStringLiteral("Sentry 8"));
    ASSERT_NE(results, nullptr);
    QLineEdit *field = w.searchField()->edit();
    QListView *list = results->list();
    QScrollBar *bar = list->verticalScrollBar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->maximum() > 400; }, pelko::test::waitMs()));

    // The wheel turned over the list, delivered by the window as the pointer's are, a notch at a time.
    const QPoint at = list->viewport()->rect().center();
    const QPoint inWindow = list->viewport()->mapTo(&w, at);
    for (int notch = 0; notch < 40 && bar->value() < 400; ++notch) {
        QWheelEvent wheel(inWindow, w.mapToGlobal(inWindow), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w.windowHandle(), &wheel);
    }
    ASSERT_GE(bar->value(), 400);
    EXPECT_TRUE(field->hasFocus()); // the wheel leaves the keyboard in the field

    // The row under the pointer now, a topic's (a header between groups is passed over).
    QPoint pointer = inWindow;
    const SearchResultsModel::Row *row = nullptr;
    for (int down = 0; down < list->viewport()->height() / 2 && !(row && row->topic); down += 8) {
        pointer = inWindow + QPoint(0, down);
        row = results->model().rowAt(list->indexAt(list->viewport()->mapFrom(&w, pointer)).row());
    }
    ASSERT_TRUE(row && row->topic);
    const QUuid expected = row->topic->id;
    const AppSection section = sectionOfSearchGroup(row->status);

    QTest::mouseMove(w.windowHandle(), pointer);
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, pointer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.section() == section && !w.contentArea()->searchResults(); },
                                pelko::test::waitMs()))
        << "opened in " << app::Sections::rawValue(w.section()).toStdString();
    const auto *screen = qobject_cast<const ui::common::SectionScreen *>(w.contentArea()->shownWidget());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            screen = qobject_cast<const ui::common::SectionScreen *>(w.contentArea()->shownWidget());
            return screen && screen->current();
        },
        pelko::test::waitMs()));
    EXPECT_EQ(screen->current()->id, expected)
        << "opened " << screen->current()->title.toString().toStdString() << " under "
        << ctx.topics.topic(expected)->title.toString().toStdString();
}

// A panel opened with the pointer from the sidebar (the week tile's next-search half, the
// settings gear) leaves the keyboard where it was: once the panel closes, the decision keys act.
TEST_F(MainWindowTest, APanelOpenedByAClickInTheSidebarGivesTheDecisionKeysBackWhenItCloses)
{
    ctx.addTopics({test::topic("Rust 1.90", 7), test::topic("Python 3.14", 6)});
    MainWindow &w = open();
    QTRY_VERIFY_WITH_TIMEOUT(w.focusArea() == FocusArea::content && !w.contentFocusPending(), pelko::test::waitMs());
    struct Opener {
        const char *name;
        std::function<QWidget *()> widget;
        Panel panel;
    };
    const Opener openers[] = {
        {"the next-search half of the week tile", [&] { return w.sidebar()->weekTile()->half(1); }, Panel::nextSearch},
        {"the settings gear",
         [&]() -> QWidget * {
             for (auto *action : w.sidebar()->findChildren<design::TextAction *>())
                 if (action->accessibleName() == QStringLiteral("Réglages"))
                     return action;
             return nullptr;
         },
         Panel::settings},
    };
    qsizetype dismissed = 0;
    for (const Opener &opener : openers) {
        SCOPED_TRACE(opener.name);
        QWidget *target = opener.widget();
        ASSERT_NE(target, nullptr);
        // Through the window, as the pointer's click comes.
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, target->mapTo(&w, target->rect().center()));
        ASSERT_EQ(w.shownPanel(), opener.panel);
        press(Qt::Key_Escape);
        EXPECT_FALSE(w.shownPanel().has_value());
        QTRY_VERIFY_WITH_TIMEOUT(!w.contentFocusPending(), pelko::test::waitMs());
        EXPECT_EQ(w.focusArea(), FocusArea::content);
        press(Qt::Key_X, QStringLiteral("x"));
        ++dismissed;
        QTRY_VERIFY_WITH_TIMEOUT(ctx.topics.topicsIn(TopicStatus::dismissed).size() == dismissed,
                                 pelko::test::waitMs());
        // The inbox settles after its decision before the next click.
        auto *inbox = qobject_cast<ui::inbox::InboxScreen *>(w.contentArea()->shownWidget());
        QTRY_VERIFY_WITH_TIMEOUT(!inbox || !inbox->isMoving(), pelko::test::waitMs());
    }
}

// A panel comes in growing from 97 % as it fades in over a fading backdrop, and leaves the same
// way without taking clicks; with reduced motion it only fades. Both end drawn directly.
TEST_F(MainWindowTest, APanelGrowsInAndFadesOutAndOnlyFadesWithReducedMotion)
{
    ctx.addTopics({test::topic("Rust 1.90", 7)});
    MainWindow &w = open();
    OverlayLayer &layer = *w.panelLayer();
    for (const bool reduce : {false, true}) {
        ctx.motion.setReduceMotion(reduce);
        ctx.ui.openPanel(app::Panel::nextSearch);
        ASSERT_TRUE(layer.isPresenting());
        EXPECT_DOUBLE_EQ(layer.contentScale(), reduce ? 1.0 : OverlayLayer::hiddenScale);
        EXPECT_LT(layer.contentOpacity(), 1.0);
        EXPECT_LT(layer.backdropOpacity(), 1.0);
        QTRY_VERIFY_WITH_TIMEOUT(!layer.isAnimating(), pelko::test::waitMs());
        EXPECT_EQ(layer.contentScale(), 1.0);
        EXPECT_EQ(layer.contentOpacity(), 1.0);
        EXPECT_EQ(layer.backdropOpacity(), 1.0);
        EXPECT_EQ(layer.content()->graphicsEffect(), nullptr);

        press(Qt::Key_Escape);
        EXPECT_FALSE(ctx.ui.isPanelOpen(app::Panel::nextSearch));
        EXPECT_FALSE(layer.isPresenting());
        ASSERT_NE(layer.leaving(), nullptr);
        EXPECT_TRUE(layer.testAttribute(Qt::WA_TransparentForMouseEvents)); // clicks go to the window again
        QTRY_VERIFY_WITH_TIMEOUT(!layer.isVisible(), pelko::test::waitMs());
        EXPECT_EQ(layer.leaving(), nullptr);
        EXPECT_FALSE(layer.testAttribute(Qt::WA_TransparentForMouseEvents));
    }
    // Opened again while the last one is still leaving: the new one takes its place at once.
    ctx.ui.openPanel(app::Panel::nextSearch);
    QTRY_VERIFY_WITH_TIMEOUT(!layer.isAnimating(), pelko::test::waitMs());
    ctx.ui.closePanel(app::Panel::nextSearch);
    ctx.ui.openPanel(app::Panel::settings);
    EXPECT_EQ(layer.leaving(), nullptr);
    EXPECT_TRUE(layer.isPresenting());
    EXPECT_FALSE(layer.testAttribute(Qt::WA_TransparentForMouseEvents));
    QTRY_VERIFY_WITH_TIMEOUT(!layer.isAnimating(), pelko::test::waitMs());
    EXPECT_EQ(layer.contentOpacity(), 1.0);
}

// A window that opens on the program shows its content at once: the first frame is the inbox,
// at full opacity, with no effect between it and the screen. When the program takes the place of
// the first run in a window on screen, its content fades in (growing from 98.5 %, or only fading
// with reduced motion), once.
TEST_F(MainWindowTest, TheContentShowsAtOnceAtStartAndComesInOnceAfterTheFirstRun)
{
    {
        window = std::make_unique<MainWindow>(ctx);
        MainWindow &w = *window;
        w.show();
        EXPECT_EQ(w.entrance(), nullptr);
        EXPECT_EQ(w.findChild<QWidget *>(QStringLiteral("navigation"))->graphicsEffect(), nullptr);
        window.reset();
    }
    for (const bool reduce : {false, true}) {
        ctx.motion.setReduceMotion(reduce);
        ctx.preferences.setOnboarded(false);
        window = std::make_unique<MainWindow>(ctx);
        MainWindow &w = *window;
        w.show();
        EXPECT_EQ(w.entrance(), nullptr); // none during the first run
        ctx.preferences.setOnboarded(true);
        design::Entrance *entrance = w.entrance();
        ASSERT_NE(entrance, nullptr);
        EXPECT_TRUE(entrance->shown());
        EXPECT_DOUBLE_EQ(entrance->scale(), reduce ? 1.0 : design::Entrance::hiddenScale);
        EXPECT_LT(entrance->opacity(), 1.0);
        QTRY_VERIFY_WITH_TIMEOUT(!entrance->running(), pelko::test::waitMs());
        EXPECT_EQ(entrance->opacity(), 1.0);
        EXPECT_EQ(w.findChild<QWidget *>(QStringLiteral("navigation"))->graphicsEffect(), nullptr);
        w.hide();
        w.show();
        EXPECT_FALSE(entrance->running());
        window.reset();
    }
}

// The window comes on screen as it stays: before its first frame the keyboard's place is settled
// (the inbox with topics to sort, the sidebar with none) and an empty inbox shows without its
// entrance; once the window is active the keys are there.
TEST_F(MainWindowTest, TheWindowOpensWithTheKeyboardAlreadyInPlaceAndTheEmptyInboxWithoutEntrance)
{
    struct Case {
        bool topics;
        FocusArea zone;
    };
    for (const Case c : {Case{false, FocusArea::sidebar}, Case{true, FocusArea::content}}) {
        SCOPED_TRACE(c.topics ? "topics to sort" : "empty inbox");
        if (c.topics)
            ctx.addTopics({test::topic("Rust 1.90", 7), test::topic("Tokio 2.0", 6)});
        window = std::make_unique<MainWindow>(ctx);
        MainWindow &w = *window;
        w.show();
        // Not active yet, nothing painted: the zone and the sidebar's look are already the final ones.
        EXPECT_EQ(w.focusArea(), c.zone);
        EXPECT_EQ(w.sidebar()->row(AppSection::inbox)->hasKeyboard(), c.zone == FocusArea::sidebar);
        EXPECT_FALSE(w.contentFocusPending());
        design::EmptyState *empty = w.contentArea()->emptyState();
        EXPECT_EQ(empty != nullptr, !c.topics);
        if (empty) {
            EXPECT_EQ(empty->graphicsEffect(), nullptr);
        }

        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QWidget *holder = c.zone == FocusArea::content ? static_cast<QWidget *>(w.contentArea()) : w.sidebar();
        EXPECT_TRUE(focus == holder || holder->isAncestorOf(focus)) << focus->objectName().toStdString();
        EXPECT_EQ(w.focusArea(), c.zone);
        window.reset();
    }
}

TEST_F(MainWindowTest, EscapeInASheetAboveAPanelClosesTheSheetOnly)
{
    MainWindow &w = open();
    ctx.ui.openPanel(app::Panel::settings);
    ctx.ui.openSheet(app::Sheet::shortcuts);
    press(Qt::Key_Escape);
    EXPECT_FALSE(ctx.ui.isSheetOpen(app::Sheet::shortcuts));
    EXPECT_TRUE(ctx.ui.isPanelOpen(app::Panel::settings));
    press(Qt::Key_Escape);
    EXPECT_FALSE(ctx.ui.isPanelOpen(app::Panel::settings));
    EXPECT_FALSE(w.shownPanel().has_value());
}

TEST_F(MainWindowTest, TheWindowRefusesToShrinkBelowItsMinimumSize)
{
    MainWindow &w = open();
    EXPECT_EQ(w.size(), QSize(1280, 800));
    w.resize(800, 500);
    EXPECT_EQ(w.width(), MainWindow::minimumWidth);
    EXPECT_EQ(w.height(), MainWindow::minimumHeight);
    EXPECT_EQ(w.objectName(), QStringLiteral("main"));
}

// The first run has a fixed window of its own; once onboarded the window becomes the resizable
// main window at its usual size.
TEST_F(MainWindowTest, TheFirstRunWindowIsFixedThenTheMainWindowIsResizable)
{
    ctx.preferences.setOnboarded(false);
    MainWindow &w = open();
    EXPECT_EQ(w.size(), MainWindow::onboardingSize);
    EXPECT_EQ(w.minimumSize(), MainWindow::onboardingSize);
    EXPECT_EQ(w.maximumSize(), MainWindow::onboardingSize) << "not resizable during the first run";
    w.resize(1000, 900);
    EXPECT_EQ(w.size(), MainWindow::onboardingSize);

    ctx.preferences.setOnboarded(true);
    EXPECT_EQ(w.size(), QSize(1280, 800));
    EXPECT_EQ(w.minimumSize(), QSize(MainWindow::minimumWidth, MainWindow::minimumHeight));
    EXPECT_GT(w.maximumWidth(), 5000);
    w.resize(1400, 900);
    EXPECT_EQ(w.size(), QSize(1400, 900));
}

// The content scrolls only below the room the smallest screen it is made for leaves it: on a
// 1280×800 or 1180×740 screen, under a 26 px panel, in a window manager's frame (a title bar and
// a resize grip), below a menu bar, and in the window at its minimum size, no section scrolls.
TEST_F(MainWindowTest, TheContentFitsWithoutScrollingOnTheScreensItIsMadeFor)
{
    ctx.addTopics({test::topic("Rust 1.90 : les closures asynchrones stabilisées", 8),
                   test::topic("Vite 6 change la résolution des modules", 7),
                   test::topic("Migrer un projet CMake vers les presets", 8, TopicStatus::program),
                   test::topic("Bien choisir sa base de données embarquée", 6, TopicStatus::reserve),
                   test::topic("Comprendre les coroutines de C++20", 9, TopicStatus::done)});
    window = std::make_unique<MainWindow>(ctx);
    MainWindow &w = *window;
    QMenuBar *bar = w.menuBar();
    for (const char *menu : {"Fichier", "Édition", "Affichage", "Aller", "Fouille", "Aide"})
        bar->addMenu(QString::fromUtf8(menu));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    auto *overflow = w.findChild<QScrollArea *>(QStringLiteral("overflow"));
    ASSERT_NE(overflow, nullptr);
    const int menu = bar->sizeHint().height();

    const QMargins frame(1, 22, 1, 5);
    const auto onScreen = [&](QSize screen) {
        const platform::WindowFit fit{MainWindow::usualSize + QSize(0, menu),
                                      QSize(MainWindow::minimumWidth, MainWindow::minimumHeight + menu), frame,
                                      QRect(0, 26, screen.width(), screen.height() - 26)};
        return fit.geometry().size();
    };
    const struct {
        const char *name;
        QSize window;
    } sizes[] = {
        {"1280x800 screen", onScreen({1280, 800})},
        {"1180x740 screen", onScreen({1180, 740})},
        {"the window's minimum", QSize(MainWindow::minimumWidth, MainWindow::minimumHeight + menu)},
    };
    for (const auto &size : sizes) {
        w.setMinimumSize(size.window);
        w.resize(size.window);
        for (const AppSection section : app::Sections::all()) {
            SCOPED_TRACE(std::string(size.name) + ", " + app::Sections::rawValue(section).toStdString());
            ctx.ui.setRequestedSection(section);
            test::settle(w);
            EXPECT_EQ(w.size(), size.window);
            EXPECT_EQ(overflow->verticalScrollBar()->maximum(), 0)
                << "the content is " << overflow->widget()->height() << " high in " << overflow->viewport()->height();
            EXPECT_EQ(overflow->horizontalScrollBar()->maximum(), 0)
                << "the content is " << overflow->widget()->width() << " wide in " << overflow->viewport()->width();
        }
    }
}

TEST_F(MainWindowTest, RequestsAreCarriedOutOnChangeAndTheStoredSectionIsReadAndRemoved)
{
    ctx.preferences.setRequestedSection(QStringLiteral("Programme"));
    MainWindow &w = open();
    EXPECT_EQ(w.section(), AppSection::program);
    EXPECT_FALSE(ctx.defaults.contains(QStringLiteral("requestedSection")));

    ctx.ui.setRequestedSection(AppSection::library);
    EXPECT_EQ(w.section(), AppSection::library);
    EXPECT_FALSE(ctx.ui.requestedSection().has_value());
    w.setSection(AppSection::inbox);
    ctx.ui.setRequestedSection(AppSection::library); // the same request again still counts
    EXPECT_EQ(w.section(), AppSection::library);

    // A text that is no section stays in place.
    window.reset();
    ctx.preferences.setRequestedSection(QStringLiteral("programme"));
    MainWindow &again = open();
    EXPECT_EQ(again.section(), AppSection::inbox);
    EXPECT_TRUE(ctx.defaults.contains(QStringLiteral("requestedSection")));

    // The sidebar toggle hides the column and is reset.
    ctx.commands.toggleSidebar();
    EXPECT_FALSE(ctx.ui.sidebarShown());
    EXPECT_EQ(again.contentArea()->insets().top, 112 + 46);
    // The column slides out, then the sidebar hides.
    QTRY_VERIFY_WITH_TIMEOUT(!again.sidebar()->isVisible(), pelko::test::waitMs());
    EXPECT_EQ(again.sidebarColumn()->width(), 0);
}

TEST_F(MainWindowTest, SidebarCountsFollowTheStore)
{
    ctx.addTopics({test::topic("A", 5), test::topic("B", 5), test::topic("C", 5),
                   test::topic("D", 5, TopicStatus::done), test::topic("E", 5, TopicStatus::done),
                   test::topic("F", 5, TopicStatus::pending)});
    MainWindow &w = open();
    const auto counts = w.sidebar()->counts();
    EXPECT_EQ(counts.value(AppSection::inbox), 3);
    EXPECT_EQ(counts.value(AppSection::program), 0);
    EXPECT_EQ(counts.value(AppSection::reserve), 0);
    EXPECT_EQ(counts.value(AppSection::library), 2);
    EXPECT_FALSE(counts.contains(AppSection::territory));
    EXPECT_FALSE(counts.contains(AppSection::report));
    ctx.topics.move(ctx.topics.topicsIn(TopicStatus::inbox).first().id, TopicStatus::program);
    EXPECT_EQ(w.sidebar()->row(AppSection::inbox)->count(), 2);
    EXPECT_EQ(w.sidebar()->row(AppSection::program)->count(), 1);
}

QList<Topic> fixture()
{
    QList<Topic> topics;
    const char *inbox[] = {"Rust 1.90 : les closures async", "PostgreSQL 18 en bêta", "Tokio 2.0 annoncé"};
    for (const char *title : inbox)
        topics << test::topic(title, 7);
    Topic urgent = test::topic("Faille critique dans libxml2", 9);
    urgent.kind = QStringLiteral("faille");
    topics << urgent;
    Topic program = test::topic("Migrer vers Qt 6.8", 6, TopicStatus::program);
    program.minutes = 45;
    topics << program;
    Topic done = test::topic("Lire la RFC 9110", 8, TopicStatus::done);
    done.doneAt = test::utc("2026-10-27T10:00:00Z");
    done.minutes = 30;
    topics << done;
    return topics;
}

TEST_F(MainWindowTest, Screenshots)
{
    ctx.addTopics(fixture());
    ctx.engine.setLastSearch(test::utc("2026-10-26T07:00:00Z"));
    test::saveScreens(ctx, "main-window", "idle", QSize(1280, 800), [this](QWidget *stage) {
        auto *w = new MainWindow(ctx, stage);
        w->setWindowFlags(Qt::Widget);
        return w;
    });
    ctx.engine.setPhase(SearchPhase::running(QStringLiteral("pelko"), 1, 4, ctx.clock.now()));
    test::saveScreens(ctx, "main-window", "searching", QSize(1280, 800), [this](QWidget *stage) {
        auto *w = new MainWindow(ctx, stage);
        w->setWindowFlags(Qt::Widget);
        return w;
    });
    ctx.engine.setPhase(SearchPhase::idle());
    ctx.ui.setQuery(QStringLiteral("rust"));
    test::saveScreens(ctx, "main-window", "search-results", QSize(1280, 800), [this](QWidget *stage) {
        auto *w = new MainWindow(ctx, stage);
        w->setWindowFlags(Qt::Widget);
        return w;
    });
    ctx.ui.setQuery(QString());
    ctx.ui.openSheet(app::Sheet::shortcuts);
    test::saveScreens(ctx, "main-window", "shortcuts", QSize(1280, 800), [this](QWidget *stage) {
        auto *w = new MainWindow(ctx, stage);
        w->setWindowFlags(Qt::Widget);
        return w;
    });
    ctx.ui.closeSheet(app::Sheet::shortcuts);
}

} // namespace

namespace {

TEST_F(MainWindowTest, ThePeriodPickerShowsInTheReportOnceFiveTopicsAreDone)
{
    QList<Topic> done;
    for (int i = 0; i < 4; ++i)
        done << test::topic(QStringLiteral("Fait %1").arg(i), 6, TopicStatus::done);
    ctx.addTopics(done);
    MainWindow &w = open();
    w.setSection(AppSection::report);
    EXPECT_FALSE(w.periodPicker()->isVisible());
    ctx.addTopics({test::topic("Cinquième", 6, TopicStatus::done)});
    EXPECT_TRUE(w.periodPicker()->isVisible());
    QTest::keyClick(w.periodPicker(), Qt::Key_Left);
    EXPECT_EQ(ctx.ui.reportPeriod(), ReportPeriod::week);
    w.setSection(AppSection::library);
    EXPECT_FALSE(w.periodPicker()->isVisible());
}

// The header's first line runs beside the toolbar. Where they would meet, the capture button
// gives up its label (its symbol and name stay), then the search field narrows, and what is left
// of the kicker stops short of the toolbar.
TEST_F(MainWindowTest, TheToolbarGivesWayToTheHeadersFirstLine)
{
    QList<Topic> done;
    for (int i = 0; i < 5; ++i)
        done << test::topic(QStringLiteral("Fait %1").arg(i), 6, TopicStatus::done);
    ctx.addTopics(done);
    MainWindow &w = open();
    w.resize(MainWindow::minimumWidth, MainWindow::minimumHeight);
    w.setSection(AppSection::report);
    // The change's fade in: the header is drawn live again.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return w.contentArea()->shownSection() == AppSection::report && w.contentArea()->veil() == nullptr; }));
    auto *capture = w.toolbar()->findChild<design::TextAction *>(QStringLiteral("captureButton"));
    ASSERT_NE(capture, nullptr);
    SectionHeader *header = w.contentArea()->header();

    struct Case {
        int words;
        bool labelled;
        int searchWidth;
    };
    // A kicker of a few words, of many, and of more than the line holds beside the smallest toolbar.
    for (const Case &c : {Case{2, true, SearchField::width}, Case{6, false, SearchField::width},
                          Case{40, false, SearchField::narrowWidth}}) {
        SCOPED_TRACE(c.words);
        HeaderContent content = header->content();
        content.kicker = QStringList(c.words, QStringLiteral("veille")).join(QLatin1Char(' '));
        header->setContent(content, false);
        EXPECT_EQ(capture->text().isEmpty(), !c.labelled);
        EXPECT_EQ(capture->accessibleName(), QStringLiteral("Ajouter un sujet"));
        EXPECT_EQ(w.searchField()->geometry().width(), c.searchWidth);
        (void)w.grab();
        ASSERT_FALSE(header->paintedTexts().isEmpty());
        const design::PaintedText &kicker = header->paintedTexts().first();
        EXPECT_EQ(kicker.text, content.kicker);
        EXPECT_EQ(kicker.elided(), c.words == 40);
        const int kickerEnd = header->mapTo(&w, QPoint(int(std::ceil(kicker.rect.right())), 0)).x();
        const int toolbarStart = w.toolbar()->mapTo(&w, QPoint(0, 0)).x();
        EXPECT_LT(kickerEnd, toolbarStart);
        EXPECT_LE(w.toolbar()->mapTo(&w, QPoint(w.toolbar()->width(), 0)).x(), w.width());
    }
}

} // namespace

namespace {

// A screen reader hears the section on screen only: through every section, visited twice (the
// territory and the report's period, once made, stay alive while hidden), nothing under a hidden
// part (the territory's layer, the period of the report's toolbar, a replaced screen) is told as
// visible, nor as taking the keyboard.
TEST_F(MainWindowTest, AssistiveToolsHearOnlyTheSectionOnScreen)
{
    QList<Topic> topics;
    for (int i = 0; i < 6; ++i)
        topics << test::topic(QStringLiteral("Fait %1").arg(i), 6, TopicStatus::done);
    topics << test::topic("À trier", 7) << test::topic("Au programme", 7, TopicStatus::program);
    ctx.addTopics(topics);
    MainWindow &w = open();
    for (int round = 0; round < 2; ++round) {
        for (const AppSection section : app::Sections::all()) {
            SCOPED_TRACE(app::Sections::title(section).toStdString());
            w.setSection(section);
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return w.contentArea()->shownSection() == section && !w.contentArea()->swapPending(); }));
            EXPECT_EQ(test::announcedThoughHidden(&w), QStringList());
        }
    }
    // The check finds what it is about: the report's period, hidden under the library, is there.
    w.setSection(AppSection::library);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.contentArea()->shownSection() == AppSection::library; }));
    EXPECT_EQ(test::announcedThoughHidden(&w), QStringList());
    bool periodHeard = false;
    for (const test::HeardObject &heard : test::heardTree(&w))
        periodHeard = periodHeard || (heard.hiddenAbove && heard.name == w.periodPicker()->labels().value(0));
    EXPECT_TRUE(periodHeard);
}

// The sidebar is a list of page tabs, one per section: the current one selected, the others
// selectable; while the sidebar holds the keyboard, the current one is focused, and an assistive
// tool's press on a row chooses its section.
TEST_F(MainWindowTest, TheSidebarsSectionsArePageTabsWithTheCurrentOneSelected)
{
    MainWindow &w = open();
    Sidebar &sidebar = *w.sidebar();
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(&sidebar);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::PageTabList);
    const auto check = [&](AppSection current, bool keyboard) {
        for (const AppSection section : app::Sections::all()) {
            SCOPED_TRACE(app::Sections::title(section).toStdString());
            QAccessibleInterface *tab = QAccessible::queryAccessibleInterface(sidebar.row(section));
            ASSERT_NE(tab, nullptr);
            EXPECT_EQ(tab->role(), QAccessible::PageTab);
            EXPECT_EQ(tab->text(QAccessible::Name), app::Sections::title(section));
            EXPECT_TRUE(tab->state().selectable);
            EXPECT_EQ(bool(tab->state().selected), section == current);
            EXPECT_EQ(bool(tab->state().focused), keyboard && section == current);
        }
        if (keyboard) {
            EXPECT_EQ(list->focusChild(), QAccessible::queryAccessibleInterface(sidebar.row(current)));
        }
    };
    check(AppSection::inbox, sidebar.hasFocus() && !sidebar.tile());
    w.setFocusArea(FocusArea::sidebar);
    QTRY_VERIFY_WITH_TIMEOUT(w.focusArea() == FocusArea::sidebar && sidebar.hasFocus(), pelko::test::waitMs());
    QTest::keyClick(&sidebar, Qt::Key_Down);
    QTest::keyClick(&sidebar, Qt::Key_Down);
    check(AppSection::reserve, true);

    QAccessibleInterface *report = QAccessible::queryAccessibleInterface(sidebar.row(AppSection::report));
    ASSERT_NE(report->actionInterface(), nullptr);
    report->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(w.section(), AppSection::report);
    QTRY_VERIFY_WITH_TIMEOUT(!sidebar.hasFocus(), pelko::test::waitMs()); // a chosen section takes the keyboard
    check(AppSection::report, false);
}

} // namespace
