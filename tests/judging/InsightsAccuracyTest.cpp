/*
 * Checks how Insights measures the system's scores against the person: the share of decisions that
 * agree with the score, the mean distance between both scores, and the names judged over- or
 * under-estimated. Small lists go directly to static functions that take no period, or through
 * report(), which runs the whole computation at one fixed instant. Dates are therefore chosen
 * around Wednesday 4 November 2026, whose week starts on Monday 2 November.
 */
#include "InsightsTestSupport.h"

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::test;

namespace {

// Passed to compute as the current time, so weeks and months stay the same whatever day the tests
// run.
const QDateTime kNow = paris("2026-11-04 10:00");

// An offset of 1 steps one period back: with month, the reference moves from November to October.
Insights report(const QList<Topic> &topics, ReportPeriod period = ReportPeriod::week, int offset = 0)
{
    return Insights::compute(topics, period, 300, offset, kNow, parisCalendar());
}

struct FollowsCase {
    TopicStatus status;
    qint64 score;
    bool follows;
};

// The line runs between 5 and 6. A kept topic (program or done) follows the score from 6 up, and
// one put aside (dismissed or reserve) follows it up to 5, so both sides of the limit are listed.
const FollowsCase kFollows[] = {
    {TopicStatus::program, 6, true}, {TopicStatus::program, 5, false},   {TopicStatus::done, 10, true},
    {TopicStatus::done, 5, false},   {TopicStatus::dismissed, 6, false}, {TopicStatus::dismissed, 0, true},
    {TopicStatus::reserve, 5, true}, {TopicStatus::reserve, 6, false},
};

TEST(ReportAccuracy, WhichDecisionsFollowTheScore)
{
    for (const FollowsCase &c : kFollows) {
        SCOPED_TRACE(toText(c.status).toStdString() + " " + std::to_string(c.score));
        // Decided inside the reported week, so the function without a period and the full report
        // judge the same single decision.
        const Topic t = decidedAt(reportTopic(c.status, c.score), c.status, paris("2026-11-03 09:00"));
        // With one decision the share can only be 1.0 or 0.0.
        EXPECT_EQ(Insights::accuracyOf({t}), c.follows ? 1.0 : 0.0);
        EXPECT_EQ(report({t}).accuracy, c.follows ? 1.0 : 0.0);
    }
    // Open topics are no decision.
    EXPECT_FALSE(Insights::accuracyOf({reportTopic(TopicStatus::inbox, 9), reportTopic(TopicStatus::pending, 1)}));
}

TEST(ReportAccuracy, ThreeKeptTopicsScoredEightSevenAndFour)
{
    QList<Topic> topics;
    // 8 and 7 reach the limit of 6 and agree with keeping the topic, 4 does not: 2 of 3.
    for (qint64 score : {8, 7, 4})
        topics << decidedAt(reportTopic(TopicStatus::program, score), TopicStatus::program, paris("2026-11-02 11:00"));
    EXPECT_DOUBLE_EQ(*report(topics).accuracy, 2.0 / 3.0);
}

TEST(ReportAccuracy, HistoryCoversTheMonthOfTheReferenceAndTheThreeBefore)
{
    const Topic november =
        decidedAt(reportTopic(TopicStatus::program, 7), TopicStatus::program, paris("2026-11-02 11:00"));
    // The last evening of August, still counted in that month.
    const Topic august =
        decidedAt(reportTopic(TopicStatus::program, 3), TopicStatus::program, paris("2026-08-31 23:30"));
    const Topic july = decidedAt(reportTopic(TopicStatus::program, 7), TopicStatus::program, paris("2026-07-15 12:00"));
    for (ReportPeriod period : allValues<ReportPeriod>()) {
        SCOPED_TRACE(toText(period).toStdString());
        const Insights insights = report({november, august, july}, period);
        EXPECT_EQ(insights.accuracyHistory,
                  (QList<Insights::HistoryPoint>{{QStringLiteral("août"), 0.0}, {QStringLiteral("nov."), 1.0}}));
    }
    // A month back, the history runs from July to October.
    const Insights october = report({november, august, july}, ReportPeriod::month, 1);
    EXPECT_EQ(october.accuracyHistory,
              (QList<Insights::HistoryPoint>{{QStringLiteral("juil."), 1.0}, {QStringLiteral("août"), 0.0}}));
}

// ---- Score gap -------------------------------------------------------------------------------

Learning::Case learnedCase(int person, std::optional<int> system, std::optional<QString> project = std::nullopt,
                           ItemKind kind = ItemKind::article)
{
    Learning::Case c;
    c.score = person;
    // Left empty, the case has nothing to compare with and drops out of the gap.
    c.pelkoScore = system;
    c.project = std::move(project);
    c.kind = kind;
    return c;
}

// The gap is the mean absolute distance between both scores, stored with the number of cases, and
// it stays empty below three cases.
TEST(ReportScoreGap, ThresholdAndMean)
{
    EXPECT_FALSE(Insights::scoreGapOf({learnedCase(5, 5), learnedCase(9, 2)}));
    // A case without the system's score does not count toward the three.
    EXPECT_FALSE(Insights::scoreGapOf({learnedCase(5, 5), learnedCase(9, 2), learnedCase(9, std::nullopt)}));
    // Distances 0, 1 and 5 add up to 6, and 6 / 3 = 2.0.
    EXPECT_EQ(Insights::scoreGapOf({learnedCase(5, 5), learnedCase(6, 7), learnedCase(2, 7)}), (Insights::Gap{2.0, 3}));
}

// A rating counts as a score of its own: useful compares as 7 and gem as 10, so a topic scored 4
// and rated useful is 3 apart.
TEST(ReportScoreGap, RatingsAndCorrectionsDatedInThePeriodAndTheOneBefore)
{
    auto rated = [](qint64 score, Worth worth, const char *at) {
        return doneAt(reportTopic(TopicStatus::done, score), paris(at), worth);
    };
    // Decided two weeks earlier, so it can enter this week only through the date of its
    // correction.
    Topic corrected =
        decidedAt(reportTopic(TopicStatus::dismissed, 6), TopicStatus::dismissed, paris("2026-10-20 09:00"));
    corrected.correction = Correction{1, {}, std::nullopt, paris("2026-11-03 09:00")}; // 5 apart, dated this week

    const QList<Topic> twoThisWeek{rated(7, Worth::useful, "2026-11-02 10:00"),
                                   rated(4, Worth::useful, "2026-11-03 10:00")};
    EXPECT_FALSE(report(twoThisWeek).scoreGap);

    QList<Topic> topics = twoThisWeek;
    topics << corrected;                                   // distances 0, 3, 5
    topics << rated(10, Worth::gem, "2026-10-27 10:00");   // last week: 0
    topics << rated(6, Worth::meh, "2026-10-28 10:00");    // 3
    topics << rated(9, Worth::useful, "2026-11-02 00:00"); // the shared instant: 2, in both weeks
    // This week adds 0 + 3 + 5 + 2 = 10 over 4 cases, the week before 0 + 3 + 2 = 5 over 3. The
    // rating at Monday 00:00 closes one week and opens the next, so it is in both sums.
    const Insights insights = report(topics);
    EXPECT_EQ(insights.scoreGap, (Insights::Gap{10.0 / 4.0, 4}));
    EXPECT_EQ(insights.previousScoreGap, (Insights::Gap{5.0 / 3.0, 3}));
}

// ---- Over- and under-estimates ---------------------------------------------------------------

struct GroupCase {
    const char *name;
    QList<std::pair<qint64, TopicStatus>> topics; // score, status
    bool over;
    bool under;
};

// Over-estimated means a high mean score with a keep rate below 0.4; under-estimated means a mean
// below 6 with a keep rate above 0.6. The limits themselves give no verdict: 2 kept of 5 is
// exactly 0.4, 3 of 5 exactly 0.6. Fewer than three decided topics give none either, and open
// topics do not help to reach three.
const GroupCase kGroups[] = {
    {"mean 6.75, a quarter kept",
     {{7, TopicStatus::dismissed}, {7, TopicStatus::reserve}, {7, TopicStatus::dismissed}, {6, TopicStatus::program}},
     true,
     false},
    {"mean 5.33, all kept",
     {{5, TopicStatus::program}, {5, TopicStatus::done}, {6, TopicStatus::program}},
     false,
     true},
    {"mean exactly 6.0, all kept",
     {{6, TopicStatus::program}, {5, TopicStatus::done}, {7, TopicStatus::program}},
     false,
     false},
    {"keep rate exactly 0.4",
     {{7, TopicStatus::program},
      {7, TopicStatus::done},
      {7, TopicStatus::dismissed},
      {7, TopicStatus::dismissed},
      {7, TopicStatus::reserve}},
     false,
     false},
    {"keep rate exactly 0.6",
     {{5, TopicStatus::program},
      {5, TopicStatus::done},
      {5, TopicStatus::program},
      {5, TopicStatus::dismissed},
      {5, TopicStatus::reserve}},
     false,
     false},
    {"two topics only", {{9, TopicStatus::dismissed}, {9, TopicStatus::dismissed}}, false, false},
    {"open topics are no decision",
     {{9, TopicStatus::dismissed}, {9, TopicStatus::dismissed}, {9, TopicStatus::inbox}, {9, TopicStatus::pending}},
     false,
     false},
};

// The same topics form two groups, one under the project name and one under the gallery title, and
// both must get the same verdict.
TEST(ReportEstimates, TopicVerdictsPerDomain)
{
    for (const GroupCase &c : kGroups) {
        SCOPED_TRACE(c.name);
        QList<Topic> topics;
        for (const auto &[score, status] : c.topics) {
            Topic t = reportTopic(status, score, QStringLiteral("Kovalo"));
            t.kind = QStringLiteral("version"); // no label: the kind group is the gallery's title
            topics << t;
        }
        const auto [over, under] = Insights::topicEstimates(topics);
        EXPECT_EQ(over.contains(QStringLiteral("Kovalo")), c.over);
        EXPECT_EQ(under.contains(QStringLiteral("Kovalo")), c.under);
        EXPECT_EQ(over.contains(QStringLiteral("Ta stack")), c.over);
        EXPECT_EQ(under.contains(QStringLiteral("Ta stack")), c.under);
    }
}

// Here the verdict is the signed mean of system minus person, and 1.5 either way is enough: (2 + 1
// + 1 + 2) / 4 = 1.5 qualifies, (2 + 1 + 1 + 1 + 2) / 5 = 1.4 does not. Two cases are too few even
// at 9 apart.
TEST(ReportEstimates, CaseVerdictsAtTheThresholds)
{
    const struct {
        QList<std::pair<int, int>> scores; // person, system
        bool over;
        bool under;
    } rows[] = {
        {{{5, 7}, {5, 6}, {5, 6}, {5, 7}}, true, false},          // + 1.5 exactly
        {{{7, 5}, {6, 5}, {6, 5}, {7, 5}}, false, true},          // − 1.5 exactly
        {{{5, 7}, {5, 6}, {5, 6}, {5, 6}, {5, 7}}, false, false}, // + 1.4
        {{{0, 9}, {0, 9}}, false, false},                         // two cases
    };
    for (const auto &row : rows) {
        QList<Learning::Case> cases;
        for (const auto &[person, system] : row.scores)
            cases << learnedCase(person, system, QStringLiteral("Kovalo"));
        const auto [over, under] = Insights::caseEstimates(cases);
        EXPECT_EQ(over.contains(QStringLiteral("Kovalo")), row.over);
        EXPECT_EQ(under.contains(QStringLiteral("Kovalo")), row.under);
        // learnedCase defaults to the article kind, so its label forms a second group from the
        // same cases.
        EXPECT_EQ(over.contains(QStringLiteral("Article")), row.over);
    }
}

// Three topics of one domain, not kept though scored 8: the decisions call it over-estimated.
QList<Topic> overrated(const QString &project)
{
    QList<Topic> topics;
    // Three is the smallest group that gets a verdict; a mean of 8 with nothing kept lies far from
    // both limits.
    for (int i = 0; i < 3; ++i) {
        Topic t = reportTopic(TopicStatus::dismissed, 8, project);
        t.kind = QStringLiteral("announcement");
        topics << t;
    }
    return topics;
}

TEST(ReportEstimates, CombinedLists)
{
    // The decisions find Beta over-estimated, the person's own scores find it under-estimated.
    QList<Topic> topics = overrated(QStringLiteral("Beta"));
    // The person's 10 against the system's 8 gives −2, past the −1.5 limit, so the verdict from
    // cases replaces the one from decisions. The correction counts although it is dated a month
    // before the reported week.
    for (Topic &t : topics)
        t.correction = Correction{10, {}, std::nullopt, paris("2026-10-01 10:00")};
    Insights insights = report(topics);
    EXPECT_EQ(insights.underestimates, QStringLiteral("Annonce, Beta"));
    EXPECT_FALSE(insights.overestimates);

    // Three over-estimated domains (and the kind they share): the first two by name.
    topics =
        overrated(QStringLiteral("Gamma")) + overrated(QStringLiteral("Beta")) + overrated(QStringLiteral("Delta"));
    // Annonce, Beta, Delta and Gamma all qualify, and the text keeps two.
    insights = report(topics);
    EXPECT_EQ(insights.overestimates, QStringLiteral("Annonce, Beta"));
    EXPECT_FALSE(insights.underestimates);
    topics = overrated(QStringLiteral("Gamma"));
    // With Outil as the label the project comes first, which shows that projects and kinds are
    // sorted together and not kind before project.
    for (Topic &t : topics)
        t.kind = QStringLiteral("tool");
    insights = report(topics);
    EXPECT_EQ(insights.overestimates, QStringLiteral("Gamma, Outil"));
}

// topicEstimates returns the full sorted list, so all four names appear here; the cut to two
// belongs to the report text. A locale-aware sort would put écho before zeta and Zoo and fail.
TEST(ReportEstimates, NamesInPlainCodePointOrder)
{
    // Capitals before lower case, accented letters after the plain alphabet.
    const QList<Topic> topics =
        overrated(QStringLiteral("écho")) + overrated(QStringLiteral("zeta")) + overrated(QStringLiteral("Zoo"));
    const auto [over, under] = Insights::topicEstimates(topics);
    EXPECT_EQ(over,
              (QStringList{QStringLiteral("Annonce"), QStringLiteral("Zoo"), QStringLiteral("zeta"),
                           QStringLiteral("écho")}));
    EXPECT_TRUE(under.isEmpty());
}

TEST(ReportEstimates, AProjectNamedLikeAKindKeepsItsName)
{
    // Project "Article" (kind video, scored 8, set aside) and three articles of project X, kept
    // though scored 3: the name "Article" is judged on the project's topics only.
    QList<Topic> topics;
    // Pooled under one name, the six topics would have a mean of (3 × 8 + 3 × 3) / 6 = 5.5 and a
    // keep rate of 0.5, which gives no verdict, and Article would vanish from the list.
    for (int i = 0; i < 3; ++i) {
        Topic t = reportTopic(TopicStatus::dismissed, 8, QStringLiteral("Article"));
        t.kind = QStringLiteral("video");
        topics << t;
        Topic a = reportTopic(TopicStatus::program, 3, QStringLiteral("X"));
        a.kind = QStringLiteral("article");
        topics << a;
    }
    const Insights insights = report(topics);
    EXPECT_EQ(insights.overestimates, QStringLiteral("Article, Vidéo"));
    // The kept articles speak for X alone; their kind label is already taken by the project and is
    // not listed here.
    EXPECT_EQ(insights.underestimates, QStringLiteral("X"));
}

} // namespace
