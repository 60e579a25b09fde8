#include "model/file/TopicMerge.h"
#include "support/TempHome.h"

#include <QJsonObject>
#include <gtest/gtest.h>

#include <functional>

using namespace pelko;
using test::utc;

namespace {

Topic topic(const char *title)
{
    Topic t;
    t.id = QUuid::createUuidV5(QUuid(), QString::fromLatin1(title));
    t.title = QString::fromLatin1(title);
    t.score = 6;
    t.minutes = 10;
    t.foundAt = utc("2026-12-01T08:00:00Z");
    return t;
}

// `t` moved to `status` at `at`, as the list stamps a change.
Topic moved(Topic t, TopicStatus status, const char *at)
{
    t.status = status;
    t.triagedAt = utc(at);
    t.changedAt = utc(at);
    return t;
}

TopicFile::OddTopic odd(const Topic &t, const char *status)
{
    QJsonObject object = t.toJson();
    object.insert(QStringLiteral("status"), QString::fromLatin1(status));
    return {QJsonDocument(object).toJson(QJsonDocument::Compact), QStringLiteral("unknown status"), t.id};
}

// The list once the outcome is taken in, as TopicList::takeIn does it.
QList<Topic> applied(QList<Topic> ours, const TopicMerge::Outcome &outcome)
{
    for (const Topic &t : outcome.changed) {
        for (Topic &o : ours) {
            if (o.id == t.id)
                o = t;
        }
    }
    ours.removeIf([&](const Topic &o) { return outcome.removed.contains(o.id); });
    ours.append(outcome.added);
    return ours;
}

QStringList described(const QList<Topic> &topics)
{
    QStringList out;
    for (const Topic &t : topics)
        out.append(t.title.toString() + ":" + toText(t.status));
    return out;
}

const Topic a = topic("a");
const Topic b = topic("b");
const Topic c = topic("c");
const QList<Topic> kBase{a, b, c};

struct Case {
    const char *name;
    QList<Topic> ours;
    QList<Topic> theirs;
    QStringList merged;    // title:status, in the list's order once taken in
    QStringList conflicts; // titles, "+" when their change was kept
    bool differsFromTheirs = false;
    std::function<void(TopicMerge::Base &)> baseChange = {};
};

} // namespace

// Every kind of difference between the list and another version, against the base both shared.
TEST(TopicMerge, MergesTopicByTopicAgainstTheBase)
{
    const Topic bDoneEarly = moved(b, TopicStatus::done, "2026-12-02T09:00:00Z");
    const Topic bDoneLate = moved(b, TopicStatus::done, "2026-12-03T09:00:00Z");
    const Topic bReserveEarly = moved(b, TopicStatus::reserve, "2026-12-02T10:00:00Z");
    const Topic bReserveLate = moved(b, TopicStatus::reserve, "2026-12-04T10:00:00Z");
    Topic bUndone = b; // moved, then the move undone there: the same status, a later change
    bUndone.changedAt = utc("2026-12-02T11:00:00Z");
    Topic shared = topic("shared");
    shared.status = TopicStatus::pending;
    shared.capturedURL = QUrl(QStringLiteral("https://example.org/shared"));
    const Topic d = topic("d");
    const Topic e = topic("e");
    Topic bFuture = bDoneEarly; // a newer build's fields, nested
    bFuture.setOtherFields(QJsonObject{{"reading", QJsonObject{{"pages", 3}, {"where", "train"}}}});

    const Case cases[] = {
        {"nothing changed", kBase, kBase, {"a:inbox", "b:inbox", "c:inbox"}, {}, false},
        {"changed there only", kBase, {a, bDoneEarly, c}, {"a:inbox", "b:done", "c:inbox"}, {}, false},
        {"changed here only", {a, bDoneEarly, c}, kBase, {"a:inbox", "b:done", "c:inbox"}, {}, true},
        {"an undo there is a change back", {a, b, c}, {a, bUndone, c}, {"a:inbox", "b:inbox", "c:inbox"}, {}, false},
        {"added there", kBase, {a, b, c, d}, {"a:inbox", "b:inbox", "c:inbox", "d:inbox"}, {}, false},
        {"a link shared there",
         kBase,
         {a, b, c, shared},
         {"a:inbox", "b:inbox", "c:inbox", "shared:pending"},
         {},
         false},
        {"added here", {a, b, c, d}, kBase, {"a:inbox", "b:inbox", "c:inbox", "d:inbox"}, {}, true},
        {"added on both sides",
         {a, b, c, d},
         {a, b, c, e},
         {"a:inbox", "b:inbox", "c:inbox", "d:inbox", "e:inbox"},
         {},
         true},
        {"changed on both sides, theirs later",
         {a, bReserveEarly, c},
         {a, bDoneLate, c},
         {"a:inbox", "b:done", "c:inbox"},
         {"b+"},
         false},
        {"changed on both sides, ours later",
         {a, bReserveLate, c},
         {a, bDoneLate, c},
         {"a:inbox", "b:reserve", "c:inbox"},
         {"b"},
         true},
        {"changed on both sides at the same second",
         {a, bReserveEarly, c},
         {a, moved(b, TopicStatus::done, "2026-12-02T10:00:00Z"), c},
         {"a:inbox", "b:reserve", "c:inbox"},
         {"b"},
         true},
        // The other computer's clock two days behind: its change, made later, is stamped earlier.
        {"clocks apart",
         {a, bReserveLate, c},
         {a, moved(b, TopicStatus::done, "2026-12-02T12:00:00Z"), c},
         {"a:inbox", "b:reserve", "c:inbox"},
         {"b"},
         true},
        // A version without a topic (an older copy restored, a file begun elsewhere) removes nothing.
        {"missing there", kBase, {a, b}, {"a:inbox", "b:inbox", "c:inbox"}, {}, true},
        {"missing there, changed here", {a, bDoneEarly, c}, {a, c}, {"a:inbox", "b:done", "c:inbox"}, {}, true},
        {"removed here", {a, b}, kBase, {"a:inbox", "b:inbox"}, {}, true},
        {"removed here and written since",
         {a, b},
         kBase,
         {"a:inbox", "b:inbox"},
         {},
         true,
         [&](TopicMerge::Base &base) {
             base = TopicMerge::Base::of({a, b});
             base.hadHere = [&](const Topic &t) { return t == c; };
         }},
        {"removed here, changed there", {a, c}, {a, bDoneEarly, c}, {"a:inbox", "c:inbox", "b:done"}, {"b+"}, false},
        {"unknown fields come with their change", kBase, {a, bFuture, c}, {"a:inbox", "b:done", "c:inbox"}, {}, false},
        // Their b is one the list had before its own change: an old version undoes nothing.
        {"an old version there",
         {a, bDoneLate, c},
         {a, bReserveEarly, c},
         {"a:inbox", "b:done", "c:inbox"},
         {},
         true,
         [&](TopicMerge::Base &base) { base.hadHere = [&](const Topic &t) { return t == bReserveEarly; }; }},
        // Their b is an older copy, from before the list's last change to it: it undoes nothing.
        {"an older copy there",
         {a, bDoneLate, c},
         kBase,
         {"a:inbox", "b:done", "c:inbox"},
         {},
         true,
         [&](TopicMerge::Base &base) {
             base = TopicMerge::Base::of({a, bDoneLate, c});
         }},
        // No base could be read: nothing is taken as removed, the later change wins.
        {"no base",
         {a, bReserveEarly, c},
         {a, bDoneLate},
         {"a:inbox", "b:done", "c:inbox"},
         {"b+"},
         true,
         [](TopicMerge::Base &base) {
             base.has = [](const QUuid &) { return false; };
             base.holds = [](const Topic &) { return false; };
         }},
    };
    for (const Case &tried : cases) {
        SCOPED_TRACE(tried.name);
        TopicMerge::Base base = TopicMerge::Base::of(kBase);
        if (tried.baseChange)
            tried.baseChange(base);
        const TopicMerge::Outcome outcome = TopicMerge::merge(base, tried.ours, {}, tried.theirs, {});
        const QList<Topic> merged = applied(tried.ours, outcome);
        EXPECT_EQ(described(merged), tried.merged);
        QStringList conflicts;
        for (const TopicMerge::Conflict &conflict : outcome.conflicts)
            conflicts.append(conflict.title + (conflict.theirsKept ? "+" : ""));
        EXPECT_EQ(conflicts, tried.conflicts);
        EXPECT_EQ(outcome.differsFromTheirs, tried.differsFromTheirs);
        if (QString::fromLatin1(tried.name).startsWith("unknown fields")) {
            ASSERT_EQ(merged.size(), 3);
            EXPECT_EQ(merged[1].otherFields(), bFuture.otherFields());
        }
        // Merged again with the result, nothing moves: two sides in step stay quiet.
        const TopicMerge::Outcome again = TopicMerge::merge(TopicMerge::Base::of(merged), merged, {}, merged, {});
        EXPECT_TRUE(again.leavesTheListAlone());
        EXPECT_FALSE(again.differsFromTheirs);
    }
}

// A topic this build cannot decode is never dropped: their version of it wins, one only here stays,
// and one a newer build made of a topic the list left alone replaces it.
TEST(TopicMerge, OddTopicsAreKeptByTheirId)
{
    const TopicMerge::Base base = TopicMerge::Base::of(kBase);
    const Topic f = topic("f");
    const TopicFile::OddTopic fOld = odd(f, "archived");
    const TopicFile::OddTopic fNew = odd(moved(f, TopicStatus::done, "2026-12-05T08:00:00Z"), "archived");
    const TopicFile::OddTopic noId{"{\"title\": 3}", QStringLiteral("no id"), std::nullopt};

    const auto ourOnly = TopicMerge::merge(base, kBase, {fOld, noId}, kBase, {});
    EXPECT_EQ(ourOnly.odd, (QList<TopicFile::OddTopic>{fOld, noId}));
    EXPECT_TRUE(ourOnly.differsFromTheirs);

    const auto theirsChanged = TopicMerge::merge(base, kBase, {fOld}, kBase, {fNew, noId});
    EXPECT_EQ(theirsChanged.odd, (QList<TopicFile::OddTopic>{fNew, noId}));
    EXPECT_FALSE(theirsChanged.differsFromTheirs);

    // A newer build archived b there: b leaves the list and is kept as it came.
    const TopicFile::OddTopic bArchived = odd(b, "archived");
    const auto archived = TopicMerge::merge(base, kBase, {}, {a, c}, {bArchived});
    EXPECT_EQ(archived.removed, QList<QUuid>{b.id});
    EXPECT_EQ(archived.odd, QList<TopicFile::OddTopic>{bArchived});
    EXPECT_FALSE(archived.differsFromTheirs);

    // ... unless the list changed b meanwhile: its change is kept, and the file holds b once.
    const Topic bDone = moved(b, TopicStatus::done, "2026-12-05T09:00:00Z");
    const auto both = TopicMerge::merge(base, {a, bDone, c}, {}, {a, c}, {bArchived});
    EXPECT_TRUE(both.removed.isEmpty());
    EXPECT_TRUE(both.odd.isEmpty());
    EXPECT_TRUE(both.differsFromTheirs);
}
