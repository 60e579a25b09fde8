// What a screen reader is told of the main window as keys are pressed: the events it acts on,
// not the tree read afterwards.

#include "app/UiState.h"
#include "support/HeardEvents.h"
#include "support/TestContext.h"
#include "support/Topics.h"
#include "ui/common/SectionScreen.h"
#include "ui/common/topic/TriageCard.h"
#include "ui/inbox/InboxScreen.h"
#include "ui/main/ContentArea.h"
#include "ui/main/MainWindow.h"
#include "ui/main/OverlayLayer.h"
#include "ui/main/SearchField.h"
#include "ui/main/SearchResults.h"
#include "ui/main/Sidebar.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>

#include <QAccessible>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using namespace pelko;
using namespace pelko::ui::main;
using app::AppSection;
using app::FocusArea;

namespace {

class HeardInWindow : public ::testing::Test {
protected:
    HeardInWindow() { ctx.preferences.setOnboarded(true); }

    MainWindow &open()
    {
        window = std::make_unique<MainWindow>(ctx);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window;
    }

    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }

    // Lets the window settle: the section's screen in, the turns after a key run.
    void settle()
    {
        (void)QTest::qWaitFor([&] { return !window->contentArea()->swapPending(); }, 5000);
        QTest::qWait(0);
        QCoreApplication::processEvents();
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
    QTRY_VERIFY_WITH_TIMEOUT(w.sidebar()->hasFocus(), 5000);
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
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.contentArea()->shownSection() == step.section; }, 5000));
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
    QTRY_VERIFY_WITH_TIMEOUT(w.focusArea() == FocusArea::content, 5000);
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
        QTRY_VERIFY_WITH_TIMEOUT(w.sidebar()->hasFocus(), 5000);
        settle();
        heard.clear();
        ctx.ui.setRequestedSection(section);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                QWidget *focus = QApplication::focusWidget();
                return w.contentArea()->shownSection() == section && !w.contentArea()->swapPending() && focus &&
                    w.contentArea()->isAncestorOf(focus);
            },
            5000));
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
    QTRY_VERIFY_WITH_TIMEOUT(w.focusArea() == FocusArea::content, 5000);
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
            5000));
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

// Typing a search tells its count; Down goes from the field into the results, told row by row,
// and Return opens the topic under the keyboard in its section.
TEST_F(HeardInWindow, TypingASearchSaysItsCountAndTheResultsAreReachedByTheKeyboard)
{
    ctx.addTopics(everySection());
    MainWindow &w = open();
    ctx.ui.setSearchFocused(true);
    QLineEdit *field = w.searchField()->edit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }, 5000));
    heard.clear();
    QTest::keyClicks(field, QStringLiteral("o"));
    SearchResults *results = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            results = w.contentArea()->searchResults();
            return results && results->isVisible() && results->showsResults() && !heard.said().isEmpty();
        },
        5000))
        << heard.describe().toStdString();
    EXPECT_EQ(heard.said().last(), results->countText());
    heard.clear();
    QTest::keyClicks(field, QStringLiteral("routines"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !heard.said().isEmpty(); }, 5000)) << heard.describe().toStdString();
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.section() == AppSection::library; }, 5000));
}

// An arrow in the inbox: the row reached is the first thing told, once, and little else comes
// with it (a reader works through every event before it says the row): nothing of the card made
// ahead for the next topic, nor of the card that comes on show while the keyboard is on the row.
TEST_F(HeardInWindow, AnArrowInTheInboxTellsTheRowReachedFirstAndLittleElse)
{
    ctx.addTopics(test::fiveTopics());
    MainWindow &w = open();
    w.setFocusArea(FocusArea::content);
    QTRY_VERIFY_WITH_TIMEOUT(w.focusArea() == FocusArea::content, 5000);
    settle();
    auto *inbox = qobject_cast<ui::inbox::InboxScreen *>(w.contentArea()->shownWidget());
    ASSERT_NE(inbox, nullptr);
    const QList<Topic> topics = inbox->topics();
    // Down, Down, Up: each time the card ahead for the topic after the one reached is made too.
    for (const int row : {1, 2, 1}) {
        SCOPED_TRACE(row);
        ASSERT_TRUE(QTest::qWaitFor([&] { return inbox->spare() != nullptr; }, 5000));
        heard.clear();
        press(row == 1 && inbox->current()->id == topics[2].id ? Qt::Key_Up : Qt::Key_Down);
        ASSERT_EQ(inbox->current()->id, topics[row].id);
        // Until the card ahead of the next key is made.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return inbox->spare() && inbox->spare()->topic().id == topics[row + 1].id; }, 5000));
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

// Space grows the card and gives it back: the keyboard stays where it is, the reader is told.
TEST_F(HeardInWindow, SpaceSaysTheCardGrowsAndGoesBack)
{
    ctx.addTopics(everySection());
    MainWindow &w = open();
    w.setFocusArea(FocusArea::content);
    QTRY_VERIFY_WITH_TIMEOUT(w.focusArea() == FocusArea::content, 5000);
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
        ASSERT_TRUE(QTest::qWaitFor([&] { return over.layer->isPresenting() && QApplication::focusWidget(); }, 5000));
        QWidget *content = over.layer->content();
        // Round the sheet by Tab until the keyboard comes back where it started.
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

        // Escape from each stop closes it.
        for (int at = 0; at < stops.size(); ++at) {
            if (!over.isOpen()) {
                over.open();
                ASSERT_TRUE(
                    QTest::qWaitFor([&] { return over.layer->isPresenting() && QApplication::focusWidget(); }, 5000));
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
        ASSERT_TRUE(QTest::qWaitFor([&] { return !over.layer->isPresenting(); }, 5000));
    }
}

} // namespace
