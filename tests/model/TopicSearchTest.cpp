/*
 * Checks text search over a topic list: how typed text becomes folded words, how those words match
 * one topic, and how an index of folded texts answers for a whole list. The expected hits come
 * from a plain reading with TopicQuery::matches, and the index's groups are brought to the same
 * shape, so the two compare as nested lists of ids. The index is built on a live list that the
 * later tests edit, complete or reload between searches, with preparedCount() telling how many
 * folded texts it holds. Reading and folding in the background move on through the event loop, so
 * those tests make their change while the work is under way and then wait with qWaitFor.
 */
#include "model/TopicSearch.h"
#include "model/TopicList.h"
#include "model/file/TopicFileSync.h"
#include "model/file/TopicStartRecord.h"
#include "support/HeldRead.h"
#include "support/TempHome.h"
#include "support/TopicListOnFile.h"
#include "support/Topics.h"
#include "support/Waits.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <numeric>

using namespace pelko;

namespace {

// `count` topics across five statuses, one in three about thunder ("Tonnerre"), the others about
// lightning ("Éclair").
QList<Topic> stormTopics(int count)
{
    // The cycles of 5, 3 and 11 share no factor, so both words meet each status and each score.
    // Topic 10 is in the inbox (10 % 5 = 0), about Éclair (10 % 3 = 1), with score 10. Of 9000
    // topics 1800 are dismissed, which leaves 7200 to search. The cases that name a topic by index
    // use multiples of 5, which are inbox topics: reordering this table changes what they test.
    const TopicStatus statuses[] = {TopicStatus::inbox, TopicStatus::reserve, TopicStatus::done, TopicStatus::dismissed,
                                    TopicStatus::program};
    QList<Topic> topics;
    for (int i = 0; i < count; ++i)
        topics << test::topic(QStringLiteral("Sujet %1 %2").arg(i).arg(i % 3 ? "Éclair" : "Tonnerre"), i % 11,
                              statuses[i % 5]);
    return topics;
}

struct MatchCase {
    const char *name;
    QString query;
    // Run on a fresh blank() topic, so it sets only the fields the case is about.
    std::function<void(Topic &)> fill;
    bool matches;
};

// A topic whose filler text holds none of the words queried in the table, so a match can only come
// from what the case fills in. A new case must not query a piece of this filler, such as "port" or
// "rien".
Topic blank()
{
    Topic t;
    t.title = QStringLiteral("Sans rapport");
    t.setSummary(QStringLiteral("rien"));
    t.setWhy(QStringLiteral("rien"));
    return t;
}

class Matching : public ::testing::TestWithParam<MatchCase> {};

TEST_P(Matching, FindsEveryWordIgnoringCaseAndAccents)
{
    const MatchCase &c = GetParam();
    Topic topic = blank();
    c.fill(topic);
    // The case's name is given with the failure because the test's own name is only the case's
    // index.
    EXPECT_EQ(TopicQuery::parse(c.query).matches(topic), c.matches) << c.name;
}

// Cases are named by index since their descriptions hold spaces and commas, which GoogleTest does
// not take in a test name. Inserting a case in the middle therefore renames those after it.
INSTANTIATE_TEST_SUITE_P(
    Table, Matching,
    ::testing::Values(
        MatchCase{"without accent finds the accented capital", "ecole",
                  [](Topic &topic) { topic.title = "L’École du web"; }, true},
        MatchCase{"accented capitals find plain text", "ÉCOLE",
                  [](Topic &topic) { topic.note = QStringLiteral("une ecole"); }, true},
        MatchCase{"several words, spaces around and between", "  cache   réseau  ",
                  [](Topic &topic) {
                      // One word is in the title and the other in the summary: the words of a
                      // query may be found in different fields.
                      topic.title = "Cache partagé";
                      topic.setSummary("Le Réseau change");
                  },
                  true},
        MatchCase{"every word is required", "cache réseau", [](Topic &topic) { topic.title = "Cache partagé"; }, false},
        MatchCase{"words in any order, inside longer words", "seau cach",
                  [](Topic &topic) { topic.title = "Cache réseau"; }, true},
        MatchCase{"the project is searched", "pelko", [](Topic &topic) { topic.project = "pelko"; }, true},
        MatchCase{"the dependency is searched", "libxml",
                  [](Topic &topic) { topic.dependency = QStringLiteral("libxml2"); }, true},
        MatchCase{"the why is searched", "parce", [](Topic &topic) { topic.setWhy("Parce que"); }, true},
        MatchCase{"the first step is not", "lire", [](Topic &topic) { topic.setFirstStep("Lire l’annonce"); }, false},
        MatchCase{"the short summary is not", "bref", [](Topic &topic) { topic.setTldr(QStringLiteral("En bref")); },
                  false},
        MatchCase{"a source is not", "example",
                  [](Topic &topic) {
                      // Both the source's name and its address hold the queried word, so neither
                      // may be part of the searched text.
                      topic.sources = {TopicSource{"Example", QUrl("https://example.org/")}};
                  },
                  false},
        MatchCase{"a trailing no-break space is trimmed", QStringLiteral("rust\u00A0"),
                  [](Topic &topic) { topic.title = "Rust 2"; }, true},
        MatchCase{"a no-break space separates words", QStringLiteral("rust\u00A0tokio"),
                  [](Topic &topic) { topic.title = "Tokio pour Rust"; }, true},
        MatchCase{"ligatures and wide letters fold", QStringLiteral("ﬁchier"),
                  [](Topic &topic) { topic.title = "Fichier"; }, true},
        MatchCase{"a dismissed topic never matches", "cache",
                  [](Topic &topic) {
                      // The title does hold the word, so the status alone makes the answer no.
                      topic.title = "Cache";
                      topic.status = TopicStatus::dismissed;
                  },
                  false}),
    [](const auto &tested) { return std::to_string(tested.index); });

// The folded text the index keeps is the plain folding of the topic's text, whatever the
// characters: ASCII, the Latin blocks (read from a table), and anything past them.
TEST(TopicSearchFolding, TheKeptTextIsThePlainFoldingInUtf8)
{
    // The texts go from plain ASCII to where the ways of folding and encoding could part: letters
    // on each side of the end of the Latin blocks (ɏ is U+024F, ɐ is U+0250), an emoji that takes
    // two UTF-16 units but one UTF-8 sequence, a lone surrogate that has no valid UTF-8 form, and
    // a null string.
    const QString texts[] = {
        QStringLiteral("Plain ASCII, UPPER and lower 123 !?"),
        QStringLiteral("École, CŒUR, déjà, Ångström, Straße, ǅ, ĳ"),
        QStringLiteral("Ελληνικά ΣΊΣΥΦΟΣ then ASCII"),
        QStringLiteral("日本語 と ＡＢＣ full width"),
        QStringLiteral("ﬁ ligature, ① circled, ™ sign"),
        QString::fromUtf16(u"emoji \U0001F600 and É after"),
        QString(QChar(0xD800)) + QStringLiteral(" lone high surrogate É"),
        QStringLiteral("Latin end ɏ then ɐ past the table"),
        QString(),
    };
    for (const QString &text : texts) {
        SCOPED_TRACE(text.toStdString());
        Topic t = blank();
        t.title = text;
        t.setSummary(text + QStringLiteral(" résumé"));
        t.setWhy(text);
        t.project = text;
        // Always set to a text with an accented capital, so that folding is at work in this field
        // even when the text under test is plain or null.
        t.dependency = QStringLiteral("libÉ");
        t.note = text;
        // foldedHaystack must give byte for byte what the slower road gives: join the fields, fold
        // the UTF-16 text, then encode it. An index built on one and a query matched on the other
        // would otherwise disagree.
        EXPECT_EQ(topicSearch::foldedHaystack(t), topicSearch::fold(topicSearch::haystack(t)).toUtf8());
        // Compared again without the optional fields, since both roads must join an absent field
        // in the same way, separators included.
        t.project.reset();
        t.dependency.reset();
        t.note.reset();
        EXPECT_EQ(topicSearch::foldedHaystack(t), topicSearch::fold(topicSearch::haystack(t)).toUtf8());
    }
}

TEST(TopicQueryParse, TrimsHorizontalSpaceOnlyAndKeepsTheTextAsTyped)
{
    // Only the ends are trimmed: the two spaces inside stay in `text`, while `words` is split on
    // them without an empty word between, and is folded, so "Réseau" becomes "reseau".
    const TopicQuery q = TopicQuery::parse(QStringLiteral(" \t cache  Réseau\u00A0"));
    EXPECT_EQ(q.text, QStringLiteral("cache  Réseau"));
    EXPECT_EQ(q.words, (QStringList{"cache", "reseau"}));
    EXPECT_TRUE(TopicQuery::isBlank(QStringLiteral(" \t\u00A0\u2009")));
    EXPECT_TRUE(TopicQuery::parse(QStringLiteral(" \t\u00A0")).isEmpty());
    // Line breaks are text, not space.
    EXPECT_FALSE(TopicQuery::isBlank(QStringLiteral("\n")));
    // Each word is required, so a query without words refuses nothing.
    EXPECT_TRUE(TopicQuery::parse(QString()).matches(QStringLiteral("anything")));
}

TEST(TopicSearchIndex, GroupsHitsByWhereTheyLiveAndFollowsTheStore)
{
    // Declared before the list on file so that it is destroyed after it: the folder is still there
    // for as long as the list and its file are in use.
    QTemporaryDir folder;
    FixedClock clock(test::utc("2026-10-28T09:15:00Z"));
    test::TopicListOnFile onFile(folder.filePath("topics.json"), clock);
    // The names refer to the two members of onFile, not to copies, so an edit through `list` is
    // one that topicFile and the index see.
    auto &[list, topicFile] = onFile;
    Topic done = test::topic("Rust dans le noyau", 6, TopicStatus::done);
    Topic inbox = test::topic("Rust 1.90", 7, TopicStatus::inbox);
    Topic pending = test::topic("rust-analyzer", 0, TopicStatus::pending);
    Topic dismissed = test::topic("Rust ailleurs", 2, TopicStatus::dismissed);
    Topic other = test::topic("Python 3.14", 5, TopicStatus::program);
    list.add({done, inbox, pending, dismissed, other});
    TopicSearchIndex index(list);

    const TopicQuery rust = TopicQuery::parse("RUST");
    const QList<TopicSearchIndex::Group> groups = index.results(rust);
    // Four titles hold the word, but the dismissed one is left out. The program's only topic does
    // not match yet, and a status without hits gives no group rather than an empty one.
    ASSERT_EQ(groups.size(), 3);
    // The topics were added as done, inbox, pending: the groups follow the order of the searched
    // statuses, not the stored one.
    EXPECT_EQ(groups[0].status, TopicStatus::inbox);
    EXPECT_EQ(groups[1].status, TopicStatus::pending);
    EXPECT_EQ(groups[2].status, TopicStatus::done);
    EXPECT_EQ(groups[2].topics.first()->id, done.id);
    EXPECT_EQ(index.count(rust), 3);

    // A change is seen at the next search: the folded text is not kept stale.
    list.setTitle(other.id, QStringLiteral("Rust et Python"));
    // The renamed topic is in the program, which had no hit before, so the three hits become four.
    // Removing the inbox topic then brings them back to three.
    EXPECT_EQ(index.count(rust), 4);
    list.remove(inbox.id);
    EXPECT_EQ(index.count(rust), 3);
    topicFile.setDemo(false);
    EXPECT_EQ(index.count(TopicQuery::parse("python")), 1);
}

// The groups a plain reading of every topic of the list finds, by id, in stored order.
QList<QList<QUuid>> readingEveryTopic(const TopicList &list, const TopicQuery &query)
{
    // The reference the index is held to. It keeps no state between calls, so it cannot be stale,
    // and it must stay free of the index's folded texts to be worth comparing with.
    QList<QList<QUuid>> groups;
    for (const TopicStatus status : TopicSearchIndex::searchedStatuses()) {
        QList<QUuid> ids;
        for (const Topic &t : list.topics()) {
            if (t.status == status && query.matches(t))
                ids << t.id;
        }
        // The index gives no group for a status without hits, so an empty one is skipped here too,
        // or the nested lists would differ.
        if (!ids.isEmpty())
            groups << ids;
    }
    return groups;
}

// Brings the index's answer to the shape of readingEveryTopic. The groups hold pointers to topics,
// so the ids are copied out at once and the result stays usable after the list changes.
QList<QList<QUuid>> foundBy(const TopicSearchIndex &index, const TopicQuery &query)
{
    QList<QList<QUuid>> groups;
    for (const TopicSearchIndex::Group &group : index.results(query)) {
        QList<QUuid> ids;
        for (const Topic *t : group.topics)
            ids << t->id;
        groups << ids;
    }
    return groups;
}

// Keystroke after keystroke, over a topic list large enough to be searched on several threads, the
// hits are always those a plain reading of every topic finds, in stored order, whether the
// search narrows the last one (looked for among its hits), widens it or starts anew; and a
// change of the topic list between two keystrokes is seen by the next one.
TEST(TopicSearchIndex, EveryKeystrokeFindsWhatReadingEveryTopicFinds)
{
    QTemporaryDir folder;
    FixedClock clock(test::utc("2026-10-28T09:15:00Z"));
    test::TopicListOnFile onFile(folder.filePath("topics.json"), clock);
    auto &[list, topicFile] = onFile;
    const QString words[] = {QStringLiteral("École"), QStringLiteral("mémoire"), QStringLiteral("réseau"),
                             QStringLiteral("Cœur"),  QStringLiteral("ktor"),    QStringLiteral("日本語"),
                             QStringLiteral("cache"), QStringLiteral("faille")};
    const TopicStatus statuses[] = {TopicStatus::inbox,   TopicStatus::pending, TopicStatus::program,
                                    TopicStatus::reserve, TopicStatus::done,    TopicStatus::dismissed};
    QList<Topic> topics;
    for (int i = 0; i < 9000; ++i) {
        // Topic 10 is done (10 % 6 = 4), titled with "réseau" (10 % 8 = 2), summed up as "mémoire
        // et École" (10 / 8 = 1, 10 / 64 = 0) and noted "cache" (30 % 8 = 6). Both 8 and 6 being
        // even, a title word meets only half of the statuses; the summary's words, which change
        // every 8 and every 64 topics, meet the others.
        Topic t = test::topic(QStringLiteral("Sujet %1 %2").arg(i).arg(words[i % 8]), i % 11, statuses[i % 6]);
        t.setSummary(words[(i / 8) % 8] + QStringLiteral(" et ") + words[(i / 64) % 8]);
        if (i % 5 == 0)
            t.note = QStringLiteral("note %1").arg(words[(i * 3) % 8]);
        topics << t;
    }
    list.add(topics);
    TopicSearchIndex index(list);
    // `list` names a structured binding, which a lambda cannot capture by its plain name before
    // C++20, so it is captured through a reference of another name.
    const auto expected = [&kept = list](const TopicQuery &query) { return readingEveryTopic(kept, query); };
    const auto found = [&index](const TopicQuery &query) { return foundBy(index, query); };
    // The order matters, as each search may start from the hits of the one before. "ecole m"
    // narrows "ecole", and going back to "ecole" widens it. "sujet 123" to "ujet 12" shortens both
    // words, so hits must come back. "zzz e" narrows a search that found nothing, and the two
    // blank texts must not leave hits that "zzz" would wrongly start from.
    const QStringList typed{"e",       "ec",   "eco",      "ecole",   "ecole m",  "ÉCOLE MÉMOIRE", "ecole",    "coeur",
                            "cœur",    "日本", "日本語 5", "sujet 1", "sujet 12", "sujet 123",     "ujet 12",  "note",
                            "note ca", "",     "   ",      "zzz",     "zzz e",    "reseau ktor",   "ktor res", "ktor"};
    for (const QString &text : typed) {
        SCOPED_TRACE(text.toStdString());
        const TopicQuery query = TopicQuery::parse(text);
        const auto want = expected(query);
        // Searched before it is counted, so the count is asked of an index that has just answered
        // the same query.
        EXPECT_EQ(found(query), want);
        qsizetype total = 0;
        for (const auto &group : want)
            total += group.size();
        EXPECT_EQ(index.count(query), total);
    }
    // A change between two keystrokes of a narrowing search.
    const TopicQuery ecole = TopicQuery::parse("ecole");
    // Makes "ecole" the last search, with real hits, so that "ecole de" below is a narrowing one.
    ASSERT_FALSE(found(ecole).isEmpty());
    // Topic 1 has École in its summary but "de" in neither its old title nor that summary: the new
    // title makes it a hit of "ecole de", which folded text kept from before would miss.
    list.setTitle(topics[1].id, QStringLiteral("Une école de plus"));
    // Topic 0 loses the word from its title but still holds it in its summary and note, so it
    // remains a hit of "ecole" and must not be dropped for the title alone.
    list.setTitle(topics[0].id, QStringLiteral("Plus rien"));
    const TopicQuery ecoleDe = TopicQuery::parse("ecole de");
    EXPECT_EQ(found(ecoleDe), expected(ecoleDe));
    // Widens again: the hits of "ecole de" are too few to answer from, so the index must look
    // further than its last hits.
    EXPECT_EQ(found(ecole), expected(ecole));
}

// What happens while a start's part of the list is shown and the whole file is still read: the
// edits made on the list, and the file as another program rewrote it just before the read (none:
// left as it was). `kept`: the folded texts of the part stay when the whole list comes in.
struct ArrivalCase {
    const char *name;
    // May be null, for no edit. `topics` is what was first written to the file, from which a case
    // takes its ids.
    std::function<void(TopicList &list, const QList<Topic> &topics)> meanwhile;
    std::function<void(QList<Topic> &topics)> theirs;
    bool kept;
};

class WholeListArrival : public ::testing::TestWithParam<ArrivalCase> {};

// Searched while only the part is in, then again right after the whole list came in: every search
// finds what a plain reading of every topic finds (the topics of the part, edited or not, and the
// ones only the whole list holds); the part's folded texts are not thrown away when nothing but
// the list's own edits changed them.
TEST_P(WholeListArrival, TheIndexFindsEditedAndUnchangedTopicsRightAway)
{
    const ArrivalCase &c = GetParam();
    test::TempHome home;
    const QString path = home.filePath("topics.json");
    FixedClock clock(test::utc("2026-10-28T09:15:00Z"));
    QList<Topic> topics;
    // Topics 0, 4, 8 and so on are in the inbox and so in the part; topics 2, 6, 10 and so on are
    // done, and only the whole list has them. The cases choose their indexes by this.
    const TopicStatus statuses[] = {TopicStatus::inbox, TopicStatus::reserve, TopicStatus::done,
                                    TopicStatus::dismissed};
    for (int i = 0; i < 40; ++i) {
        // Done long ago: not among the record's topics.
        Topic t = test::topic(QStringLiteral("Sujet %1 %2").arg(i).arg(i % 3 ? "Éclair" : "Tonnerre"), i % 11,
                              statuses[i % 4]);
        if (t.status == TopicStatus::done)
            t.doneAt = test::utc("2026-03-02T08:00:00Z");
        topics << t;
    }
    {
        // The block ends the file's life, which closes it and writes out what is buffered, before
        // the list below opens the same path.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(TopicFile::encode(topics));
    }
    {
        // Opening and flushing the list once leaves the start record beside the file. Without that
        // record there would be no part to show while the whole file is read, and nothing to test.
        // The block also ends this first list before the second one opens the path.
        test::TopicListOnFile writer(path, clock);
        ASSERT_TRUE(writer.file.flush());
        ASSERT_TRUE(QFile::exists(TopicStartRecord::pathFor(path)));
    }
    QList<Topic> theirs = topics;
    if (c.theirs)
        c.theirs(theirs);

    // Holds the read of the whole file until release(), so the time when only the part is in lasts
    // as long as the test needs. It is declared before the list that uses its gate, so it outlives
    // that list.
    test::HeldRead read;
    if (c.theirs)
        read.onRead([&] {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                file.write(TopicFile::encode(theirs));
        });
    test::TopicListOnFile pair(path, clock, {}, read.gate());
    TopicList &list = pair.topics;
    ASSERT_FALSE(list.isComplete());
    TopicSearchIndex index(list);
    const TopicQuery eclair = TopicQuery::parse(QStringLiteral("eclair"));
    // Besides checking the hits, this first search makes the index fold the part's texts, which
    // are then counted.
    EXPECT_EQ(foundBy(index, eclair), readingEveryTopic(list, eclair));
    const qsizetype foldedFromPart = index.preparedCount();
    EXPECT_GT(foldedFromPart, 0);
    if (c.meanwhile)
        c.meanwhile(list, topics);
    // The read is still held after the edits, so they were surely made on the part and not on the
    // whole list.
    EXPECT_TRUE(read.holding());
    // Counted anew after the edits, since an edit may itself cost a folded text: the comparison
    // below is then about the arrival of the whole list alone.
    const qsizetype keptFromPart = index.preparedCount();

    read.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.isComplete(); }, pelko::test::waitMs()));
    // Read before any new search, which would fold texts again and hide whether the part's were
    // kept. Zero means that they were dropped together.
    EXPECT_EQ(index.preparedCount(), c.kept ? keptFromPart : 0);
    // "orage" is in none of the first titles: only the cases' edits bring it in, so it shows
    // whether the changed topic is found. "TONNERRE" and "eclair" show whether the unchanged ones
    // still are.
    for (const QString &text : {QStringLiteral("eclair"), QStringLiteral("TONNERRE"), QStringLiteral("orage"),
                                QStringLiteral("sujet 1"), QStringLiteral("sujet")}) {
        SCOPED_TRACE(text.toStdString());
        const TopicQuery query = TopicQuery::parse(text);
        const QList<QList<QUuid>> want = readingEveryTopic(list, query);
        EXPECT_EQ(foundBy(index, query), want);
        EXPECT_EQ(index.count(query),
                  std::accumulate(want.cbegin(), want.cend(), qsizetype(0),
                                  [](qsizetype n, const QList<QUuid> &g) { return n + g.size(); }));
    }
    // Of the 40 topics 10 are dismissed, and a case takes the word "sujet" from at most one of the
    // others, so at least 29 are found. That is more than the part gave, which proves that the
    // topics only the whole list holds are searched.
    EXPECT_GT(index.count(TopicQuery::parse(QStringLiteral("sujet"))), foldedFromPart);
}

INSTANTIATE_TEST_SUITE_P(Table, WholeListArrival,
                         ::testing::Values(ArrivalCase{"nothing meanwhile", nullptr, nullptr, true},
                                           ArrivalCase{"a topic of the part renamed",
                                                       [](TopicList &list, const QList<Topic> &topics) {
                                                           list.setTitle(topics[0].id,
                                                                         QStringLiteral("Un orage passe"));
                                                       },
                                                       nullptr, true},
                                           ArrivalCase{"a topic of the part decided and one removed",
                                                       [](TopicList &list, const QList<Topic> &topics) {
                                                           // Both are inbox topics of the part: one stays
                                                           // searched under another status, the other must
                                                           // leave the hits.
                                                           list.move(topics[4].id, TopicStatus::program);
                                                           list.remove(topics[8].id);
                                                       },
                                                       nullptr, true},
                                           ArrivalCase{"a topic the part lacks renamed",
                                                       [](TopicList &list, const QList<Topic> &topics) {
                                                           // Topic 2 is done and not in the part, so the edit
                                                           // shows only once the whole list is in. The list
                                                           // then differs from the part by more than edits made
                                                           // on shown topics, and the folded texts go.
                                                           list.setTitle(topics[2].id,
                                                                         QStringLiteral("Un orage ancien"));
                                                       },
                                                       nullptr, false},
                                           ArrivalCase{"a topic added",
                                                       [](TopicList &list, const QList<Topic> &) {
                                                           list.add({test::topic(QStringLiteral("Orage nouveau"))});
                                                       },
                                                       nullptr, true},
                                           ArrivalCase{"another program renamed a topic of the part", nullptr,
                                                       [](QList<Topic> &topics) {
                                                           // Here the change comes from the file and not from
                                                           // the list's own edits, so what was folded from the
                                                           // part cannot be relied on.
                                                           topics[4].title = QStringLiteral("Orage venu d’ailleurs");
                                                       },
                                                       false}),
                         [](const ::testing::TestParamInfo<ArrivalCase> &tested) {
                             // GoogleTest takes only ASCII letters, digits and underscores in a
                             // test name, so "a topic added" becomes "a_topic_added". Names must
                             // be plain ASCII and still differ after the replacement.
                             std::string name = tested.param.name;
                             std::replace_if(
                                 name.begin(), name.end(), [](char ch) { return !std::isalnum(ch); }, '_');
                             return name;
                         });

// A change of the list made while the topics are folded ahead (prepare), and how many topics it
// touched.
struct AheadCase {
    const char *name;
    std::function<void(test::TopicListOnFile &pair, const QList<Topic> &topics, const QString &path)> change;
    // How many searched texts may still be unfolded when the preparing ends, and so the slack of
    // the lower bound. A topic removed or dismissed counts for 0, as its text is no longer wanted.
    int touched;
};

class FoldingAhead : public ::testing::TestWithParam<AheadCase> {};

// Asked to prepare, the index folds the texts ahead, off the interface thread, while the list
// changes under it: once done, the next search has (nearly) nothing left to fold, and every search
// finds what a plain reading of every topic finds, never what a changed topic held before.
TEST_P(FoldingAhead, EverySearchFindsTheListAsItIsNow)
{
    const AheadCase &c = GetParam();
    QTemporaryDir folder;
    const QString path = folder.filePath("topics.json");
    FixedClock clock(test::utc("2026-10-28T09:15:00Z"));
    test::TopicListOnFile pair(path, clock);
    const QList<Topic> topics = stormTopics(9000);
    pair.topics.add(topics);
    // Puts the topics on disk before a case rewrites the file and reads it again, so that no
    // pending write of the list's own mixes with the other version.
    ASSERT_TRUE(pair.file.flush());
    TopicSearchIndex index(pair.topics);
    EXPECT_EQ(index.preparedCount(), 0);

    index.prepare();
    // The first slice is copied and on its way when the list changes.
    QCoreApplication::processEvents();
    c.change(pair, topics, path);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !index.isPreparing(); }, pelko::test::waitMs()));
    // Counted after the change: 7200 when nothing changes, 7198 once one topic is removed and
    // another dismissed.
    const auto searched = std::count_if(pair.topics.topics().cbegin(), pair.topics.topics().cend(),
                                        [](const Topic &t) { return t.status != TopicStatus::dismissed; });
    // The upper bound catches texts kept for topics that are gone or no longer searched; the lower
    // one catches topics the folding passed over. After a rename the count may be 7199 or 7200.
    EXPECT_LE(index.preparedCount(), searched);
    EXPECT_GE(index.preparedCount(), searched - c.touched);
    for (const QString &text : {QStringLiteral("eclair"), QStringLiteral("tonnerre"), QStringLiteral("orage"),
                                QStringLiteral("sujet 7"), QStringLiteral("sujet 12")}) {
        SCOPED_TRACE(text.toStdString());
        const TopicQuery query = TopicQuery::parse(text);
        EXPECT_EQ(foundBy(index, query), readingEveryTopic(pair.topics, query));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, FoldingAhead,
    ::testing::Values(AheadCase{"nothing changes",
                                [](test::TopicListOnFile &, const QList<Topic> &, const QString &) {}, 0},
                      AheadCase{"a topic renamed",
                                [](test::TopicListOnFile &pair, const QList<Topic> &topics, const QString &) {
                                    pair.topics.setTitle(topics[10].id, QStringLiteral("Un orage passe"));
                                },
                                1},
                      AheadCase{"a topic removed and one set aside",
                                [](test::TopicListOnFile &pair, const QList<Topic> &topics, const QString &) {
                                    pair.topics.remove(topics[15].id);
                                    // Dismissed topics are not searched, so a text already folded
                                    // for this one, or on its way, must not stay counted.
                                    pair.topics.move(topics[20].id, TopicStatus::dismissed);
                                },
                                0},
                      AheadCase{"a topic added",
                                [](test::TopicListOnFile &pair, const QList<Topic> &, const QString &) {
                                    pair.topics.add({test::topic(QStringLiteral("Orage nouveau"))});
                                },
                                1},
                      AheadCase{"another version of the file read again",
                                [](test::TopicListOnFile &pair, const QList<Topic> &topics, const QString &path) {
                                    QList<Topic> theirs = topics;
                                    theirs[25].title = QStringLiteral("Orage venu d’ailleurs");
                                    QFile file(path);
                                    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                                        file.write(TopicFile::encode(theirs));
                                    // Closed before the load so that the buffered end of the file
                                    // is on disk when it is read.
                                    file.close();
                                    // No slack is given for this case: the preparing must end with
                                    // the texts of the list as read again folded, not those of the
                                    // topics it replaced.
                                    pair.file.load();
                                },
                                0}),
    [](const ::testing::TestParamInfo<AheadCase> &tested) {
        std::string name = tested.param.name;
        std::replace_if(
            name.begin(), name.end(), [](char ch) { return !std::isalnum(ch); }, '_');
        return name;
    });

// What comes before a search over a list of `count` topics, and whether the search may then fold
// on its own (the index ready at once) or waits for the texts folded ahead.
struct WaitCase {
    const char *name;
    int count;
    // Runs once the index is built and the file flushed, and leaves the state in which the search
    // is then typed.
    std::function<void(test::TopicListOnFile &pair, TopicSearchIndex &index, const QList<Topic> &topics,
                       const QString &path)>
        before;
    bool readyAtOnce;
};

class SearchWaiting : public ::testing::TestWithParam<WaitCase> {};

// A search that would fold many texts waits for the folding ahead instead (ready() tells when),
// and then finds exactly what a search typed once everything was folded finds, and what a plain
// reading of every topic finds. A search with few texts left to fold does them itself at once.
TEST_P(SearchWaiting, AWaitingSearchFindsWhatALaterOneFinds)
{
    const WaitCase &c = GetParam();
    QTemporaryDir folder;
    const QString path = folder.filePath("topics.json");
    FixedClock clock(test::utc("2026-10-28T09:15:00Z"));
    test::TopicListOnFile pair(path, clock);
    const QList<Topic> topics = stormTopics(c.count);
    pair.topics.add(topics);
    ASSERT_TRUE(pair.file.flush());
    TopicSearchIndex index(pair.topics);
    QSignalSpy ready(&index, &TopicSearchIndex::ready);

    c.before(pair, index, topics, path);
    ready.clear(); // what was ready before counts for nothing
    // The two sizes lie on either side of what a search may fold itself: 200 topics leave 160
    // searched texts, 9000 leave 7200.
    EXPECT_EQ(index.isReady(), c.readyAtOnce);
    if (!c.readyAtOnce) {
        // In the first case the index is already preparing: asking again must still end in
        // ready(). The spy was emptied before this call, so the signal waited for belongs to this
        // wait.
        index.prepare(); // as a waiting search asks
        ASSERT_TRUE(QTest::qWaitFor([&] { return !ready.isEmpty(); }, pelko::test::waitMs()));
        EXPECT_TRUE(index.isReady());
    }
    // Taken before the searches, so that the last check measures only what they folded themselves.
    const qsizetype folded = index.preparedCount();
    // A second index on the settled list, never asked to prepare: its first search folds what it
    // needs. A search thus gives right hits even when the index is not ready; waiting only spares
    // it the folding.
    TopicSearchIndex later(pair.topics);
    for (const QString &text : {QStringLiteral("eclair"), QStringLiteral("tonnerre"), QStringLiteral("orage"),
                                QStringLiteral("sujet 7"), QStringLiteral("sujet 12")}) {
        SCOPED_TRACE(text.toStdString());
        const TopicQuery query = TopicQuery::parse(text);
        EXPECT_EQ(foundBy(index, query), readingEveryTopic(pair.topics, query));
        EXPECT_EQ(foundBy(index, query), foundBy(later, query));
    }
    // Once ready, the search folded at most a few texts itself.
    EXPECT_LE(index.preparedCount() - folded, TopicSearchIndex::foldedBySearch);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SearchWaiting,
    ::testing::Values(
        WaitCase{"nothing folded yet, preparing", 9000,
                 [](test::TopicListOnFile &, TopicSearchIndex &index, const QList<Topic> &, const QString &) {
                     index.prepare();
                     // Lets the folding get under way without waiting for its end, so the search
                     // comes in the middle of it.
                     QCoreApplication::processEvents();
                 },
                 false},
        WaitCase{"nothing folded and nothing asked", 9000,
                 [](test::TopicListOnFile &, TopicSearchIndex &, const QList<Topic> &, const QString &) {}, false},
        WaitCase{"a small list, nothing folded", 200,
                 [](test::TopicListOnFile &, TopicSearchIndex &, const QList<Topic> &, const QString &) {}, true},
        WaitCase{"everything folded, then a topic renamed", 9000,
                 [](test::TopicListOnFile &pair, TopicSearchIndex &index, const QList<Topic> &topics, const QString &) {
                     index.prepare();
                     EXPECT_TRUE(QTest::qWaitFor([&] { return !index.isPreparing(); }, pelko::test::waitMs()));
                     // One text out of 7200 is left to fold, few enough for the search to do it at
                     // once.
                     pair.topics.setTitle(topics[10].id, QStringLiteral("Un orage passe"));
                 },
                 true},
        WaitCase{
            "everything folded, then another version of the file read", 9000,
            [](test::TopicListOnFile &pair, TopicSearchIndex &index, const QList<Topic> &topics, const QString &path) {
                index.prepare();
                EXPECT_TRUE(QTest::qWaitFor([&] { return !index.isPreparing(); }, pelko::test::waitMs()));
                QList<Topic> theirs = topics;
                theirs[25].title = QStringLiteral("Orage venu d’ailleurs");
                QFile file(path);
                if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                    file.write(TopicFile::encode(theirs));
                file.close();
                // Everything was folded, yet the list read again calls for folding anew, even
                // though only topic 25 differs, so the index is not ready. That topic goes from a
                // hit of "eclair" (25 % 3 = 1) to one of "orage", which tells old texts from new.
                pair.file.load();
            },
            false}),
    [](const ::testing::TestParamInfo<WaitCase> &tested) {
        std::string name = tested.param.name;
        std::replace_if(
            name.begin(), name.end(), [](char ch) { return !std::isalnum(ch); }, '_');
        return name;
    });

} // namespace
