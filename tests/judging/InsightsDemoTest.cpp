#include "InsightsTestSupport.h"
#include "model/DemoData.h"

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::test;

namespace {

// The demo history as written, unshifted: its latest topic was found on Monday 26 October 2026
// at 07:20 UTC (08:20 in Paris, the first day of winter time).
const QDateTime kLatest = utc("2026-10-26T07:20:00Z");

QList<Topic> demo()
{
    const auto topics = DemoData::demoHistory(kLatest);
    return topics ? *topics : QList<Topic>{};
}

TEST(ReportOverDemo, OctoberWorkedOutByHand)
{
    const QList<Topic> topics = demo();
    ASSERT_EQ(topics.size(), 33);
    const Insights october = Insights::compute(topics, ReportPeriod::month, 300, 0, kLatest, parisCalendar());

    EXPECT_EQ(october.label, QStringLiteral("octobre"));
    EXPECT_EQ(october.previousLabel, QStringLiteral("septembre"));
    // October gains an hour: 31 days and 1 hour are 4.434… weeks.
    EXPECT_EQ(october.budgetMinutes, 1330);

    // Eleven topics are done; eight of them in October (the 3rd, 4th, 5th, 10th twice, 13th
    // three times): 20 + 15 + 15 + 30 + 30 + 45 + 20 + 15 = 190 minutes.
    EXPECT_EQ(october.doneEver, 11);
    EXPECT_EQ(october.done.size(), 8);
    EXPECT_EQ(october.doneMinutes, 190);

    // Decided in October: the seven done topics kept from the 2nd on, three set aside, three
    // put in reserve and four in the program (the last at the very instant of `now`).
    EXPECT_EQ(october.triaged.size(), 17);
    EXPECT_EQ(october.adopted, 11);
    // Against the score: the topics done though scored 4 and 5; the other 15 follow it.
    EXPECT_DOUBLE_EQ(*october.accuracy, 15.0 / 17.0);
    // September: six decisions, only the topic done though scored 5 goes against the score.
    ASSERT_EQ(october.accuracyHistory.size(), 2);
    EXPECT_EQ(october.accuracyHistory[0].label, QStringLiteral("sept."));
    EXPECT_DOUBLE_EQ(october.accuracyHistory[0].value, 5.0 / 6.0);
    EXPECT_EQ(october.accuracyHistory[1].label, QStringLiteral("oct."));

    // Ratings and corrections dated in October (person − system): 7−7, 7−4, 10−7, 3−5, 7−6,
    // 7−8, 10−9, 2−5, 0−2, 1−3, 8−6: distances 0+3+3+2+1+1+1+3+2+2+2 = 20 over 11.
    // September: 7−6, 0−2, 10−6, 3−5: 9 over 4.
    EXPECT_EQ(october.scoreGap, (Insights::Gap{20.0 / 11.0, 11}));
    EXPECT_EQ(october.previousScoreGap, (Insights::Gap{9.0 / 4.0, 4}));

    // Kovalo: 19 decisions scoring 113 (5.95), 13 kept (0.68). Kinds without a label fall
    // under "Ta stack": 11 decisions scoring 60 (5.45), 8 kept. Both kept more than scored.
    EXPECT_FALSE(october.overestimates);
    EXPECT_EQ(october.underestimates, QStringLiteral("Kovalo, Ta stack"));

    // Kovalo 175 minutes done against 80 in September (+95); gems 2 against 1; 190 / 8 = 23
    // minutes a topic against 125 / 3 = 41.
    QStringList rising;
    for (const auto &t : october.rising)
        rising << t.value + QLatin1Char(' ') + t.title;
    EXPECT_EQ(rising,
              (QStringList{QStringLiteral("+1 h 35 Kovalo"), QStringLiteral("+2 Pépites"),
                           QStringLiteral("−18 min Temps par sujet")}));
    // Only the reserve topic of 21 September has slept more than three weeks.
    ASSERT_EQ(october.watch.size(), 1);
    EXPECT_EQ(october.watch[0].value, QStringLiteral("1"));
    EXPECT_EQ(october.watch[0].title, QStringLiteral("Ta réserve"));

    // Gems of October, the latest first: 13 October, then 10 October.
    ASSERT_EQ(october.gems.size(), 2);
    EXPECT_EQ(*october.gems[0].doneAt, utc("2026-10-13T09:20:00Z"));
    EXPECT_EQ(*october.gems[1].doneAt, utc("2026-10-10T07:20:00Z"));

    // Kept in October: Kovalo plans 20+30+30+45+20+15 done and 30+15+30+15 in the program.
    EXPECT_EQ(october.domains,
              (QList<Insights::DomainLine>{{QStringLiteral("Kovalo"), 250, 160}, {QStringLiteral("Blog"), 15, 15}}));

    // Nothing done since 13 October: no week in a row up to now.
    EXPECT_EQ(october.streakWeeks, 0);
    // The 28 days before: from Monday 28 September 08:20 in Paris (so the meh done at 07:10
    // that morning stays out): 45 on the 29th and the 190 of October, 235 / 4 = 58. Tuesdays
    // (3): 45 on 29 September, 45 + 20 + 15 on 13 October, 125 / 4 = 31.
    EXPECT_EQ(october.weeklyAverage, 58);
    EXPECT_EQ(october.weekdayAverage.value(3), 31);
}

TEST(ReportOverDemo, StreakOnTheFourteenth)
{
    // Wednesday 14 October: done topics in the weeks of 12 October, 5 October, 28 September and
    // 21 September (Monday 11:20), none in the week of 14 September.
    const Insights insights =
        Insights::compute(demo(), ReportPeriod::week, 300, 0, paris("2026-10-14 10:00"), parisCalendar());
    EXPECT_EQ(insights.streakWeeks, 4);
    // This week: the two gems are not both here; only the gem of the 13th.
    ASSERT_EQ(insights.gems.size(), 1);
    EXPECT_EQ(insights.doneMinutes, 45 + 20 + 15);
}

} // namespace
