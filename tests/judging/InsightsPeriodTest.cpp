/*
 * Checks which stretch of time a report covers and which topics fall into it. A table fixes the
 * bounds, budget and labels of weeks, months and years around changes of hour, short months and
 * leap years. The selection tests then place topics on a boundary, leave dates out, or keep a
 * topic in one week and finish it in the next, and look at the lists that come back. All of them
 * go through report(), which calls Insights::compute with the Paris calendar and, by default, the
 * week of a fixed Wednesday.
 */
#include "InsightsTestSupport.h"

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::test;

namespace {

// Wednesday 4 November 2026, 10:00 in Paris (winter time since 25 October).
const QDateTime kNow = paris("2026-11-04 10:00");

// `offset` counts periods back from the one holding `now`, so 1 with a week is last week.
Insights report(const QList<Topic> &topics, ReportPeriod period = ReportPeriod::week, int offset = 0,
                const QDateTime &now = kNow, qint64 weeklyMinutes = 300)
{
    return Insights::compute(topics, period, weeklyMinutes, offset, now, parisCalendar());
}

// The dates are Paris wall-clock times, and `end` is the first instant of the following period.
struct PeriodCase {
    const char *name;
    const char *now;
    ReportPeriod period;
    int offset;
    const char *start;
    const char *end;
    qint64 budget; // for a weekly budget of 300 minutes
    const char *label;
    const char *previousLabel;
};

// A week gets the plain weekly budget, even when it lasts 169 hours. Months and years get it in
// proportion to their real length, with the fraction dropped: 30 days give 300 × 30 / 7 = 1285.7,
// so 1285. The change of hour counts there: October has 745 hours, and 300 × 745 / 168 = 1330.4,
// against 1328 for a plain month of 31 days.
const PeriodCase kPeriods[] = {
    {"this week", "2026-11-04 10:00", ReportPeriod::week, 0, "2026-11-02 00:00", "2026-11-09 00:00", 300,
     "cette semaine", "semaine du 26 oct."},
    {"last week", "2026-11-04 10:00", ReportPeriod::week, 1, "2026-10-26 00:00", "2026-11-02 00:00", 300,
     "semaine du 26 oct.", "semaine du 19 oct."},
    // The week of the change to winter time has one hour more and still seven days.
    {"week gaining an hour", "2026-11-04 10:00", ReportPeriod::week, 2, "2026-10-19 00:00", "2026-10-26 00:00", 300,
     "semaine du 19 oct.", "semaine du 12 oct."},
    {"week losing an hour", "2026-03-25 23:30", ReportPeriod::week, 0, "2026-03-23 00:00", "2026-03-30 00:00", 300,
     "cette semaine", "semaine du 16 mars"},
    {"sunday night is still the week", "2026-11-08 23:59", ReportPeriod::week, 0, "2026-11-02 00:00",
     "2026-11-09 00:00", 300, "cette semaine", "semaine du 26 oct."},
    {"30-day month", "2026-11-04 10:00", ReportPeriod::month, 0, "2026-11-01 00:00", "2026-12-01 00:00", 1285,
     "novembre", "octobre"},
    {"31-day month", "2026-12-31 23:00", ReportPeriod::month, 0, "2026-12-01 00:00", "2027-01-01 00:00", 1328,
     "décembre", "novembre"},
    {"28-day February", "2026-02-10 12:00", ReportPeriod::month, 0, "2026-02-01 00:00", "2026-03-01 00:00", 1200,
     "février", "janvier"},
    {"29-day February", "2028-02-29 12:00", ReportPeriod::month, 0, "2028-02-01 00:00", "2028-03-01 00:00", 1242,
     "février", "janvier"},
    {"31-day month gaining an hour", "2026-11-04 10:00", ReportPeriod::month, 1, "2026-10-01 00:00", "2026-11-01 00:00",
     1330, "octobre", "septembre"},
    {"31-day month losing an hour", "2026-03-31 12:00", ReportPeriod::month, 0, "2026-03-01 00:00", "2026-04-01 00:00",
     1326, "mars", "février"},
    // 31 March less one month is the last day of February.
    {"a month back from the 31st", "2026-03-31 12:00", ReportPeriod::month, 1, "2026-02-01 00:00", "2026-03-01 00:00",
     1200, "février", "janvier"},
    {"365-day year", "2026-11-04 10:00", ReportPeriod::year, 0, "2026-01-01 00:00", "2027-01-01 00:00", 15642, "2026",
     "2025"},
    {"leap year", "2029-06-01 10:00", ReportPeriod::year, 1, "2028-01-01 00:00", "2029-01-01 00:00", 15685, "2028",
     "2027"},
};

class PeriodTable : public testing::TestWithParam<PeriodCase> {};

// No topics are needed: the interval, the budget and the labels come from the period, the offset
// and the calendar alone.
TEST_P(PeriodTable, IntervalBudgetAndLabels)
{
    const PeriodCase &c = GetParam();
    const Insights insights = report({}, c.period, c.offset, paris(c.now));
    EXPECT_EQ(insights.interval.start, paris(c.start));
    EXPECT_EQ(insights.interval.end, paris(c.end));
    EXPECT_EQ(insights.budgetMinutes, c.budget);
    EXPECT_EQ(insights.label, QString::fromUtf8(c.label));
    EXPECT_EQ(insights.previousLabel, QString::fromUtf8(c.previousLabel));
    if (c.period == ReportPeriod::week) {
        const QTimeZone zone("Europe/Paris");
        // Dates are compared, not elapsed time: the week of 23 March lasts 167 hours, which holds
        // only six full days of 24 hours, yet it spans seven dates.
        EXPECT_EQ(insights.interval.start.toTimeZone(zone).date().daysTo(insights.interval.end.toTimeZone(zone).date()),
                  7);
    }
}

INSTANTIATE_TEST_SUITE_P(Report, PeriodTable, testing::ValuesIn(kPeriods));

// The text form of a period is its French label, so changing a label also changes what fromText
// accepts.
TEST(ReportPeriod, RawValuesAndLabels)
{
    EXPECT_EQ(allValues<ReportPeriod>(),
              (QList<ReportPeriod>{ReportPeriod::week, ReportPeriod::month, ReportPeriod::year}));
    EXPECT_EQ(toText(ReportPeriod::year), QStringLiteral("Année"));
    EXPECT_EQ(fromText<ReportPeriod>(u"Mois"), ReportPeriod::month);
    // The match is exact: another case, a missing accent, a leading space, an English name or an
    // empty text gives no value rather than a near one.
    for (const char *other : {"mois", "Month", "week", "Annee", " Semaine", ""})
        EXPECT_FALSE(fromText<ReportPeriod>(QString::fromUtf8(other))) << other;
    EXPECT_EQ(reportPeriodLabel(ReportPeriod::week), QStringLiteral("Semaine"));
    EXPECT_EQ(reportPeriodLabel(ReportPeriod::month), QStringLiteral("Mois"));
    EXPECT_EQ(reportPeriodLabel(ReportPeriod::year), QStringLiteral("Année"));
}

// The interval takes in both of its ends. Midnight on 2 November closes last week and opens this
// one, while one second later belongs to this week only.
TEST(ReportSelection, AnInstantClosingAWeekBelongsToBothWeeks)
{
    const Topic atMidnight = doneAt(reportTopic(TopicStatus::done), paris("2026-11-02 00:00"));
    const Topic aSecondLater = doneAt(reportTopic(TopicStatus::done), paris("2026-11-02 00:00:01"));
    const Insights thisWeek = report({atMidnight, aSecondLater});
    const Insights lastWeek = report({atMidnight, aSecondLater}, ReportPeriod::week, 1);
    EXPECT_EQ(thisWeek.done.size(), 2);
    EXPECT_EQ(lastWeek.done, QList<Topic>{atMidnight});
    // The 30 minutes are the default of reportTopic, so the midnight topic brings its time to last
    // week as well.
    EXPECT_EQ(lastWeek.doneMinutes, 30);
}

// A topic needs both the right status and a date to enter a period. The first two have the status
// without the date, the third has a date but went back to the inbox, and only the last two count
// as decisions.
TEST(ReportSelection, MissingDatesAndUndoneDecisions)
{
    Topic doneUndated = reportTopic(TopicStatus::done);
    Topic keptUndated = reportTopic(TopicStatus::program);
    Topic backInInbox = reportTopic(TopicStatus::inbox);
    backInInbox.triagedAt = paris("2026-11-03 09:00");
    const Topic dismissed =
        decidedAt(reportTopic(TopicStatus::dismissed), TopicStatus::dismissed, paris("2026-11-03 09:00"));
    const Topic kept = decidedAt(reportTopic(TopicStatus::reserve), TopicStatus::program, paris("2026-11-03 09:30"));

    const Insights insights = report({doneUndated, keptUndated, backInInbox, dismissed, kept});
    // The total ever done asks for the status alone, so the undated topic counts here and in no
    // period.
    EXPECT_EQ(insights.doneEver, 1);
    EXPECT_TRUE(insights.done.isEmpty());
    EXPECT_EQ(insights.triaged, (QList<Topic>{dismissed, kept}));
    // Setting a topic aside is a decision but not an adoption.
    EXPECT_EQ(insights.adopted, 1);
    // The 59 weeks reach past 1 January, the day reportTopic gives as found (44 weeks back), so a
    // fallback on that date would be caught.
    for (int offset = 1; offset < 60; ++offset)
        EXPECT_TRUE(report({doneUndated}, ReportPeriod::week, offset).done.isEmpty());
}

TEST(ReportSelection, NoTopicsAtAll)
{
    // The budget of 280 is 40 minutes a day, which makes the month and the year come out whole.
    for (ReportPeriod period : allValues<ReportPeriod>()) {
        const Insights insights = report({}, period, 0, kNow, 280);
        EXPECT_TRUE(insights.done.isEmpty());
        EXPECT_TRUE(insights.triaged.isEmpty());
        EXPECT_EQ(insights.adopted, 0);
        EXPECT_EQ(insights.doneMinutes, 0);
        EXPECT_EQ(insights.doneEver, 0);
        // 280 a week: 30 days are 1200 minutes, 365 days 14600.
        EXPECT_EQ(insights.budgetMinutes,
                  period == ReportPeriod::week        ? 280
                      : period == ReportPeriod::month ? 1200
                                                      : 14600);
        // With nothing to divide by, these figures are absent rather than 0, which would read as a
        // real result.
        EXPECT_FALSE(insights.accuracy);
        EXPECT_TRUE(insights.accuracyHistory.isEmpty());
        EXPECT_FALSE(insights.overestimates);
        EXPECT_FALSE(insights.underestimates);
        EXPECT_FALSE(insights.scoreGap);
        EXPECT_FALSE(insights.previousScoreGap);
        EXPECT_TRUE(insights.rising.isEmpty());
        EXPECT_TRUE(insights.watch.isEmpty());
        EXPECT_TRUE(insights.gems.isEmpty());
        EXPECT_TRUE(insights.weekdayAverage.isEmpty());
        EXPECT_EQ(insights.weeklyAverage, 0);
        EXPECT_EQ(insights.streakWeeks, 0);
        EXPECT_TRUE(insights.domains.isEmpty());
    }
}

// Kept on Friday of last week, done on Tuesday of this one: the decision stays in last week
// (triaged, adopted, planned per domain), the time done lands in this week.
TEST(ReportSelection, KeptInOnePeriodAndDoneInTheNextCountsWhereItWasKept)
{
    Topic t = reportTopic(TopicStatus::done, 7, QStringLiteral("Kovalo"), 45);
    t.keptAt = paris("2026-10-30 17:00");
    t.triagedAt = paris("2026-11-03 18:00"); // marking it done is a move too
    t.doneAt = paris("2026-11-03 18:00");

    const Insights last = report({t}, ReportPeriod::week, 1);
    EXPECT_EQ(last.triaged, QList<Topic>{t});
    EXPECT_EQ(last.adopted, 1);
    EXPECT_TRUE(last.done.isEmpty());
    // The done column follows the topics kept in the period, whenever they were finished, so the
    // 45 minutes count here although they were done a week later. For the same reason the domains
    // of the current week stay empty below.
    EXPECT_EQ(last.domains, (QList<Insights::DomainLine>{{QStringLiteral("Kovalo"), 45, 45}}));

    const Insights current = report({t});
    EXPECT_TRUE(current.triaged.isEmpty());
    EXPECT_EQ(current.done, QList<Topic>{t});
    EXPECT_TRUE(current.domains.isEmpty());

    // A file written before the keeping day was recorded falls back on the triage date.
    t.keptAt.reset();
    EXPECT_EQ(report({t}).triaged, QList<Topic>{t});
    // Set aside again, the topic's decision is its last triage.
    t.status = TopicStatus::dismissed;
    // The old keeping day is put back on purpose: if it still decided, the topic would go to last
    // week and this list would be empty.
    t.keptAt = paris("2026-10-30 17:00");
    EXPECT_EQ(report({t}).triaged, QList<Topic>{t});
}

} // namespace
