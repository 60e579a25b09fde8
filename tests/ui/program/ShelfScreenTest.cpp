#include "ProgramFixtures.h"

#include "app/Commands.h"
#include "app/UiState.h"
#include "model/TopicList.h"
#include "model/file/TopicFileSync.h"
#include "support/Await.h"
#include "support/ClearOfFade.h"
#include "support/HeldRead.h"
#include "support/Screens.h"
#include "support/TopicListOnFile.h"
#include "support/Waits.h"
#include "ui/common/topic/TopicInspector.h"
#include "ui/common/topic/TopicListView.h"
#include "ui/common/topic/TriageCard.h"
#include "ui/common/topic/TriageHint.h"
#include "ui/program/ProgramActions.h"
#include "ui/program/ShelfScreen.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QKeyEvent>
#include <QListView>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

using namespace pelko;
using namespace pelko::ui::program;

namespace {

// Three topics on each shelf, newest first in the order 0, 1, 2.
class ShelfScreenTest : public testing::Test {
protected:
    void SetUp() override
    {
        test::offline(ctx);
        ctx.preferences.setCalibrated(true);
        const char *days[] = {"2026-10-27T10:00:00Z", "2026-10-20T10:00:00Z", "2026-10-12T10:00:00Z"};
        const QStringList titles{QStringLiteral("Bun 1.2 et Node"), QStringLiteral("SQLite côté serveur"),
                                 QStringLiteral("Typst pour les rapports")};
        for (int i = 0; i < 3; ++i) {
            Topic r = test::kept(titles[i], 7 - i, 20 + 10 * i, TopicStatus::reserve);
            r.triagedAt = test::utc(days[i]);
            r.postponedCount = i;
            reserve << r;
            Topic l = test::kept(QStringLiteral("Lu : ") + titles[i], 8 - i, 15, TopicStatus::done);
            l.doneAt = test::utc(days[i]);
            library << l;
        }
        library[0].worth = Worth::gem;
        library[0].score = 10;
        library[1].worth = Worth::meh;
        // Stored in reverse, so the shelf's own order shows.
        ctx.addTopics({reserve[2], library[2], reserve[1], library[1], reserve[0], library[0]});
    }

    std::unique_ptr<ShelfScreen> shown(ShelfKind kind) { return test::shownScreen<ShelfScreen>(ctx, kind); }

    Topic stored(const Topic &t) const { return *ctx.topics.topic(t.id); }

    test::TestContext ctx;
    QList<Topic> reserve;
    QList<Topic> library;
};

TEST_F(ShelfScreenTest, reserveMovesAdvanceAndUndo)
{
    auto screen = shown(ShelfKind::reserve);
    ASSERT_EQ(screen->topics().size(), 3);
    EXPECT_EQ(screen->topics()[0].id, reserve[0].id);
    EXPECT_EQ(screen->current()->id, reserve[0].id);
    EXPECT_EQ(screen->inspector()->topicId(), reserve[0].id);
    EXPECT_EQ(screen->list()->currentIndex().row(), 0);

    QTest::keyClick(screen.get(), Qt::Key_Down);
    EXPECT_EQ(screen->current()->id, reserve[1].id);
    // G: back into the program; the one after it comes on show.
    QTest::keyClick(screen.get(), Qt::Key_G);
    EXPECT_EQ(stored(reserve[1]).status, TopicStatus::program);
    EXPECT_EQ(screen->current()->id, reserve[2].id);
    // Backspace on the last: set aside, the one before it comes on show.
    QTest::keyClick(screen.get(), Qt::Key_Backspace);
    EXPECT_EQ(stored(reserve[2]).status, TopicStatus::dismissed);
    EXPECT_EQ(screen->current()->id, reserve[0].id);
    ctx.commands.undo();
    EXPECT_EQ(stored(reserve[2]).status, TopicStatus::reserve);
    EXPECT_EQ(screen->topics().size(), 2);

    // T from the reading card on the only... first of two: the next one shows, still reading.
    QTest::keyClick(screen.get(), Qt::Key_Space);
    ASSERT_NE(screen->card(), nullptr);
    EXPECT_TRUE(test::waitFor([&] { return screen->hint()->isVisible(); })); // once faded in
    QTest::keyClick(screen.get(), Qt::Key_T);
    EXPECT_EQ(stored(reserve[0]).status, TopicStatus::inbox);
    EXPECT_TRUE(ctx.ui.expanded());
    EXPECT_EQ(screen->card()->topic().id, reserve[2].id);
    // The bar's button acts like the key: the last topic leaves, reading mode ends.
    QAbstractButton *remove = screen->actionButtons().value(2);
    ASSERT_NE(remove, nullptr);
    EXPECT_EQ(remove->accessibleName(), ShelfMoves::label(ShelfMove::remove));
    QTest::mouseClick(remove, Qt::LeftButton, Qt::NoModifier, remove->rect().center());
    EXPECT_EQ(stored(reserve[2]).status, TopicStatus::dismissed);
    EXPECT_FALSE(ctx.ui.expanded());
    EXPECT_EQ(screen->selection(), std::nullopt);
    EXPECT_TRUE(screen->topics().isEmpty());
}

TEST_F(ShelfScreenTest, libraryRatesInPlaceAndAdvancesFromTheReadingCard)
{
    auto screen = shown(ShelfKind::library);
    ASSERT_EQ(screen->topics().size(), 3);
    EXPECT_EQ(screen->topics()[0].id, library[0].id);
    // The ring marks the rating given.
    ASSERT_NE(screen->ringedButton(), nullptr);
    EXPECT_EQ(screen->ringedButton()->accessibleName(), QStringLiteral("Pépite"));
    // Assistive tools hear the rating given, and only that one.
    const auto checkedRatings = [&] {
        QStringList names;
        for (QAbstractButton *button : screen->findChildren<QAbstractButton *>()) {
            if (!button->objectName().startsWith(QStringLiteral("rating-")) || !button->isVisibleTo(screen.get()))
                continue;
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(button);
            if (face && face->state().checkable && face->state().checked)
                names << face->text(QAccessible::Name);
        }
        return names;
    };
    EXPECT_EQ(checkedRatings(), QStringList{QStringLiteral("Pépite")});

    // In the inspector a rating changes the topic only.
    QTest::keyClick(screen.get(), Qt::Key_Down);
    QTest::keyClick(screen.get(), Qt::Key_2);
    EXPECT_EQ(stored(library[1]).worth, Worth::useful);
    EXPECT_EQ(stored(library[1]).status, TopicStatus::done);
    EXPECT_EQ(screen->current()->id, library[1].id);
    EXPECT_EQ(screen->ringedButton()->accessibleName(), QStringLiteral("Utile"));
    EXPECT_EQ(checkedRatings(), QStringList{QStringLiteral("Utile")});
    // The same rating again is written again, one more undo step.
    const qsizetype steps = ctx.topics.historySize();
    QTest::keyClick(screen.get(), Qt::Key_2);
    EXPECT_EQ(ctx.topics.historySize(), steps + 1);
    EXPECT_EQ(checkedRatings(), QStringList{QStringLiteral("Utile")});

    // From the reading card a rating moves on; on the last topic it stays and the card closes.
    QTest::keyClick(screen.get(), Qt::Key_Space);
    ASSERT_NE(screen->card(), nullptr);
    QTest::keyClick(screen.get(), Qt::Key_3);
    EXPECT_EQ(stored(library[1]).worth, Worth::gem);
    EXPECT_EQ(screen->card()->topic().id, library[2].id);
    EXPECT_EQ(screen->ringedButton(), nullptr); // not rated yet
    QTest::keyClick(screen.get(), Qt::Key_1);
    EXPECT_EQ(stored(library[2]).worth, Worth::meh);
    EXPECT_FALSE(ctx.ui.expanded());
    EXPECT_EQ(screen->current()->id, library[2].id);
    EXPECT_EQ(screen->inspector()->topicId(), library[2].id);

    ctx.commands.undo();
    EXPECT_EQ(stored(library[2]).worth, std::nullopt);
}

// A shelf made in several turns (its rows put in order on another thread, the inspector of the
// topic on show in a turn of its own) ends up as one made at once: the same rows in the same order,
// the same topic on show and selected, also when the topics changed between the turns.
TEST_F(ShelfScreenTest, aShelfMadeInSeveralTurnsShowsWhatOneMadeAtOnceShows)
{
    struct Case {
        const char *name;
        ShelfKind kind;
        std::function<void()> meanwhile;
    };
    const Case cases[] = {
        {"reserve", ShelfKind::reserve, [] {}},
        {"library", ShelfKind::library, [] {}},
        {"reserve, its first back to the program", ShelfKind::reserve,
         [this] { ctx.commands.triage(reserve[0].id, TopicStatus::program); }},
        {"library, a topic done now", ShelfKind::library,
         [this] { ctx.commands.triage(reserve[2].id, TopicStatus::done); }},
        {"library, its first rated", ShelfKind::library, [this] { ctx.commands.rate(library[0].id, Worth::useful); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = std::make_unique<ShelfScreen>(ctx, c.kind, nullptr, 0);
        screen->setAttribute(Qt::WA_DontShowOnScreen);
        screen->resize(1300, 820);
        screen->show();
        EXPECT_TRUE(screen->topics().isEmpty()) << "the rows come in a later turn";
        EXPECT_FALSE(screen->inspector()) << "the inspector comes in a later turn";
        c.meanwhile();
        ASSERT_TRUE(test::waitFor([&] { return screen->inspector() != nullptr; }));

        const auto atOnce = shown(c.kind);
        ASSERT_FALSE(atOnce->topics().isEmpty());
        EXPECT_EQ(screen->topics(), atOnce->topics());
        EXPECT_EQ(screen->current()->id, atOnce->current()->id);
        ASSERT_TRUE(atOnce->inspector());
        EXPECT_EQ(screen->inspector()->topicId(), atOnce->inspector()->topicId());
        EXPECT_EQ(screen->inspector()->topic(), atOnce->inspector()->topic());
        EXPECT_EQ(screen->list()->currentIndex().row(), 0);
        EXPECT_TRUE(screen->fades().isEmpty()) << "the first topic is in place, not fading in";
        EXPECT_EQ(screen->list()->width(), atOnce->list()->width());
        // The rows stand where they stand on the shelf made at once (measured at the list's width).
        const auto rowRects = [](const ShelfScreen &shelf) {
            QList<QRect> rects;
            for (int row = 0; row < shelf.topics().size(); ++row)
                rects << shelf.list()->visualRect(shelf.list()->model()->index(row, 0));
            return rects;
        };
        QTest::qWait(150); // past the list's delayed layout after a resize
        EXPECT_EQ(rowRects(*screen), rowRects(*atOnce));
    }
}

TEST_F(ShelfScreenTest, arrowsEscapeClicksAndRequests)
{
    ctx.ui.setRequestedTopic(reserve[2].id);
    auto screen = shown(ShelfKind::reserve);
    EXPECT_EQ(screen->current()->id, reserve[2].id);
    EXPECT_EQ(ctx.ui.requestedTopic(), std::nullopt);
    ctx.ui.setRequestedTopic(library[0].id); // the library's
    EXPECT_EQ(ctx.ui.requestedTopic(), library[0].id);
    ctx.ui.setRequestedTopic(std::nullopt);

    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(screen.get(), &down);
    EXPECT_TRUE(down.isAccepted()); // the last one: handled, stays
    EXPECT_EQ(screen->current()->id, reserve[2].id);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(screen.get(), Qt::Key_Up);
    EXPECT_EQ(screen->current()->id, reserve[0].id);

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(screen.get(), &escape);
    EXPECT_FALSE(escape.isAccepted());
    QKeyEvent rate(QEvent::KeyPress, Qt::Key_3, Qt::NoModifier, QStringLiteral("3"));
    QCoreApplication::sendEvent(screen.get(), &rate);
    EXPECT_FALSE(rate.isAccepted()); // the reserve rates nothing

    const QRect row = screen->list()->visualRect(screen->list()->model()->index(1, 0));
    QTest::mouseClick(screen->list()->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    EXPECT_EQ(screen->current()->id, reserve[1].id);
    EXPECT_FALSE(ctx.ui.expanded()); // a click never opens the card

    // Left in reading mode is the window's; the card stays open.
    ctx.ui.setExpanded(true);
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QCoreApplication::sendEvent(screen.get(), &left);
    EXPECT_FALSE(left.isAccepted());
    EXPECT_TRUE(ctx.ui.expanded());
    ctx.ui.setExpanded(false);
}

// ---- Screenshots -------------------------------------------------------------------------------

TEST_F(ShelfScreenTest, screenshots)
{
    EXPECT_EQ(test::saveScreens(ctx, QStringLiteral("program"), QStringLiteral("reserve"), QSize(1300, 820),
                                [this](QWidget *stage) { return new ShelfScreen(ctx, ShelfKind::reserve, stage); })
                  .size(),
              2);
    EXPECT_EQ(test::saveScreens(ctx, QStringLiteral("program"), QStringLiteral("library-gem"), QSize(1300, 820),
                                [this](QWidget *stage) { return new ShelfScreen(ctx, ShelfKind::library, stage); })
                  .size(),
              2);
    ctx.ui.setExpanded(true);
    EXPECT_EQ(test::saveScreens(ctx, QStringLiteral("program"), QStringLiteral("library-reading"), QSize(1300, 820),
                                [this](QWidget *stage) { return new ShelfScreen(ctx, ShelfKind::library, stage); })
                  .size(),
              2);
    ctx.ui.setExpanded(false);
}

} // namespace

// On either shelf, Page Down brings the last row standing whole in the list, then a screenful
// further; Page Up a screenful back; Home and End the first and the last topic; none moves past an
// end. The arrows' neighbours: the list scrolls to the topic on show.
TEST(ShelfScreenLongList, pagingKeysMoveTheSelectionAScreenfulOrToAnEnd)
{
    for (const ShelfKind kind : {ShelfKind::reserve, ShelfKind::library}) {
        SCOPED_TRACE(int(kind));
        test::TestContext ctx;
        test::offline(ctx);
        ctx.preferences.setCalibrated(true);
        ctx.motion.setReduceMotion(true);
        const TopicStatus status = kind == ShelfKind::reserve ? TopicStatus::reserve : TopicStatus::done;
        QList<Topic> many;
        for (int i = 0; i < 60; ++i) {
            Topic t = test::topic(QStringLiteral("Sujet %1 sur les files").arg(i, 2, 10, QLatin1Char('0')), 5, status);
            t.triagedAt = test::utc("2026-10-20T10:00:00Z").addSecs(-qint64(i) * 60);
            t.doneAt = t.triagedAt;
            many << t;
        }
        ctx.addTopics(many);
        auto screen = test::shownScreen<ShelfScreen>(ctx, kind);
        ASSERT_TRUE(test::waitFor([&] { return screen->inspector() != nullptr; }));
        QListView *list = screen->list();
        const int last = int(screen->topics().size()) - 1;
        // The rows standing whole in the list, from the top.
        int whole = 0;
        while (whole <= last && list->visualRect(list->model()->index(whole, 0)).bottom() < list->viewport()->height())
            ++whole;
        ASSERT_GT(whole, 2);
        ASSERT_LT(2 * whole, last) << "the list holds more than two screenfuls";
        const int page = whole - 1;

        struct Step {
            int key;
            int row;
        };
        const Step steps[] = {
            {Qt::Key_PageDown, page}, {Qt::Key_PageDown, 2 * page},
            {Qt::Key_PageUp, page},   {Qt::Key_PageUp, 0},
            {Qt::Key_PageUp, 0},      {Qt::Key_End, last},
            {Qt::Key_PageDown, last}, {Qt::Key_PageUp, last - page},
            {Qt::Key_Home, 0},        {Qt::Key_End, last},
            {Qt::Key_Home, 0},
        };
        for (const Step &step : steps) {
            QTest::keyClick(screen.get(), Qt::Key(step.key));
            SCOPED_TRACE(step.key);
            ASSERT_TRUE(screen->current());
            EXPECT_EQ(screen->current()->id, screen->topics().at(step.row).id) << step.row;
            EXPECT_EQ(list->currentIndex().row(), step.row);
            const QRect shown = list->visualRect(list->currentIndex());
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return test::hiddenPartOf(*list, list->visualRect(list->currentIndex())).isEmpty(); },
                pelko::test::waitMs()))
                << step.row << " " << shown.top();
        }
    }
}

// While a start holds only its part of the topics, a shelf shows that its topics are on their
// way, without waiting for them, its pane already at the width it keeps beside the inspector; they
// come on the shelf with the whole list, the inspector of the first one a turn later: then the
// shelf shows the rows, in the same order, and the topic that a shelf made at once shows, also
// when a topic left the shelf as the list came in. The pane never narrows on the way. (The inbox's
// topics are always in the start's part: it never waits.)
TEST(ShelfScreenDuringTheRead, theShelvesWaitForTheWholeListWithoutBlocking)
{
    for (const auto &[kind, leftMeanwhile] :
         {std::pair(ShelfKind::reserve, false), std::pair(ShelfKind::reserve, true),
          std::pair(ShelfKind::library, false), std::pair(ShelfKind::library, true)}) {
        SCOPED_TRACE(testing::Message() << int(kind) << " " << leftMeanwhile);
        test::HeldRead read;
        QList<Topic> all;
        for (int i = 0; i < 3; ++i) {
            const TopicStatus status = kind == ShelfKind::reserve ? TopicStatus::reserve : TopicStatus::done;
            Topic t = test::topic(QStringLiteral("Plus tard %1").arg(i), 5, status);
            // Put off or done long before the start: the start's part holds none of them.
            t.triagedAt = test::utc("2026-09-27T10:00:00Z").addSecs(-qint64(i) * 3600);
            if (status == TopicStatus::done)
                t.doneAt = t.triagedAt;
            all << t;
        }
        all << test::topic(QStringLiteral("À trier"), 6);
        const auto prepare = [&all](const QString &path) {
            FixedClock clock(test::utc("2026-10-28T09:15:00Z"));
            test::TopicListOnFile writer(path, clock);
            writer.topics.add(all);
            writer.file.flush();
        };
        test::TestContext ctx{{prepare, read.gate()}};
        test::offline(ctx);
        ASSERT_FALSE(ctx.topics.isComplete());

        auto screen = test::shownScreen<ShelfScreen>(ctx, kind);
        auto *waiting = screen->findChild<QWidget *>(QStringLiteral("shelfWaiting"));
        ASSERT_TRUE(waiting);
        EXPECT_TRUE(waiting->isVisible());
        EXPECT_FALSE(screen->list()->isVisible());
        EXPECT_TRUE(screen->topics().isEmpty());
        EXPECT_FALSE(screen->inspector());
        EXPECT_TRUE(read.holding()) << "the screen did not wait for the file";
        const QRect paneWaiting = waiting->parentWidget()->geometry();

        if (leftMeanwhile) {
            QObject::connect(
                &ctx.topics, &TopicList::completed, &ctx.topics,
                [&ctx, &all] { ctx.commands.triage(all[0].id, TopicStatus::inbox); }, Qt::SingleShotConnection);
        }
        read.release();
        ASSERT_TRUE(test::waitFor([&] { return ctx.topics.isComplete(); }, pelko::test::waitMs()));
        QCoreApplication::processEvents();
        EXPECT_TRUE(screen->list()->isVisible());
        EXPECT_FALSE(screen->findChild<QWidget *>(QStringLiteral("shelfWaiting")));

        const auto atOnce = test::shownScreen<ShelfScreen>(ctx, kind);
        const auto ids = [](const QList<Topic> &topics) {
            QList<QUuid> out;
            for (const Topic &t : topics)
                out << t.id;
            return out;
        };
        EXPECT_EQ(screen->topics().size(), leftMeanwhile ? 2 : 3);
        EXPECT_EQ(ids(screen->topics()), ids(atOnce->topics()));
        ASSERT_TRUE(screen->inspector());
        ASSERT_TRUE(atOnce->inspector());
        EXPECT_EQ(screen->inspector()->topicId(), atOnce->inspector()->topicId());
        EXPECT_EQ(screen->inspector()->topicId(), all[leftMeanwhile ? 1 : 0].id);
        EXPECT_EQ(screen->list()->currentIndex().row(), 0);
        EXPECT_EQ(screen->list()->parentWidget()->geometry(), paneWaiting) << "the pane kept the inspector's room";
        EXPECT_EQ(screen->list()->parentWidget()->geometry(), atOnce->list()->parentWidget()->geometry());
    }
}
