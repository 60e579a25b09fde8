/*
 * Checks the figures a report draws from done and kept topics: the gems, the averages over the 28
 * days up to a reference instant, the weeks in a row and the minutes per domain. The helpers build
 * topics at fixed Paris times, report() hands them to Insights::compute with a weekly budget of
 * 300 minutes, and the tests compare fields of the result. The two tables run one test per row.
 * The reference instant is passed in, so no result hangs on the day the tests run.
 */
#include "InsightsTestSupport.h"

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::test;

namespace {

// Wednesday 4 November 2026; this week runs from Monday 2 November.
const QDateTime kNow = paris("2026-11-04 10:00");

// `offset` counts periods back from the one holding `now`: 0 is this week, 1 the week before.
Insights report(const QList<Topic> &topics, const QDateTime &now = kNow, int offset = 0,
                ReportPeriod period = ReportPeriod::week)
{
    return Insights::compute(topics, period, 300, offset, now, parisCalendar());
}

// The decision and the end share one instant, since doneAt sets both dates, so such a topic is
// kept and done in the same period.
Topic doneOn(const char *when, qint64 minutes = 30, std::optional<Worth> worth = {})
{
    Topic t = doneAt(reportTopic(TopicStatus::done, 6, QStringLiteral("Kovalo"), minutes), paris(when), worth);
    t.title = QString::fromUtf8(when);
    return t;
}

// Three of the five topics stay: the useful one fails on its worth, the one of 30 October on its
// date. The twin shares its instant with Wednesday's gem and comes later in the input, so it must
// come second.
TEST(ReportGems, LatestFirstWithTiesInStoreOrder)
{
    const Topic monday = doneOn("2026-11-02 09:00", 30, Worth::gem);
    const Topic wednesday = doneOn("2026-11-04 08:00", 30, Worth::gem);
    Topic twin = wednesday;
    // A copy keeps the id of its source; a new one makes the twin a topic of its own.
    twin.id = QUuid::createUuid();
    twin.title = QStringLiteral("twin");
    const Topic useful = doneOn("2026-11-03 09:00", 30, Worth::useful);
    const Topic lastWeek = doneOn("2026-10-30 09:00", 30, Worth::gem);
    const Insights insights = report({monday, useful, wednesday, lastWeek, twin});
    EXPECT_EQ(insights.gems, (QList<Topic>{wednesday, twin, monday}));
}

struct RegularityCase {
    const char *name;
    const char *now;
    int offset;
    QList<std::pair<const char *, qint64>> done; // when, minutes
    // A weekday with something done keeps its key even when its average comes to 0; a weekday with
    // nothing done has no key.
    QMap<int, qint64> weekdayAverage;
    qint64 weeklyAverage;
};

// Both averages divide by the four weeks of the window and drop the fraction: 3 minutes on one
// weekday give 3 / 4 = 0, and the 6 of both days give 6 / 4 = 1. The window includes both of its
// ends.
const RegularityCase kRegularity[] = {
    // Monday 9 November: 27 and 6 days before are both Tuesdays (3).
    {"two Tuesdays", "2026-11-09 10:00", 0, {{"2026-10-13 10:00", 90}, {"2026-11-03 10:00", 30}}, {{3, 30}}, 30},
    {"three minutes on two days",
     "2026-11-04 10:00",
     0,
     {{"2026-11-02 10:00", 3}, {"2026-11-03 18:00", 3}},
     {{2, 0}, {3, 0}},
     1},
    // 28 calendar days before 4 November 10:00 (winter time) is 7 October 10:00 (summer time).
    {"done at the window's start", "2026-11-04 10:00", 0, {{"2026-10-07 10:00", 40}}, {{4, 10}}, 10},
    {"done a second before it", "2026-11-04 10:00", 0, {{"2026-10-07 09:59:59", 40}}, {}, 0},
    {"done at the reference instant", "2026-11-04 10:00", 0, {{"2026-11-04 10:00", 8}}, {{4, 2}}, 2},
    {"done after the reference", "2026-11-04 10:00", 0, {{"2026-11-04 10:00:01", 8}}, {}, 0},
    // A week back, the window ends on Wednesday 28 October 10:00.
    {"the window follows the offset",
     "2026-11-04 10:00",
     1,
     {{"2026-10-27 12:00", 60}, {"2026-11-03 12:00", 60}},
     {{3, 15}},
     15},
    {"Sunday is 1", "2026-11-04 10:00", 0, {{"2026-11-01 23:30", 100}, {"2026-10-25 12:00", 100}}, {{1, 50}}, 50},
};

class RegularityTable : public testing::TestWithParam<RegularityCase> {};

TEST_P(RegularityTable, WeekdayAndWeeklyAverages)
{
    const RegularityCase &c = GetParam();
    QList<Topic> topics;
    for (const auto &[when, minutes] : c.done)
        topics << doneOn(when, minutes);
    // Kept but not done: never counted.
    Topic kept = decidedAt(reportTopic(TopicStatus::program), TopicStatus::program, paris("2026-11-03 10:00"));
    // With this date only the status keeps the topic out. If it were counted, the row done at the
    // reference instant would gain a Tuesday key of 30 / 4 = 7.
    kept.doneAt = paris("2026-11-03 10:00");
    topics << kept;
    const Insights insights = report(topics, paris(c.now), c.offset);
    EXPECT_EQ(insights.weekdayAverage, c.weekdayAverage);
    EXPECT_EQ(insights.weeklyAverage, c.weeklyAverage);
}

INSTANTIATE_TEST_SUITE_P(Report, RegularityTable, testing::ValuesIn(kRegularity));

struct StreakCase {
    const char *name;
    QList<const char *> done;
    int streak;
};

// The count goes back week by week from the current one. An empty current week does not break the
// run, as it may still be filled, but an empty last week does: done on 21 October and 3 November
// gives 1, not 2.
const StreakCase kStreaks[] = {
    {"nothing done", {}, 0},
    {"the last three weeks, none yet this week", {"2026-10-14 10:00", "2026-10-21 10:00", "2026-10-31 22:00"}, 3},
    {"and one today", {"2026-10-14 10:00", "2026-10-21 10:00", "2026-10-31 22:00", "2026-11-04 08:00"}, 4},
    {"none last week but some this week", {"2026-10-21 10:00", "2026-11-03 10:00"}, 1},
    {"two weeks ago only", {"2026-10-21 10:00"}, 0},
    // An instant that closes last week and opens this one lies in both.
    {"done at Monday midnight", {"2026-11-02 00:00"}, 2},
    {"across the change of hour", {"2026-10-25 02:30", "2026-10-26 00:30", "2026-11-02 09:00"}, 3},
};

class StreakTable : public testing::TestWithParam<StreakCase> {};

TEST_P(StreakTable, WeeksInARowUpToNow)
{
    const StreakCase &c = GetParam();
    QList<Topic> topics;
    for (const char *when : c.done)
        topics << doneOn(when);
    EXPECT_EQ(report(topics).streakWeeks, c.streak);
    // Whatever period or offset the report shows.
    EXPECT_EQ(report(topics, kNow, 3).streakWeeks, c.streak);
    // One year back is 2025, where no row has a topic, so a streak read from the period shown
    // would fall to 0.
    EXPECT_EQ(report(topics, kNow, 1, ReportPeriod::year).streakWeeks, c.streak);
}

INSTANTIATE_TEST_SUITE_P(Report, StreakTable, testing::ValuesIn(kStreaks));

// Only the triage date is set, not keptAt, so the decision is dated by its triage. A done topic
// ends the same day, inside the same week.
Topic keptThisWeek(const QString &project, qint64 minutes, TopicStatus status)
{
    Topic t = decidedAt(reportTopic(status, 6, project, minutes), status, paris("2026-11-03 09:00"));
    if (status == TopicStatus::done)
        t.doneAt = paris("2026-11-03 18:00");
    return t;
}

// A line holds the domain, the minutes planned and the minutes done. The plan takes in kept topics
// whether finished or not: 60 + 30 = 90 planned, 30 done.
TEST(ReportDomains, PlannedAgainstDone)
{
    using Line = Insights::DomainLine;
    // One project, one topic in the program and one done.
    EXPECT_EQ(report({keptThisWeek("Kovalo", 60, TopicStatus::program), keptThisWeek("Kovalo", 30, TopicStatus::done)})
                  .domains,
              (QList<Line>{{"Kovalo", 90, 30}}));

    // Equal time done: the larger plan first; then by time done.
    const QList<Topic> topics{
        keptThisWeek("Beta", 30, TopicStatus::done),
        keptThisWeek("Beta", 30, TopicStatus::program),
        keptThisWeek("Alpha", 30, TopicStatus::done),
        keptThisWeek("Alpha", 90, TopicStatus::program),
        keptThisWeek("Gamma", 45, TopicStatus::done),
        // Set aside after being kept: no longer counts.
        keptThisWeek("Gamma", 500, TopicStatus::dismissed),
        // Without project, the domain is the gallery's title.
        [] {
            Topic t = reportTopic(TopicStatus::program, 6, std::nullopt, 20);
            t.gallery = Gallery::suggestion;
            return decidedAt(t, TopicStatus::program, paris("2026-11-02 12:00"));
        }(),
        // Kept last week: another period.
        decidedAt(reportTopic(TopicStatus::program, 6, QStringLiteral("Alpha"), 600), TopicStatus::program,
                  paris("2026-10-30 12:00")),
    };
    // Gamma's 500 minutes and Alpha's 600 would show up in the plans if they leaked in. Alpha and
    // Beta tie at 30 done, and 90 + 30 = 120 planned puts Alpha ahead of 60, although Beta comes
    // first in the input.
    EXPECT_EQ(report(topics).domains,
              (QList<Line>{{"Gamma", 45, 45}, {"Alpha", 120, 30}, {"Beta", 60, 30}, {"Suggestion", 20, 0}}));
}

} // namespace
