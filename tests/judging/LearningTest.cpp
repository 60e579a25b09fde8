/*
 * Tests how past decisions become examples for the judge. Learning::caseOf reads one topic and
 * gives at most one case, taken from a correction, a rating or a triage decision; Learning::cases
 * does so for a whole list. Learning::examples then ranks the cases against a batch of new items
 * with the points of Learning::relevance, and Learning::exampleOf turns a case into the
 * Judge::Example that Judge::exampleLine prints. The tests follow that path from topic to line,
 * with fixed dates so that no result depends on the clock.
 */
#include "judging/Learning.h"
#include "TopicFactory.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

using namespace test;

// The four moments are all different, so the date of a case shows which field it was read from.
// Giving two of them the same value would let a wrong choice of date pass.
const QDateTime kFound = utc("2026-01-01T08:00:00Z");
const QDateTime kTriaged = utc("2026-02-01T09:00:00Z");
const QDateTime kDone = utc("2026-02-10T18:00:00Z");
const QDateTime kCorrected = utc("2026-02-05T12:00:00Z");

// A correction comes first, then a rating, and last a triage decision, which counts only when the
// caller asks for it. The search stops at the first match, so one topic never yields two cases.
TEST(LearningCase, TheFirstMatchingOriginDecides)
{
    // The title, address, kind, project and the score of 6 set here are what the end of the loop
    // expects of every case. Changing one means changing those checks as well.
    auto base = [] {
        Topic t = withSource(learningTopic("Sujet", 6), "https://www.example.org/post");
        t.kind = QStringLiteral("video");
        t.project = QStringLiteral("Kovalo");
        return t;
    };
    // Leaves out one or both dates to walk the fallback: doneAt if it is there, otherwise
    // triagedAt, otherwise the date the topic was found.
    auto rated = [&](Worth worth, bool done, bool triaged) {
        Topic t = base();
        t.worth = worth;
        if (done)
            t.doneAt = kDone;
        if (triaged)
            t.triagedAt = kTriaged;
        t.status = TopicStatus::done;
        return t;
    };

    // When origin is empty, the row expects no case at all. The score, tags, text and date of such
    // a row are only fillers, as the loop moves on before it reads them.
    struct Row {
        const char *name;
        Topic topic;
        bool includeTriage;
        std::optional<Learning::Origin> origin;
        int score;
        QStringList tags;
        std::optional<QString> text;
        QDateTime at;
    };
    // Holds a correction to 9 and a "meh" rating, which alone would give 3. The inbox status is
    // there to show that a correction counts even for a topic that is not yet decided.
    Topic both = corrected(base(), 9, kCorrected, {"plus important que ça"}, QString("crucial"));
    both.worth = Worth::meh;
    both.status = TopicStatus::inbox;
    // Ratings and decisions have no score of their own, so fixed ones stand in: gem 10, useful 7,
    // meh 3, kept 8 and dismissed 2. Program and done both count as kept, while reserve, inbox and
    // pending give no case even with triage on.
    const Row rows[] = {
        {"correction wins over worth",
         both,
         false,
         Learning::Origin::correction,
         9,
         {"plus important que ça"},
         QString("crucial"),
         kCorrected},
        {"correction without text",
         corrected(base(), 2, kCorrected),
         false,
         Learning::Origin::correction,
         2,
         {},
         std::nullopt,
         kCorrected},
        {"gem dated by doneAt",
         rated(Worth::gem, true, true),
         false,
         Learning::Origin::worth,
         10,
         {},
         QString("a gem, worth it"),
         kDone},
        {"useful dated by triagedAt",
         rated(Worth::useful, false, true),
         false,
         Learning::Origin::worth,
         7,
         {},
         std::nullopt,
         kTriaged},
        {"meh dated by foundAt",
         rated(Worth::meh, false, false),
         true,
         Learning::Origin::worth,
         3,
         {},
         std::nullopt,
         kFound},
        {"kept, triage off",
         decided(base(), TopicStatus::program, kTriaged),
         false,
         std::nullopt,
         0,
         {},
         std::nullopt,
         {}},
        {"program, triage on",
         decided(base(), TopicStatus::program, kTriaged),
         true,
         Learning::Origin::triage,
         8,
         {},
         QString("kept it"),
         kTriaged},
        {"done, triage on",
         decided(base(), TopicStatus::done, kTriaged),
         true,
         Learning::Origin::triage,
         8,
         {},
         QString("kept it"),
         kTriaged},
        {"dismissed, triage on",
         decided(base(), TopicStatus::dismissed, kTriaged),
         true,
         Learning::Origin::triage,
         2,
         {},
         QString("set it aside: not for them"),
         kTriaged},
        {"dismissed, triage off",
         decided(base(), TopicStatus::dismissed, kTriaged),
         false,
         std::nullopt,
         0,
         {},
         std::nullopt,
         {}},
        {"reserve", decided(base(), TopicStatus::reserve, kTriaged), true, std::nullopt, 0, {}, std::nullopt, {}},
        {"inbox", decided(base(), TopicStatus::inbox, kTriaged), true, std::nullopt, 0, {}, std::nullopt, {}},
        {"pending", decided(base(), TopicStatus::pending, kTriaged), true, std::nullopt, 0, {}, std::nullopt, {}},
        {"kept without triagedAt",
         [&] {
             // Built by hand because the other rows get their status and date together from
             // decided(). A kept topic without a triage date has no moment to file the case under,
             // so it gives none.
             Topic t = base();
             t.status = TopicStatus::program;
             return t;
         }(),
         true,
         std::nullopt,
         0,
         {},
         std::nullopt,
         {}},
    };
    for (const auto &row : rows) {
        const auto learned = Learning::caseOf(row.topic, row.includeTriage);
        // This check must stop the test, not just record a failure. The lines below read the case
        // and the expected origin, which is only valid when both are there.
        ASSERT_EQ(learned.has_value(), row.origin.has_value()) << row.name;
        if (!learned)
            continue;
        EXPECT_EQ(learned->origin, *row.origin) << row.name;
        EXPECT_EQ(learned->score, row.score) << row.name;
        EXPECT_EQ(learned->tags, row.tags) << row.name;
        EXPECT_EQ(learned->text, row.text) << row.name;
        EXPECT_EQ(learned->at, row.at) << row.name;
        EXPECT_EQ(learned->title, "Sujet") << row.name;
        EXPECT_EQ(learned->url, QUrl("https://www.example.org/post")) << row.name;
        EXPECT_EQ(learned->kind, ItemKind::video) << row.name;
        EXPECT_EQ(learned->project, QString("Kovalo")) << row.name;
        EXPECT_EQ(learned->pelkoScore, 6) << row.name;
    }
}

// A topic stores its kind as free text, but a case needs one of the ItemKind values. Text that
// doesn't match falls back to article instead of dropping the case.
TEST(LearningCase, KindAndAddressFallBack)
{
    // The match is exact and minds upper and lower case: "security" is found, while "Video" falls
    // back to article just like the unknown "faille".
    const std::pair<std::optional<QString>, ItemKind> kinds[] = {
        {std::nullopt, ItemKind::article},
        {QString("faille"), ItemKind::article},
        {QString("Video"), ItemKind::article},
        {QString("security"), ItemKind::security},
    };
    for (const auto &[kind, expected] : kinds) {
        Topic t = corrected(learningTopic("x"), 1, kCorrected);
        t.kind = kind;
        EXPECT_EQ(Learning::caseOf(t, false)->kind, expected) << kind.value_or("(none)").toStdString();
    }
    // A correction is enough to make a case. Without a source or a project those fields stay
    // unset, so later steps can tell "none" from an empty value.
    const auto noSource = Learning::caseOf(corrected(learningTopic("x"), 1, kCorrected), false);
    EXPECT_EQ(noSource->url, std::nullopt);
    EXPECT_EQ(noSource->project, std::nullopt);

    // With several sources, the address of the case is that of the first one added. The site
    // points and the site name shown to the judge follow from this choice.
    Topic two = withSource(withSource(corrected(learningTopic("x"), 1, kCorrected), "https://first.org/"),
                           "https://second.org/");
    EXPECT_EQ(Learning::caseOf(two, false)->url, QUrl("https://first.org/"));
}

// The input order matters later, because the ranking uses it to settle ties. Switching triage on
// puts "kept" back in its own place between the two corrections, not at the end.
TEST(LearningCase, CasesKeepTheStoreOrderAndSkipTopicsWithoutOne)
{
    const QList<Topic> topics{
        learningTopic("nothing"),
        corrected(learningTopic("first"), 4, kCorrected),
        decided(learningTopic("kept"), TopicStatus::program, kTriaged),
        corrected(learningTopic("second"), 9, kCorrected),
    };
    QStringList titles;
    for (const auto &c : Learning::cases(topics, false))
        titles << c.title;
    EXPECT_EQ(titles, QStringList({"first", "second"}));
    titles.clear();
    for (const auto &c : Learning::cases(topics, true))
        titles << c.title;
    EXPECT_EQ(titles, QStringList({"first", "kept", "second"}));
}

// The host is the key by which sites are compared, so different spellings of one site must give
// the same text. An address without a host gives no value, not an empty string that could match
// another one.
TEST(LearningSiteHost, RemovesEveryWwwAndNothingElse)
{
    const std::pair<const char *, std::optional<QString>> cases[] = {
        {"https://www.example.org/a", QString("example.org")},
        {"https://blog.www.example.org/", QString("blog.example.org")},
        {"https://WWW.Example.org/", QString("example.org")}, // the parsed host is in lower case
        {"https://www.münchen.de/", QString("xn--mnchen-3ya.de")},
        {"mailto:someone@example.org", std::nullopt},
        {"file:///tmp/x", std::nullopt},
    };
    for (const auto &[url, host] : cases)
        EXPECT_EQ(Learning::siteHost(QUrl(QString::fromUtf8(url))), host) << url;
    EXPECT_EQ(Learning::siteHost(std::nullopt), std::nullopt);
}

// Only the origin and the date are required. The rest defaults to "nothing known", so a test names
// just the traits that should earn points.
Learning::Case makeCase(Learning::Origin origin, const QDateTime &at, std::optional<QString> project = std::nullopt,
                        std::optional<QUrl> url = std::nullopt, ItemKind kind = ItemKind::article,
                        QStringList tags = {}, std::optional<QString> text = std::nullopt)
{
    Learning::Case c;
    c.title = QStringLiteral("case");
    c.origin = origin;
    c.at = at;
    c.project = std::move(project);
    c.url = std::move(url);
    c.kind = kind;
    c.tags = std::move(tags);
    c.text = std::move(text);
    // Equal scores mean that the person and the system agreed, so a case built here gets no "pelko
    // had said" in its title until a test changes one of them.
    c.pelkoScore = 5;
    c.score = 5;
    return c;
}

// The same project gives 3 points, the same site 3 and the same kind 1, so a full match is 7. The
// case holds the www address and the item the bare host, which means that the case's side goes
// through siteHost first.
TEST(LearningRelevance, ProjectSiteAndKindAddUp)
{
    const Learning::Case c = makeCase(Learning::Origin::triage, kTriaged, QString("Kovalo"),
                                      QUrl("https://www.swift.org/blog"), ItemKind::announcement);
    struct Row {
        const char *name;
        Learning::ItemTraits item;
        int expected;
    };
    // Project names are compared exactly, so "kovalo" earns nothing against "Kovalo". A subdomain
    // counts as another site: forums.swift.org does not match swift.org.
    const Row rows[] = {
        {"all three", {QString("swift.org"), ItemKind::announcement, QString("Kovalo")}, 7},
        {"project only", {std::nullopt, ItemKind::video, QString("Kovalo")}, 3},
        {"site only", {QString("swift.org"), ItemKind::video, std::nullopt}, 3},
        {"kind only", {std::nullopt, ItemKind::announcement, std::nullopt}, 1},
        {"project differs in case", {std::nullopt, ItemKind::video, QString("kovalo")}, 0},
        {"host differs", {QString("forums.swift.org"), ItemKind::video, std::nullopt}, 0},
    };
    for (const auto &row : rows)
        EXPECT_EQ(Learning::relevance(c, row.item), row.expected) << row.name;

    // A case without host never earns the site points, even against an item without host.
    const Learning::Case hostless =
        makeCase(Learning::Origin::triage, kTriaged, std::nullopt, QUrl("mailto:a@b.c"), ItemKind::video);
    EXPECT_EQ(Learning::relevance(hostless, {std::nullopt, ItemKind::announcement, std::nullopt}), 0);
}

// The address also serves as id and title. Neither earns points, so a case can only resemble the
// item through its host, its kind and the project given beside it.
BenchItem batchItem(const QString &url, ItemKind kind)
{
    BenchItem item;
    item.id = url;
    item.title = url;
    item.url = QUrl(url);
    item.kind = kind;
    return item;
}

// Adds to the resemblance 2 points for a correction, 1 for a rating and none for triage, plus 1
// point when there are tags or a text. Each case below resembles at most one item of the batch, so
// its sum can be worked out by hand.
TEST(LearningExamples, RankByResemblanceOriginAndDetailThenRecencyThenInputOrder)
{
    const QList<BenchItem> batch{batchItem("https://example.org/one", ItemKind::tool),
                                 batchItem("https://news.site/two", ItemKind::video)};
    // Projects are matched to items by position. The second item has no entry here and must count
    // as having no project, without a read past the end of the list.
    const QList<std::optional<QString>> projects{QString("Kovalo")}; // shorter than the batch

    const QDateTime older = utc("2026-02-01T08:00:00Z");
    const QDateTime newer = utc("2026-02-02T08:00:00Z");
    // 3 + 3 + 1 + 2 (correction) = 9
    Learning::Case correction = makeCase(Learning::Origin::correction, older, QString("Kovalo"),
                                         QUrl("https://www.example.org/x"), ItemKind::tool);
    correction.title = "correction";
    // 3 + 3 + 1 + 1 (worth) + 1 (text) = 9, more recent
    Learning::Case gem = makeCase(Learning::Origin::worth, newer, QString("Kovalo"), QUrl("https://example.org/y"),
                                  ItemKind::tool, {}, QString("a gem, worth it"));
    gem.title = "gem";
    // site of the second item + its kind = 4, + 0 triage + 1 text = 5
    Learning::Case kept = makeCase(Learning::Origin::triage, newer, std::nullopt, QUrl("https://news.site/z"),
                                   ItemKind::video, {}, QString("kept it"));
    kept.title = "kept";
    // Project "Kovalo" matches only the first item; the second has no project: 3 + 0 + 2 + 1 (tag) = 6
    Learning::Case tagged =
        makeCase(Learning::Origin::correction, older, QString("Kovalo"), std::nullopt, ItemKind::package, {"déjà vu"});
    tagged.title = "tagged";
    // Same score and date as `tagged`: keeps its place after it.
    Learning::Case twin = tagged;
    twin.title = "twin";
    // Nothing matches: 0 + 0 + 0 = 0
    Learning::Case stranger =
        makeCase(Learning::Origin::triage, newer, QString("Autre"), std::nullopt, ItemKind::product);
    stranger.title = "stranger";
    // Text present but empty still counts: 1 (kind) + 1 (worth) + 1 = 3
    Learning::Case emptyText =
        makeCase(Learning::Origin::worth, older, std::nullopt, std::nullopt, ItemKind::tool, {}, QString(""));
    emptyText.title = "empty text";

    // Given in an order far from the expected one, so that a pass can't come from leaving the list
    // alone. The one pair that must keep its order is twin before tagged.
    const QList<Learning::Case> all{stranger, twin, kept, correction, emptyText, tagged, gem};
    // Comparing titles alone keeps a failure readable, which is why each case above has its own
    // title.
    auto titles = [](const QList<Learning::Case> &cases) {
        QStringList out;
        for (const auto &c : cases)
            out << c.title;
        return out;
    };
    // `twin` was given before `tagged`: equal score and date keep that order.
    EXPECT_EQ(titles(Learning::examples(batch, projects, all, 10)),
              QStringList({"gem", "correction", "twin", "tagged", "kept", "empty text", "stranger"}));
    // The limit is applied after the ranking. Cutting first would keep stranger, twin and kept,
    // the first three of the input, and lose the two best cases.
    EXPECT_EQ(titles(Learning::examples(batch, projects, all, 3)), QStringList({"gem", "correction", "twin"}));
    EXPECT_TRUE(Learning::examples(batch, projects, all, 0).isEmpty());
    EXPECT_TRUE(Learning::examples(batch, projects, {}, 10).isEmpty());

    // An empty batch ranks by origin and detail alone.
    EXPECT_EQ(titles(Learning::examples({}, {}, {stranger, gem, correction}, 10)),
              QStringList({"gem", "correction", "stranger"}));
}

// The limit is a ceiling, and a shorter list is still sorted. Without a batch only the origin
// counts here: correction 2, rating 1 and triage 0. The two triage cases tie at 0, and the one of
// 3 February goes before the one of 1 February.
TEST(LearningExamples, FourCasesWithLimitTenComeBackReordered)
{
    const QList<Learning::Case> four{
        makeCase(Learning::Origin::triage, utc("2026-02-01T08:00:00Z")),
        makeCase(Learning::Origin::worth, utc("2026-02-01T08:00:00Z")),
        makeCase(Learning::Origin::correction, utc("2026-02-01T08:00:00Z")),
        makeCase(Learning::Origin::triage, utc("2026-02-03T08:00:00Z")),
    };
    const auto picked = Learning::examples({}, {}, four, 10);
    ASSERT_EQ(picked.size(), 4);
    EXPECT_EQ(picked[0], four[2]);
    EXPECT_EQ(picked[1], four[1]);
    EXPECT_EQ(picked[2], four[3]);
    EXPECT_EQ(picked[3], four[0]);
}

// The judge's line has no fields for project, site or earlier score, so exampleOf packs them into
// the title. The id, content, note and origin stay unset, as the example stands for a past item
// and not for one to be scored.
TEST(LearningExamples, JudgeExampleCarriesProjectSiteAndEarlierScore)
{
    Learning::Case c = makeCase(Learning::Origin::correction, kCorrected, QString("Kovalo"),
                                QUrl("https://www.github.com/a/b"), ItemKind::package, {"déjà vu"}, QString("vu hier"));
    c.title = "Alamofire 6";
    // The two scores differ, which is what adds "(pelko had said 8)". The score of 3 goes into the
    // label and is printed after the title by exampleLine.
    c.pelkoScore = 8;
    c.score = 3;
    const Judge::Example ex = Learning::exampleOf(c);
    EXPECT_EQ(ex.item.title, QStringLiteral("Alamofire 6 \u2014 Kovalo, github.com (pelko had said 8)"));
    EXPECT_EQ(ex.item.id, QString());
    EXPECT_EQ(ex.item.url, QUrl("https://www.github.com/a/b"));
    EXPECT_EQ(ex.item.kind, ItemKind::package);
    EXPECT_EQ(ex.item.readLevel, ReadLevel::full);
    EXPECT_EQ(ex.item.content, QString());
    EXPECT_EQ(ex.item.note, std::nullopt);
    EXPECT_EQ(ex.item.origin, QString());
    // The item has no collection date of its own in a case, so the date of the decision takes that
    // place.
    EXPECT_EQ(ex.item.collectedAt, kCorrected);
    EXPECT_EQ(ex.label.score, 3);
    EXPECT_EQ(ex.label.tags, QStringList({"déjà vu"}));
    EXPECT_EQ(ex.label.text, QString("vu hier"));
    EXPECT_EQ(Judge::exampleLine(ex),
              QStringLiteral("  - [package] Alamofire 6 \u2014 Kovalo, github.com (pelko had said 8): they scored "
                             "it 3 (déjà vu; vu hier)"));

    // Covers each part of the title on its own. With no project and no host the dash must go as
    // well, and a mailto address counts as having no host.
    struct Row {
        const char *name;
        std::optional<QString> project;
        std::optional<QUrl> url;
        int pelko;
        QString title;
    };
    const Row rows[] = {
        {"same score, nothing else", std::nullopt, std::nullopt, 3, "T"},
        {"site only", std::nullopt, QUrl("https://www.swift.org/"), 3, "T \u2014 swift.org"},
        {"project only, other score", QString("Brume"), std::nullopt, 7, "T \u2014 Brume (pelko had said 7)"},
        {"hostless url", std::nullopt, QUrl("mailto:a@b.c"), 3, "T"},
    };
    for (const auto &row : rows) {
        Learning::Case r = makeCase(Learning::Origin::worth, kDone, row.project, row.url);
        r.title = "T";
        r.score = 3;
        r.pelkoScore = row.pelko;
        EXPECT_EQ(Learning::exampleOf(r).item.title, row.title) << row.name;
    }
    // Two equal cases give two examples. Any limit or choice has to be made before this step, by
    // Learning::examples.
    EXPECT_EQ(Learning::judgeExamples({c, c}).size(), 2);
}

} // namespace
} // namespace pelko
