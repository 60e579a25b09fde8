// What a screen reader is told of the main window as keys are pressed: the events it acts on,
// not the tree read afterwards.

#include "ActiveWindow.h"
#include "SearchTyped.h"
#include "app/UiState.h"
#include "design/Button.h"
#include "support/HeardEvents.h"
#include "support/HeardTree.h"
#include "support/QtChecks.h"
#include "support/TestContext.h"
#include "support/Topics.h"
#include "support/Waits.h"
#include "ui/common/SectionScreen.h"
#include "ui/common/topic/TopicInspector.h"
#include "ui/common/topic/TriageCard.h"
#include "ui/inbox/InboxScreen.h"
#include "ui/main/ContentArea.h"
#include "ui/main/MainWindow.h"
#include "ui/main/OverlayLayer.h"
#include "ui/main/SearchField.h"
#include "ui/main/SearchResults.h"
#include "ui/main/ShortcutsSheet.h"
#include "ui/main/Sidebar.h"
#include "ui/onboarding/FinishSteps.h"
#include "ui/onboarding/OnboardingFlow.h"
#include "ui/program/InspectorScreen.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>

#include <QAccessible>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>

// Texts in failure messages as text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

using namespace pelko;
using namespace pelko::ui::main;
using app::AppSection;
using app::FocusArea;

namespace {

class HeardInWindow : public ::testing::Test {
protected:
    HeardInWindow() { ctx.preferences.setOnboarded(true); }

    MainWindow &open() { return test::openActive(window, ctx); }

    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }

    // A list of topics of one status, shown in one section.
    struct List {
        AppSection section;
        TopicStatus status;
    };
    // Opens the window on `count` topics in each of `lists`, named after their section and rank.
    void openOnLists(const QList<List> &lists, int count)
    {
        QList<Topic> topics;
        for (const List &list : lists)
            for (int i = 0; i < count; ++i)
                topics << test::judgedTopic(QStringLiteral("%1 %2").arg(app::Sections::title(list.section)).arg(i + 1),
                                            8 - i, list.status);
        ctx.addTopics(topics);
        open();
    }

    // Lets the window settle: the section's screen in, the turns after a key run.
    void settle()
    {
        (void)QTest::qWaitFor([&] { return !window->contentArea()->swapPending(); }, 5000);
        QTest::qWait(0);
        QCoreApplication::processEvents();
    }

    // Opens `section` with the keyboard in its screen, on its current topic; the screen.
    ui::common::SectionScreen *openWithKeyboard(AppSection section)
    {
        window->setFocusArea(FocusArea::content);
        ctx.ui.setRequestedSection(section);
        const bool there = QTest::qWaitFor(
            [&] {
                QWidget *focus = QApplication::focusWidget();
                QWidget *screen = window->contentArea()->shownWidget();
                return window->contentArea()->shownSection() == section && !window->contentArea()->swapPending() &&
                    focus && screen && (focus == screen || screen->isAncestorOf(focus));
            },
            pelko::test::waitMs());
        settle();
        return there ? qobject_cast<ui::common::SectionScreen *>(window->contentArea()->shownWidget()) : nullptr;
    }

    // The last sentence said, once one was.
    QString lastSaid()
    {
        (void)QTest::qWaitFor([&] { return !heard.said().isEmpty(); }, 5000);
        return heard.said().isEmpty() ? QString() : heard.said().last();
    }

    // Lets the window finish what a key set off: until no event came for a while (the work
    // ahead of the next key, the selection's changes told after the row).
    void quiet()
    {
        settle();
        qsizetype seen = -1;
        while (seen != heard.all().size()) {
            seen = heard.all().size();
            QTest::qWait(ui::common::SectionScreen::quietWithReaderMs + 300);
        }
    }

    test::HeardEvents heard;
    test::TestContext ctx;
    std::unique_ptr<MainWindow> window;
};

// The topics of the four topic sections: two to sort, two in the program, one in reserve, one done.
QList<Topic> everySection()
{
    return {test::topic("Rust 1.90", 7),
            test::topic("Vite 6", 6),
            test::topic("Tokio 2", 7, TopicStatus::program),
            test::topic("CMake presets", 6, TopicStatus::program),
            test::topic("GCC 15", 6, TopicStatus::reserve),
            test::topic("Coroutines", 8, TopicStatus::done)};
}

// Down walks the sidebar: after each press the reader is told of the section's row the keyboard
// is on (never of a row of the section's list as its screen comes in), with what its count
// means; the keyboard stays on the sidebar, the territory's field does not take it; then the
// two halves of the week tile, each a button saying what it shows.
TEST_F(HeardInWindow, TheSidebarsArrowsTellTheRowTheKeyboardIsOnAndTheKeyboardStaysThere)
{
    ctx.addTopics(everySection());
    MainWindow &w = open();
    w.setFocusArea(FocusArea::sidebar);
    QTRY_VERIFY_WITH_TIMEOUT(w.sidebar()->hasFocus(), pelko::test::waitMs());
    settle();
    const struct {
        AppSection section;
        QString count;
    } walk[] = {{AppSection::program, "2 sujets au programme"},
                {AppSection::reserve, "1 sujets en réserve"},
                {AppSection::library, "1 sujets faits"},
                {AppSection::territory, ""},
                {AppSection::report, ""}};
    for (const auto &step : walk) {
        const QString title = app::Sections::title(step.section);
        SCOPED_TRACE(title.toStdString());
        heard.clear();
        press(Qt::Key_Down);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return w.contentArea()->shownSection() == step.section; }, pelko::test::waitMs()));
        settle();
        EXPECT_TRUE(w.sidebar()->hasFocus())
            << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
        const auto told = heard.lastFocus();
        ASSERT_TRUE(told.has_value()) << heard.describe().toStdString();
        EXPECT_EQ(told->role, QAccessible::PageTab) << heard.describe().toStdString();
        EXPECT_EQ(told->name, title) << heard.describe().toStdString();
        EXPECT_EQ(told->description, step.count);
        EXPECT_TRUE(told->state.focused);
    }
    for (const QString &tile : {QStringLiteral("Ta semaine"), QStringLiteral("Prochaine fouille")}) {
        SCOPED_TRACE(tile.toStdString());
        heard.clear();
        press(Qt::Key_Down);
        settle();
        const auto told = heard.lastFocus();
        ASSERT_TRUE(told.has_value()) << heard.describe().toStdString();
        EXPECT_EQ(told->role, QAccessible::Button);
        EXPECT_TRUE(told->name.startsWith(tile)) << told->name.toStdString();
        EXPECT_TRUE(told->state.focused);
    }
}

// The keyboard comes onto the sidebar (Tab, the Left arrow): the last thing told is the current
// section's row, not the list of rows around it.
TEST_F(HeardInWindow, TheKeyboardComingOntoTheSidebarNamesTheCurrentSection)
{
    ctx.addTopics(everySection());
    MainWindow &w = open();
    w.setFocusArea(FocusArea::content);
    QTRY_VERIFY_WITH_TIMEOUT(w.focusArea() == FocusArea::content, pelko::test::waitMs());
    settle();
    for (const Qt::FocusReason reason : {Qt::TabFocusReason, Qt::BacktabFocusReason, Qt::OtherFocusReason}) {
        w.contentArea()->setFocus(Qt::OtherFocusReason);
        heard.clear();
        w.sidebar()->setFocus(reason);
        settle();
        const auto told = heard.lastFocus();
        ASSERT_TRUE(told.has_value());
        EXPECT_EQ(told->role, QAccessible::PageTab) << heard.describe().toStdString();
        EXPECT_EQ(told->name, app::Sections::title(AppSection::inbox));
    }
}

// A section opened by its key (or the menu) from the sidebar names itself as the keyboard comes
// into it: the keyboard lands on a control inside a region told by the section's name ("Bilan"),
// as it was when the focus was told.
TEST_F(HeardInWindow, ASectionOpenedByItsKeyIsNamedAsTheKeyboardComesIn)
{
    QList<Topic> topics = everySection();
    for (int i = 0; i < 6; ++i)
        topics << test::topic(QStringLiteral("Fait %1").arg(i), 6, TopicStatus::done);
    ctx.addTopics(topics);
    MainWindow &w = open();
    for (const AppSection section : {AppSection::report, AppSection::territory, AppSection::program}) {
        SCOPED_TRACE(app::Sections::title(section).toStdString());
        w.setFocusArea(FocusArea::sidebar);
        QTRY_VERIFY_WITH_TIMEOUT(w.sidebar()->hasFocus(), pelko::test::waitMs());
        settle();
        heard.clear();
        ctx.ui.setRequestedSection(section);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                QWidget *focus = QApplication::focusWidget();
                return w.contentArea()->shownSection() == section && !w.contentArea()->swapPending() && focus &&
                    w.contentArea()->isAncestorOf(focus);
            },
            pelko::test::waitMs()));
        settle();
        const auto told = heard.lastFocus();
        ASSERT_TRUE(told.has_value());
        EXPECT_EQ(told->region, app::Sections::title(section)) << heard.describe().toStdString();
    }
}

// A section's key pressed from another section's screen: the keyboard comes onto the section's
// current row, told as focused (the row the next key acts on, without an arrow first), inside a
// region named by the section that was not around the keyboard before (a reader names it as the
// keyboard comes in).
TEST_F(HeardInWindow, ASectionsKeyFromAnotherSectionNamesTheSectionAndItsCurrentRow)
{
    ctx.addTopics(everySection());
    MainWindow &w = open();
    w.setFocusArea(FocusArea::content);
    QTRY_VERIFY_WITH_TIMEOUT(w.focusArea() == FocusArea::content, pelko::test::waitMs());
    settle();
    // The sections' keys as the menu carries them out.
    for (const AppSection section : {AppSection::program, AppSection::reserve, AppSection::library, AppSection::inbox,
                                     AppSection::program, AppSection::reserve}) {
        const QString title = app::Sections::title(section);
        SCOPED_TRACE(title.toStdString());
        heard.clear();
        ctx.ui.setRequestedSection(section);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                QWidget *focus = QApplication::focusWidget();
                QWidget *screen = w.contentArea()->shownWidget();
                return w.contentArea()->shownSection() == section && !w.contentArea()->swapPending() && focus &&
                    screen && (focus == screen || screen->isAncestorOf(focus));
            },
            pelko::test::waitMs()));
        settle();
        auto *screen = qobject_cast<ui::common::SectionScreen *>(w.contentArea()->shownWidget());
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->current().has_value());
        const auto told = heard.lastFocus();
        ASSERT_TRUE(told.has_value()) << heard.describe().toStdString();
        EXPECT_EQ(told->role, QAccessible::ListItem) << heard.describe().toStdString();
        EXPECT_EQ(told->name, screen->current()->title) << heard.describe().toStdString();
        EXPECT_TRUE(told->state.focused);
        EXPECT_TRUE(told->entered.contains(title)) << told->entered.join(u'/').toStdString();
        // Never a row told as holding the keyboard while its screen does not (the screen made at
        // the key, hidden until the swap): a reader would take the keyboard there, and the row
        // then told would be no news to it.
        for (const test::HeardEvent &event : heard.all()) {
            if (event.type == QAccessible::Focus) {
                EXPECT_TRUE(event.state.focused) << event.name.toStdString() << "\n" << heard.describe().toStdString();
            }
        }
    }
}

// A section's key: a screen reader says the section's name, then its list and the row the keyboard
// is on, and nothing else of the screen first. The texts of the card or the inspector beside the
// list (the title, the summary, why, the first step, the brief being written) are no part of what
// it reads with the section's name: the title would come twice, the row last.
TEST_F(HeardInWindow, ASectionsKeyReadsTheSectionsNameThenItsRowAndNothingOfTheDetailFirst)
{
    const QList<List> lists = {{AppSection::program, TopicStatus::program},
                               {AppSection::reserve, TopicStatus::reserve},
                               {AppSection::library, TopicStatus::done},
                               {AppSection::inbox, TopicStatus::inbox}};
    openOnLists(lists, 3);
    for (const auto &list : lists) {
        const QString title = app::Sections::title(list.section);
        SCOPED_TRACE(title.toStdString());
        heard.clear();
        ui::common::SectionScreen *screen = openWithKeyboard(list.section);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->current().has_value());
        const auto told = heard.lastFocus();
        ASSERT_TRUE(told.has_value()) << heard.describe().toStdString();
        EXPECT_EQ(told->name.toStdString(), screen->current()->title.toString().toStdString());
        EXPECT_EQ(told->region, title);
        EXPECT_EQ(test::readWithRegion(screen).join(u'\n').toStdString(), "");
    }
}

// Typing a search tells its count; Down goes from the field into the results, told row by row,
// and Return opens the topic under the keyboard in its section.
TEST_F(HeardInWindow, TypingASearchSaysItsCountAndTheResultsAreReachedByTheKeyboard)
{
    ctx.addTopics(everySection());
    MainWindow &w = open();
    ctx.ui.setSearchFocused(true);
    QLineEdit *field = w.searchField()->edit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }, pelko::test::waitMs()));
    heard.clear();
    QTest::keyClicks(field, QStringLiteral("o"));
    SearchResults *results = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            results = w.contentArea()->searchResults();
            return results && results->isVisible() && results->showsResults() && !heard.said().isEmpty();
        },
        pelko::test::waitMs()))
        << heard.describe().toStdString();
    EXPECT_EQ(heard.said().last(), results->countText());
    heard.clear();
    QTest::keyClicks(field, QStringLiteral("routines"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !heard.said().isEmpty(); }, pelko::test::waitMs()))
        << heard.describe().toStdString();
    EXPECT_EQ(heard.said().last(), QStringLiteral("1 sujets trouvés"));

    QTest::keyClick(field, Qt::Key_Down);
    EXPECT_TRUE(results->list()->hasFocus());
    ASSERT_NE(results->keyboardTopic(), nullptr);
    EXPECT_EQ(results->keyboardTopic()->title.toString(), QStringLiteral("Coroutines"));
    settle();
    const auto told = heard.lastFocus();
    ASSERT_TRUE(told.has_value());
    EXPECT_EQ(told->role, QAccessible::ListItem) << heard.describe().toStdString();
    EXPECT_EQ(told->name, QStringLiteral("Coroutines"));
    EXPECT_TRUE(told->state.focused);

    QTest::keyClick(results->list(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.section() == AppSection::library; }, pelko::test::waitMs()));
}

// An arrow in the inbox: the row reached is the first thing told, once, and little else comes
// with it (a reader works through every event before it says the row): nothing of the card made
// ahead for the next topic, nor of the card that comes on show while the keyboard is on the row.
TEST_F(HeardInWindow, AnArrowInTheInboxTellsTheRowReachedFirstAndLittleElse)
{
    ctx.addTopics(test::fiveTopics());
    MainWindow &w = open();
    w.setFocusArea(FocusArea::content);
    QTRY_VERIFY_WITH_TIMEOUT(w.focusArea() == FocusArea::content, pelko::test::waitMs());
    settle();
    auto *inbox = qobject_cast<ui::inbox::InboxScreen *>(w.contentArea()->shownWidget());
    ASSERT_NE(inbox, nullptr);
    const QList<Topic> topics = inbox->topics();
    // Down, Down, Up: each time the card ahead for the topic after the one reached is made too.
    for (const int row : {1, 2, 1}) {
        SCOPED_TRACE(row);
        ASSERT_TRUE(QTest::qWaitFor([&] { return inbox->spare() != nullptr; }, pelko::test::waitMs()));
        heard.clear();
        press(row == 1 && inbox->current()->id == topics[2].id ? Qt::Key_Up : Qt::Key_Down);
        ASSERT_EQ(inbox->current()->id, topics[row].id);
        // Until the card ahead of the next key is made.
        ASSERT_TRUE(QTest::qWaitFor([&] { return inbox->spare() && inbox->spare()->topic().id == topics[row + 1].id; },
                                    pelko::test::waitMs()));
        settle();
        const QList<test::HeardEvent> &events = heard.all();
        ASSERT_FALSE(events.isEmpty());
        EXPECT_EQ(events.first().type, QAccessible::Focus) << heard.describe().toStdString();
        EXPECT_EQ(events.first().name, topics[row].title) << heard.describe().toStdString();
        const auto focus = std::count_if(events.begin(), events.end(), [](const test::HeardEvent &event) {
            return event.type == QAccessible::Focus;
        });
        EXPECT_EQ(focus, 1) << heard.describe().toStdString();
        EXPECT_LE(events.size() - focus, 5) << heard.describe().toStdString();
    }
}

// An arrow in each of the four lists: the row reached is the first thing told, once, and little
// else comes with it. The detail shown again for the topic reached (the inbox's card, the
// inspector with its header, its texts, its buttons and ratings, the program's week) is nothing a
// reader should work through before it says the row.
TEST_F(HeardInWindow, AnArrowInEachListTellsTheRowReachedFirstAndLittleElse)
{
    const QList<List> lists = {{AppSection::inbox, TopicStatus::inbox},
                               {AppSection::program, TopicStatus::program},
                               {AppSection::reserve, TopicStatus::reserve},
                               {AppSection::library, TopicStatus::done}};
    openOnLists(lists, 4);
    for (const auto &list : lists) {
        SCOPED_TRACE(app::Sections::title(list.section).toStdString());
        ui::common::SectionScreen *screen = openWithKeyboard(list.section);
        ASSERT_NE(screen, nullptr);
        quiet();
        for (const int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) {
            const std::optional<Topic> before = screen->current();
            ASSERT_TRUE(before.has_value());
            heard.clear();
            press(key);
            ASSERT_TRUE(screen->current().has_value());
            ASSERT_NE(screen->current()->id, before->id);
            const QString reached = screen->current()->title.toString();
            quiet();
            const QList<test::HeardEvent> &events = heard.all();
            ASSERT_FALSE(events.isEmpty());
            EXPECT_EQ(events.first().type, QAccessible::Focus) << heard.describe().toStdString();
            EXPECT_EQ(events.first().name.toStdString(), reached.toStdString()) << heard.describe().toStdString();
            const auto focus = std::count_if(events.begin(), events.end(), [](const test::HeardEvent &event) {
                return event.type == QAccessible::Focus;
            });
            EXPECT_EQ(focus, 1) << heard.describe().toStdString();
            EXPECT_LE(events.size() - focus, 5) << heard.describe().toStdString();
        }
    }
}

// An arrow in the program, the reserve and the library: the inspector of the topic reached is made
// on a turn after the key's, once the row was told. A reader asks about the row as soon as it is
// told, and each of its questions waits for the turn in progress: the inspector made with its
// buttons, ratings and texts in the key's own turn kept the row unsaid meanwhile.
TEST_F(HeardInWindow, AnArrowInTheProgramAndTheShelvesMakesTheInspectorAfterTheRowIsTold)
{
    const QList<List> lists = {{AppSection::program, TopicStatus::program},
                               {AppSection::reserve, TopicStatus::reserve},
                               {AppSection::library, TopicStatus::done}};
    openOnLists(lists, 4);
    for (const auto &list : lists) {
        SCOPED_TRACE(app::Sections::title(list.section).toStdString());
        auto *screen = qobject_cast<ui::program::InspectorScreen *>(openWithKeyboard(list.section));
        ASSERT_NE(screen, nullptr);
        quiet();
        for (const int key : {Qt::Key_Down, Qt::Key_Up}) {
            ASSERT_NE(screen->inspector(), nullptr);
            const QUuid left = screen->inspector()->topicId();
            ASSERT_EQ(left, screen->current()->id);
            heard.clear();
            press(key);
            const QUuid reached = screen->current()->id;
            ASSERT_NE(reached, left);
            // The key's turn is over: the row is the keyboard's, the inspector still the one left.
            EXPECT_EQ(screen->inspector()->topicId(), left);
            QTRY_VERIFY_WITH_TIMEOUT(screen->inspector() && screen->inspector()->topicId() == reached,
                                     pelko::test::waitMs());
            quiet();
            const auto told = heard.lastFocus();
            ASSERT_TRUE(told.has_value()) << heard.describe().toStdString();
            EXPECT_EQ(told->name.toStdString(), screen->current()->title.toString().toStdString());
            EXPECT_TRUE(screen->inspector()->isVisible());
        }
    }
}

// Space grows the card and gives it back: the keyboard stays where it is, the reader is told.
TEST_F(HeardInWindow, SpaceSaysTheCardGrowsAndGoesBack)
{
    ctx.addTopics(everySection());
    MainWindow &w = open();
    w.setFocusArea(FocusArea::content);
    QTRY_VERIFY_WITH_TIMEOUT(w.focusArea() == FocusArea::content, pelko::test::waitMs());
    settle();
    heard.clear();
    press(Qt::Key_Space);
    ASSERT_TRUE(ctx.ui.expanded());
    ASSERT_FALSE(heard.said().isEmpty()) << heard.describe().toStdString();
    EXPECT_EQ(heard.said().last(), QStringLiteral("Carte agrandie"));
    press(Qt::Key_Space);
    ASSERT_FALSE(ctx.ui.expanded());
    EXPECT_EQ(heard.said().last(), QStringLiteral("Carte réduite"));
}

// Each sheet or panel over the window keeps Tab among its own controls, both ways round, and
// Escape closes it from each of them.
TEST_F(HeardInWindow, EachSheetAndPanelKeepsTabInsideAndEscapeClosesItFromEachStop)
{
    ctx.addTopics(everySection());
    MainWindow &w = open();
    struct Over {
        const char *name;
        std::function<void()> open;
        std::function<bool()> isOpen;
        OverlayLayer *layer;
    };
    const Over overs[] = {
        {"settings", [&] { ctx.ui.openPanel(app::Panel::settings); },
         [&] { return ctx.ui.isPanelOpen(app::Panel::settings); }, w.panelLayer()},
        {"next search", [&] { ctx.ui.openPanel(app::Panel::nextSearch); },
         [&] { return ctx.ui.isPanelOpen(app::Panel::nextSearch); }, w.panelLayer()},
        {"shortcuts", [&] { ctx.ui.openSheet(app::Sheet::shortcuts); },
         [&] { return ctx.ui.isSheetOpen(app::Sheet::shortcuts); }, w.sheetLayer()},
    };
    for (const Over &over : overs) {
        SCOPED_TRACE(over.name);
        over.open();
        ASSERT_TRUE(QTest::qWaitFor([&] { return over.layer->isPresenting() && QApplication::focusWidget(); },
                                    pelko::test::waitMs()));
        QWidget *content = over.layer->content();
        // Round the sheet by Tab from its first stop until the keyboard comes back there (a panel
        // holding the keyboard as it opens, to be named, is no stop of its own).
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QList<QWidget *> stops{QApplication::focusWidget()};
        for (int press = 0; press < 80; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *now = QApplication::focusWidget();
            ASSERT_NE(now, nullptr);
            ASSERT_TRUE(now == content || content->isAncestorOf(now) || now == over.layer)
                << "Tab left for " << now->metaObject()->className() << " \"" << now->accessibleName().toStdString()
                << "\" after " << press + 1 << " presses";
            if (now == stops.first())
                break;
            if (!stops.contains(now))
                stops << now;
        }
        EXPECT_EQ(QApplication::focusWidget(), stops.first()) << "Tab never came round";
        EXPECT_GE(stops.size(), 2);
        // Shift+Tab goes the same way back.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), stops.last());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);

        // Escape from where it opened and from each stop closes it.
        for (int at = 0; at <= stops.size(); ++at) {
            if (!over.isOpen()) {
                over.open();
                ASSERT_TRUE(QTest::qWaitFor([&] { return over.layer->isPresenting() && QApplication::focusWidget(); },
                                            pelko::test::waitMs()));
            }
            for (int press = 0; press < at; ++press)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *from = QApplication::focusWidget();
            const std::string where = from
                ? std::string(from->metaObject()->className()) + " \"" + from->accessibleName().toStdString() + "\""
                : "nothing";
            QTest::keyClick(from, Qt::Key_Escape);
            EXPECT_FALSE(over.isOpen()) << "Escape did not close it from " << where;
        }
        if (over.isOpen())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !over.layer->isPresenting(); }, pelko::test::waitMs()));
    }
}

// The shortcuts sheet's lines are read: as it opens the reader hears its first line, then the
// arrows walk every line, the left column before the right one (each group's title, then its
// rows as "keys : what they do"), each told as an item of one list of them all; End and Home
// reach the last and the first. Up at the first line and Down at the last stay there.
TEST_F(HeardInWindow, TheShortcutsSheetsLinesAreReadOneByOneByTheArrows)
{
    ctx.addTopics(everySection());
    MainWindow &w = open();
    w.setFocusArea(FocusArea::sidebar);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.focusArea() == FocusArea::sidebar; }, pelko::test::waitMs()));
    QTest::keyClick(QApplication::focusWidget(), '?');
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.sheetLayer()->isPresenting() && QApplication::focusWidget(); },
                                pelko::test::waitMs()));
    auto *sheet = qobject_cast<ShortcutsSheet *>(w.sheetLayer()->content());
    ASSERT_NE(sheet, nullptr);

    QStringList lines;
    const QList<ShortcutsSheet::Group> &groups = sheet->shownGroups();
    for (qsizetype side = 0; side < 2; ++side) {
        for (qsizetype index = side; index < groups.size(); index += 2) {
            lines << groups.at(index).title;
            for (const ShortcutsSheet::Row &row : groups.at(index).rows)
                lines << QStringLiteral("%1 : %2").arg(row.keys, row.label);
        }
    }
    ASSERT_GT(lines.size(), 20);

    // The line told last is `line`, the `at`-th of a list of them all, holding the keyboard.
    const auto told = [&](qsizetype at) {
        SCOPED_TRACE(lines.at(at).toStdString());
        (void)QTest::qWaitFor(
            [&] {
                const auto focus = heard.lastFocus();
                return focus && focus->name == lines.at(at);
            },
            test::waitMs());
        const auto focus = heard.lastFocus();
        ASSERT_TRUE(focus.has_value()) << heard.describe().toStdString();
        ASSERT_EQ(focus->name.toStdString(), lines.at(at).toStdString()) << heard.describe().toStdString();
        EXPECT_EQ(focus->role, QAccessible::ListItem);
        EXPECT_TRUE(focus->state.focused);
        QAccessibleInterface *line = QAccessible::queryAccessibleInterface(const_cast<QObject *>(focus->object));
        ASSERT_NE(line, nullptr);
        QAccessibleInterface *list = line->parent();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->role(), QAccessible::List);
        EXPECT_EQ(list->text(QAccessible::Name).toStdString(), "Raccourcis clavier");
        EXPECT_EQ(list->childCount(), lines.size());
        EXPECT_EQ(list->indexOfChild(line), at);
    };

    told(0);
    for (qsizetype at = 1; at < lines.size(); ++at) {
        press(Qt::Key_Down);
        told(at);
        if (HasFatalFailure())
            return;
    }
    press(Qt::Key_Down);
    settle();
    told(lines.size() - 1);
    press(Qt::Key_Home);
    told(0);
    press(Qt::Key_Up);
    settle();
    told(0);
    press(Qt::Key_End);
    told(lines.size() - 1);
    press(Qt::Key_Escape);
    EXPECT_FALSE(ctx.ui.isSheetOpen(app::Sheet::shortcuts));
}

} // namespace

// Ctrl+Z leaves the keyboard where it was: what the undo put back is said, then the topic the next
// key acts on, which the reader was told of before and would not name again. A rating put back is
// said as one: the topic never left.
TEST_F(HeardInWindow, AnUndoSaysWhatItPutBackAndTheTopicTheNextKeyActsOn)
{
    QList<Topic> topics = test::fiveTopics();
    topics << test::topic("Coroutines", 8, TopicStatus::done) << test::topic("Modules", 7, TopicStatus::done);
    ctx.addTopics(topics);
    open();

    ui::common::SectionScreen *inbox = openWithKeyboard(AppSection::inbox);
    ASSERT_NE(inbox, nullptr);
    const QList<Topic> sorted = inbox->topics();
    ASSERT_EQ(inbox->current()->id, sorted[0].id);
    press(Qt::Key_L); // the first topic put off: the keyboard goes to the second
    ASSERT_EQ(inbox->current()->id, sorted[1].id);
    settle();
    heard.clear();
    ctx.commands.undo(); // Ctrl+Z, as the menu carries it out
    EXPECT_EQ(lastSaid(),
              QStringLiteral("Annulé : « %1 » revient. Tu es sur « %2 ».")
                  .arg(sorted[0].title.toString(), sorted[1].title.toString()))
        << heard.describe().toStdString();
    EXPECT_EQ(inbox->current()->id, sorted[1].id) << "the keyboard stays on the topic it was on";

    ui::common::SectionScreen *library = openWithKeyboard(AppSection::library);
    ASSERT_NE(library, nullptr);
    const Topic rated = *library->current();
    heard.clear();
    press(Qt::Key_2);
    EXPECT_EQ(lastSaid(), QStringLiteral("Jugé « Utile ».")) << heard.describe().toStdString();
    settle();
    heard.clear();
    ctx.commands.undo();
    EXPECT_EQ(lastSaid(),
              QStringLiteral("Annulé : « %1 » n’est plus jugé. Tu es sur « %1 ».").arg(rated.title.toString()))
        << heard.describe().toStdString();
}

// Each decision of the program and each rating of the library says its outcome after what the key
// set off (the list laid out again, the screens kept hidden catching up): a reader working through
// a flood of changes drops a notification told before them, and says only the row.
TEST_F(HeardInWindow, TheProgramsDecisionsAndTheLibrarysRatingsSayTheirOutcomeLast)
{
    QList<Topic> topics;
    for (int i = 0; i < 6; ++i)
        topics << test::topic(QStringLiteral("Programme %1").arg(i), 8 - i, TopicStatus::program);
    for (int i = 0; i < 3; ++i)
        topics << test::topic(QStringLiteral("Fait %1").arg(i), 7, TopicStatus::done);
    topics << test::topic("En réserve", 6, TopicStatus::reserve) << test::topic("À trier", 6);
    ctx.addTopics(topics);
    open();
    // Every list screen made once, kept hidden meanwhile.
    for (const AppSection section : {AppSection::reserve, AppSection::library})
        ASSERT_NE(openWithKeyboard(section), nullptr);

    const struct {
        AppSection section;
        Qt::Key key;
        QString said;
    } keys[] = {{AppSection::program, Qt::Key_D, QStringLiteral("Fait.")},
                {AppSection::program, Qt::Key_R, QStringLiteral("Reporté en réserve.")},
                {AppSection::library, Qt::Key_3, QStringLiteral("Jugé « Pépite ».")},
                {AppSection::library, Qt::Key_1, QStringLiteral("Jugé « Bof ».")}};
    for (const auto &step : keys) {
        SCOPED_TRACE(step.said.toStdString());
        ASSERT_NE(openWithKeyboard(step.section), nullptr);
        heard.clear();
        press(step.key);
        ASSERT_EQ(lastSaid(), step.said) << heard.describe().toStdString();
        settle();
        const QList<test::HeardEvent> &events = heard.all();
        const auto shown = std::find_if(events.rbegin(), events.rend(), [](const test::HeardEvent &event) {
            return event.type == QAccessible::ObjectShow && event.role == QAccessible::Notification;
        });
        const auto after = std::distance(events.rbegin(), shown);
        QString told;
        for (auto event = events.rbegin(); event != shown; ++event)
            told.prepend(
                QStringLiteral("%1 %2 \"%3\"\n").arg(int(event->type)).arg(test::roleName(event->role), event->name));
        EXPECT_LE(after, 20) << "told after the outcome:\n" << told.toStdString();
    }
}

// Return on a search result opens its section on its topic: the reader is told of the section and
// the topic the keyboard comes to, not of the search emptied on the way ("36 sujets trouvés").
// The results count their topics, not the headers of their groups.
TEST_F(HeardInWindow, ASearchResultsReturnNamesTheSectionAndTheTopicAndTheResultsCountTheirTopics)
{
    ctx.addTopics(everySection());
    MainWindow &w = open();
    SearchResults *results = test::searchFor(ctx.ui, w, QStringLiteral("coroutines"));
    ASSERT_NE(results, nullptr);
    QLineEdit *field = w.searchField()->edit();
    QTest::keyClick(field, Qt::Key_Down);
    settle();
    const auto row = heard.lastFocus();
    ASSERT_TRUE(row.has_value());
    ASSERT_EQ(row->name, QStringLiteral("Coroutines")) << heard.describe().toStdString();
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(results->list());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->childCount(), 1) << "one topic found, one item";
    QAccessibleInterface *item = list->focusChild();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(QAccessible::Name), QStringLiteral("Coroutines"));
    EXPECT_EQ(list->indexOfChild(item), 0);

    heard.clear();
    QTest::keyClick(results->list(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QWidget *focus = QApplication::focusWidget();
            QWidget *screen = w.contentArea()->shownWidget();
            return w.contentArea()->shownSection() == AppSection::library && !w.contentArea()->swapPending() && focus &&
                screen && (focus == screen || screen->isAncestorOf(focus));
        },
        pelko::test::waitMs()));
    settle();
    for (const QString &said : heard.said())
        EXPECT_FALSE(said.contains(QStringLiteral("trouvé"))) << said.toStdString();
    const auto told = heard.lastFocus();
    ASSERT_TRUE(told.has_value()) << heard.describe().toStdString();
    EXPECT_EQ(told->name, QStringLiteral("Coroutines")) << heard.describe().toStdString();
    EXPECT_TRUE(told->state.focused);
    EXPECT_TRUE(told->entered.contains(app::Sections::title(AppSection::library)))
        << told->entered.join(u'/').toStdString() << "\n"
        << heard.describe().toStdString();
    // On its way to the row the keyboard passed through the sidebar and the screen, which a screen
    // reader does not name as a way in: the section is said after the row.
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.said().contains(QStringLiteral("Ouvert dans Bibliothèque")); },
                                pelko::test::waitMs()))
        << heard.describe().toStdString();
}

// The program's rows are counted alone: six topics, this week's and next week's, are six items,
// whatever else the time line shows between them (the end of the week's line, the next week's
// heading).
TEST_F(HeardInWindow, TheProgramsRowsCountTheTopicsAlone)
{
    ctx.preferences.setWeeklyMinutes(30); // three topics this week, three the next
    QList<Topic> topics;
    for (int i = 0; i < 6; ++i)
        topics << test::topic(QStringLiteral("Programme %1").arg(i), 8 - i, TopicStatus::program);
    ctx.addTopics(topics);
    open();
    ui::common::SectionScreen *program = openWithKeyboard(AppSection::program);
    ASSERT_NE(program, nullptr);
    for (int step = 0; step < 6; ++step) {
        SCOPED_TRACE(step);
        if (step > 0)
            press(Qt::Key_Down);
        settle();
        const auto told = heard.lastFocus();
        ASSERT_TRUE(told.has_value());
        ASSERT_EQ(told->name, program->current()->title.toString()) << heard.describe().toStdString();
        QAccessibleInterface *row = QAccessible::queryAccessibleInterface(const_cast<QObject *>(told->object));
        ASSERT_NE(row, nullptr);
        QAccessibleInterface *list = row->parent();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->childCount(), 6);
        EXPECT_EQ(list->indexOfChild(row), step);
    }
}

TEST_F(HeardInWindow, TheSearchFieldTellsItTookTheKeyboardBeforeItsCaretMoves)
{
    MainWindow &w = open();
    settle();
    QLineEdit *field = w.searchField()->edit();
    for (const QString &text : {QString(), QStringLiteral("rust")}) { // the first time differs from the next
        SCOPED_TRACE(text.toStdString());
        ctx.ui.setQuery(text);
        const QList<test::HeardEvent> told = test::tabOnto(heard, *w.sidebar(), *field);
        ASSERT_TRUE(field->hasFocus());
        ASSERT_FALSE(told.isEmpty()) << heard.describe().toStdString();
        EXPECT_EQ(told.first().type, QAccessible::Focus) << heard.describe().toStdString();
        EXPECT_EQ(told.first().name, QStringLiteral("Rechercher"));
    }
}

// The first run ends on an empty inbox ("Ouvrir pelko": nothing found to sort): the window's
// arrival says what it shows, the empty pile, once the keyboard is on the sidebar's row.
TEST_F(HeardInWindow, TheFirstRunEndingOnAnEmptyInboxSaysTheEmptyPile)
{
    ctx.preferences.setOnboarded(false);
    MainWindow &w = open();
    auto *flow = w.findChild<ui::onboarding::OnboardingFlow *>();
    ASSERT_NE(flow, nullptr);
    flow->go(ui::onboarding::OnboardingFlow::Step::ready);
    auto *ready = qobject_cast<ui::onboarding::ReadyStep *>(flow->stepWidget());
    ASSERT_NE(ready, nullptr);
    ASSERT_EQ(ready->button()->text(), QStringLiteral("Ouvrir pelko"));
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() == ready->firstFocus(), pelko::test::waitMs());
    heard.clear();
    press(Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(ctx.preferences.onboarded() && w.sidebar()->hasFocus(), pelko::test::waitMs());
    settle();
    const auto said = [&] {
        const QStringList all = heard.said();
        return std::any_of(all.begin(), all.end(), [](const QString &text) {
            return text.startsWith(QStringLiteral("Pile vide.")) && text.contains(QStringLiteral("Tout est trié."));
        });
    };
    EXPECT_TRUE(QTest::qWaitFor(said, pelko::test::waitMs())) << heard.describe().toStdString();
}
