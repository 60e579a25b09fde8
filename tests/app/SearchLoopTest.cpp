/*
 * Checks when a scheduled search starts by itself, first through the bare decision, then through a
 * loop that acts on it. The table gives decide() a last search, a schedule, a time and two flags,
 * and expects one Decision. The other tests build a loop from two callables, one supplying the
 * inputs and one running the search as a coroutine, and step it with tick() or start(). The clock
 * and the mutable state are locals captured by reference, so a change to them is what the next
 * look sees.
 */
#include "app/SearchLoop.h"

#include "support/Await.h"
#include "support/TempHome.h"

#include <QTimer>
#include <gtest/gtest.h>
#include <qcoro/qcorosignal.h>

using namespace pelko;
using namespace pelko::app;
using pelko::test::utc;
using Decision = SearchLoop::Decision;

namespace {

// The tests run in Europe/Paris: Monday 7 December 2026 at 08:00 there is 07:00 UTC.
const Schedule mondayAt8{{2}, 8, 0};
// Weekdays are numbered from Sunday as 1, so 2 is Monday and 5 is Thursday.
const Schedule mondayThursdayAt8{{2, 5}, 8, 0};
// With no weekday the 8:00 plays no part: after a search at 10:00 UTC, 09:59 the next day is still
// not due, though 8:00 in Paris has passed.
const Schedule noWeekday{{}, 8, 0};

struct LoopCase {
    const char *name;
    std::optional<QDateTime> last;
    Schedule schedule;
    QDateTime now;
    bool running;
    bool demo;
    Decision expected;
};

class SearchLoopTable : public ::testing::TestWithParam<LoopCase> {};

} // namespace

TEST_P(SearchLoopTable, DecidesOneIteration)
{
    const LoopCase &c = GetParam();
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SearchLoop::decide({c.last, c.schedule, c.now, c.running, c.demo}), c.expected);
}

// A last search on 30 November at 07:00 UTC makes the next one due on 7 December at 07:00 UTC. The
// window includes its start and excludes its end: 0 s and 119.9 s late start, 120 s late is
// missed. The running and demo rows sit 30 s late, where the first row starts, so only the flag
// accounts for their answer.
INSTANTIATE_TEST_SUITE_P(
    Loop, SearchLoopTable,
    ::testing::Values(LoopCase{"due 30 s ago (last search the previous Monday at 8:00)", utc("2026-11-30T07:00:00Z"),
                               mondayAt8, utc("2026-12-07T07:00:30Z"), false, false, Decision::start},
                      LoopCase{"due this very second", utc("2026-11-30T07:00:00Z"), mondayAt8,
                               utc("2026-12-07T07:00:00Z"), false, false, Decision::start},
                      LoopCase{"due 119.9 s ago", utc("2026-11-30T07:00:00Z"), mondayAt8,
                               utc("2026-12-07T07:00:00Z").addMSecs(119'900), false, false, Decision::start},
                      LoopCase{"missed by 120 s: the window offers it instead", utc("2026-11-30T07:00:00Z"), mondayAt8,
                               utc("2026-12-07T07:02:00Z"), false, false, Decision::missed},
                      LoopCase{"missed while asleep, 10 minutes", utc("2026-11-30T07:00:00Z"), mondayAt8,
                               utc("2026-12-07T07:10:00Z"), false, false, Decision::missed},
                      LoopCase{"still ahead", utc("2026-11-30T07:00:00Z"), mondayAt8, utc("2026-12-07T06:59:59Z"),
                               false, false, Decision::notDue},
                      LoopCase{"last search one minute before the time", utc("2026-12-07T06:59:00Z"), mondayAt8,
                               utc("2026-12-07T07:00:10Z"), false, false, Decision::start},
                      LoopCase{"just after this week's search: next Monday", utc("2026-12-07T07:00:00Z"), mondayAt8,
                               utc("2026-12-07T07:00:30Z"), false, false, Decision::notDue},
                      LoopCase{"Monday and Thursday: Thursday comes first", utc("2026-12-07T07:00:00Z"),
                               mondayThursdayAt8, utc("2026-12-10T07:00:05Z"), false, false, Decision::start},
                      LoopCase{"no weekday: one day after the last search", utc("2026-12-07T10:00:00Z"), noWeekday,
                               utc("2026-12-08T10:00:05Z"), false, false, Decision::start},
                      LoopCase{"no weekday, not yet a day", utc("2026-12-07T10:00:00Z"), noWeekday,
                               utc("2026-12-08T09:59:00Z"), false, false, Decision::notDue},
                      LoopCase{"no last search: never by itself", std::nullopt, mondayAt8, utc("2026-12-07T07:00:30Z"),
                               false, false, Decision::noLastSearch},
                      LoopCase{"a search already runs", utc("2026-11-30T07:00:00Z"), mondayAt8,
                               utc("2026-12-07T07:00:30Z"), true, false, Decision::running},
                      LoopCase{"the demonstration is shown", utc("2026-11-30T07:00:00Z"), mondayAt8,
                               utc("2026-12-07T07:00:30Z"), false, true, Decision::demo}));

TEST(SearchLoop, ASearchThatRecordsNothingIsStartedAgainOnceInsideTheWindow)
{
    FixedClock clock(utc("2026-12-07T07:00:10Z"));
    int searches = 0;
    SearchLoop loop(
        [&] {
            // The last search stays fixed, so the due time stays 07:00:00 and only the clock moves
            // through the window.
            return SearchLoop::Inputs{utc("2026-11-30T07:00:00Z"), mondayAt8, clock.now(), false, false};
        },
        [&]() -> QCoro::Task<void> {
            ++searches; // returns at once, as when the agent is not ready
            co_return;
        });
    EXPECT_EQ(test::await(loop.tick()), Decision::start);
    // Now 70 s late, still under 120 s; the next advance makes it 130 s, which is missed and
    // leaves the count at 2.
    clock.advance(60);
    EXPECT_EQ(test::await(loop.tick()), Decision::start);
    clock.advance(60);
    EXPECT_EQ(test::await(loop.tick()), Decision::missed);
    EXPECT_EQ(searches, 2);
}

TEST(SearchLoop, TheLoopWaitsForTheSearchItStartedAndTheNewDateMovesTheNextTime)
{
    FixedClock clock(utc("2026-12-07T07:00:30Z"));
    std::optional<QDateTime> last = utc("2026-11-30T07:00:00Z");
    bool running = false;
    SearchLoop loop(
        [&] {
            return SearchLoop::Inputs{last, mondayAt8, clock.now(), running, false};
        },
        [&]() -> QCoro::Task<void> {
            // Set before the first suspension, so the test can see it as soon as the iteration is
            // launched.
            running = true;
            QTimer timer;
            timer.setSingleShot(true);
            timer.start(50);
            // Suspends until the event loop delivers the timeout, which keeps the search
            // unfinished while the test looks at it.
            co_await qCoro(&timer, &QTimer::timeout);
            last = clock.now(); // the search records its date
            running = false;
        });
    bool ended = false;
    // The closure needs a name that outlives the coroutine: its captures live in the closure
    // object, not in the coroutine frame.
    auto body = [&]() -> QCoro::Task<void> {
        co_await loop.tick();
        ended = true;
    };
    // A QCoro task runs at once up to its first real suspension, so the search is already under
    // way when this returns.
    auto iteration = body();
    EXPECT_TRUE(running);
    EXPECT_FALSE(ended);
    // Meanwhile the loop's own iterations see the search running.
    EXPECT_EQ(SearchLoop::decide({last, mondayAt8, clock.now(), running, false}), Decision::running);
    // Turns the event loop until the timer fires, the search ends and tick() resumes its caller.
    test::await(std::move(iteration));
    EXPECT_TRUE(ended);
    // It is now 07:01:30, 90 s after Monday's time and still inside the window. Only the date the
    // search recorded, 07:00:30, moves the next time to the following Monday and gives notDue.
    clock.advance(60);
    EXPECT_EQ(test::await(loop.tick()), Decision::notDue);
}

TEST(SearchLoop, StartingLooksAtOnceSoAStartInsideTheWindowRunsTheSearch)
{
    // Pelko started 90 s after Monday's 08:00 (at login, say): the search still runs, without
    // waiting for the first minute to pass and find the time missed.
    struct StartCase {
        const char *name;
        QDateTime startedAt;
        // Searches expected by the time start() returns.
        int searches;
    };
    const StartCase cases[] = {
        {"90 s after the time", utc("2026-12-07T07:01:30Z"), 1},
        {"a second before the time", utc("2026-12-07T06:59:59Z"), 0},
        {"three minutes after: missed, the window offers it", utc("2026-12-07T07:03:00Z"), 0},
    };
    for (const StartCase &c : cases) {
        SCOPED_TRACE(c.name);
        FixedClock clock(c.startedAt);
        int searches = 0;
        SearchLoop loop(
            [&] {
                return SearchLoop::Inputs{utc("2026-11-30T07:00:00Z"), mondayAt8, clock.now(), false, false};
            },
            [&]() -> QCoro::Task<void> {
                ++searches;
                co_return;
            });
        loop.start();
        EXPECT_TRUE(loop.isActive());
        // No event loop turn comes between start() and this check, so the first look has to happen
        // inside start() itself. The three cases are 90 s late, 1 s early and 180 s late.
        EXPECT_EQ(searches, c.searches);
    }
}
