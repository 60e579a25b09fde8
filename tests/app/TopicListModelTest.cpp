#include "app/TopicListModel.h"
#include "model/file/TopicFile.h"
#include "support/TestContext.h"
#include "support/Topics.h"
#include "support/Waits.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QItemSelectionModel>
#include <QListView>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace pelko;
using app::TopicListModel;

namespace {

QList<QUuid> rowIds(const TopicListModel &model)
{
    QList<QUuid> ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids.append(model.index(row).data(TopicListModel::TopicIdRole).toUuid());
    return ids;
}

// The rows each topic is found at by its id, which should be the rows it shows at.
QList<int> foundRows(const TopicListModel &model)
{
    QList<int> rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows.append(model.rowOf(model.topicAt(row)->id));
    return rows;
}

QList<int> shownRows(const TopicListModel &model)
{
    QList<int> rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows.append(row);
    return rows;
}

QList<QUuid> ids(const QList<Topic> &topics)
{
    QList<QUuid> result;
    for (const Topic &topic : topics)
        result.append(topic.id);
    return result;
}

// A start's part of `all` as the start record gives it: every status counted, the inbox's topics
// held.
TopicList::Part inboxPart(const QList<Topic> &all, const Clock &clock)
{
    TopicList::Part part;
    for (const Topic &topic : all) {
        ++part.counts[size_t(topic.status)];
        if (topic.status == TopicStatus::inbox)
            part.topics << topic;
    }
    part.doneSince = clock.now().addDays(-8);
    return part;
}

} // namespace

// A person triaging at the keyboard keeps their place: the selected topic stays selected and the
// view is never reset, whatever the topic list does around it.
TEST(TopicListModel, TriageUndoAndNewTopicsKeepTheCurrentRowWithoutAReset)
{
    test::TestContext ctx;
    QList<Topic> topics;
    for (int i = 0; i < 5; ++i)
        topics.append(test::topic(QStringLiteral("Sujet %1").arg(i), 9 - i));
    ctx.addTopics(topics);

    TopicListModel model(ctx.topics, TopicListModel::inbox());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    QListView view;
    view.setModel(&model);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy layouts(&model, &QAbstractItemModel::layoutChanged);

    view.setCurrentIndex(model.indexOf(topics[2].id));
    ctx.commands.triage(topics[1].id, TopicStatus::program); // the row above leaves
    EXPECT_EQ(view.currentIndex().data(TopicListModel::TopicIdRole).toUuid(), topics[2].id);
    EXPECT_EQ(model.rowCount(), 4);

    ctx.commands.undo(); // it comes back above
    EXPECT_EQ(model.rowCount(), 5);
    EXPECT_EQ(model.rowOf(topics[1].id), 1);
    EXPECT_EQ(view.currentIndex().data(TopicListModel::TopicIdRole).toUuid(), topics[2].id);

    // A search lands a better topic at the top and a weaker one at the end.
    const Topic best = test::topic(QStringLiteral("Meilleur"), 10), weak = test::topic(QStringLiteral("Faible"), 1);
    ctx.addTopics({weak, best});
    EXPECT_EQ(model.rowOf(best.id), 0);
    EXPECT_EQ(model.rowOf(weak.id), 6);
    EXPECT_EQ(view.currentIndex().data(TopicListModel::TopicIdRole).toUuid(), topics[2].id);

    // A correction changes a score: the row moves and shows its new fields.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    ctx.topics.modify(topics[4].id, [](Topic &t) { t.score = 10; });
    const int moved = model.rowOf(topics[4].id);
    EXPECT_LT(moved, 2) << "it rises among the tens";
    EXPECT_EQ(model.topicAt(moved)->score, 10);
    EXPECT_FALSE(changed.isEmpty());

    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(layouts.count(), 0) << "small changes are single moves";
    EXPECT_EQ(rowIds(model), ids(ctx.topics.inbox()));
}

// Whatever the topic list does, the rows end up exactly the query's, in its order, and the model's
// signals stay consistent (the item-model tester checks each of them).
TEST(TopicListModel, RowsFollowTheQueryThroughRandomChanges)
{
    test::TestContext ctx;
    QList<Topic> topics;
    for (int i = 0; i < 120; ++i)
        topics.append(test::topic(QStringLiteral("T%1").arg(i), i % 11));
    ctx.addTopics(topics);
    TopicListModel model(ctx.topics, TopicListModel::inbox());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QItemSelectionModel selection(&model);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    // The other lists follow the same changes (their orders tie often: one clock for every move).
    const std::pair<TopicListModel::Query, QList<Topic> (TopicList::*)() const> others[] = {
        {TopicListModel::program(), &TopicList::program},
        {TopicListModel::reserve(), &TopicList::reserve},
        {TopicListModel::library(), &TopicList::library},
    };
    std::vector<std::unique_ptr<TopicListModel>> lists;
    for (const auto &[query, run] : others)
        lists.push_back(std::make_unique<TopicListModel>(ctx.topics, query));
    TopicListModel unsorted(ctx.topics, TopicListModel::withStatus(TopicStatus::inbox));

    QRandomGenerator random(42);
    const TopicStatus statuses[] = {TopicStatus::inbox, TopicStatus::program, TopicStatus::reserve, TopicStatus::done};
    for (int step = 0; step < 300; ++step) {
        const Topic &pick = topics[random.bounded(topics.size())];
        switch (random.bounded(5)) {
        case 0: ctx.topics.move(pick.id, statuses[random.bounded(4)]); break;
        case 1: ctx.topics.undo(); break;
        case 2: ctx.topics.modify(pick.id, [&](Topic &t) { t.score = random.bounded(11); }); break;
        case 3: ctx.topics.remove(pick.id); break;
        case 4: {
            const Topic extra = test::topic(QStringLiteral("N%1").arg(step), random.bounded(11));
            topics.append(extra);
            ctx.topics.add({extra});
            break;
        }
        }
        if (model.rowCount() > 0 && !selection.currentIndex().isValid())
            selection.setCurrentIndex(model.index(random.bounded(model.rowCount())), QItemSelectionModel::Select);
        ASSERT_EQ(rowIds(model), ids(ctx.topics.inbox())) << "after step " << step;
        for (size_t k = 0; k < lists.size(); ++k)
            ASSERT_EQ(rowIds(*lists[k]), ids((ctx.topics.*others[k].second)()))
                << "list " << k << " after step " << step;
        ASSERT_EQ(rowIds(unsorted), ids(ctx.topics.topicsIn(TopicStatus::inbox))) << "after step " << step;
        // Every list finds each topic at its row by its id (a row leaving, coming or moving
        // renumbers the rows after it).
        for (const TopicListModel *list : {&model, &unsorted, lists[0].get(), lists[1].get(), lists[2].get()})
            ASSERT_EQ(foundRows(*list), shownRows(*list)) << "after step " << step;
        ASSERT_EQ(model.topics(), ctx.topics.inbox()) << "rows carry the topics as stored, after step " << step;
    }
    // Many topics changing order at once go through one layout change, never a reset.
    for (const Topic &topic : ctx.topics.inbox())
        ctx.topics.modify(topic.id, [](Topic &t) { t.score = 10 - t.score; });
    EXPECT_EQ(rowIds(model), ids(ctx.topics.inbox()));
    EXPECT_EQ(resets.count(), 0);
}

// Topics that came with one id (a file edited by hand, two topic files merged) are rows of their own,
// and each is triaged alone.
TEST(TopicListModel, TopicsThatCameWithOneIdAreRowsOfTheirOwnEachTriagedAlone)
{
    test::TestContext ctx;
    const Topic first = test::topic(QStringLiteral("Premier"), 9);
    Topic second = test::topic(QStringLiteral("Deuxième"), 8), third = test::topic(QStringLiteral("Troisième"), 7);
    second.id = first.id;
    third.id = first.id;
    ctx.topicFile.flush();
    QFile file(ctx.topicFile.filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(TopicFile::encode({first, second, third}));
    file.close();
    ctx.topicFile.load();

    TopicListModel model(ctx.topics, TopicListModel::inbox());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(rowIds(model), ids(ctx.topics.inbox()));
    ASSERT_EQ(model.topicAt(1)->title, QStringLiteral("Deuxième"));

    ctx.commands.triage(model.topicAt(1)->id, TopicStatus::reserve);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.topicAt(0)->title, QStringLiteral("Premier"));
    EXPECT_EQ(model.topicAt(1)->title, QStringLiteral("Troisième"));
    ctx.commands.triage(model.topicAt(1)->id, TopicStatus::program);
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.topicAt(0)->id, first.id);
    EXPECT_EQ(ctx.topics.topic(first.id)->status, TopicStatus::inbox);
}

// A view that changes the list while the model places topics (here: on the first new row, the
// first topic of the list goes) leaves the model placing the rest of them from the list as the
// change found it, never from indexes into a list that moved since.
TEST(TopicListModel, AChangeInTheMiddleOfPlacingLeavesTheRowsRight)
{
    test::TestContext ctx;
    QList<Topic> topics;
    for (int i = 0; i < 4; ++i)
        topics.append(test::topic(QStringLiteral("Sujet %1").arg(i), 9 - i));
    ctx.addTopics(topics);
    TopicListModel model(ctx.topics, TopicListModel::inbox());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);

    bool removed = false;
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, &model, [&] {
        if (std::exchange(removed, true))
            return;
        ctx.topics.remove(topics.first().id);
    });
    const QList<Topic> fresh = {test::topic(QStringLiteral("Nouveau 1"), 8),
                                test::topic(QStringLiteral("Nouveau 2"), 1)};
    ctx.addTopics(fresh);

    ASSERT_TRUE(removed);
    EXPECT_EQ(rowIds(model), ids(ctx.topics.inbox()));
    EXPECT_EQ(model.topics(), ctx.topics.inbox());
    EXPECT_EQ(model.rowCount(), 5);
}

// A start shows the lists its part holds at once; the whole list coming in gives the other lists
// their rows, and the held lists follow it where the file changed between the part and the read
// (a topic changed, one more to sort), whatever the order the rows were in.
TEST(TopicListModel, TheWholeListComingInAfterAStartsPartGivesEachListItsRows)
{
    for (const bool fileChanged : {false, true}) {
        SCOPED_TRACE(fileChanged ? "the file changed meanwhile" : "the same file");
        FixedClock clock(test::utc("2026-10-28T09:15:00Z"));
        TopicList topics(clock);
        QList<Topic> all;
        for (int i = 0; i < 6; ++i)
            all << test::topic(QStringLiteral("À trier %1").arg(i), 3 + i % 4);
        for (int i = 0; i < 3; ++i) {
            Topic later = test::topic(QStringLiteral("En réserve %1").arg(i), 5, TopicStatus::reserve);
            later.triagedAt = test::utc("2026-10-27T10:00:00Z").addSecs(qint64(i) * 60);
            all << later;
        }
        topics.startWith(inboxPart(all, clock));
        TopicListModel inbox(topics, TopicListModel::inbox());
        TopicListModel reserve(topics, TopicListModel::reserve());
        QAbstractItemModelTester inboxTester(&inbox, QAbstractItemModelTester::FailureReportingMode::Warning);
        EXPECT_EQ(rowIds(inbox), ids(topics.inbox()));
        EXPECT_EQ(reserve.rowCount(), 0);

        QList<Topic> whole = all;
        if (fileChanged) {
            whole[1].title = QStringLiteral("Changé ailleurs");
            whole[1].score = 10;
            whole << test::topic(QStringLiteral("Arrivé entre-temps"), 6);
        }
        topics.complete(TopicList::prepare(whole));
        EXPECT_EQ(rowIds(inbox), ids(topics.inbox()));
        EXPECT_EQ(inbox.topicAt(inbox.rowOf(whole[1].id))->title, whole[1].title);
        EXPECT_EQ(rowIds(reserve), ids(topics.reserve()));
        EXPECT_EQ(reserve.rowCount(), 3);
    }
}

// The whole list coming in after a start's part that lacked a list's topics: the list's rows are
// put in order on another thread when they are more than the model's in-place limit (nothing is
// sorted in the turn the whole list arrives, when every made screen's model is told), at once
// otherwise; a change made before they land is in them, and from then on the model follows the
// topic list as one made whole.
TEST(TopicListModel, AListThePartLackedTakesItsRowsWithTheWholeListWithoutSortingThemInItsTurn)
{
    for (const std::optional<qsizetype> limit : {std::optional<qsizetype>(10), std::optional<qsizetype>()}) {
        SCOPED_TRACE(limit ? "past the in-place limit" : "no limit");
        FixedClock clock(test::utc("2026-10-28T09:15:00Z"));
        TopicList topics(clock);
        QList<Topic> all{test::topic(QStringLiteral("À trier"), 7)};
        for (int i = 0; i < 40; ++i) {
            Topic t = test::topic(QStringLiteral("Fini %1").arg(i), 5, TopicStatus::done);
            if (i % 5 != 4) // undated ones too, so that the stored order counts
                t.doneAt = test::utc("2026-09-20T10:00:00Z").addSecs(-qint64(i / 2) * 3600);
            all << t;
        }
        topics.startWith(inboxPart(all, clock));
        TopicListModel library(topics, TopicListModel::library(), nullptr, limit);
        QAbstractItemModelTester tester(&library, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QSignalSpy filled(&library, &TopicListModel::filled);
        EXPECT_EQ(library.rowCount(), 0);

        topics.complete(TopicList::prepare(all));
        if (limit) {
            EXPECT_FALSE(library.isFilled()) << "not put in order in the turn the whole list came";
            EXPECT_EQ(library.rowCount(), 0);
            topics.move(all[3].id, TopicStatus::reserve);
            ASSERT_TRUE(filled.wait(pelko::test::waitMs()));
            EXPECT_EQ(filled.count(), 1);
        } else {
            EXPECT_TRUE(library.isFilled());
            topics.move(all[3].id, TopicStatus::reserve);
        }
        EXPECT_EQ(rowIds(library), ids(topics.library()));
        EXPECT_EQ(library.rowCount(), 39);
        topics.move(all[7].id, TopicStatus::inbox);
        EXPECT_EQ(rowIds(library), ids(topics.library()));
    }
}

// A list longer than the model's in-place limit has its rows put in order on another thread: the
// model starts empty, and once they come in the rows are the query's over the topic list as it is, in
// its order, whatever the topic list did in the meantime.
TEST(TopicListModel, RowsPutInOrderOnAnotherThreadTakeTheChangesMadeMeanwhile)
{
    struct Case {
        const char *name;
        std::function<void(test::TestContext &, const QList<Topic> &)> meanwhile;
    };
    const Case cases[] = {
        {"nothing", [](test::TestContext &, const QList<Topic> &) {}},
        {"the first leaves",
         [](test::TestContext &ctx, const QList<Topic> &t) { ctx.topics.move(t[0].id, TopicStatus::inbox); }},
        {"one comes back to the top",
         [](test::TestContext &ctx, const QList<Topic> &t) {
             ctx.topics.move(t[7].id, TopicStatus::inbox);
             ctx.topics.move(t[7].id, TopicStatus::done);
         }},
        {"a date changes",
         [](test::TestContext &ctx, const QList<Topic> &t) {
             ctx.topics.modify(t[2].id, [](Topic &topic) { topic.doneAt = test::utc("2020-01-01T00:00:00Z"); });
         }},
        {"a new one",
         [](test::TestContext &ctx, const QList<Topic> &) {
             Topic extra = test::topic(QStringLiteral("Nouveau"), 6, TopicStatus::done);
             extra.doneAt = test::utc("2026-10-25T12:00:00Z");
             ctx.topics.add({extra});
         }},
        {"many change",
         [](test::TestContext &ctx, const QList<Topic> &t) {
             for (int i = 0; i < TopicListModel::maxPlacedTopics + 4; ++i)
                 ctx.topics.modify(t[i].id,
                                   [i](Topic &topic) { topic.doneAt = test::utc("2026-01-01T00:00:00Z").addDays(i); });
         }},
        {"undone",
         [](test::TestContext &ctx, const QList<Topic> &t) {
             ctx.topics.move(t[3].id, TopicStatus::reserve);
             ctx.topics.remove(t[4].id);
             ctx.topics.undo();
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        test::TestContext ctx;
        QList<Topic> done;
        for (int i = 0; i < 40; ++i) {
            Topic t = test::topic(QStringLiteral("Fini %1").arg(i), 5, TopicStatus::done);
            // Ties and undated topics, so the stored order counts too.
            if (i % 5 != 4)
                t.doneAt = test::utc("2026-10-20T10:00:00Z").addSecs(-qint64(i / 2) * 3600);
            done << t;
        }
        ctx.addTopics(done);
        ctx.addTopics({test::topic(QStringLiteral("À trier"), 7)});

        TopicListModel model(ctx.topics, TopicListModel::library(), nullptr, 10);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QSignalSpy filled(&model, &TopicListModel::filled);
        EXPECT_FALSE(model.isFilled());
        EXPECT_EQ(model.rowCount(), 0);
        c.meanwhile(ctx, done);
        ASSERT_TRUE(filled.wait(pelko::test::waitMs()));
        EXPECT_TRUE(model.isFilled());
        EXPECT_EQ(rowIds(model), ids(ctx.topics.library()));
        EXPECT_EQ(model.topics(), ctx.topics.library());
        EXPECT_EQ(foundRows(model), shownRows(model)) << "each topic found at its row by the index made with them";
        EXPECT_EQ(filled.count(), 1);

        // From then on it follows the topic list as one made at once.
        ctx.topics.move(model.topics().first().id, TopicStatus::reserve);
        EXPECT_EQ(rowIds(model), ids(ctx.topics.library()));
    }

    // Within the limit, or asked to run the query again meanwhile, the rows are there at once.
    test::TestContext ctx;
    QList<Topic> few;
    for (int i = 0; i < 12; ++i)
        few << test::topic(QStringLiteral("En réserve %1").arg(i), 5, TopicStatus::reserve);
    ctx.addTopics(few);
    TopicListModel within(ctx.topics, TopicListModel::reserve(), nullptr, 12);
    EXPECT_TRUE(within.isFilled());
    EXPECT_EQ(rowIds(within), ids(ctx.topics.reserve()));
    TopicListModel beyond(ctx.topics, TopicListModel::reserve(), nullptr, 11);
    QSignalSpy filled(&beyond, &TopicListModel::filled);
    EXPECT_FALSE(beyond.isFilled());
    beyond.refresh();
    EXPECT_TRUE(beyond.isFilled());
    EXPECT_EQ(rowIds(beyond), ids(ctx.topics.reserve()));
    EXPECT_EQ(filled.count(), 1);
    QCoreApplication::processEvents();
    QTest::qWait(50);
    EXPECT_EQ(filled.count(), 1) << "the rows on their way never land after the refresh";
    EXPECT_EQ(rowIds(beyond), ids(ctx.topics.reserve()));
}
