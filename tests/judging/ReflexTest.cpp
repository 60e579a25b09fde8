/*
 * Tests how habits are read from past topics and put into words. Reflex::derive takes topics, an
 * optional start date and the current moment, and returns two families: reflexes from scores the
 * person changed, and reflexes from what was kept, put off or set aside. Each one carries an id,
 * an effect, a French title and evidence, and an English instruction for the prompt. Most tests
 * build a set of topics just above or just below a threshold and look for one id. Reflex::enabled
 * and Reflex::instructions then filter the result and extract the instruction texts.
 */
#include "judging/Reflex.h"
#include "TopicFactory.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

using namespace test;

// The current moment is handed to the code under test, so the tests give the same result on any
// day. Every other date here is counted back from this one and must be defined after it.
const QDateTime kNow = utc("2026-10-26T08:00:00Z");
// In seconds, so that a test can step one second over the edge of the window. The LL keeps the
// product in 64 bits: 60 * 24 * 3600 is 5,184,000.
constexpr qint64 kSixtyDays = 60LL * 24 * 3600;

QDateTime daysAgo(int days)
{
    return kNow.addDays(-days);
}

// A decided topic: by default an article of the suggestion gallery, 15 minutes, no project,
// kept in the program three days ago.
struct Spec {
    // The tests name these fields in designated initializers, which C++ accepts only in the order
    // of declaration. Moving a field here can stop those calls from compiling.
    TopicStatus status = TopicStatus::program;
    std::optional<QString> kind = QStringLiteral("article");
    Gallery gallery = Gallery::suggestion;
    qint64 minutes = 15;
    std::optional<QString> project = std::nullopt;
    // Counts how often the topic was put off. It can be above zero for a topic that was kept in
    // the end, and the test on long topics depends on that.
    qint64 postponed = 0;
    QDateTime triagedAt = daysAgo(3);
};

// Sets each field that the habit rules are tested on, so a result never hangs on a default of
// learningTopic without showing in the Spec.
Topic make(const Spec &spec)
{
    Topic topic = learningTopic(QStringLiteral("topic"));
    topic.status = spec.status;
    topic.kind = spec.kind;
    topic.gallery = spec.gallery;
    topic.minutes = spec.minutes;
    topic.project = spec.project;
    topic.postponedCount = spec.postponed;
    topic.triagedAt = spec.triagedAt;
    return topic;
}

// The copies are all alike. That is enough because the rules count topics and don't compare them
// with each other; a count of zero gives an empty list.
QList<Topic> many(int n, const Spec &spec)
{
    QList<Topic> out;
    for (int i = 0; i < n; ++i)
        out << make(spec);
    return out;
}

// Reduces the reflexes to their ids in the order they came. Comparing this list checks three
// things at once: what fired, what didn't, and the order.
QStringList ids(const QList<Reflex> &reflexes)
{
    QStringList out;
    for (const auto &r : reflexes)
        out << r.id;
    return out;
}

// Looks for one id and ignores the others, for tests whose topics may set off more than one
// reflex. The result is a copy and stays valid after a temporary list is gone.
std::optional<Reflex> find(const QList<Reflex> &reflexes, const QString &id)
{
    for (const auto &r : reflexes) {
        if (r.id == id)
            return r;
    }
    return std::nullopt;
}

// Ten decided topics are needed before any habit is read from them. Nine dismissed videos would
// pass the rule for kinds, so only the total can hold the reflex back here.
TEST(ReflexLearned, NineDecidedTopicsAreTooFewTenAreEnough)
{
    const Spec aside{.status = TopicStatus::dismissed, .kind = QStringLiteral("video")};
    EXPECT_TRUE(Reflex::derive(many(9, aside), std::nullopt, kNow).isEmpty())
        << "nine topics all set aside are still too few";
    EXPECT_EQ(ids(Reflex::derive(many(10, aside), std::nullopt, kNow)), QStringList({"kind-video"}));

    // Undecided topics never count towards the ten.
    QList<Topic> topics = many(9, aside);
    // The list now has eleven topics but still nine decisions, as inbox and pending stand for
    // topics without a verdict.
    topics << make({.status = TopicStatus::inbox, .kind = QStringLiteral("video")})
           << make({.status = TopicStatus::pending, .kind = QStringLiteral("video")});
    EXPECT_TRUE(Reflex::derive(topics, std::nullopt, kNow).isEmpty());
}

// The first nine topics are well inside the window, so the tenth alone settles whether the minimum
// is reached. Moving its date by one second switches the reflex on.
TEST(ReflexLearned, OnlyDecisionsStrictlyInsideTheSixtyDaysCount)
{
    const Spec aside{.status = TopicStatus::dismissed, .kind = QStringLiteral("video")};
    QList<Topic> topics = many(9, aside);
    Topic edge = make(aside);
    edge.triagedAt = kNow.addSecs(-kSixtyDays);
    topics << edge;
    EXPECT_TRUE(Reflex::derive(topics, std::nullopt, kNow).isEmpty()) << "triaged exactly at the window start";

    // One second after the start of the window is inside it. Together with the check above, this
    // fixes the comparison as "later than" and not "at or later than".
    topics.last().triagedAt = kNow.addSecs(-kSixtyDays + 1);
    EXPECT_EQ(ids(Reflex::derive(topics, std::nullopt, kNow)), QStringList({"kind-video"}));

    // Without a date there is no telling whether the decision is recent, so the topic is left out
    // and the total falls back to nine.
    topics.last().triagedAt.reset();
    EXPECT_TRUE(Reflex::derive(topics, std::nullopt, kNow).isEmpty()) << "no triage date, no count";
}

// A start date hides everything older from both families at once. Twenty days is well inside the
// sixty, so when the reflexes vanish below, only the start date of ten days ago can be the cause.
TEST(ReflexLearned, SinceDateMovesTheWindowForBothFamilies)
{
    QList<Topic> topics =
        many(10, {.status = TopicStatus::dismissed, .kind = QStringLiteral("video"), .triagedAt = daysAgo(20)});
    // Four corrections from 7 to 3 give a step of -4 each. They share a project and a kind, so
    // they set off one reflex for the project and one for the kind; without an address there is
    // none for a site.
    for (int i = 0; i < 4; ++i) {
        Topic t = corrected(learningTopic("c", 7), 3, daysAgo(20));
        t.project = QStringLiteral("Kovalo");
        topics << t;
    }
    EXPECT_EQ(ids(Reflex::derive(topics, std::nullopt, kNow)),
              QStringList({"corr-project-Kovalo", "corr-kind-article", "kind-video"}));
    EXPECT_TRUE(Reflex::derive(topics, daysAgo(10), kNow).isEmpty());

    // The same decisions made five days ago count again.
    for (auto &t : topics) {
        // The two families take their date from different fields: a corrected topic from its
        // correction, the others from their triage. Both have to move for all three reflexes to
        // come back.
        if (t.correction)
            t.correction->at = daysAgo(5);
        else
            t.triagedAt = daysAgo(5);
    }
    EXPECT_EQ(ids(Reflex::derive(topics, daysAgo(10), kNow)),
              QStringList({"corr-project-Kovalo", "corr-kind-article", "kind-video"}));
    // A case dated exactly at the since date no longer counts.
    EXPECT_EQ(ids(Reflex::derive(topics, daysAgo(5), kNow)), QStringList());
}

// The four counts split the topics two ways: in the stack gallery or elsewhere, and kept or not.
// Each row adds up to at least ten, or the general minimum would hide the rule under test.
struct StackRow {
    const char *name;
    int stackKept, stackOther, restKept, restOther;
    std::optional<QString> evidence; // nothing: no reflex
};

// Compares the share kept in the stack gallery with the share kept elsewhere. It needs at least
// four stack topics, some others to compare with, and a lead of 25 points or more.
TEST(ReflexLearned, StackFirstNeedsFourStackTopicsAndAQuarterMoreKept)
{
    // The first row leads by exactly 25 points, 75 against 50, and fires. With 5 of 8 the share is
    // 62.5, a lead of 12.5, which is too little. One of eight is 12.5 percent and is shown as 13.
    // With no topics outside the stack there is no second share, so even ten out of ten gives
    // nothing.
    const StackRow rows[] = {
        {"6 of 8 against 1 of 2", 6, 2, 1, 1, QStringLiteral("tu en gardes 75 %, contre 50 % pour le reste")},
        {"7 of 7 against 2 of 3", 7, 0, 2, 1, QStringLiteral("tu en gardes 100 %, contre 67 % pour le reste")},
        {"halves round away from zero", 4, 0, 1, 7, QStringLiteral("tu en gardes 100 %, contre 13 % pour le reste")},
        {"5 of 8 against 1 of 2 is too close", 5, 3, 1, 1, std::nullopt},
        {"all stack", 2, 8, 0, 0, std::nullopt},
        {"all stack, all kept", 10, 0, 0, 0, std::nullopt},
        {"three stack topics", 3, 0, 0, 7, std::nullopt},
    };
    for (const auto &row : rows) {
        QList<Topic> topics;
        // The kept topics are done in one group and in the program in the other, so both statuses
        // must count as kept. Reserve counts as decided but not as kept.
        topics << many(row.stackKept, {.status = TopicStatus::done, .gallery = Gallery::stack})
               << many(row.stackOther, {.status = TopicStatus::reserve, .gallery = Gallery::stack})
               << many(row.restKept, {.status = TopicStatus::program, .gallery = Gallery::list})
               << many(row.restOther, {.status = TopicStatus::reserve, .gallery = Gallery::surface});
        const auto reflexes = Reflex::derive(topics, std::nullopt, kNow);
        const auto reflex = find(reflexes, "stack-first");
        ASSERT_EQ(reflex.has_value(), row.evidence.has_value()) << row.name;
        if (!reflex)
            continue;
        EXPECT_EQ(reflex->evidence, *row.evidence) << row.name;
        EXPECT_EQ(reflex->effect, "+2");
        EXPECT_EQ(reflex->title, "Les mises à jour de ta stack passent avant les nouveautés.");
        EXPECT_EQ(reflex->instruction,
                  "Topics that touch what they already use matter more to them than general "
                  "news: score those a little higher.");
    }
}

// Needs at least five topics of the kind, with 60 percent or more of them dismissed. Both
// conditions are tested at the edge and just below it.
TEST(ReflexLearned, KindReflexNeedsFiveTopicsAndSixtyPercentSetAside)
{
    struct Row {
        const char *name;
        int aside, other;
        bool fires;
    };
    // 3 of 5 and 6 of 10 are exactly 60 percent and fire. 5 of 9 is about 56 percent, so it
    // doesn't, and 4 of 4 fails on the number of topics in spite of its full share.
    const Row rows[] = {
        {"3 of 5 set aside", 3, 2, true},  {"4 of 4 set aside", 4, 0, false}, {"2 of 5 set aside", 2, 3, false},
        {"6 of 10 set aside", 6, 4, true}, {"5 of 9 set aside", 5, 4, false},
    };
    for (const auto &row : rows) {
        // Ten kept articles take care of the general minimum, so each row depends only on its
        // videos. Articles are never dismissed here and set off no reflex of their own.
        QList<Topic> topics = many(10, {.status = TopicStatus::program, .kind = QStringLiteral("article")});
        topics << many(row.aside, {.status = TopicStatus::dismissed, .kind = QStringLiteral("video")})
               << many(row.other, {.status = TopicStatus::program, .kind = QStringLiteral("video")});
        EXPECT_EQ(ids(Reflex::derive(topics, std::nullopt, kNow)).contains("kind-video"), row.fires) << row.name;
    }

    // Five videos and five topics without a kind make exactly ten. The latter help to reach the
    // minimum but form no group, and the evidence counts only the videos: 3 of 5.
    QList<Topic> topics = many(3, {.status = TopicStatus::dismissed, .kind = QStringLiteral("video")});
    topics << many(2, {.status = TopicStatus::done, .kind = QStringLiteral("video")})
           << many(5, {.status = TopicStatus::program, .kind = std::nullopt});
    const auto reflex = find(Reflex::derive(topics, std::nullopt, kNow), "kind-video");
    ASSERT_TRUE(reflex);
    // The minus is the character U+2212 and not the hyphen of the keyboard. Code that reads the
    // effect has to look for that character.
    EXPECT_EQ(reflex->effect, "\u22122");
    EXPECT_EQ(reflex->title, "Les sujets « video » sont souvent écartés.");
    EXPECT_EQ(reflex->evidence, "3 « Pas pour moi » sur 5");
    EXPECT_EQ(reflex->instruction,
              "They often set aside items of kind « video »: score those high only when they are really solid.");
}

// A fixed order keeps the list the same from one run to the next. A plain QString comparison goes
// by UTF-16 units, where the emoji starts with 0xD83D and would come before 0xFF21, so the last
// two kinds would trade places.
TEST(ReflexLearned, KindsAndProjectsComeInCodePointOrder)
{
    QList<Topic> topics;
    // U+FF21 comes before U+1F600 by code point, though not by UTF-16 unit.
    for (const char *kind : {"zeta", "\u00e9cho", "Zulu", "faille", "\U0001F600", "\uFF21"})
        topics << many(5, {.status = TopicStatus::dismissed, .kind = QString::fromUtf8(kind)});
    // Six topics for each project and five for each kind are just enough for their rules. Leaving
    // the kind unset here keeps these topics from forming a further group among the kinds.
    for (const char *project : {"kovalo", "Brume", "\u00c9t\u00e9"})
        topics << many(6,
                       {.status = TopicStatus::dismissed, .kind = std::nullopt, .project = QString::fromUtf8(project)});
    EXPECT_EQ(ids(Reflex::derive(topics, std::nullopt, kNow)),
              QStringList({"kind-Zulu", "kind-faille", "kind-zeta", "kind-\u00e9cho", "kind-\uFF21", "kind-\U0001F600",
                           "project-Brume", "project-kovalo", "project-\u00c9t\u00e9"}));
}

// A topic is long from 60 minutes on. The reflex needs at least three long topics, of which a good
// part sits in reserve or was postponed at least once: half is enough, a third is not.
TEST(ReflexLearned, LongTopicsPutOffWaitForAFreeSlot)
{
    struct Row {
        const char *name;
        QList<Spec> longOnes;
        std::optional<QString> evidence;
    };
    // In the second row one topic is in reserve and one was postponed although it was kept, so 2
    // of 4 count as put off. Where a row gives only the minutes, the status is the default,
    // program, and counts as not put off.
    const Row rows[] = {
        {"two of three put off",
         {{.status = TopicStatus::reserve, .minutes = 60},
          {.status = TopicStatus::reserve, .minutes = 90},
          {.status = TopicStatus::program, .minutes = 120}},
         QStringLiteral("2 sujets d’une heure ou plus remis à plus tard sur 3")},
        {"kept but postponed once counts as put off",
         {{.status = TopicStatus::program, .minutes = 60, .postponed = 1},
          {.status = TopicStatus::reserve, .minutes = 60},
          {.status = TopicStatus::dismissed, .minutes = 60},
          {.status = TopicStatus::done, .minutes = 60}},
         QStringLiteral("2 sujets d’une heure ou plus remis à plus tard sur 4")},
        {"one of three",
         {{.status = TopicStatus::reserve, .minutes = 60}, {.minutes = 60}, {.minutes = 60}},
         std::nullopt},
        {"two long only",
         {{.status = TopicStatus::reserve, .minutes = 60}, {.status = TopicStatus::reserve, .minutes = 60}},
         std::nullopt},
        {"59 minutes is not long",
         {{.status = TopicStatus::reserve, .minutes = 59},
          {.status = TopicStatus::reserve, .minutes = 59},
          {.status = TopicStatus::reserve, .minutes = 59}},
         std::nullopt},
    };
    for (const auto &row : rows) {
        // These ten last 15 minutes each. They reach the general minimum without counting as long,
        // so the numbers in the evidence come from the row alone.
        QList<Topic> topics = many(10, {.status = TopicStatus::program});
        for (const auto &spec : row.longOnes)
            topics << make(spec);
        const auto reflex = find(Reflex::derive(topics, std::nullopt, kNow), "long-later");
        ASSERT_EQ(reflex.has_value(), row.evidence.has_value()) << row.name;
        if (!reflex)
            continue;
        EXPECT_EQ(reflex->evidence, *row.evidence) << row.name;
        EXPECT_EQ(reflex->effect, "\u2192 réserve");
        EXPECT_EQ(reflex->title, "Les sujets longs attendent un créneau libre.");
        EXPECT_EQ(reflex->instruction, "They put off long items: give a short first step and a realistic time.");
    }
}

// Projects need six topics where kinds need five, with the same share of 60 percent dismissed. 4
// of 6 is about 67 percent and fires, 3 of 6 stays below.
TEST(ReflexLearned, ProjectReflexNeedsSixTopicsAndSixtyPercentSetAside)
{
    // The topics have no kind, so the rule for kinds can't fire beside the one for projects. The
    // ten kept ones have no project either and only serve to reach the general minimum.
    auto derive = [](int aside, int kept) {
        QList<Topic> topics = many(10, {.status = TopicStatus::program, .kind = std::nullopt});
        topics << many(aside, {.status = TopicStatus::dismissed, .kind = std::nullopt, .project = QString("Kovalo")})
               << many(kept, {.status = TopicStatus::program, .kind = std::nullopt, .project = QString("Kovalo")});
        return find(Reflex::derive(topics, std::nullopt, kNow), "project-Kovalo");
    };
    EXPECT_FALSE(derive(5, 0)) << "five topics, all set aside";
    EXPECT_FALSE(derive(3, 3)) << "half set aside";
    const auto reflex = derive(4, 2);
    ASSERT_TRUE(reflex);
    EXPECT_EQ(reflex->effect, "\u22122");
    EXPECT_EQ(reflex->title, "Kovalo t’intéresse peu en ce moment.");
    EXPECT_EQ(reflex->evidence, "4 sujets écartés sur 6");
    EXPECT_EQ(reflex->instruction,
              "They set aside most items about Kovalo lately: be more demanding for this project.");
}

// Corrections of topics of one project, without address, all of kind article.
QList<Topic> projectCorrections(const QList<std::pair<int, int>> &pelkoAndPerson, const QDateTime &at = daysAgo(2))
{
    // Each pair holds the system's score and then the person's, so {7, 5} is a step of -2.
    // Swapping the two would turn every expected sign around.
    QList<Topic> topics;
    for (const auto &[pelko, person] : pelkoAndPerson) {
        Topic t = corrected(learningTopic("c", pelko), person, at);
        t.project = QStringLiteral("Kovalo");
        topics << t;
    }
    return topics;
}

// A signal is a case where the two scores differ. At least four are needed, and their mean must be
// 2 or more, up or down. The step is then rounded to a whole number and held to 3 at most.
TEST(ReflexCorrection, SignsStepAndThresholds)
{
    struct Row {
        const char *name;
        QList<std::pair<int, int>> scores; // (system, person)
        std::optional<QString> effect;
        QString evidence;
    };
    // The large steps are 5, 6, 7 and 8 but are shown as +3. The Kovalo row has -2, -3, -2 and -3,
    // a mean of -2.5 that rounds away from zero to -3. Steps of 2, 2, 2 and 1 give 1.75, which
    // fails although it would round to 2, so the bound is checked before rounding. In the last row
    // the mean with the unchanged score is still 3, and the count of three signals decides.
    const Row rows[] = {
        {"mixed signs", {{5, 8}, {5, 8}, {5, 7}, {5, 4}}, std::nullopt, {}},
        {"+2 four times", {{5, 7}, {5, 7}, {5, 7}, {5, 7}}, QStringLiteral("+2"), "4 corrections, +2 en moyenne"},
        {"large steps capped at 3",
         {{1, 6}, {2, 8}, {3, 10}, {0, 8}},
         QStringLiteral("+3"),
         "4 corrections, +3 en moyenne"},
        {"the Kovalo example",
         {{7, 5}, {8, 5}, {6, 4}, {9, 6}},
         QStringLiteral("\u22123"),
         "4 corrections, \u22123 en moyenne"},
        {"mean 2.5 rounds up", {{5, 7}, {5, 8}, {5, 7}, {5, 8}}, QStringLiteral("+3"), "4 corrections, +3 en moyenne"},
        {"mean 2.2 rounds down",
         {{5, 7}, {5, 7}, {5, 7}, {5, 8}, {5, 7}},
         QStringLiteral("+2"),
         "5 corrections, +2 en moyenne"},
        {"mean below two", {{5, 7}, {5, 7}, {5, 7}, {5, 6}}, std::nullopt, {}},
        {"three signals", {{5, 9}, {5, 9}, {5, 9}}, std::nullopt, {}},
        {"an unchanged score is no signal", {{5, 9}, {5, 9}, {5, 9}, {5, 5}}, std::nullopt, {}},
    };
    for (const auto &row : rows) {
        const auto reflexes = Reflex::derive(projectCorrections(row.scores), std::nullopt, kNow);
        const auto reflex = find(reflexes, "corr-project-Kovalo");
        ASSERT_EQ(reflex.has_value(), row.effect.has_value()) << row.name;
        if (!reflex)
            continue;
        EXPECT_EQ(reflex->effect, *row.effect) << row.name;
        EXPECT_EQ(reflex->evidence, row.evidence) << row.name;
    }
}

// The same four corrections are grouped by project, by site and by kind, and each group speaks for
// itself. One set of topics can therefore give three reflexes, in that order.
TEST(ReflexCorrection, TheKovaloExampleInEveryDimension)
{
    QList<Topic> topics;
    const std::pair<int, int> scores[] = {{7, 5}, {8, 5}, {6, 4}, {9, 6}};
    // Two addresses have www and two don't. They have to fall into one group under kovalo.app, as
    // two groups of two would both be under the four signals needed.
    const char *addresses[] = {"https://www.kovalo.app/a", "https://kovalo.app/b", "https://www.kovalo.app/c",
                               "https://kovalo.app/d"};
    for (int i = 0; i < 4; ++i) {
        Topic t =
            withSource(corrected(learningTopic("c", scores[i].first), scores[i].second, daysAgo(1 + i)), addresses[i]);
        t.project = QStringLiteral("Kovalo");
        t.kind = QStringLiteral("video");
        topics << t;
    }
    // Whole reflexes are compared, in the field order id, effect, title, evidence, instruction.
    // The French texts use the U+2212 minus, while the English instruction uses a plain hyphen,
    // and the instruction also puts the group's name in lower case.
    const QList<Reflex> expected{
        {"corr-project-Kovalo", "\u22123", "Les sujets sur Kovalo valent moins pour toi que je ne le pensais.",
         "4 corrections, \u22123 en moyenne",
         "The person corrected the score of 4 items les sujets sur kovalo by -3 on average: score such items 3 "
         "points lower."},
        {"corr-site-kovalo.app", "\u22123", "Les sujets de kovalo.app valent moins pour toi que je ne le pensais.",
         "4 corrections, \u22123 en moyenne",
         "The person corrected the score of 4 items les sujets de kovalo.app by -3 on average: score such items 3 "
         "points lower."},
        {"corr-kind-video", "\u22123", "Les sujets de type « video » valent moins pour toi que je ne le pensais.",
         "4 corrections, \u22123 en moyenne",
         "The person corrected the score of 4 items les sujets de type « video » by -3 on average: score such items "
         "3 points lower."},
    };
    EXPECT_EQ(Reflex::derive(topics, std::nullopt, kNow), expected);

    // Every step becomes +4, which the cap brings down to +3. The wording has to follow the sign
    // in both languages: "plus" in the title and "higher" in the instruction.
    for (auto &t : topics)
        t.correction->score = t.score + 4;
    const auto up = find(Reflex::derive(topics, std::nullopt, kNow), "corr-kind-video");
    ASSERT_TRUE(up);
    EXPECT_EQ(up->effect, "+3");
    EXPECT_EQ(up->title, "Les sujets de type « video » valent plus pour toi que je ne le pensais.");
    EXPECT_EQ(up->evidence, "4 corrections, +3 en moyenne");
    EXPECT_EQ(up->instruction,
              "The person corrected the score of 4 items les sujets de type « video » by +3 on "
              "average: score such items 3 points higher.");
}

// A rating acts as a score: gem as 10 and meh as 3. Compared with the system's score it gives a
// step, just as a correction does.
TEST(ReflexCorrection, RatingsCountOnlyAsGemOrMehAndOnlyInsideSixtyDays)
{
    // Carries no correction, so the rating alone decides. The date of completion, three days ago,
    // puts the case inside the window.
    auto rated = [](Worth worth, qint64 pelko) {
        Topic t = learningTopic("r", pelko);
        t.project = QStringLiteral("Kovalo");
        t.status = TopicStatus::done;
        t.worth = worth;
        t.doneAt = daysAgo(3);
        return t;
    };
    auto has = [](const QList<Topic> &topics) {
        return find(Reflex::derive(topics, std::nullopt, kNow), "corr-project-Kovalo").has_value();
    };
    // The gems give steps of 4, 3, 5 and 2, a mean of 3.5. In the next check, "useful" on a topic
    // scored 2 would be a big step up, but it is left out and only three signals remain.
    EXPECT_TRUE(has({rated(Worth::gem, 6), rated(Worth::gem, 7), rated(Worth::gem, 5), rated(Worth::gem, 8)}));
    EXPECT_FALSE(has({rated(Worth::gem, 6), rated(Worth::gem, 7), rated(Worth::gem, 5), rated(Worth::useful, 2)}))
        << "Utile never counts";
    EXPECT_TRUE(has({rated(Worth::meh, 6), rated(Worth::meh, 7), rated(Worth::meh, 5), rated(Worth::meh, 8)}));
    EXPECT_FALSE(has({rated(Worth::meh, 6), rated(Worth::meh, 7), rated(Worth::meh, 5), rated(Worth::meh, 3)}))
        << "Bof on a topic scored 3 is no difference";

    // Three recent corrections are one short of the four needed, so the fourth decides. At exactly
    // sixty days it is out, and one second later it is in, the same edge as for triage dates.
    QList<Topic> old = projectCorrections({{5, 8}, {5, 8}, {5, 8}});
    old << projectCorrections({{5, 8}}, kNow.addSecs(-kSixtyDays));
    EXPECT_FALSE(has(old)) << "a correction 60 days old is ignored";
    old.last().correction->at = kNow.addSecs(-kSixtyDays + 1);
    EXPECT_TRUE(has(old));
}

// Calls the second step directly, with cases that were never topics. Four cases without a project
// must not form a group under an empty name, and the same goes for the missing host of a mailto
// address.
TEST(ReflexCorrection, CasesWithoutProjectOrAddressStayOutOfThoseGroups)
{
    QList<Learning::Case> cases;
    for (int i = 0; i < 4; ++i) {
        Learning::Case c;
        c.title = "c";
        c.origin = Learning::Origin::correction;
        c.kind = ItemKind::tool;
        c.pelkoScore = 2;
        c.score = 6;
        c.at = daysAgo(1);
        c.url = QUrl("mailto:x@y.z");
        cases << c;
    }
    EXPECT_EQ(ids(Learning::correctionReflexes(cases, kNow)), QStringList({"corr-kind-tool"}));
    // Without the system's score there is nothing to compare with, so this case drops out. The
    // three that remain are too few, and the last reflex goes with it.
    cases[0].pelkoScore.reset();
    EXPECT_TRUE(Learning::correctionReflexes(cases, kNow).isEmpty()) << "a case without system score is no signal";
}

// One set of topics sets off every kind of rule at once, so the order between the families is
// visible. Prompt text is built from this order, which makes it part of the result.
TEST(ReflexDerive, CorrectionsThenStackKindsLongAndProjectsInThatOrder)
{
    QList<Topic> topics;
    topics << many(4, {.status = TopicStatus::program, .kind = std::nullopt, .gallery = Gallery::stack});
    topics << many(5, {.status = TopicStatus::dismissed, .kind = QString("video"), .project = QString("Brume")});
    // The sixth topic for Brume. The five videos above are enough for their kind but one short for
    // a project, and this one has no kind, so it adds to the project only.
    topics << many(1, {.status = TopicStatus::dismissed, .kind = std::nullopt, .project = QString("Brume")});
    // Three topics of 90 minutes in reserve are the fewest that can set off the rule on long
    // topics, and all three count as put off.
    topics << many(3, {.status = TopicStatus::reserve, .kind = std::nullopt, .minutes = 90});
    for (int i = 0; i < 4; ++i) {
        // There is no project here, so the corrections speak only for the site and the kind. The
        // kind is not set by this test and comes out as article.
        Topic t = withSource(corrected(learningTopic("c", 3), 8, daysAgo(2)), "https://swift.org/x");
        topics << t;
    }
    const auto reflexes = Reflex::derive(topics, std::nullopt, kNow);
    EXPECT_EQ(ids(reflexes),
              QStringList({"corr-site-swift.org", "corr-kind-article", "stack-first", "kind-video", "long-later",
                           "project-Brume"}));
    EXPECT_EQ(Reflex::instructions(reflexes).size(), 6);
    // An instruction keeps the position of its reflex, so the two lists can be read side by side
    // by index.
    EXPECT_EQ(Reflex::instructions(reflexes).at(3), reflexes.at(3).instruction);

    // Switched-off reflexes drop out; the others keep their order.
    const auto on = Reflex::enabled(reflexes, {"stack-first", "corr-site-swift.org", "unknown"});
    EXPECT_EQ(ids(on), QStringList({"corr-kind-article", "kind-video", "long-later", "project-Brume"}));
    EXPECT_EQ(Reflex::instructions(on),
              QStringList({on[0].instruction, on[1].instruction, on[2].instruction, on[3].instruction}));
}

// The section isn't stored; it is worked out from the effect text: a plus goes up, the U+2212
// minus goes down, and the arrow waits. A new form of effect therefore needs a look at group()
// too.
TEST(ReflexGroup, EffectDecidesTheSection)
{
    auto groupOf = [](const QString &effect) { return Reflex{"id", effect, "", "", ""}.group(); };
    EXPECT_EQ(groupOf("+2"), Reflex::Group::up);
    EXPECT_EQ(groupOf("+3"), Reflex::Group::up);
    EXPECT_EQ(groupOf("\u22122"), Reflex::Group::down);
    EXPECT_EQ(groupOf("\u2192 réserve"), Reflex::Group::waits);
    EXPECT_EQ(Reflex::groupTitle(Reflex::Group::up), "Ce qui remonte");
    EXPECT_EQ(Reflex::groupTitle(Reflex::Group::down), "Ce qui descend");
    EXPECT_EQ(Reflex::groupTitle(Reflex::Group::waits), "Ce qui attend");
    // Each section has two names: the French heading for people and a short English word as its
    // value. They are checked apart, so rewording a heading leaves the value alone.
    EXPECT_EQ(Reflex::groupValue(Reflex::Group::up), "up");
    EXPECT_EQ(Reflex::groupValue(Reflex::Group::down), "down");
    EXPECT_EQ(Reflex::groupValue(Reflex::Group::waits), "waits");
}

} // namespace
} // namespace pelko
