/*
 * Checks that report figures computed in the background match those Insights::compute gives
 * directly for the same topics, settings and clock. Each test builds a context, sets the in-place
 * limit where it matters, calls request() and compares what shown() holds with a fresh direct
 * computation. Between them the tests cover plain equality, a change made while a computation is
 * running, and the turn of a day. Results from the other thread are awaited with the event loop
 * running.
 */
#include "app/ReportFigures.h"
#include "support/LearnedStore.h"
#include "support/TestContext.h"
#include "support/Waits.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace pelko;

namespace {

// Keeps the list's order, so two lists with the same topics in a different order count as
// different.
QList<QUuid> idsOf(const QList<Topic> &topics)
{
    QList<QUuid> ids;
    for (const Topic &topic : topics)
        ids << topic.id;
    return ids;
}

// The trends without their ids, which are made afresh with each one.
QStringList textsOf(const QList<Insights::Trend> &trends)
{
    QStringList texts;
    for (const Insights::Trend &trend : trends)
        texts << trend.value + QLatin1Char('|') + trend.title + QLatin1Char('|') + trend.detail;
    return texts;
}

// Turns a gap into a value EXPECT_EQ can compare: two missing gaps are equal, while a missing gap
// and one of 0 points are not.
std::optional<double> gapPoints(const std::optional<Insights::Gap> &gap)
{
    return gap ? std::optional<double>(gap->points) : std::nullopt;
}

// Uses EXPECT rather than ASSERT so that one run reports every figure that differs. Numbers are
// compared exactly, with no tolerance. A field added to Insights goes unchecked until it gets a
// line here.
void expectSameFigures(const Insights &a, const Insights &b)
{
    EXPECT_EQ(a.period, b.period);
    EXPECT_EQ(a.interval.start, b.interval.start);
    EXPECT_EQ(a.interval.end, b.interval.end);
    EXPECT_EQ(a.label, b.label);
    EXPECT_EQ(a.previousLabel, b.previousLabel);
    EXPECT_EQ(idsOf(a.done), idsOf(b.done));
    EXPECT_EQ(idsOf(a.triaged), idsOf(b.triaged));
    EXPECT_EQ(a.adopted, b.adopted);
    EXPECT_EQ(a.doneMinutes, b.doneMinutes);
    EXPECT_EQ(a.budgetMinutes, b.budgetMinutes);
    EXPECT_EQ(a.accuracy, b.accuracy);
    EXPECT_EQ(a.accuracyHistory, b.accuracyHistory);
    EXPECT_EQ(a.overestimates, b.overestimates);
    EXPECT_EQ(a.underestimates, b.underestimates);
    EXPECT_EQ(gapPoints(a.scoreGap), gapPoints(b.scoreGap));
    EXPECT_EQ(gapPoints(a.previousScoreGap), gapPoints(b.previousScoreGap));
    EXPECT_EQ(textsOf(a.rising), textsOf(b.rising));
    EXPECT_EQ(textsOf(a.watch), textsOf(b.watch));
    EXPECT_EQ(idsOf(a.gems), idsOf(b.gems));
    EXPECT_EQ(a.weekdayAverage, b.weekdayAverage);
    EXPECT_EQ(a.weeklyAverage, b.weeklyAverage);
    EXPECT_EQ(a.streakWeeks, b.streakWeeks);
    EXPECT_EQ(a.domains, b.domains);
    EXPECT_EQ(a.doneEver, b.doneEver);
}

// The reference result, read from the context as it stands at the call: call it only once the
// figures have landed, with nothing changed since. A negative offset counts as 0.
Insights inPlace(const test::TestContext &ctx)
{
    return Insights::compute(ctx.topics.topics(), ctx.ui.reportPeriod(), ctx.preferences.weeklyMinutes(),
                             int(std::max<qint64>(ctx.ui.reportOffset(), 0)), ctx.clock.now());
}

// Waits with the event loop running, and returns false if the figures are still not current when
// the time is up.
bool waitCurrent(const app::ReportFigures &figures)
{
    return QTest::qWaitFor([&figures] { return figures.isCurrent(); }, pelko::test::waitMs());
}

// The offset counts whole periods back from the present one: 1 with month is last month, 3 with
// week is three weeks ago.
struct Case {
    const char *name;
    int count;
    int seed;
    ReportPeriod period;
    qint64 offset;
};

const Case kCases[] = {
    {"an empty list", 0, 1, ReportPeriod::month, 0},
    {"a few topics, this week", 12, 2, ReportPeriod::week, 0},
    {"a few hundred, last month", 300, 3, ReportPeriod::month, 1},
    {"a thousand, this year", 1000, 4, ReportPeriod::year, 0},
    {"two thousand, three weeks ago", 2000, 5, ReportPeriod::week, 3},
};

} // namespace

// Figures computed on another thread are those computed in place, whatever the topics and period.
TEST(ReportFigures, OffTheThreadEqualsInPlace)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        test::TestContext ctx;
        ctx.addTopics(test::learnedStore(c.count, c.seed, ctx.clock.now()));
        ctx.ui.setReportPeriod(c.period);
        ctx.ui.setReportOffset(c.offset);
        app::ReportFigures figures(ctx.topics, ctx.ui, ctx.preferences, ctx.clock, ctx.ticker);
        // With a limit of -1 even the empty list, at 0 topics, is over it, so every case goes to
        // the other thread and request() returns false.
        figures.setInPlaceLimit(-1);
        EXPECT_FALSE(figures.request());
        EXPECT_TRUE(figures.isComputing());
        EXPECT_EQ(figures.shown(), nullptr);
        ASSERT_TRUE(waitCurrent(figures));
        ASSERT_NE(figures.shown(), nullptr);
        expectSameFigures(*figures.shown(), inPlace(ctx));

        // In place, at once, the same again.
        app::ReportFigures small(ctx.topics, ctx.ui, ctx.preferences, ctx.clock, ctx.ticker);
        // A limit equal to the case's count is enough for request() to answer at once; for the
        // empty list that limit is 0.
        small.setInPlaceLimit(c.count);
        EXPECT_TRUE(small.request());
        ASSERT_NE(small.shown(), nullptr);
        expectSameFigures(*small.shown(), *figures.shown());
    }
}

// A change while the figures are on their way: the figures that land are those of the changed
// state, never those computed before it; the last figures of the period stay readable meanwhile.
TEST(ReportFigures, AChangeMeanwhileLandsTheNewerFigures)
{
    // One change to make while a computation is running, and what it should do to the figures
    // already held.
    struct Change {
        const char *name;
        std::function<void(test::TestContext &)> make;
        bool sameInputs; // the period, offset and budget stay: the last figures stay readable
    };
    const Change changes[] = {
        {"topics done", [](test::TestContext &ctx) { ctx.addTopics(test::learnedStore(400, 9, ctx.clock.now(), 10)); },
         true},
        {"a done topic removed",
         [](test::TestContext &ctx) {
             // Returning straight after the removal takes out a single topic and keeps the loop
             // from stepping on through a list that has just changed.
             for (const Topic &topic : ctx.topics.topics()) {
                 if (topic.status == TopicStatus::done) {
                     ctx.topics.remove(topic.id);
                     return;
                 }
             }
         },
         true},
        {"another period", [](test::TestContext &ctx) { ctx.ui.setReportPeriod(ReportPeriod::year); }, false},
        {"an earlier month", [](test::TestContext &ctx) { ctx.ui.setReportOffset(2); }, false},
        {"another budget", [](test::TestContext &ctx) { ctx.preferences.setWeeklyMinutes(45); }, false},
    };
    for (const Change &change : changes) {
        SCOPED_TRACE(change.name);
        test::TestContext ctx;
        ctx.addTopics(test::learnedStore(1500, 7, ctx.clock.now()));
        ctx.ui.setReportPeriod(ReportPeriod::month);
        app::ReportFigures figures(ctx.topics, ctx.ui, ctx.preferences, ctx.clock, ctx.ticker);
        figures.setInPlaceLimit(-1);
        // As the report does: ask again whenever the figures held go stale.
        QObject::connect(&figures, &app::ReportFigures::invalidated, [&figures] { figures.request(); });
        figures.request();
        ASSERT_TRUE(waitCurrent(figures));
        // A copy, because shown() can turn null or point at newer figures once the change is made.
        const Insights before = *figures.shown();

        // More topics: a computation starts, the change comes before it lands.
        ctx.addTopics(test::learnedStore(300, 8, ctx.clock.now(), 20));
        // No explicit request is needed: adding topics makes the figures stale, and the connected
        // handler has already asked again. The test does not wait between this point and the
        // change, so the change meets a computation still under way.
        ASSERT_TRUE(figures.isComputing());
        change.make(ctx);
        EXPECT_FALSE(figures.isCurrent());
        if (change.sameInputs)
            ASSERT_NE(figures.shown(), nullptr);
        else
            EXPECT_EQ(figures.shown(), nullptr);

        // The spy starts after the change, so it counts only what lands from here on: one landing,
        // for the changed state.
        QSignalSpy landed(&figures, &app::ReportFigures::landed);
        ASSERT_TRUE(waitCurrent(figures));
        // Give a stale computation time to come back: it must not land.
        QTest::qWait(50);
        EXPECT_EQ(landed.count(), 1);
        EXPECT_TRUE(figures.isCurrent());
        ASSERT_NE(figures.shown(), nullptr);
        expectSameFigures(*figures.shown(), inPlace(ctx));
        // Guards against a hollow pass: had the first figures simply stayed, their triaged topics
        // would be the same as before.
        EXPECT_NE(idsOf(figures.shown()->triaged), idsOf(before.triaged));
    }
}

// A new local day makes the figures stale at the turn of the minute, before anything reads them.
TEST(ReportFigures, ANewDayMakesThemStale)
{
    test::TestContext ctx;
    ctx.addTopics(test::learnedStore(40, 3, ctx.clock.now()));
    app::ReportFigures figures(ctx.topics, ctx.ui, ctx.preferences, ctx.clock, ctx.ticker);
    // No limit is set here, and 40 topics are few enough for request() to answer at once, so this
    // test needs no waiting.
    ASSERT_TRUE(figures.request());
    ctx.clock.set(ctx.clock.now().addSecs(60));
    // The clock is moved by hand and the ticker told to look. A minute later the figures must
    // still be current; only the following step, a whole day, may make them stale.
    ctx.ticker.check();
    EXPECT_TRUE(figures.isCurrent());
    ctx.clock.set(ctx.clock.now().addDays(1));
    ctx.ticker.check();
    EXPECT_FALSE(figures.isCurrent());
    // Asking again computes for the new day at once, and the reference below reads the same moved
    // clock.
    EXPECT_TRUE(figures.request());
    expectSameFigures(*figures.shown(), inPlace(ctx));
}
