/*
 * Checks how Plan splits an ordered list of topics between this week and next against a budget of
 * minutes. A table gives the topics' minutes and the expected starts, leftovers and total, and a
 * second test takes the sums to the limit of qint64. The first topic is placed whatever the
 * budget; a later one is placed only if the running total still fits.
 */
#include "model/Plan.h"

#include <gtest/gtest.h>
#include <limits>

using namespace pelko;

namespace {

// Titles follow the list order (t0, t1...), so a topic can be recognised on either side of the
// split.
QList<Topic> topicsOf(std::initializer_list<qint64> minutes)
{
    QList<Topic> topics;
    int n = 0;
    for (const qint64 m : minutes) {
        Topic topic;
        topic.title = QStringLiteral("t%1").arg(n++);
        topic.minutes = m;
        topics << topic;
    }
    return topics;
}

// One plan and its outcome. The total counts placed topics only, so it can exceed the budget when
// the first topic alone does.
struct PlanCase {
    const char *name;
    std::vector<qint64> minutes;
    qint64 budget;
    std::vector<std::pair<QString, qint64>> placed; // title and start
    std::vector<QString> next;
    qint64 total;
};

TEST(Plan, Table)
{
    // In the greedy row, 60 and 90 make 150; 45 would make 195 and waits, then 30 reaches exactly
    // 180 and starts at 150. With budget 0 even the zero-minute t2 waits, as the first topic has
    // already used 30.
    const PlanCase cases[] = {
        {"empty", {}, 180, {}, {}, 0},
        {"greedy fit, a later shorter topic still fits",
         {60, 90, 45, 30},
         180,
         {{"t0", 0}, {"t1", 60}, {"t3", 150}},
         {"t2"},
         180},
        {"exactly the budget is placed", {100, 80}, 180, {{"t0", 0}, {"t1", 100}}, {}, 180},
        {"budget 0 places the first topic only", {30, 1, 0}, 0, {{"t0", 0}}, {"t1", "t2"}, 30},
        {"negative budget", {10, 5}, -5, {{"t0", 0}}, {"t1"}, 10},
        {"a first topic larger than the budget is placed alone", {240, 10, 1}, 180, {{"t0", 0}}, {"t1", "t2"}, 240},
        {"zero-minute topics share their start", {60, 0, 30}, 180, {{"t0", 0}, {"t1", 60}, {"t2", 60}}, {}, 90},
        {"order kept on both sides",
         {50, 200, 50, 200, 50},
         150,
         {{"t0", 0}, {"t2", 50}, {"t4", 100}},
         {"t1", "t3"},
         150},
    };
    for (const PlanCase &c : cases) {
        QList<Topic> topics;
        for (size_t i = 0; i < c.minutes.size(); ++i) {
            Topic topic;
            topic.title = QStringLiteral("t%1").arg(i);
            topic.minutes = c.minutes[i];
            topics << topic;
        }
        const Plan plan(topics, c.budget);
        // The sizes are asserted first, since the loops below index the plan by the expected
        // count.
        ASSERT_EQ(size_t(plan.thisWeek.size()), c.placed.size()) << c.name;
        for (size_t i = 0; i < c.placed.size(); ++i) {
            EXPECT_EQ(plan.thisWeek[qsizetype(i)].topic.title, c.placed[i].first) << c.name;
            EXPECT_EQ(plan.thisWeek[qsizetype(i)].start, c.placed[i].second) << c.name;
        }
        ASSERT_EQ(size_t(plan.nextWeek.size()), c.next.size()) << c.name;
        for (size_t i = 0; i < c.next.size(); ++i)
            EXPECT_EQ(plan.nextWeek[qsizetype(i)].title, c.next[i]) << c.name;
        EXPECT_EQ(plan.thisWeekMinutes, c.total) << c.name;
    }
}

TEST(Plan, HugeMinutesSaturateInsteadOfWrapping)
{
    const qint64 max = std::numeric_limits<qint64>::max();
    // The first topic is one minute over the budget yet placed. Adding 5 to that total, if it
    // wrapped, would give a negative number that passes as within budget; saturated, it stays
    // over.
    const Plan plan(topicsOf({max, max, 5}), max - 1);
    ASSERT_EQ(plan.thisWeek.size(), 1);
    EXPECT_EQ(plan.thisWeekMinutes, max);
    EXPECT_EQ(plan.nextWeek.size(), 2) << "a wrapped sum would have let the later topics in";
}

} // namespace
