/*
 * Checks how work items, the bench items read for them and the judge's verdicts become topics.
 * Work items and bench items are matched by position, and a verdict is then found by the item's
 * identifier, so the order of the first two lists matters, while that of the verdicts matters only
 * between duplicates. Pipeline::makeTopic builds one topic; runTopics and studyTopics work on
 * whole lists, the first dropping items that were read but not judged, the second keeping them.
 * The small builders supply fixed values that the tests then vary.
 */
#include "search/TopicAssembly.h"
#include "search/WorkItem.h"

#include <gtest/gtest.h>

using namespace pelko;

namespace {

// A fixed time in UTC is passed in place of the current one, so foundAt can be compared exactly.
const QDateTime now(QDate(2026, 10, 26), QTime(8, 0), Qt::UTC);

// The kind is video here and security in judgment, so the kind of a finished topic tells which of
// the two supplied it. Passing std::nullopt for the URL gives an item without a link, which
// becomes a topic without sources.
BenchItem item(const QString &id, ReadLevel level, std::optional<QUrl> url = QUrl(QStringLiteral("https://a.org/p")))
{
    BenchItem i;
    i.id = id;
    i.title = QStringLiteral("Title ") + id;
    i.url = std::move(url);
    i.kind = ItemKind::video;
    i.readLevel = level;
    i.content = QStringLiteral("content");
    i.origin = QStringLiteral("project");
    // One minute before now, so a topic stamped with the time of collection would fail the check
    // of foundAt.
    i.collectedAt = now.addSecs(-60);
    return i;
}

Judgment judgment(const QString &id, qint64 relevance)
{
    Judgment j;
    j.id = id;
    j.kind = ItemKind::security;
    // The 45 is expected to come out as the minutes of the topic; it differs from the 15 of a
    // fallback topic, so the two cannot be confused.
    j.criteria = {4, 3, 2, 5, 45};
    j.relevance = relevance;
    j.urgency = {Judgment::Urgency::Level::now, std::nullopt, QStringLiteral("Exploited.")};
    j.tldr = QStringLiteral("tldr");
    j.summary = QStringLiteral("summary");
    j.why = QStringLiteral("why");
    j.firstStep = QStringLiteral("first");
    j.changes = {QStringLiteral("one")};
    return j;
}

TEST(MakeTopic, ScoreIsClampedAndCappedByReadLevel)
{
    struct Case {
        qint64 relevance;
        ReadLevel level;
        qint64 score;
    };
    // The expected score is the relevance held between 0 and 10, then limited to 6 for the levels
    // meta and none. So 12 at full gives 10, -3 gives 0, and both 9 at meta and 7 at none give 6.
    // The limit lowers a score but does not raise it: 5 at meta stays 5.
    const Case cases[] = {
        {9, ReadLevel::meta, 6}, {12, ReadLevel::full, 10}, {-3, ReadLevel::full, 0},  {8, ReadLevel::seen, 8},
        {7, ReadLevel::none, 6}, {5, ReadLevel::meta, 5},   {10, ReadLevel::seen, 10}, {-1, ReadLevel::none, 0},
    };
    for (const Case &c : cases) {
        const Topic topic =
            Pipeline::makeTopic(item(QStringLiteral("a"), c.level), judgment(QStringLiteral("a"), c.relevance),
                                Gallery::stack, QStringLiteral("kovalo"), now);
        EXPECT_EQ(topic.score, c.score) << c.relevance << " " << qPrintable(toText(c.level));
        // A judged topic keeps the read level of its item, even where that level lowered the
        // score.
        EXPECT_EQ(topic.readLevel, c.level);
    }
}

TEST(MakeTopic, JudgedTopicTakesTheVerdict)
{
    BenchItem i = item(QStringLiteral("a"), ReadLevel::full);
    i.note = QStringLiteral("my note");
    const Topic topic =
        Pipeline::makeTopic(i, judgment(QStringLiteral("a"), 8), Gallery::suggestion, QStringLiteral("kovalo"), now);
    EXPECT_EQ(topic.title, i.title);
    EXPECT_EQ(topic.gallery, Gallery::suggestion);
    EXPECT_EQ(topic.project, QStringLiteral("kovalo"));
    EXPECT_FALSE(topic.interest.has_value());
    EXPECT_EQ(topic.minutes, 45);
    EXPECT_EQ(topic.kind, QStringLiteral("security"));
    EXPECT_EQ(topic.decodeTexts().summary, QStringLiteral("summary"));
    EXPECT_EQ(topic.decodeTexts().why, QStringLiteral("why"));
    EXPECT_EQ(topic.decodeTexts().firstStep, QStringLiteral("first"));
    EXPECT_EQ(topic.decodeTexts().tldr, QStringLiteral("tldr"));
    EXPECT_EQ(topic.decodeTexts().changes, QStringList{QStringLiteral("one")});
    ASSERT_TRUE(topic.urgency.has_value());
    EXPECT_EQ(topic.urgency->level, Judgment::Urgency::Level::now);
    EXPECT_EQ(topic.criteria, judgment(QStringLiteral("a"), 8).criteria);
    EXPECT_EQ(topic.sources, (QList<TopicSource>{{i.title, *i.url}}));
    EXPECT_EQ(topic.status, TopicStatus::inbox);
    EXPECT_EQ(topic.postponedCount, 0);
    EXPECT_EQ(topic.foundAt, now);
    EXPECT_EQ(topic.note, QStringLiteral("my note"));
    // What neither the item nor the verdict supplies must stay unset and not be filled with a
    // default.
    EXPECT_FALSE(topic.decodeTexts().risks || topic.correction || topic.dependency || topic.publishedOn ||
                 topic.triagedAt || topic.doneAt || topic.worth || topic.capturedURL || topic.decodeTexts().seenText ||
                 topic.brief);
    EXPECT_FALSE(topic.id.isNull());
    // An identifier is made anew at each call, so two topics built from the same item remain
    // distinct.
    EXPECT_NE(topic.id, Pipeline::makeTopic(i, std::nullopt, Gallery::list, std::nullopt, now).id);

    // The opposite case: an urgency of level none and an empty list of changes must come out as
    // absent values, not as empty ones.
    Judgment quiet = judgment(QStringLiteral("a"), 8);
    quiet.urgency = {Judgment::Urgency::Level::none, std::nullopt, std::nullopt};
    quiet.changes.clear();
    const Topic calm = Pipeline::makeTopic(item(QStringLiteral("a"), ReadLevel::full, std::nullopt), quiet,
                                           Gallery::stack, std::nullopt, now);
    EXPECT_FALSE(calm.urgency.has_value());
    EXPECT_FALSE(calm.decodeTexts().changes.has_value());
    EXPECT_TRUE(calm.sources.isEmpty());
    EXPECT_FALSE(calm.project.has_value());
}

TEST(MakeTopic, UnjudgedItemGivesTheFallbackTopic)
{
    // The note is tried both present and absent. It serves as the why of the topic, where a
    // missing note becomes an empty string, while topic.note keeps the difference between the two.
    for (const std::optional<QString> &note :
         {std::optional<QString>(QStringLiteral("their note")), std::optional<QString>()}) {
        BenchItem i = item(QStringLiteral("a"), ReadLevel::full);
        i.note = note;
        const Topic topic = Pipeline::makeTopic(i, std::nullopt, Gallery::list, QStringLiteral("p"), now);
        EXPECT_EQ(topic.score, 0);
        EXPECT_EQ(topic.minutes, 15);
        // With no verdict to name a kind, the kind of the item is used.
        EXPECT_EQ(topic.kind, QStringLiteral("video"));
        EXPECT_EQ(topic.decodeTexts().summary, QString());
        EXPECT_EQ(topic.decodeTexts().why, note.value_or(QString()));
        EXPECT_EQ(topic.decodeTexts().firstStep,
                  QStringLiteral("Ouvrir le lien et décider s’il vaut une recherche de plus."));
        EXPECT_EQ(topic.decodeTexts().tldr, QStringLiteral("Je n’ai rien pu lire sur ce sujet : à creuser."));
        // The item says full, but an unjudged topic is marked none all the same, in line with a
        // tldr saying that nothing could be read.
        EXPECT_EQ(topic.readLevel, ReadLevel::none);
        EXPECT_FALSE(topic.urgency || topic.criteria || topic.decodeTexts().changes);
        EXPECT_EQ(topic.gallery, Gallery::list);
        EXPECT_EQ(topic.project, QStringLiteral("p"));
        EXPECT_EQ(topic.sources.size(), 1);
        EXPECT_EQ(topic.note, note);
        EXPECT_EQ(topic.status, TopicStatus::inbox);
    }
}

// ---- Topics from judgments ----

Pipeline::Candidate candidate(const QString &title, const QString &url)
{
    return {title, url, QStringLiteral("article"), QStringLiteral("Kotlin")};
}

TEST(TopicsFromJudgments, InterestWorkItemsDropWhatIsNotAWebLink)
{
    // Only A and E are absolute http or https links. B and F have no scheme, and C and D have
    // schemes that do not lead to a web page. The two kept stay in their order, and the query of E
    // is carried over unchanged.
    const QList<WorkItem> items = interestWorkItems({
        candidate(QStringLiteral("A"), QStringLiteral("https://a.org/1")),
        candidate(QStringLiteral("B"), QStringLiteral("not a url")),
        candidate(QStringLiteral("C"), QStringLiteral("file:///etc/passwd")),
        candidate(QStringLiteral("D"), QStringLiteral("javascript:alert(1)")),
        candidate(QStringLiteral("E"), QStringLiteral("http://e.org/2?x=1")),
        candidate(QStringLiteral("F"), QStringLiteral("/relative/path")),
    });
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items.at(0).title, QStringLiteral("A"));
    EXPECT_EQ(items.at(1).title, QStringLiteral("E"));
    EXPECT_EQ(items.at(1).url, QUrl(QStringLiteral("http://e.org/2?x=1")));
    for (const WorkItem &w : items) {
        EXPECT_EQ(w.origin, QStringLiteral("interests"));
        EXPECT_EQ(w.gallery, Gallery::suggestion);
        EXPECT_FALSE(w.project || w.note || w.replaces);
    }
}

// The title is part of the URL, so work items with different titles also have different addresses.
WorkItem work(const QString &title, std::optional<QString> project, Gallery gallery = Gallery::stack)
{
    WorkItem w;
    w.title = title;
    w.url = QUrl(QStringLiteral("https://a.org/") + title);
    w.origin = QStringLiteral("project");
    w.gallery = gallery;
    w.project = std::move(project);
    return w;
}

TEST(TopicsFromJudgments, PairsAndMaps)
{
    const QList<WorkItem> sources = {
        work(QStringLiteral("1"), QStringLiteral("P1")), work(QStringLiteral("2"), std::nullopt),
        work(QStringLiteral("3"), QStringLiteral("P3")), work(QStringLiteral("4"), QStringLiteral("P4")),
        work(QStringLiteral("5"), QStringLiteral("P5"))};
    // The identifier a appears twice on purpose: by position it meets P1 and then P3, which shows
    // whose project is kept.
    const QList<BenchItem> items = {
        item(QStringLiteral("a"), ReadLevel::full), item(QStringLiteral("b"), ReadLevel::full),
        item(QStringLiteral("a"), ReadLevel::full), item(QStringLiteral("d"), ReadLevel::none)};
    const QList<ItemProject> pairs = itemProjectPairs(sources, items);
    ASSERT_EQ(pairs.size(), 4); // the fifth source has no item
    EXPECT_EQ(pairs.at(1), ItemProject(QStringLiteral("b"), std::nullopt));
    // Of the four pairs, b has no project and the second a is a repeat, which leaves two entries.
    // A pair without a project adds no entry at all, not an empty one.
    const QHash<QString, QString> projects = projectsByItem(pairs);
    EXPECT_EQ(projects.size(), 2);
    EXPECT_EQ(projects.value(QStringLiteral("a")), QStringLiteral("P1")); // first pair of an identifier wins
    EXPECT_FALSE(projects.contains(QStringLiteral("b")));
    EXPECT_EQ(projects.value(QStringLiteral("d")), QStringLiteral("P4"));

    Topic pending;
    pending.status = TopicStatus::pending;
    // Topics are accepted as sources too. This one has no project, so the map stays empty although
    // there are items to pair it with.
    EXPECT_EQ(projectsByItem(itemProjectPairs(QList<Topic>{pending}, items)).size(), 0);

    Judgment first = judgment(QStringLiteral("a"), 3);
    Judgment second = judgment(QStringLiteral("a"), 9);
    // The relevances 3 and 9 tell the two verdicts on a apart: the map keeps the first in list
    // order, while judgmentPairs keeps both.
    const QHash<QString, Judgment> map = judgmentMap({first, judgment(QStringLiteral("b"), 5), second});
    EXPECT_EQ(map.size(), 2);
    EXPECT_EQ(map.value(QStringLiteral("a")).relevance, 3);
    EXPECT_EQ(judgmentPairs({first, second}).size(), 2);
}

TEST(TopicsFromJudgments, RunKeepsJudgedAndUnreadableItems)
{
    const QList<WorkItem> sources = {
        work(QStringLiteral("1"), QStringLiteral("P1")), work(QStringLiteral("2"), std::nullopt, Gallery::suggestion),
        work(QStringLiteral("3"), QStringLiteral("P3")), work(QStringLiteral("4"), QStringLiteral("P4")),
        work(QStringLiteral("5"), QStringLiteral("P5"))};
    const QList<BenchItem> items = {
        item(QStringLiteral("a"), ReadLevel::full), item(QStringLiteral("b"), ReadLevel::none),
        item(QStringLiteral("c"), ReadLevel::meta), item(QStringLiteral("d"), ReadLevel::full)};
    // The second verdict on a must be ignored, so the score below has to be 8 and not 1.
    const QHash<QString, Judgment> judged =
        judgmentMap({judgment(QStringLiteral("a"), 8), judgment(QStringLiteral("a"), 1)});

    // Item a stays because it has a verdict, and b because its level is none, which gives a
    // fallback topic with score 0. Gallery and project come from the work item at the same
    // position, so b takes suggestion and no project from the second source.
    const QList<AssembledTopic> topics = runTopics(sources, items, judged, now);
    ASSERT_EQ(topics.size(), 2); // c and d are readable without a judgment; the fifth source has no item
    EXPECT_EQ(topics.at(0).topic.score, 8);
    EXPECT_EQ(topics.at(0).topic.project, QStringLiteral("P1"));
    EXPECT_EQ(topics.at(0).topic.gallery, Gallery::stack);
    EXPECT_EQ(topics.at(1).topic.score, 0);
    EXPECT_EQ(topics.at(1).topic.minutes, 15);
    EXPECT_EQ(topics.at(1).topic.gallery, Gallery::suggestion);
    EXPECT_FALSE(topics.at(1).topic.project.has_value());

    // With an empty judge answer the run keeps only its unreadable items.
    const QList<AssembledTopic> bare = runTopics(sources, items, {}, now);
    // Without verdicts a is dropped as well, since it was read in full; b alone has the level
    // none.
    ASSERT_EQ(bare.size(), 1);
    EXPECT_EQ(bare.first().topic.title, items.at(1).title);
}

TEST(TopicsFromJudgments, StudyTurnsEveryCaptureIntoATopic)
{
    QList<Topic> pending(3);
    pending[0].project = QStringLiteral("P");
    // This text is read at the end of the test, where it has to travel through capture.replaces
    // into the page request.
    pending[0].setSeenText(QStringLiteral("seen"));
    for (Topic &t : pending)
        t.status = TopicStatus::pending;
    const QList<BenchItem> items = {item(QStringLiteral("a"), ReadLevel::seen),
                                    item(QStringLiteral("b"), ReadLevel::full),
                                    item(QStringLiteral("c"), ReadLevel::none)};

    // Unlike a run, a study keeps items that were read but not judged, so an empty map still gives
    // three topics. Each names the capture it replaces, in the order of pending.
    const QList<AssembledTopic> none = studyTopics(pending, items, {}, now);
    ASSERT_EQ(none.size(), 3);
    for (qsizetype i = 0; i < 3; ++i) {
        EXPECT_EQ(none.at(i).topic.score, 0);
        EXPECT_EQ(none.at(i).topic.gallery, Gallery::list);
        ASSERT_TRUE(none.at(i).replaces.has_value());
        EXPECT_EQ(none.at(i).replaces->id, pending.at(i).id);
    }
    EXPECT_EQ(none.at(0).topic.project, QStringLiteral("P"));

    // Two items against three captures: the third capture has no item and gives no topic. The only
    // verdict is for b, so its 7 must appear at index 1.
    const QList<AssembledTopic> judged =
        studyTopics(pending, items.mid(0, 2), judgmentMap({judgment(QStringLiteral("b"), 7)}), now);
    ASSERT_EQ(judged.size(), 2);
    EXPECT_EQ(judged.at(1).topic.score, 7);

    WorkItem capture = work(QStringLiteral("cap"), QStringLiteral("P"), Gallery::list);
    capture.replaces = pending.at(0);
    // The seen text is taken from the topic to be replaced, so a work item that replaces nothing
    // has none to offer.
    EXPECT_EQ(pageRequest(capture).seen, QStringLiteral("seen"));
    EXPECT_FALSE(pageRequest(work(QStringLiteral("x"), std::nullopt)).seen.has_value());
}

} // namespace
