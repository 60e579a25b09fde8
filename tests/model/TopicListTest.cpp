#include "model/TopicList.h"
#include "support/Topics.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <vector>

using namespace pelko;
using test::utc;

namespace {

const QDateTime kNow = utc("2026-10-28T09:15:00Z");

QList<QUuid> ids(const QList<Topic> &topics)
{
    QList<QUuid> result;
    for (const Topic &t : topics)
        result << t.id;
    return result;
}

// Every signal of a list, counted.
struct Signals {
    explicit Signals(TopicList &list)
        : updated(&list, &TopicList::topicsUpdated), changed(&list, &TopicList::topicsChanged),
          history(&list, &TopicList::historyChanged), edited(&list, &TopicList::edited),
          completed(&list, &TopicList::completed)
    {}
    qsizetype total() const
    {
        return updated.size() + changed.size() + history.size() + edited.size() + completed.size();
    }
    QSignalSpy updated, changed, history, edited, completed;
};

// Five topics to sort, two in the program, three in the reserve, one done long ago.
QList<Topic> mixed()
{
    QList<Topic> topics;
    for (int i = 0; i < 5; ++i)
        topics << test::topic(QStringLiteral("À trier %1").arg(i), 9 - i);
    for (int i = 0; i < 2; ++i)
        topics << test::topic(QStringLiteral("Au programme %1").arg(i), 6, TopicStatus::program);
    for (int i = 0; i < 3; ++i)
        topics << test::topic(QStringLiteral("Plus tard %1").arg(i), 4, TopicStatus::reserve);
    Topic done = test::topic(QStringLiteral("Fini"), 5, TopicStatus::done);
    done.doneAt = utc("2026-03-02T08:00:00Z");
    topics << done;
    return topics;
}

// A start's part of `topics`: what is to sort or in the program.
TopicList::Part partOf(const QList<Topic> &topics)
{
    TopicList::Part part;
    for (const Topic &t : topics) {
        ++part.counts[size_t(t.status)];
        if (t.status == TopicStatus::inbox || t.status == TopicStatus::program)
            part.topics << t;
    }
    part.doneSince = kNow.addDays(-8);
    return part;
}

} // namespace

// While only a start's part is in, every query answers from it at once: nothing is waited for and
// nothing is told, whatever is asked.
TEST(TopicList, QueriesOnAPartNeitherWaitNorEmit)
{
    FixedClock clock(kNow);
    TopicList list(clock);
    const QList<Topic> all = mixed();
    list.startWith(partOf(all));
    Signals told(list);

    ASSERT_FALSE(list.isComplete());
    EXPECT_EQ(list.topics().size(), 7);
    EXPECT_EQ(list.size(), all.size()) << "counted whole";
    EXPECT_EQ(list.count(TopicStatus::reserve), 3);
    EXPECT_EQ(list.count(TopicStatus::done), 1);
    EXPECT_EQ(list.programCount(), 2);
    EXPECT_EQ(list.inbox().size(), 5);
    EXPECT_EQ(list.program().size(), 2);
    EXPECT_TRUE(list.reserve().isEmpty());
    EXPECT_TRUE(list.library().isEmpty());
    EXPECT_TRUE(list.topicsIn(TopicStatus::reserve).isEmpty());
    EXPECT_FALSE(list.topic(all.last().id).has_value());
    EXPECT_EQ(list.topic(all.first().id), all.first());
    EXPECT_TRUE(list.doneThisWeek(kNow).isEmpty());
    EXPECT_EQ(list.doneMinutes(kNow), 0);
    EXPECT_TRUE(list.holds(TopicStatus::inbox));
    EXPECT_TRUE(list.holds(TopicStatus::program));
    EXPECT_FALSE(list.holds(TopicStatus::reserve));
    EXPECT_FALSE(list.holds(TopicStatus::done));
    EXPECT_TRUE(list.holdsDoneSince(kNow.addDays(-2)));
    EXPECT_FALSE(list.holdsDoneSince(kNow.addDays(-30)));
    EXPECT_FALSE(list.canUndo());
    EXPECT_EQ(told.total(), 0);
    EXPECT_FALSE(list.isComplete());

    // The whole list agrees with the part: only completed() is told.
    list.complete(TopicList::prepare(all));
    EXPECT_TRUE(list.isComplete());
    EXPECT_EQ(list.topics(), all);
    EXPECT_EQ(list.reserve().size(), 3);
    EXPECT_EQ(told.completed.size(), 1);
    EXPECT_EQ(told.total(), 1);
}

// The whole list, read apart from the start's part, holds the part's very topics where they are
// equal (the readers shown the part keep them: one copy, not two); a topic changed since the part,
// and those after it, are the whole list's own.
TEST(TopicList, TheWholeListHoldsThePartsOwnTopicsWhereTheyAreEqual)
{
    FixedClock clock(kNow);
    TopicList list(clock);
    const QList<Topic> all = mixed();
    list.startWith(partOf(all));
    QList<Topic> read;
    for (const Topic &t : all)
        read << Topic::fromJson(t.toJson()).value();
    read[4].title = read[4].title.toString() + QStringLiteral(" (changé)");
    list.complete(TopicList::prepare(read));
    ASSERT_EQ(list.topics(), read);
    for (qsizetype i = 0; i < 4; ++i)
        EXPECT_TRUE(list.topics()[i].title.sharesWith(all[i].title)) << i;
    EXPECT_FALSE(list.topics()[4].title.sharesWith(all[4].title));
    EXPECT_FALSE(list.topics()[5].title.sharesWith(all[5].title));
    EXPECT_FALSE(list.topics()[7].title.sharesWith(all[7].title)) << "not in the part";
}

// A removal undone puts the topic back where it stood, among the topics as they stand now; so it
// does for a removal made on a start's part, once the whole list is in.
TEST(TopicList, ARemovalUndoneGoesBackToItsPlace)
{
    const QList<Topic> all = mixed();
    for (const bool fromPart : {false, true}) {
        SCOPED_TRACE(fromPart ? "on a part" : "on the whole list");
        FixedClock clock(kNow);
        TopicList list(clock);
        if (fromPart)
            list.startWith(partOf(all));
        else
            list.complete(TopicList::prepare(all));
        const Topic &removed = all[3];
        Signals told(list);

        list.remove(removed.id);
        EXPECT_FALSE(list.topic(removed.id).has_value());
        ASSERT_EQ(told.updated.size(), 1);
        EXPECT_EQ(told.updated[0][0].value<TopicChange>().removed, QList<QUuid>{removed.id});
        EXPECT_TRUE(list.canUndo());
        if (fromPart)
            list.complete(TopicList::prepare(all));
        EXPECT_FALSE(list.topic(removed.id).has_value()) << "made again on the whole list";
        list.undo();
        EXPECT_EQ(ids(list.topics()), ids(all));
        EXPECT_EQ(list.topics(), all);
        EXPECT_FALSE(list.canUndo());
        EXPECT_EQ(told.edited.size(), 2) << "each edit told once";
    }
}

// Edits on a start's part are made at once and told; on the whole list they are made again in
// order, touching only what each sets; one on a topic the part lacks is made there.
TEST(TopicList, EditsOnAPartAreMadeAgainOnTheWholeList)
{
    FixedClock clock(kNow);
    TopicList list(clock);
    QList<Topic> all = mixed();
    list.startWith(partOf(all));
    const Topic sorted = all[0];
    const Topic later = all[7];    // in the reserve: not in the part
    const Topic finished = all[5]; // in the program
    Signals told(list);

    list.move(sorted.id, TopicStatus::program);
    list.setNote(later.id, QStringLiteral("à relire"));
    list.move(finished.id, TopicStatus::done);
    list.undo();
    EXPECT_EQ(told.updated.size(), 3) << "the note met no topic in";
    EXPECT_EQ(told.edited.size(), 4) << "every edit on a part is kept to be written";
    EXPECT_EQ(list.count(TopicStatus::program), 3);
    Topic finishedUndone = finished;            // as it was, its change time that of the undo
    finishedUndone.changedAt = kNow.addSecs(1); // a change after the move's
    EXPECT_EQ(list.topic(finished.id), finishedUndone);
    EXPECT_EQ(list.historySize(), 1);

    // Meanwhile another hand wrote a project on the moved topic.
    all[0].project = QStringLiteral("Kovalo");
    const TopicChange touched = list.complete(TopicList::prepare(all));
    EXPECT_TRUE(touched.changed.contains(sorted.id));
    EXPECT_TRUE(touched.changed.contains(later.id));
    const Topic moved = *list.topic(sorted.id);
    EXPECT_EQ(moved.status, TopicStatus::program);
    EXPECT_EQ(moved.project, QStringLiteral("Kovalo")) << "the other change stays";
    EXPECT_EQ(list.topic(later.id)->note, QStringLiteral("à relire"));
    EXPECT_EQ(list.topic(finished.id), finishedUndone);
    EXPECT_EQ(list.historySize(), 1);
    ASSERT_TRUE(told.updated.last()[0].value<TopicChange>().reloaded) << "what differs from the part is told";
    list.undo();
    EXPECT_EQ(list.topic(sorted.id)->status, TopicStatus::inbox);
    EXPECT_EQ(list.topic(sorted.id)->project, QStringLiteral("Kovalo"));
}

// The whole list compared off the interface thread with the part as it stood then (compareWith):
// the edits made on the part before and after that comparison are all made again, in their order,
// and readers are told a reload exactly when what they were shown is not the whole list's.
TEST(TopicList, AWholeListComparedAheadKeepsEveryEditInOrder)
{
    const QList<Topic> all = mixed();
    const QUuid sorted = all[0].id, other = all[1].id, later = all[7].id;
    using Edits = std::function<void(TopicList &)>;
    struct Case {
        const char *name;
        Edits before;                             // on the part, before the comparison
        Edits after;                              // on the part, after it
        std::function<void(QList<Topic> &)> file; // what another hand wrote meanwhile
        bool reload;
        std::function<void(const TopicList &)> check;
    };
    const Edits none = [](TopicList &) {};
    const std::function<void(QList<Topic> &)> same = [](QList<Topic> &) {};
    const std::vector<Case> cases{
        {"nothing edited, nothing differs", none, none, same, false,
         [&](const TopicList &list) { EXPECT_EQ(list.topics(), all); }},
        {"a decision before the comparison", [&](TopicList &l) { l.move(sorted, TopicStatus::program); }, none, same,
         false, [&](const TopicList &list) { EXPECT_EQ(list.topic(sorted)->status, TopicStatus::program); }},
        {"a decision after it", none, [&](TopicList &l) { l.move(sorted, TopicStatus::reserve); }, same, false,
         [&](const TopicList &list) {
             EXPECT_EQ(list.topic(sorted)->status, TopicStatus::reserve);
             EXPECT_EQ(list.count(TopicStatus::reserve), 4);
         }},
        {"two decisions on one topic, one on each side", [&](TopicList &l) { l.move(sorted, TopicStatus::program); },
         [&](TopicList &l) { l.move(sorted, TopicStatus::done); }, same, false,
         [&](const TopicList &list) {
             EXPECT_EQ(list.topic(sorted)->status, TopicStatus::done) << "the later decision last";
             EXPECT_EQ(list.historySize(), 2);
         }},
        {"a decision undone after the comparison", [&](TopicList &l) { l.move(sorted, TopicStatus::program); },
         [](TopicList &l) { l.undo(); }, same, false,
         [&](const TopicList &list) {
             Topic undone = all[0];              // as it was, its change time that of the undo
             undone.changedAt = kNow.addSecs(1); // a change after the move's
             EXPECT_EQ(list.topic(sorted), undone);
             EXPECT_FALSE(list.canUndo());
         }},
        {"a removal and an addition after it", none,
         [&](TopicList &l) {
             l.remove(other);
             l.add({test::topic(QStringLiteral("Nouveau"), 3)});
         },
         same, false,
         [&](const TopicList &list) {
             EXPECT_FALSE(list.topic(other).has_value());
             EXPECT_EQ(list.topics().last().title, QStringLiteral("Nouveau"));
             EXPECT_EQ(list.size(), all.size());
         }},
        {"a shown topic changed in the file", none, none, [](QList<Topic> &t) { t[2].project = QStringLiteral("K"); },
         true, [&](const TopicList &list) { EXPECT_EQ(list.topics()[2].project, QStringLiteral("K")); }},
        {"a shown topic gone from the file", none, none, [](QList<Topic> &t) { t.removeAt(1); }, true,
         [&](const TopicList &list) { EXPECT_FALSE(list.topic(other).has_value()); }},
        {"a topic the part lacks moved in the file", none, none,
         [](QList<Topic> &t) { t[8].status = TopicStatus::program; }, true,
         [&](const TopicList &list) { EXPECT_EQ(list.count(TopicStatus::program), 3); }},
        {"a topic the part lacks edited after the comparison", none,
         [&](TopicList &l) { l.move(later, TopicStatus::program); }, same, true,
         [&](const TopicList &list) { EXPECT_EQ(list.topic(later)->status, TopicStatus::program); }},
        {"the file and an edit after the comparison on one topic", none,
         [&](TopicList &l) { l.move(sorted, TopicStatus::program); },
         [](QList<Topic> &t) { t[0].note = QStringLiteral("vu"); }, true,
         [&](const TopicList &list) {
             EXPECT_EQ(list.topic(sorted)->status, TopicStatus::program);
             EXPECT_EQ(list.topic(sorted)->note, QStringLiteral("vu"));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FixedClock clock(kNow);
        TopicList list(clock);
        list.startWith(partOf(all));
        c.before(list);
        QList<Topic> file = all;
        c.file(file);
        TopicList::Whole whole = TopicList::prepare(file);
        TopicList::compareWith(whole, list.topics());
        c.after(list);
        Signals told(list);
        list.complete(std::move(whole));
        c.check(list);
        const bool reloaded = std::any_of(told.updated.cbegin(), told.updated.cend(),
                                          [](const QList<QVariant> &s) { return s[0].value<TopicChange>().reloaded; });
        EXPECT_EQ(reloaded, c.reload);
        EXPECT_EQ(told.completed.size(), 1);
        EXPECT_EQ(list.count(TopicStatus::inbox) + list.count(TopicStatus::program) + list.count(TopicStatus::reserve) +
                      list.count(TopicStatus::done),
                  list.topics().size());
    }
}

// The inbox is in inboxOrder, stable: tier first, then higher score, ties in stored order, whatever
// sets a topic's tier (nothing read, an urgency, a flaw's kind with a high score).
TEST(TopicList, TheInboxIsInItsOrderWithTiesInStoredOrder)
{
    QList<Topic> topics;
    const qint64 scores[] = {5, 9, 7, 9, 10, 0, -3, 8, 6, 5, 9, 11, 7, 2};
    for (int i = 0; i < int(std::size(scores)); ++i) {
        Topic t = test::topic(QStringLiteral("Sujet %1").arg(i), scores[i]);
        if (i % 4 == 1)
            t.kind = QStringLiteral("faille");
        if (i % 5 == 2)
            t.urgency = Judgment::Urgency{Judgment::Urgency::Level::now, std::nullopt, std::nullopt};
        if (i % 6 == 3)
            t.readLevel = ReadLevel::none;
        if (i % 7 == 4)
            t.status = TopicStatus::program;
        topics << t;
    }
    FixedClock clock{kNow};
    TopicList list(clock);
    list.complete(TopicList::prepare(topics));
    QList<Topic> expected;
    for (const Topic &t : std::as_const(topics)) {
        if (t.status == TopicStatus::inbox)
            expected << t;
    }
    std::stable_sort(expected.begin(), expected.end(), TopicList::inboxOrder);
    // Every tier is met, so the order is not the scores' alone.
    std::set<Tier> tiers;
    for (const Topic &t : std::as_const(expected))
        tiers.insert(t.tier());
    ASSERT_EQ(tiers.size(), 5u);
    EXPECT_EQ(ids(list.inbox()), ids(expected));
    EXPECT_EQ(list.inbox(), expected);
}

// Each shelf's list is its order's stable sort: dates equal to the second, missing dates (last on
// the shelves, first among the program's equal scores), urgent topics and equal scores keep their
// stored order among themselves.
TEST(TopicList, EachListIsItsOrdersStableSort)
{
    QList<Topic> topics;
    const char *dates[] = {"2026-10-27T10:00:00Z", "", "2026-10-20T10:00:00Z", "2026-10-27T10:00:00Z",
                           "2025-01-01T00:00:00Z", "", "2026-10-20T10:00:00Z", "2026-10-27T10:00:00.400Z"};
    const TopicStatus statuses[] = {TopicStatus::inbox, TopicStatus::program, TopicStatus::reserve, TopicStatus::done};
    for (int i = 0; i < 32; ++i) {
        Topic t = test::topic(QStringLiteral("Sujet %1").arg(i), 4 + (i * 7) % 3, statuses[(i / 2) % 4]);
        const char *date = dates[i % int(std::size(dates))];
        if (*date) {
            t.triagedAt = utc(date);
            t.doneAt = utc(date).addDays(i % 3 == 0 ? 0 : 1);
        }
        if (i % 5 == 1)
            t.urgency = Judgment::Urgency{Judgment::Urgency::Level::now, std::nullopt, std::nullopt};
        topics << t;
    }
    FixedClock clock{kNow};
    TopicList list(clock);
    list.complete(TopicList::prepare(topics));

    struct Case {
        const char *name;
        TopicStatus status;
        bool (*order)(const Topic &, const Topic &);
        QList<Topic> shown;
    };
    const Case cases[] = {
        {"inbox", TopicStatus::inbox, TopicList::inboxOrder, list.inbox()},
        {"program", TopicStatus::program, TopicList::programOrder, list.program()},
        {"reserve", TopicStatus::reserve, TopicList::recentlyTriagedFirst, list.reserve()},
        {"library", TopicStatus::done, TopicList::recentlyDoneFirst, list.library()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QList<Topic> expected;
        for (const Topic &t : std::as_const(topics)) {
            if (t.status == c.status)
                expected << t;
        }
        ASSERT_GE(expected.size(), 6);
        std::stable_sort(expected.begin(), expected.end(), c.order);
        EXPECT_EQ(ids(c.shown), ids(expected));
        EXPECT_EQ(ids(TopicList::ordered(topics, c.status, c.order)), ids(expected));
        // The fixture has ties and reversals: the order is neither the stored one nor its reverse.
        QList<Topic> stored;
        for (const Topic &t : std::as_const(topics)) {
            if (t.status == c.status)
                stored << t;
        }
        EXPECT_NE(ids(expected), ids(stored));
    }
}
