#include "ProgramFixtures.h"

#include "app/Commands.h"
#include "app/UiState.h"
#include "model/Preferences.h"
#include "model/TopicList.h"
#include "model/file/TopicFileSync.h"
#include "support/ClearOfFade.h"
#include "support/Screens.h"
#include "support/TopicListOnFile.h"
#include "support/Waits.h"
#include "ui/common/topic/TopicInspector.h"
#include "ui/common/topic/TriageCard.h"
#include "ui/program/ActionButtons.h"
#include "ui/program/BudgetGauge.h"
#include "ui/program/NextWeekRow.h"
#include "ui/program/ProgramActions.h"
#include "ui/program/ProgramScreen.h"
#include "ui/program/ProgramTimeline.h"
#include "ui/program/TimelineRow.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using namespace pelko;
using namespace pelko::ui::program;

namespace {

using ProgramScreenTest = test::ProgramTest;

TEST_F(ProgramScreenTest, thePlanOfTheFourTopics)
{
    auto screen = shown();
    const Plan &plan = screen->plan();
    ASSERT_EQ(plan.thisWeek.size(), 3);
    EXPECT_EQ(plan.thisWeek[0].topic.id, id(0));
    EXPECT_EQ(plan.thisWeek[1].topic.id, id(1));
    EXPECT_EQ(plan.thisWeek[2].topic.id, id(3)); // the shorter one fits what is left
    EXPECT_EQ(plan.thisWeek[2].start, 150);
    ASSERT_EQ(plan.nextWeek.size(), 1);
    EXPECT_EQ(plan.nextWeek[0].id, id(2));

    ProgramTimeline *timeline = screen->timeline();
    ASSERT_EQ(timeline->rows().size(), 3);
    EXPECT_TRUE(timeline->rows()[0]->hasUrgentTag());
    EXPECT_FALSE(timeline->rows()[1]->hasUrgentTag());
    EXPECT_EQ(timeline->nextWeekRows().size(), 1);
    EXPECT_TRUE(timeline->showsNextWeek());
    EXPECT_EQ(timeline->endText(), QStringLiteral("Fin du programme · 0 min de marge"));
    // The line runs from the first dot to the ring, then dashed to the last row of next week.
    EXPECT_GT(timeline->lineEnd(), timeline->lineTop());
    ASSERT_TRUE(timeline->lineTail());
    EXPECT_GT(*timeline->lineTail(), timeline->lineEnd());
    EXPECT_DOUBLE_EQ(timeline->rows()[0]->mapTo(timeline, timeline->rows()[0]->dotCentrePoint().toPoint()).x(),
                     ProgramTimeline::lineX);

    const BudgetGauge::Legend legend = screen->gauge()->legend();
    EXPECT_EQ(legend.done, QStringLiteral("0 min lues"));
    EXPECT_EQ(legend.planned, QStringLiteral("3 h prévues"));
    EXPECT_EQ(legend.budget, QStringLiteral("sur 3 h · 1 passent à la semaine prochaine"));

    // Nothing chosen: the first topic of this week is on show, in the inspector with its tier.
    EXPECT_EQ(screen->current()->id, id(0));
    ASSERT_NE(screen->inspector(), nullptr);
    EXPECT_EQ(screen->inspector()->topicId(), id(0));
    EXPECT_TRUE(timeline->rows()[0]->isSelected());
}

TEST_F(ProgramScreenTest, walkDecideUndoAndRead)
{
    auto screen = shown();
    ProgramTimeline *timeline = screen->timeline();

    // ↓ walks this week, then next week; ↓ on the last stays there.
    QTest::keyClick(screen.get(), Qt::Key_Down);
    EXPECT_EQ(screen->current()->id, id(1));
    QTest::keyClick(screen.get(), Qt::Key_Down);
    EXPECT_EQ(screen->current()->id, id(3));
    QTest::keyClick(screen.get(), Qt::Key_Down);
    EXPECT_EQ(screen->current()->id, id(2)); // next week
    EXPECT_TRUE(timeline->nextWeekRows()[0]->isSelected());
    EXPECT_FALSE(timeline->rows()[0]->isSelected());
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(screen.get(), &down);
    EXPECT_TRUE(down.isAccepted());
    EXPECT_EQ(screen->current()->id, id(2));

    // D: done, dated now; the gauge counts it; the one before it comes on show.
    QTest::keyClick(screen.get(), Qt::Key_D);
    EXPECT_EQ(stored(2).status, TopicStatus::done);
    EXPECT_EQ(stored(2).doneAt, ctx.clock.now());
    EXPECT_EQ(screen->gauge()->legend().done, QStringLiteral("45 min lues"));
    EXPECT_EQ(screen->current()->id, id(3));
    EXPECT_FALSE(timeline->showsNextWeek());
    EXPECT_EQ(timeline->endText(), QStringLiteral("Fin du programme · 0 min de marge"));

    // R: put off to the reserve, counted; the last of the order: the one before comes on show.
    QTest::keyClick(screen.get(), Qt::Key_R);
    EXPECT_EQ(stored(3).status, TopicStatus::reserve);
    EXPECT_EQ(stored(3).postponedCount, 1);
    EXPECT_EQ(stored(3).doneAt, std::nullopt);
    EXPECT_EQ(screen->current()->id, id(1));

    // Backspace: set aside; nothing after it, so the one before.
    QTest::keyClick(screen.get(), Qt::Key_Backspace);
    EXPECT_EQ(stored(1).status, TopicStatus::dismissed);
    EXPECT_EQ(stored(1).postponedCount, 0);
    EXPECT_EQ(stored(1).doneAt, std::nullopt);
    EXPECT_EQ(screen->current()->id, id(0));
    EXPECT_EQ(ctx.topics.historySize(), 3);

    // Ctrl+Z belongs to the application: the screen lets it through, the undo brings it back.
    QKeyEvent undo(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a"));
    QCoreApplication::sendEvent(screen.get(), &undo);
    EXPECT_FALSE(undo.isAccepted());
    ctx.commands.undo();
    EXPECT_EQ(stored(1).status, TopicStatus::program);
    EXPECT_EQ(screen->topics().size(), 2);
    EXPECT_EQ(screen->current()->id, id(0)); // the selection stays
    EXPECT_EQ(timeline->rows().size(), 2);

    // Escape outside reading mode is the window's.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(screen.get(), &escape);
    EXPECT_FALSE(escape.isAccepted());

    // Space: the topic as a large reading card; the arrows page through; Escape closes it.
    QTest::keyClick(screen.get(), Qt::Key_Space);
    EXPECT_TRUE(ctx.ui.expanded());
    ASSERT_NE(screen->card(), nullptr);
    EXPECT_TRUE(screen->card()->isReading());
    EXPECT_EQ(screen->card()->topic().id, id(0));
    EXPECT_EQ(screen->inspector(), nullptr);
    EXPECT_EQ(screen->hintText(),
              QStringLiteral("Espace ou Échap pour réduire · après une action, le sujet suivant s’affiche"));
    QTest::keyClick(screen.get(), Qt::Key_Down);
    EXPECT_EQ(screen->card()->topic().id, id(1));
    QTest::keyClick(screen.get(), Qt::Key_Escape);
    EXPECT_FALSE(ctx.ui.expanded());
    EXPECT_EQ(screen->card(), nullptr);
    EXPECT_EQ(screen->inspector()->topicId(), id(1));
    QTest::keyClick(screen.get(), Qt::Key_Space);
    EXPECT_TRUE(ctx.ui.expanded());
    QTest::keyClick(screen.get(), Qt::Key_Space);
    EXPECT_FALSE(ctx.ui.expanded());

    // Other keys and ← are not the screen's.
    for (const int key : {int(Qt::Key_Left), int(Qt::Key_A)}) {
        QKeyEvent other(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_A ? QStringLiteral("a") : QString());
        QCoreApplication::sendEvent(screen.get(), &other);
        EXPECT_FALSE(other.isAccepted()) << key;
    }
}

TEST_F(ProgramScreenTest, decidingTheLastTopicInReadingModeClosesIt)
{
    for (int i : {1, 2, 3})
        ctx.topics.move(id(i), TopicStatus::reserve);
    auto screen = shown();
    ctx.ui.setExpanded(true);
    ASSERT_NE(screen->card(), nullptr);
    QTest::keyClick(screen.get(), Qt::Key_D);
    EXPECT_EQ(stored(0).status, TopicStatus::done);
    EXPECT_FALSE(ctx.ui.expanded());
    EXPECT_EQ(screen->current(), std::nullopt);
    EXPECT_EQ(screen->selection(), std::nullopt);
    // With nothing on show, Space and the decisions are not the screen's; the arrows still are.
    for (const int key : {int(Qt::Key_Space), int(Qt::Key_D)}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier,
                        key == Qt::Key_D ? QStringLiteral("d") : QStringLiteral(" "));
        QCoreApplication::sendEvent(screen.get(), &press);
        EXPECT_FALSE(press.isAccepted()) << key;
    }
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QCoreApplication::sendEvent(screen.get(), &up);
    EXPECT_TRUE(up.isAccepted());
}

// The program counting how often it shows its topics: each call is one refresh of its plan and detail.
class CountedProgram : public ProgramScreen {
public:
    using ProgramScreen::ProgramScreen;
    int shows = 0;

protected:
    void showTopics(bool detail, bool moves) override
    {
        ++shows;
        ProgramScreen::showTopics(detail, moves);
    }
};

// A decision shows its outcome once: the topic list's change it asks for, the reading mode it closes
// and the next topic come in one refresh of the program.
TEST_F(ProgramScreenTest, aDecisionRefreshesTheProgramOnce)
{
    struct Case {
        const char *name;
        bool reading;
        bool only; // the program's only topic (in reading mode, the card closes)
        Qt::Key key;
    };
    // The case on the only topic comes last: the others leave the program for it.
    const Case cases[] = {
        {"done", false, false, Qt::Key_D},
        {"later, reading", true, false, Qt::Key_R},
        {"removed, the only one, reading", true, true, Qt::Key_Backspace},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.only) {
            for (int i : {1, 2, 3})
                ctx.topics.move(id(i), TopicStatus::reserve);
        }
        ctx.ui.setExpanded(false);
        auto screen = test::shownScreen<CountedProgram>(ctx);
        ctx.ui.setExpanded(c.reading);
        const QUuid decided = screen->current()->id;
        const qsizetype steps = ctx.topics.historySize();
        screen->shows = 0;
        QTest::keyClick(screen.get(), c.key);
        EXPECT_EQ(ctx.topics.historySize(), steps + 1) << "the decision was made";
        EXPECT_EQ(screen->shows, 1);
        EXPECT_EQ(ctx.ui.expanded(), c.reading && !c.only);
        if (c.only) {
            EXPECT_EQ(screen->current(), std::nullopt);
        } else {
            EXPECT_NE(screen->current()->id, decided) << "the next topic on show";
        }
        ctx.commands.undo();
    }
}

TEST_F(ProgramScreenTest, buttonsClicksAndRequests)
{
    ctx.ui.setRequestedTopic(id(3));
    auto screen = shown();
    EXPECT_EQ(screen->current()->id, id(3)); // asked for before the screen showed
    EXPECT_EQ(ctx.ui.requestedTopic(), std::nullopt);

    // A topic of another section stays asked for.
    Topic inbox = test::topic(QStringLiteral("À trier"));
    ctx.addTopics({inbox});
    ctx.ui.setRequestedTopic(inbox.id);
    EXPECT_EQ(ctx.ui.requestedTopic(), inbox.id);
    EXPECT_EQ(screen->current()->id, id(3));
    ctx.ui.setRequestedTopic(std::nullopt);

    // A click on a row of next week selects it.
    NextWeekRow *next = screen->timeline()->nextWeekRows().value(0);
    ASSERT_NE(next, nullptr);
    QTest::mouseClick(next, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    EXPECT_EQ(screen->current()->id, id(2));

    // The inspector's buttons decide, in the order done, put off, remove.
    const QList<QAbstractButton *> buttons = screen->decisionButtons();
    ASSERT_EQ(buttons.size(), 3);
    EXPECT_EQ(buttons[1]->accessibleName(), ProgramDecisions::label(ProgramDecision::postpone));
    QTest::mouseClick(buttons[1], Qt::LeftButton, Qt::NoModifier, buttons[1]->rect().center());
    EXPECT_EQ(stored(2).status, TopicStatus::reserve);
    EXPECT_EQ(screen->current()->id, id(3)); // the one before it

    // The selected topic leaving elsewhere (an undo) falls back to the first of this week.
    ctx.commands.undo();
    QTest::mouseClick(screen->timeline()->nextWeekRows().value(0), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    EXPECT_EQ(screen->current()->id, id(2));
    ctx.topics.move(id(2), TopicStatus::inbox);
    EXPECT_EQ(screen->current()->id, id(0));
    EXPECT_EQ(screen->selection(), id(2));

    // A new budget lays the week out again.
    ctx.preferences.setWeeklyMinutes(60);
    EXPECT_EQ(screen->plan().thisWeek.size(), 1);
    EXPECT_EQ(screen->gauge()->legend().budget, QStringLiteral("sur 1 h · 2 passent à la semaine prochaine"));
}

TEST_F(ProgramScreenTest, theDotTellsWhereTheTopicComesFrom)
{
    auto screen = shown();
    TimelineRow *row = screen->timeline()->rows().value(2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->tip(), nullptr);
    row->setDotHovered(true);
    ASSERT_NE(row->tip(), nullptr);
    EXPECT_EQ(static_cast<DotTip *>(row->tip())->text(), QStringLiteral("En surface"));
    row->setDotHovered(false);
    EXPECT_TRUE(test::waitFor([&] { return row->tip() == nullptr; }));
}

// ---- Made in two turns ---------------------------------------------------------------------------

// What a program screen shows: the timeline's rows, the column's and the inspector's places, the
// topic in the inspector and the decisions under it.
struct Shown {
    QList<QUuid> rows;
    QRect column;
    QRect inspector;
    QUuid inspected;
    QStringList decisions;
    bool operator==(const Shown &) const = default;
};

Shown shownBy(const ProgramScreen &screen)
{
    Shown shown;
    for (const Topic &topic : screen.navigationOrder())
        shown.rows << topic.id;
    shown.column = screen.findChild<QWidget *>(QStringLiteral("programColumn"))->geometry();
    if (const auto *inspector = screen.inspector()) {
        shown.inspector = inspector->geometry();
        shown.inspected = inspector->topicId();
    }
    for (const QAbstractButton *button : screen.decisionButtons())
        shown.decisions << button->objectName();
    return shown;
}

// A screen made into a window on show shows its topic at the turn after its first frame, in its
// place, without motion, and as a screen made at once would show it, whatever happened meanwhile.
TEST(ProgramScreenTurns, theTopicOnShowComesAtTheNextTurnAsIfMadeAtOnce)
{
    struct Case {
        const char *name;
        std::function<void(ProgramScreen &, test::TestContext &, const QList<Topic> &)> meanwhile;
    };
    const Case cases[] = {
        {"nothing", [](ProgramScreen &, test::TestContext &, const QList<Topic> &) {}},
        {"the first topic decided",
         [](ProgramScreen &screen, test::TestContext &, const QList<Topic> &) {
             screen.decide(ProgramDecision::done);
         }},
        {"the selection moved",
         [](ProgramScreen &screen, test::TestContext &, const QList<Topic> &) { screen.moveSelection(1); }},
        {"a topic sent back from elsewhere",
         [](ProgramScreen &, test::TestContext &ctx, const QList<Topic> &topics) {
             ctx.commands.triage(topics[0].id, TopicStatus::reserve);
         }},
        {"another budget",
         [](ProgramScreen &, test::TestContext &ctx, const QList<Topic> &) { ctx.preferences.setWeeklyMinutes(60); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        test::TestContext ctx;
        test::offline(ctx);
        const QList<Topic> topics = test::fourKept();
        ctx.addTopics(topics);

        // Made into a window on show, as at a section change.
        QWidget stage;
        stage.resize(1300, 820);
        stage.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&stage));
        auto *screen = new ProgramScreen(ctx, &stage);
        screen->setGeometry(stage.rect());
        screen->show();
        EXPECT_EQ(screen->inspector(), nullptr) << "the inspector waits for the screen's first frame";
        const QRect column = screen->findChild<QWidget *>(QStringLiteral("programColumn"))->geometry();
        c.meanwhile(*screen, ctx, topics);
        ASSERT_TRUE(QTest::qWaitFor([&] { return screen->inspector() != nullptr; }, pelko::test::waitMs()));
        EXPECT_TRUE(screen->fades().isEmpty()) << "the first topic comes without motion";

        // Made at once, with the same topic chosen.
        const auto atOnce = test::shownScreen<ProgramScreen>(ctx);
        if (const auto chosen = screen->selection()) {
            atOnce->select(*chosen);
            QCoreApplication::processEvents();
        }
        const Shown two = shownBy(*screen);
        EXPECT_EQ(two, shownBy(*atOnce));
        EXPECT_EQ(two.inspected, screen->current()->id);
        EXPECT_EQ(two.column, column) << "the column kept the inspector's room";
    }
}

// ---- Screenshots -------------------------------------------------------------------------------

TEST_F(ProgramScreenTest, screenshots)
{
    const auto build = [this](QWidget *stage) { return new ProgramScreen(ctx, stage); };
    EXPECT_EQ(test::saveScreens(ctx, QStringLiteral("program"), QStringLiteral("program-list"), QSize(1300, 820), build)
                  .size(),
              2);
    ctx.ui.setExpanded(true);
    EXPECT_EQ(
        test::saveScreens(ctx, QStringLiteral("program"), QStringLiteral("program-reading"), QSize(1300, 820), build)
            .size(),
        2);
    ctx.ui.setExpanded(false);
}

} // namespace

// A row selected from the keyboard far down a long program shows whole, clear of the bottom fade
// and the "Suite" band.
TEST(ProgramScreenLongList, AKeyboardSelectionFarDownShowsItsWholeRowAboveTheFade)
{
    test::TestContext ctx;
    test::offline(ctx);
    ctx.preferences.setWeeklyMinutes(600);
    QList<Topic> many;
    for (int i = 0; i < 60; ++i)
        many << test::kept(QStringLiteral("Au programme %1").arg(i), 5 + i % 4, 30);
    ctx.addTopics(many);
    auto screen = test::shownScreen<ui::program::ProgramScreen>(ctx);
    QScrollArea *area = screen->scrollArea();
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(screen.get(), Qt::Key_Down);
    const auto current = screen->current();
    ASSERT_TRUE(current);
    QWidget *row = screen->timeline()->rowOf(current->id);
    ASSERT_NE(row, nullptr);
    const auto place = [&] { return QRect(row->mapTo(area->viewport(), QPoint(0, 0)), row->size()); };
    EXPECT_TRUE(QTest::qWaitFor([&] { return test::hiddenPartOf(*area, place()).isEmpty(); }, pelko::test::waitMs()))
        << test::hiddenPartOf(*area, place()).toStdString();
    EXPECT_GT(area->verticalScrollBar()->value(), 0) << "the program scrolled";
}
