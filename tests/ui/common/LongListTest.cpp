// What a long list of topics does on each screen that lists topics in one column (the inbox, the
// reserve and the library): they share one list view, one row delegate and one screen lifetime, so
// each behaviour is written once here and run on the three screens over the same long list.
#include "app/Commands.h"
#include "app/UiState.h"
#include "model/TopicList.h"
#include "platform/FirstPicture.h"
#include "platform/Motion.h"
#include "support/Await.h"
#include "support/ClearOfFade.h"
#include "support/Frames.h"
#include "support/OnScreen.h"
#include "support/Screens.h"
#include "support/TestContext.h"
#include "support/Topics.h"
#include "support/Waits.h"
#include "ui/common/SectionScreen.h"
#include "ui/common/topic/PileRowDelegate.h"
#include "ui/common/topic/TopicListView.h"
#include "ui/common/topic/TopicRowDelegate.h"
#include "ui/inbox/DecisionGhost.h"
#include "ui/inbox/InboxRowDelegate.h"
#include "ui/inbox/InboxScreen.h"
#include "ui/program/ProgramActions.h"
#include "ui/program/ShelfRowDelegate.h"
#include "ui/program/ShelfScreen.h"

#include <QCoreApplication>
#include <QImage>
#include <QListView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

using namespace pelko;
using ui::common::SectionScreen;
using ui::common::TopicRowDelegate;
using ui::inbox::InboxScreen;
using ui::program::ShelfKind;
using ui::program::ShelfScreen;

namespace {

enum class ListScreen { inbox, reserve, library };

std::string nameOf(const testing::TestParamInfo<ListScreen> &info)
{
    switch (info.param) {
    case ListScreen::inbox: return "inbox";
    case ListScreen::reserve: return "reserve";
    case ListScreen::library: return "library";
    }
    return {};
}

void PrintTo(ListScreen screen, std::ostream *out)
{
    *out << nameOf(testing::TestParamInfo<ListScreen>(screen, 0));
}

TopicStatus statusOf(ListScreen screen)
{
    switch (screen) {
    case ListScreen::inbox: return TopicStatus::inbox;
    case ListScreen::reserve: return TopicStatus::reserve;
    case ListScreen::library: return TopicStatus::done;
    }
    return TopicStatus::inbox;
}

// A long list of the screen's topics, rows of several heights: titles of 40 to 110 characters (one
// line or two), every third with a one-line summary, scores of 5 to 9 (the inbox's five tiers, each
// with its header); in the library the even rows rated (narrowed by the rating's badge), their
// titles a character longer every two rows, so that some end within a badge's width of a line's
// end. Each shelf lists them in their order (the most recent first).
QList<Topic> longList(ListScreen screen, int count)
{
    const QString words = QStringLiteral("une version majeure change la façon dont ton service de paiement se connecte "
                                         "à sa base de données et à ses files de messages");
    const TopicStatus status = statusOf(screen);
    QList<Topic> many;
    for (int i = 0; i < count; ++i) {
        const QString title = (QStringLiteral("Sujet %1 : ").arg(i) + words).left(40 + (i / 2) % 70).trimmed();
        Topic t = i % 3 == 0 ? test::judged(title, 5 + i % 5) : test::topic(title, 5 + i % 5);
        t.status = status;
        if (status != TopicStatus::inbox)
            t.triagedAt = test::utc("2026-10-20T10:00:00Z").addSecs(-qint64(i) * 60);
        if (status == TopicStatus::done) {
            t.keptAt = t.triagedAt;
            t.doneAt = t.triagedAt;
            if (i % 2 == 0)
                t.worth = Worth(i % 3);
        }
        many << t;
    }
    return many;
}

QListView &listOf(const SectionScreen &screen)
{
    if (const auto *inbox = qobject_cast<const InboxScreen *>(&screen))
        return *inbox->list();
    return *qobject_cast<const ShelfScreen *>(&screen)->list();
}

const TopicRowDelegate &rowsOf(const SectionScreen &screen)
{
    return *qobject_cast<const TopicRowDelegate *>(listOf(screen).itemDelegate());
}

void select(SectionScreen &screen, const QUuid &id)
{
    if (auto *inbox = qobject_cast<InboxScreen *>(&screen))
        inbox->select(id);
    else
        qobject_cast<ShelfScreen *>(&screen)->select(id);
}

// Nothing of the screen moves any more: its rows, its detail, the inbox's scroll and leaving card.
bool settled(const SectionScreen &screen)
{
    if (const auto *inbox = qobject_cast<const InboxScreen *>(&screen))
        return !inbox->isMoving() && !inbox->ghost();
    return qobject_cast<const ShelfScreen *>(&screen)->fades().isEmpty() && !rowsOf(screen).isMoving();
}

// A row's height measured at `width`: the shared topic row, less the library's rating badge, with the
// inbox's tier header above it.
int measuredHeight(const SectionScreen &screen, int row, qreal width)
{
    const Topic &topic = screen.topics().at(row);
    if (qobject_cast<const InboxScreen *>(&screen)) {
        const auto &rows = *qobject_cast<const ui::inbox::InboxRowDelegate *>(&rowsOf(screen));
        return int(std::ceil(ui::common::PileRowDelegate::rowHeight(topic, width))) + rows.headerHeight(row);
    }
    const ShelfKind kind = qobject_cast<const ShelfScreen *>(&screen)->kind();
    const qreal rowWidth = width - ui::program::ShelfRowDelegate::badgeRoom(kind, topic);
    return int(std::ceil(ui::common::PileRowDelegate::rowHeight(topic, rowWidth)));
}

// Every row on show stands at its measured height.
void expectMeasuredOnShow(const SectionScreen &screen)
{
    const QListView &list = listOf(screen);
    const qreal width = list.viewport()->width() - 2 * list.spacing();
    const QList<int> onShow = test::rowsOnShow(list);
    ASSERT_FALSE(onShow.isEmpty());
    for (const int row : onShow) {
        EXPECT_TRUE(rowsOf(screen).isMeasured(row)) << row;
        EXPECT_EQ(list.visualRect(list.model()->index(row, 0)).height(), measuredHeight(screen, row, width)) << row;
    }
}

// What row `row` of the screen's list leaves hidden (cut, or under the fade at the bottom).
QString hiddenPartOfRow(const SectionScreen &screen, int row)
{
    const QListView &list = listOf(screen);
    return test::hiddenPartOf(list, list.visualRect(list.model()->index(row, 0)));
}

class LongList : public testing::TestWithParam<ListScreen> {
protected:
    void SetUp() override
    {
        test::offline(ctx);
        ctx.preferences.setCalibrated(true);
    }

    void fill(int count) { ctx.addTopics(longList(GetParam(), count)); }

    // The screen made (hidden until shown).
    template <typename Inbox = InboxScreen, typename Shelf = ShelfScreen>
    SectionScreen *make(QWidget *parent = nullptr)
    {
        if (GetParam() == ListScreen::inbox)
            return new Inbox(ctx, parent);
        return new Shelf(ctx, GetParam() == ListScreen::reserve ? ShelfKind::reserve : ShelfKind::library, parent);
    }

    // The screen shown off the screen at the content area's size, with the keyboard.
    template <typename Inbox = InboxScreen, typename Shelf = ShelfScreen>
    std::unique_ptr<SectionScreen> shown()
    {
        std::unique_ptr<SectionScreen> screen(make<Inbox, Shelf>());
        test::showAtContentSize(*screen);
        return screen;
    }

    test::TestContext ctx;
};

// Two thousand topics: the first layout measures the rows on show (and the rows around the
// current one), not the whole list, and the rows on show stand at their own heights.
TEST_P(LongList, onlyTheRowsOnShowAreMeasured)
{
    fill(2000);
    ctx.motion.setReduceMotion(true);
    auto screen = shown();
    ASSERT_EQ(screen->topics().size(), 2000);
    int measured = 0;
    for (int row = 0; row < 2000; ++row)
        measured += rowsOf(*screen).isMeasured(row);
    EXPECT_GT(measured, 0);
    EXPECT_LT(measured, 100);
    EXPECT_FALSE(rowsOf(*screen).isMeasured(1999));
    expectMeasuredOnShow(*screen);
}

// Rows far down chosen at once (a search result, a link to a topic) show whole once the list
// settles, though the rows the scroll passes were only guessed at, and the rows around them stand
// at their own heights (the ones from 1000 on bring every title length on show).
TEST_P(LongList, farRowsChosenAtOnceShowWhole)
{
    fill(2000);
    // With motion, one row (the scroll moves there); with less motion, rows of every title length.
    QList<int> far{1500, 1950};
    for (int row = 1000; row < 1140; row += 10)
        far << row;
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "less motion" : "motion");
        ctx.motion.setReduceMotion(reduce);
        auto screen = shown();
        QListView &list = listOf(*screen);
        for (const int row : reduce ? far : far.first(1)) {
            select(*screen, screen->topics().at(row).id);
            EXPECT_TRUE(test::waitFor([&] { return settled(*screen); }));
            QCoreApplication::processEvents();
            EXPECT_EQ(list.currentIndex().row(), row);
            EXPECT_TRUE(test::waitFor([&] { return hiddenPartOfRow(*screen, row).isEmpty(); }))
                << row << " " << hiddenPartOfRow(*screen, row).toStdString();
            expectMeasuredOnShow(*screen);
        }
    }
}

// Scrolling up from a row far down brings in rows never measured: the rows that were on show keep
// their place, moving exactly as far as the list scrolled, and the rows coming in are measured.
TEST_P(LongList, rowsComingInAboveLeaveTheRowsOnShowInPlace)
{
    fill(2000);
    ctx.motion.setReduceMotion(true);
    auto screen = shown();
    QListView &list = listOf(*screen);
    select(*screen, screen->topics().at(1500).id);
    EXPECT_TRUE(test::waitFor([&] { return settled(*screen); }));
    QScrollBar *bar = list.verticalScrollBar();
    int newlyMeasured = 0;
    for (int step = 0; step < 40; ++step) {
        const int kept = test::rowsOnShow(list).last();
        const int top = list.visualRect(list.model()->index(kept, 0)).top();
        const int first = test::rowsOnShow(list).first();
        const bool firstWasMeasured = first > 0 && rowsOf(*screen).isMeasured(first - 1);
        bar->setValue(bar->value() - 40);
        QCoreApplication::processEvents();
        EXPECT_EQ(list.visualRect(list.model()->index(kept, 0)).top(), top + 40) << step;
        newlyMeasured += first > 0 && !firstWasMeasured;
        expectMeasuredOnShow(*screen);
    }
    EXPECT_GT(newlyMeasured, 0) << "the scroll brought in rows never measured";
}

// A row selected from the keyboard far down the list shows whole, clear of the bottom fade and the
// "Suite" band: forty presses of Down in three hundred topics.
TEST_P(LongList, aKeyboardSelectionFarDownShowsItsWholeRowAboveTheFade)
{
    fill(300);
    auto screen = shown();
    QListView &list = listOf(*screen);
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(screen.get(), Qt::Key_Down);
    const QModelIndex current = list.selectionModel()->currentIndex();
    ASSERT_TRUE(current.isValid());
    EXPECT_EQ(current.row(), 40);
    EXPECT_TRUE(test::waitFor([&] { return hiddenPartOfRow(*screen, 40).isEmpty(); }))
        << hiddenPartOfRow(*screen, 40).toStdString();
    EXPECT_GT(list.verticalScrollBar()->value(), 0) << "the list scrolled";
    EXPECT_LT(list.verticalScrollBar()->value(), list.verticalScrollBar()->maximum()) << "more lies below";
}

// The list follows the current row: it scrolls (the inbox with the selection animation) just
// enough to show it.
TEST_P(LongList, theListScrollsToTheCurrentRow)
{
    fill(60);
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "less motion" : "motion");
        ctx.motion.setReduceMotion(reduce);
        auto screen = shown();
        QListView &list = listOf(*screen);
        EXPECT_EQ(list.verticalScrollBar()->value(), 0);
        select(*screen, screen->topics().last().id);
        EXPECT_TRUE(test::waitFor([&] { return settled(*screen); }));
        const QRect row = list.visualRect(list.currentIndex());
        EXPECT_EQ(list.currentIndex().row(), 59);
        EXPECT_GE(row.top(), 0);
        EXPECT_LE(row.bottom(), list.viewport()->height()) << row.y() << " " << row.height();
        EXPECT_GT(list.verticalScrollBar()->value(), 0);
    }
}

// A topic opened from a search result while its screen is made, not yet on show (a section switch
// makes it under its veil): once it shows, the topic's row stands whole, clear of the fade and the
// "Suite" band at the list's bottom.
TEST_P(LongList, aRowAskedForBeforeTheScreenShowsStandsClearOfTheFade)
{
    fill(300);
    ctx.motion.setReduceMotion(true);
    QWidget window;
    window.resize(1300, 820);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    SectionScreen *screen = make(&window);
    screen->setGeometry(window.rect());
    ASSERT_TRUE(test::waitFor([&] { return screen->topics().size() == 300; }));
    const QUuid wanted = screen->topics().at(120).id;
    ctx.ui.setRequestedTopic(wanted);
    QCoreApplication::processEvents();
    screen->show();
    EXPECT_TRUE(test::waitFor([&] { return screen->current() && screen->current()->id == wanted; }));
    EXPECT_TRUE(test::waitFor([&] { return hiddenPartOfRow(*screen, 120).isEmpty(); }))
        << hiddenPartOfRow(*screen, 120).toStdString();
}

// A window drawn once before it first shows (its first picture) has no frame on screen yet for the
// rows to share with the detail: told so, the screen lays itself out at its place in the window and
// makes its detail at once, rather than on the turn after, when the window would already be
// mapped without it.
TEST_P(LongList, aWindowDrawnBeforeItShowsIsDrawnWithTheDetail)
{
    fill(30);
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    SectionScreen *screen = make(&window);
    column->addWidget(screen);
    window.resize(1300, 820);
    ASSERT_TRUE(screen->detailComing()) << "the detail comes on a turn of its own, after the rows";

    QEvent coming(platform::firstPictureEvent());
    QCoreApplication::sendEvent(screen, &coming);
    EXPECT_FALSE(screen->detailComing());
    ASSERT_TRUE(screen->current().has_value());
    EXPECT_EQ(screen->size(), window.size()) << "the detail was made before the screen had its place";
}

// What the list shows after each key that walks it, once its motion ended, is what it shows
// painted again whole: the selected row's shadow, which falls below its row, is painted wherever a
// part of the list is (a scroll, the scroll bar coming and going, the selection passing), not left
// out of it. The shelves walk it by the screenful too (the inbox's page keys turn its card's text).
TEST_P(LongList, walkingTheListLeavesNoPartOfItStale)
{
    fill(60);
    QList<Qt::Key> walk{Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Down, Qt::Key_PageUp};
    if (GetParam() == ListScreen::inbox)
        walk = QList<Qt::Key>(12, Qt::Key_Down) << Qt::Key_Up << Qt::Key_Up;
    std::unique_ptr<SectionScreen> screen(make());
    screen->resize(1300, 820);
    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    ASSERT_TRUE(test::waitFor([&] { return !screen->detailComing(); }));
    for (const Qt::Key key : walk) {
        SCOPED_TRACE(key);
        QTest::keyClick(screen.get(), key);
        test::settle(*screen);
        const QImage shown = test::onScreen(*screen);
        ASSERT_FALSE(shown.isNull());
        const QImage whole = test::repaintedWhole(*screen);
        const QRect stale = test::differingArea(shown, whole);
        EXPECT_TRUE(stale.isEmpty()) << "stale at " << stale.x() << "," << stale.y() << " " << stale.width() << "×"
                                     << stale.height();
    }
    EXPECT_GT(listOf(*screen).verticalScrollBar()->value(), 0) << "the walk scrolled the list";
}

// A screen hidden while another section shows follows the topics on an idle turn of its own, and
// shows again started afresh: the list at its top, the first topic on show.
TEST_P(LongList, aHiddenScreenCatchesUpOnAnIdleTurnAndComesBackAfresh)
{
    fill(300);
    ctx.motion.setReduceMotion(true);
    auto screen = shown();
    select(*screen, screen->topics().at(200).id);
    ASSERT_TRUE(test::waitFor([&] { return settled(*screen); }));
    ASSERT_GT(listOf(*screen).verticalScrollBar()->value(), 0);
    screen->hide();
    screen->startAfresh();
    ASSERT_TRUE(test::waitFor([&] { return !screen->isBehind(); }));

    // A topic that comes first in the screen's order (the best score, the latest date).
    Topic newest = longList(GetParam(), 1).first();
    newest.score = 10;
    if (newest.triagedAt)
        newest.triagedAt = newest.triagedAt->addDays(1);
    if (newest.doneAt)
        newest.doneAt = newest.triagedAt;
    ctx.addTopics({newest});
    EXPECT_TRUE(screen->isBehind()) << "a hidden screen puts the change off";
    ASSERT_TRUE(test::waitFor([&] { return !screen->isBehind(); }));
    QListView &list = listOf(*screen);
    ASSERT_EQ(screen->topics().first().id, newest.id);
    ASSERT_TRUE(screen->current());
    EXPECT_EQ(screen->current()->id, newest.id);
    EXPECT_EQ(list.currentIndex().row(), 0) << "the hidden list caught up with its first row";
    EXPECT_EQ(list.verticalScrollBar()->value(), 0);

    screen->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(screen->current()->id, newest.id);
    EXPECT_EQ(list.currentIndex().row(), 0);
    EXPECT_EQ(list.verticalScrollBar()->value(), 0);
}

// The pointer passing over the list: the row under it fades into its hovered look and the one it
// left fades back; the selection passes between rows the same way: only the row taking the look
// and the row giving it up move, with the quick animation (its ease-in-out with less motion), and
// both end plain. A decision that takes the current row off the list hands the selection on.
TEST_P(LongList, theSelectionAndTheHoverPassBetweenTwoRowsOnly)
{
    fill(6);
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "less motion" : "motion");
        ctx.motion.setReduceMotion(reduce);
        const qreal half = platform::Motion::control(reduce).easing.valueForProgress(0.5);
        auto screen = shown();
        const TopicRowDelegate &rows = rowsOf(*screen);
        QListView &list = listOf(*screen);
        const auto id = [&](int row) { return screen->topics().at(row).id; };
        EXPECT_FALSE(rows.isMoving()) << "nothing moves when the screen first shows";
        EXPECT_FALSE(rows.selectionOf(id(0)));

        QTest::keyClick(screen.get(), Qt::Key_Down);
        const auto taking = rows.selectionOf(id(1)), leaving = rows.selectionOf(id(0));
        ASSERT_TRUE(taking && leaving);
        EXPECT_LT(*taking, 0.5);
        EXPECT_GT(*leaving, 0.5);
        EXPECT_TRUE(rows.isMoving());
        ASSERT_NE(rows.selectionIn(), nullptr);
        test::seek(*rows.selectionIn(), 0.0);
        EXPECT_DOUBLE_EQ(rows.selectionOf(id(1)).value_or(-1), 0.0);
        test::seek(*rows.selectionIn(), 0.5);
        EXPECT_NEAR(rows.selectionOf(id(1)).value_or(-1), half, 0.01);
        EXPECT_TRUE(rows.selectionOf(id(0)).has_value()) << "giving it up";
        EXPECT_FALSE(rows.selectionOf(id(2)));
        test::seek(*rows.selectionIn(), 1.0);
        EXPECT_FALSE(rows.selectionOf(id(1)));

        const auto moveTo = [&](int row) {
            const QPoint over = list.visualRect(list.model()->index(row, 0)).center();
            QMouseEvent move(QEvent::MouseMove, over, list.viewport()->mapToGlobal(over), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(list.viewport(), &move);
        };
        moveTo(2);
        EXPECT_EQ(rows.hovered(), id(2));
        ASSERT_NE(rows.hoverIn(), nullptr);
        test::seek(*rows.hoverIn(), 0.0);
        EXPECT_DOUBLE_EQ(rows.hoverOf(id(2)).value_or(-1), 0.0);
        test::seek(*rows.hoverIn(), 0.5);
        EXPECT_NEAR(rows.hoverOf(id(2)).value_or(-1), half, 0.01);
        test::seek(*rows.hoverIn(), 1.0);
        EXPECT_FALSE(rows.hoverOf(id(2)));
        moveTo(3);
        EXPECT_EQ(rows.hovered(), id(3));
        EXPECT_TRUE(rows.hoverOf(id(2)).has_value()) << "the row left fades back";
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(list.viewport(), &leave);
        EXPECT_EQ(rows.hovered(), std::nullopt);
        EXPECT_TRUE(rows.hoverOf(id(3)).has_value()) << "leaving the list, the row fades back";
        EXPECT_TRUE(test::waitFor([&] { return !rows.isMoving(); }));
        EXPECT_FALSE(rows.hoverOf(id(3)));

        // The inbox's and the reserve's G take the current row off the list (the library's ratings
        // leave it in place): the next row takes the selection.
        if (GetParam() != ListScreen::library) {
            const QUuid next = id(2);
            QTest::keyClick(screen.get(), Qt::Key_G);
            ASSERT_EQ(screen->current()->id, next);
            EXPECT_TRUE(rows.selectionOf(next));
            EXPECT_TRUE(test::waitFor([&] { return settled(*screen); }));
            for (const Topic &topic : screen->topics())
                EXPECT_FALSE(rows.selectionOf(topic.id));
            ctx.topics.undo();
        }
    }
}

// A screen that counts the times it shows its topics.
template <typename Screen>
class Counted : public Screen {
public:
    using Screen::Screen;
    int shows = 0;

protected:
    void showTopics(bool detail, bool moves) override
    {
        ++shows;
        Screen::showTopics(detail, moves);
    }
};

// A decision (a move, a rating that moves on) shows its outcome once: the topic list's change it
// asks for, the reading mode it closes and the next topic come in one refresh.
TEST_P(LongList, aDecisionRefreshesTheScreenOnce)
{
    struct Case {
        ListScreen screen;
        const char *name;
        bool reading;
        bool only; // the list's only topic (in reading mode, the card closes)
        Qt::Key key;
    };
    // The cases on a list's only topic come last of their screen: the others leave it for them.
    const Case cases[] = {
        {ListScreen::inbox, "keep", false, false, Qt::Key_G},
        {ListScreen::inbox, "later, reading", true, false, Qt::Key_L},
        {ListScreen::inbox, "dismiss the only one, reading", true, true, Qt::Key_X},
        {ListScreen::reserve, "keep", false, false, Qt::Key_G},
        {ListScreen::reserve, "back to sort, reading", true, false, Qt::Key_T},
        {ListScreen::reserve, "remove the only one, reading", true, true, Qt::Key_Backspace},
        {ListScreen::library, "rate in place", false, false, Qt::Key_2},
        {ListScreen::library, "rate and move on", true, false, Qt::Key_3},
        {ListScreen::library, "rate the only one, reading", true, true, Qt::Key_1},
    };
    const QList<Topic> topics = longList(GetParam(), 3);
    ctx.addTopics(topics);
    for (const Case &c : cases) {
        if (c.screen != GetParam())
            continue;
        SCOPED_TRACE(c.name);
        if (c.only) {
            for (int i : {1, 2})
                ctx.topics.move(topics[i].id, TopicStatus::dismissed);
        }
        ctx.ui.setExpanded(false);
        auto screen = shown<Counted<InboxScreen>, Counted<ShelfScreen>>();
        ctx.ui.setExpanded(c.reading);
        const QUuid decided = screen->current()->id;
        const qsizetype steps = ctx.topics.historySize();
        int &shows = GetParam() == ListScreen::inbox ? static_cast<Counted<InboxScreen> &>(*screen).shows
                                                     : static_cast<Counted<ShelfScreen> &>(*screen).shows;
        shows = 0;
        QTest::keyClick(screen.get(), c.key);
        EXPECT_EQ(ctx.topics.historySize(), steps + 1) << "the decision was made";
        EXPECT_EQ(shows, 1);
        EXPECT_EQ(ctx.ui.expanded(), c.reading && !c.only);
        if (c.reading && !c.only) {
            EXPECT_NE(screen->current()->id, decided) << "the next topic on show";
        }
        ctx.commands.undo();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LongList,
                         testing::Values(ListScreen::inbox, ListScreen::reserve, ListScreen::library), nameOf);

} // namespace
