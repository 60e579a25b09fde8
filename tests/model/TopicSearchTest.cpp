#include "model/TopicSearch.h"
#include "model/TopicFileSync.h"
#include "model/TopicList.h"
#include "support/StoreOnFile.h"
#include "support/TempHome.h"
#include "support/Topics.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pelko;

namespace {

struct MatchCase {
    const char *name;
    QString query;
    std::function<void(Topic &)> fill;
    bool matches;
};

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
    EXPECT_EQ(TopicQuery::parse(c.query).matches(topic), c.matches) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Matching,
    ::testing::Values(
        MatchCase{"without accent finds the accented capital", "ecole", [](Topic &t) { t.title = "L’École du web"; },
                  true},
        MatchCase{"accented capitals find plain text", "ÉCOLE", [](Topic &t) { t.note = QStringLiteral("une ecole"); },
                  true},
        MatchCase{"several words, spaces around and between", "  cache   réseau  ",
                  [](Topic &t) {
                      t.title = "Cache partagé";
                      t.setSummary("Le Réseau change");
                  },
                  true},
        MatchCase{"every word is required", "cache réseau", [](Topic &t) { t.title = "Cache partagé"; }, false},
        MatchCase{"words in any order, inside longer words", "seau cach", [](Topic &t) { t.title = "Cache réseau"; },
                  true},
        MatchCase{"the project is searched", "pelko", [](Topic &t) { t.project = "pelko"; }, true},
        MatchCase{"the dependency is searched", "libxml", [](Topic &t) { t.dependency = QStringLiteral("libxml2"); },
                  true},
        MatchCase{"the why is searched", "parce", [](Topic &t) { t.setWhy("Parce que"); }, true},
        MatchCase{"the first step is not", "lire", [](Topic &t) { t.setFirstStep("Lire l’annonce"); }, false},
        MatchCase{"the short summary is not", "bref", [](Topic &t) { t.setTldr(QStringLiteral("En bref")); }, false},
        MatchCase{"a source is not", "example",
                  [](Topic &t) {
                      t.sources = {TopicSource{"Example", QUrl("https://example.org/")}};
                  },
                  false},
        MatchCase{"a trailing no-break space is trimmed", QStringLiteral("rust\u00A0"),
                  [](Topic &t) { t.title = "Rust 2"; }, true},
        MatchCase{"a no-break space separates words", QStringLiteral("rust\u00A0tokio"),
                  [](Topic &t) { t.title = "Tokio pour Rust"; }, true},
        MatchCase{"ligatures and wide letters fold", QStringLiteral("ﬁchier"), [](Topic &t) { t.title = "Fichier"; },
                  true},
        MatchCase{"a dismissed topic never matches", "cache",
                  [](Topic &t) {
                      t.title = "Cache";
                      t.status = TopicStatus::dismissed;
                  },
                  false}),
    [](const auto &info) { return std::to_string(info.index); });

TEST(TopicQueryParse, TrimsHorizontalSpaceOnlyAndKeepsTheTextAsTyped)
{
    const TopicQuery q = TopicQuery::parse(QStringLiteral(" \t cache  Réseau\u00A0"));
    EXPECT_EQ(q.text, QStringLiteral("cache  Réseau"));
    EXPECT_EQ(q.words, (QStringList{"cache", "reseau"}));
    EXPECT_TRUE(TopicQuery::isBlank(QStringLiteral(" \t\u00A0\u2009")));
    EXPECT_TRUE(TopicQuery::parse(QStringLiteral(" \t\u00A0")).isEmpty());
    // Line breaks are text, not space.
    EXPECT_FALSE(TopicQuery::isBlank(QStringLiteral("\n")));
    EXPECT_TRUE(TopicQuery::parse(QString()).matches(QStringLiteral("anything")));
}

TEST(TopicSearchIndex, GroupsHitsByWhereTheyLiveAndFollowsTheStore)
{
    QTemporaryDir folder;
    FixedClock clock(test::utc("2026-10-28T09:15:00Z"));
    test::StoreOnFile storePair(folder.filePath("topics.json"), clock);
    auto &[store, storeFile] = storePair;
    Topic done = test::topic("Rust dans le noyau", 6, TopicStatus::done);
    Topic inbox = test::topic("Rust 1.90", 7, TopicStatus::inbox);
    Topic pending = test::topic("rust-analyzer", 0, TopicStatus::pending);
    Topic dismissed = test::topic("Rust ailleurs", 2, TopicStatus::dismissed);
    Topic other = test::topic("Python 3.14", 5, TopicStatus::program);
    store.add({done, inbox, pending, dismissed, other});
    TopicSearchIndex index(store);

    const TopicQuery rust = TopicQuery::parse("RUST");
    const QList<TopicSearchIndex::Group> groups = index.results(rust);
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[0].status, TopicStatus::inbox);
    EXPECT_EQ(groups[1].status, TopicStatus::pending);
    EXPECT_EQ(groups[2].status, TopicStatus::done);
    EXPECT_EQ(groups[2].topics.first()->id, done.id);
    EXPECT_EQ(index.count(rust), 3);

    // A change is seen at the next search: the folded text is not kept stale.
    store.setTitle(other.id, QStringLiteral("Rust et Python"));
    EXPECT_EQ(index.count(rust), 4);
    store.remove(inbox.id);
    EXPECT_EQ(index.count(rust), 3);
    storeFile.setDemo(false);
    EXPECT_EQ(index.count(TopicQuery::parse("python")), 1);
}

// Keystroke after keystroke, over a store large enough to be searched on several threads, the
// hits are always those a plain reading of every topic finds, in stored order, whether the
// search narrows the last one (looked for among its hits), widens it or starts anew; and a
// change of the store between two keystrokes is seen by the next one.
TEST(TopicSearchIndex, EveryKeystrokeFindsWhatReadingEveryTopicFinds)
{
    QTemporaryDir folder;
    FixedClock clock(test::utc("2026-10-28T09:15:00Z"));
    test::StoreOnFile storePair(folder.filePath("topics.json"), clock);
    auto &[store, storeFile] = storePair;
    const QString words[] = {QStringLiteral("École"), QStringLiteral("mémoire"), QStringLiteral("réseau"),
                             QStringLiteral("Cœur"),  QStringLiteral("ktor"),    QStringLiteral("日本語"),
                             QStringLiteral("cache"), QStringLiteral("faille")};
    const TopicStatus statuses[] = {TopicStatus::inbox,   TopicStatus::pending, TopicStatus::program,
                                    TopicStatus::reserve, TopicStatus::done,    TopicStatus::dismissed};
    QList<Topic> topics;
    for (int i = 0; i < 9000; ++i) {
        Topic t = test::topic(QStringLiteral("Sujet %1 %2").arg(i).arg(words[i % 8]), i % 11, statuses[i % 6]);
        t.setSummary(words[(i / 8) % 8] + QStringLiteral(" et ") + words[(i / 64) % 8]);
        if (i % 5 == 0)
            t.note = QStringLiteral("note %1").arg(words[(i * 3) % 8]);
        topics << t;
    }
    store.add(topics);
    TopicSearchIndex index(store);
    const auto expected = [&store](const TopicQuery &query) {
        QList<QList<QUuid>> groups;
        for (const TopicStatus status : TopicSearchIndex::searchedStatuses()) {
            QList<QUuid> ids;
            for (const Topic &t : store.topics()) {
                if (t.status == status && query.matches(t))
                    ids << t.id;
            }
            if (!ids.isEmpty())
                groups << ids;
        }
        return groups;
    };
    const auto found = [&index](const TopicQuery &query) {
        QList<QList<QUuid>> groups;
        for (const TopicSearchIndex::Group &group : index.results(query)) {
            QList<QUuid> ids;
            for (const Topic *t : group.topics)
                ids << t->id;
            groups << ids;
        }
        return groups;
    };
    const QStringList typed{"e",       "ec",   "eco",      "ecole",   "ecole m",  "ÉCOLE MÉMOIRE", "ecole",    "coeur",
                            "cœur",    "日本", "日本語 5", "sujet 1", "sujet 12", "sujet 123",     "ujet 12",  "note",
                            "note ca", "",     "   ",      "zzz",     "zzz e",    "reseau ktor",   "ktor res", "ktor"};
    for (const QString &text : typed) {
        SCOPED_TRACE(text.toStdString());
        const TopicQuery query = TopicQuery::parse(text);
        const auto want = expected(query);
        EXPECT_EQ(found(query), want);
        qsizetype total = 0;
        for (const auto &group : want)
            total += group.size();
        EXPECT_EQ(index.count(query), total);
    }
    // A change between two keystrokes of a narrowing search.
    const TopicQuery ecole = TopicQuery::parse("ecole");
    ASSERT_FALSE(found(ecole).isEmpty());
    store.setTitle(topics[1].id, QStringLiteral("Une école de plus"));
    store.setTitle(topics[0].id, QStringLiteral("Plus rien"));
    const TopicQuery ecoleDe = TopicQuery::parse("ecole de");
    EXPECT_EQ(found(ecoleDe), expected(ecoleDe));
    EXPECT_EQ(found(ecole), expected(ecole));
}

} // namespace
