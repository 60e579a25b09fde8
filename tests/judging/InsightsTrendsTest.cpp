/*
 * Checks the two lists of remarks in a report: what is rising against the period before, and what
 * to watch. The small helpers build topics dated in this week, last week or earlier, each row of
 * the table combines them to set off one remark, several or none, and one loop computes the report
 * and compares the list the row names. Texts are compared word for word, signs and units included.
 * The last test covers the identifiers, which the table leaves out because they change with each
 * computation.
 */
#include "InsightsTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace pelko;
using namespace pelko::test;

namespace {

// Wednesday 4 November 2026: this week runs from 2 to 9 November, last week from 26 October.
const QDateTime kNow = paris("2026-11-04 10:00");
// Both instants lie well inside their weeks, so no row depends on how a boundary is treated.
const QDateTime kThisWeek = paris("2026-11-03 10:00");
const QDateTime kLastWeek = paris("2026-10-28 10:00");

// The topic is also decided at that instant, so it counts as kept this week too: one of these
// beside two set aside makes one kept out of three.
Topic doneThisWeek(qint64 minutes, const QString &project = QStringLiteral("Kovalo"), std::optional<Worth> worth = {})
{
    return doneAt(reportTopic(TopicStatus::done, 6, project, minutes), kThisWeek, worth);
}

// With an offset of 0 these topics feed only the comparison, as the period before.
Topic doneLastWeek(qint64 minutes, const QString &project = QStringLiteral("Kovalo"), std::optional<Worth> worth = {})
{
    return doneAt(reportTopic(TopicStatus::done, 6, project, minutes), kLastWeek, worth);
}

Topic decided(TopicStatus status, const QDateTime &at, const QString &project = QStringLiteral("Kovalo"))
{
    return decidedAt(reportTopic(status, 6, project), status, at);
}

// `kept` programmed and `total − kept` dismissed topics, decided at `at`.
QList<Topic> decisions(int kept, int total, const QDateTime &at)
{
    QList<Topic> out;
    // The kept topics are programmed, not done, so they change the adoption rate without adding
    // any time, gem or average per topic to the rising list.
    for (int i = 0; i < total; ++i)
        out << decided(i < kept ? TopicStatus::program : TopicStatus::dismissed, at);
    return out;
}

QList<Topic> setAside(int count, const QString &project)
{
    QList<Topic> out;
    for (int i = 0; i < count; ++i)
        out << decidedAt(reportTopic(TopicStatus::dismissed, 6, project), TopicStatus::dismissed, kThisWeek);
    return out;
}

// The age is counted in elapsed seconds back from kNow. The change to winter time on 25 October
// therefore does not shift the limit of 21 days, which the rows test to the second.
Topic reserveSince(qint64 secondsAgo)
{
    return decidedAt(reportTopic(TopicStatus::reserve), TopicStatus::reserve, kNow.addSecs(-secondsAgo));
}

// Decided on 1 October, before both weeks, so the topic stands in the program without counting
// among the decisions of either period.
Topic programmed(const QString &project)
{
    return decidedAt(reportTopic(TopicStatus::program, 6, project), TopicStatus::program, paris("2026-10-01 10:00"));
}

const QString kBefore = QStringLiteral("par rapport à la période d’avant");
const QString kStraight = QStringLiteral("tu vas plus droit au but");
const QString kAdoption = QStringLiteral("Taux d’adoption");
const QString kKeepsBetter = QStringLiteral("tu gardes mieux ce que je remonte");
const QString kTooFar = QStringLiteral("peut-être trop loin de tes domaines");
const QString kSleeping = QStringLiteral("sujets qui dorment depuis 3 semaines");
const QString kNothingDone = QStringLiteral("gardé au programme, rien de fait");
const QString kNotWorth = QStringLiteral("sujets faits qui ne valaient pas le coup");
// 21 × 24 × 3600 = 1,814,400 seconds.
constexpr qint64 k21Days = qint64(21) * 24 * 3600;

// The topics come from a function, so each row builds its own when the loop reaches it.
struct TrendCase {
    const char *name;
    std::function<QList<Topic>()> topics;
    bool rising;                 // which list the row checks
    QList<QStringList> expected; // value, title, detail
    // Comes last with a default, so that only a row looking back has to give it.
    int offset = 0;
};

// Keeps the three visible texts and drops the identifier, which is new each time and could never
// match an expected value.
QList<QStringList> shown(const QList<Insights::Trend> &trends)
{
    QList<QStringList> out;
    for (const Insights::Trend &t : trends)
        out << QStringList{t.value, t.title, t.detail};
    return out;
}

// Adoption compares kept over decided: 2 of 5 then 3 of 5 is +20 points. The rise is tested before
// rounding, so 126 of 250 against one half, 0.4 of a point, still shows, as +0. Without decisions
// in the earlier period there is no rate to compare and no line.
const std::vector<TrendCase> &trendCases()
{
    static const std::vector<TrendCase> cases{
        // Domain time.
        {"30 minutes on a domain that had none",
         [] { return QList<Topic>{doneThisWeek(30)}; },
         true,
         {{"+30 min", "Kovalo", kBefore}}},
        {"90 minutes against 30",
         [] {
             // The gain is 90 − 30 = 60 minutes, written in hours. The time per topic went up as
             // well, and only a drop is shown, so there is no second line.
             return QList<Topic>{doneThisWeek(90), doneLastWeek(30)};
         },
         true,
         {{"+1 h", "Kovalo", kBefore}}},
        {"less time on every domain",
         [] {
             // Kovalo loses 20 minutes and Blog 10, so no domain rises. The average goes from (40
             // + 10) / 2 = 25 minutes a topic to 20, hence −5.
             return QList<Topic>{doneThisWeek(20), doneLastWeek(40), doneLastWeek(10, QStringLiteral("Blog"))};
         },
         true,
         {{"−5 min", "Temps par sujet", kStraight}}},
        // Adoption.
        {"adoption 0.4 to 0.6",
         [] { return decisions(2, 5, kLastWeek) + decisions(3, 5, kThisWeek); },
         true,
         {{"+20 pts", kAdoption, kKeepsBetter}}},
        {"adoption one third to two thirds",
         [] { return decisions(1, 3, kLastWeek) + decisions(2, 3, kThisWeek); },
         true,
         {{"+33 pts", kAdoption, kKeepsBetter}}},
        {"adoption at the same rate", [] { return decisions(1, 2, kLastWeek) + decisions(2, 4, kThisWeek); }, true, {}},
        {"adoption with nothing triaged before", [] { return decisions(3, 3, kThisWeek); }, true, {}},
        {"adoption rising by less than half a point",
         [] { return decisions(1, 2, kLastWeek) + decisions(126, 250, kThisWeek); },
         true,
         {{"+0 pts", kAdoption, kKeepsBetter}}},
        // Gems.
        {"a gem and none before",
         [] { return QList<Topic>{doneThisWeek(0, QStringLiteral("Kovalo"), Worth::gem)}; },
         true,
         {{"+1", "Pépites", "plus que la période d’avant"}}},
        {"a gem in each period",
         [] {
             // The number is the count of this period, not the difference, so equal counts still
             // give +1; only the detail changes. The 0 minutes keep a domain line from appearing.
             return QList<Topic>{doneThisWeek(0, QStringLiteral("Kovalo"), Worth::gem),
                                 doneLastWeek(0, QStringLiteral("Kovalo"), Worth::gem)};
         },
         true,
         {{"+1", "Pépites", "sujets qui valaient le coup"}}},
        // Time per topic.
        {"40 minutes a topic against 55",
         [] {
             return QList<Topic>{doneThisWeek(40), doneLastWeek(55)};
         },
         true,
         {{"−15 min", "Temps par sujet", kStraight}}},
        {"a drop of 75 minutes is not written in hours",
         [] {
             // 90 − 15 = 75 stays in minutes, while a gain on a domain turns to hours from 60 on.
             return QList<Topic>{doneThisWeek(15), doneLastWeek(90)};
         },
         true,
         {{"−75 min", "Temps par sujet", kStraight}}},

        // A domain where nothing was kept.
        {"three set aside",
         [] { return setAside(3, QStringLiteral("Kovalo")); },
         false,
         {{"0 sur 3", "Kovalo", kTooFar}}},
        {"two set aside", [] { return setAside(2, QStringLiteral("Kovalo")); }, false, {}},
        {"three with one kept",
         [] { return setAside(2, QStringLiteral("Kovalo")) + QList<Topic>{doneThisWeek(10)}; },
         false,
         {}},
        {"two domains qualify: the first by plain order",
         [] { return setAside(3, QStringLiteral("apple")) + setAside(4, QStringLiteral("Zeta")); },
         false,
         {{"0 sur 4", "Zeta", kTooFar}}},
        // Sleeping reserve.
        {"in reserve for 21 days and a second",
         [] { return QList<Topic>{reserveSince(k21Days + 1)}; },
         false,
         {{"1", "Ta réserve", kSleeping}}},
        {"in reserve for exactly 21 days", [] { return QList<Topic>{reserveSince(k21Days)}; }, false, {}},
        {"in reserve without a date",
         [] {
             // The topic was found on 1 January, far more than 21 days ago, so this also shows
             // that the found date does not stand in for a missing triage date.
             Topic t = reportTopic(TopicStatus::reserve);
             return QList<Topic>{t};
         },
         false,
         {}},
        // A programmed domain without time.
        {"programmed, nothing done",
         [] { return QList<Topic>{programmed(QStringLiteral("Kovalo"))}; },
         false,
         {{"0 h", "Kovalo", kNothingDone}}},
        {"programmed, a 0-minute topic done",
         [] {
             // What counts is that a topic of the domain was done, not its minutes: one of 0
             // minutes is enough to remove the line.
             return QList<Topic>{programmed(QStringLiteral("Kovalo")), doneThisWeek(0)};
         },
         false,
         {}},
        {"the first programmed domain without time",
         [] {
             // Alpha drops out through its done topic. Kovalo and Mu both qualify, and a single
             // line is shown, for Kovalo.
             return QList<Topic>{programmed(QStringLiteral("Kovalo")), programmed(QStringLiteral("Alpha")),
                                 programmed(QStringLiteral("Mu")), doneThisWeek(10, QStringLiteral("Alpha"))};
         },
         false,
         {{"0 h", "Kovalo", kNothingDone}}},
        // Not worth it.
        {"one meh", [] { return QList<Topic>{doneThisWeek(10, QStringLiteral("Kovalo"), Worth::meh)}; }, false, {}},
        {"two meh",
         [] {
             return QList<Topic>{doneThisWeek(10, QStringLiteral("Kovalo"), Worth::meh),
                                 doneThisWeek(10, QStringLiteral("Kovalo"), Worth::meh)};
         },
         false,
         {{"2", "Bof", kNotWorth}}},
        // All four, in their order.
        {"every point to watch",
         [] {
             // Each remark needs its own domain to hold: a kept topic in Beta would cancel the
             // first line and a done one in Kovalo the third, so the two meh topics go to Alpha.
             return setAside(3, QStringLiteral("Beta")) +
                 QList<Topic>{reserveSince(k21Days + 60), programmed(QStringLiteral("Kovalo")),
                              doneThisWeek(10, QStringLiteral("Alpha"), Worth::meh),
                              doneThisWeek(10, QStringLiteral("Alpha"), Worth::meh)};
         },
         false,
         {{"0 sur 3", "Beta", kTooFar},
          {"1", "Ta réserve", kSleeping},
          {"0 h", "Kovalo", kNothingDone},
          {"2", "Bof", kNotWorth}}},
        // Last week: the reserve and the program are read as they stand now, at the current date.
        {"a week back",
         [] {
             // The reserve topic dates from 14 October, less than 21 days before last week ended,
             // so it shows only if its age runs up to kNow. The other topic was programmed after
             // that week and still counts.
             return QList<Topic>{reserveSince(k21Days + 1), decided(TopicStatus::program, kThisWeek)};
         },
         false,
         {{"1", "Ta réserve", kSleeping}, {"0 h", "Kovalo", kNothingDone}},
         1},
    };
    return cases;
}

TEST(ReportTrends, EachCandidate)
{
    for (const TrendCase &c : trendCases()) {
        // The rows share one test, so the trace tells which of them failed; the loop goes on to
        // the next after a mismatch.
        SCOPED_TRACE(c.name);
        const Insights insights =
            Insights::compute(c.topics(), ReportPeriod::week, 300, c.offset, kNow, parisCalendar());
        EXPECT_EQ(shown(c.rising ? insights.rising : insights.watch), c.expected);
    }
}

// The two topics give 60 minutes on a domain that had none and one gem, hence two lines. Nothing
// was done last week, so there is no average per topic to compare.
TEST(ReportTrends, EveryComputationDrawsNewIdentifiers)
{
    const QList<Topic> topics{doneThisWeek(30), doneThisWeek(30, QStringLiteral("Kovalo"), Worth::gem)};
    const Insights first = Insights::compute(topics, ReportPeriod::week, 300, 0, kNow, parisCalendar());
    const Insights second = Insights::compute(topics, ReportPeriod::week, 300, 0, kNow, parisCalendar());
    // The sizes are asserted because the checks below index into both lists.
    ASSERT_EQ(first.rising.size(), 2);
    ASSERT_EQ(second.rising.size(), 2);
    EXPECT_NE(first.rising[0].id, first.rising[1].id);
    // The same remark from the same topics gets another identifier, so one kept from an earlier
    // report will not find it again.
    EXPECT_NE(first.rising[0].id, second.rising[0].id);
}

} // namespace
