/*
 * Checks which turns of minute, day, week and month a ticker announces when the clock moves
 * between two looks. Each case builds the ticker at one time, sets the clock to another and calls
 * check() directly, then compares the signal counts. Days, weeks and months are judged in the
 * ticker's own time zone and first weekday, not in UTC.
 */
#include "app/TimeTicker.h"

#include "model/Clock.h"
#include "support/TempHome.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace pelko;
using pelko::app::TimeTicker;
using pelko::test::utc;

namespace {

// Moves of the clock between two looks, in Paris (Monday first): which turns each one says.
struct TurnCase {
    const char *name;
    QDateTime from;
    QDateTime to;
    // Expected signal counts, not units elapsed: a jump over many minutes still gives 1.
    int minute, day, week, month;
};

class TickerTurns : public ::testing::TestWithParam<TurnCase> {};

} // namespace

TEST_P(TickerTurns, SaysWhatTurnedSinceItLastLooked)
{
    const TurnCase &c = GetParam();
    SCOPED_TRACE(c.name);
    FixedClock clock(c.from);
    // Built while the clock still reads c.from, which becomes the time the first check() compares
    // with.
    TimeTicker ticker(clock, QTimeZone("Europe/Paris"), Qt::Monday);
    QSignalSpy minute(&ticker, &TimeTicker::minute), day(&ticker, &TimeTicker::day), week(&ticker, &TimeTicker::week),
        month(&ticker, &TimeTicker::month);
    clock.set(c.to);
    ticker.check();
    EXPECT_EQ(minute.count(), c.minute);
    EXPECT_EQ(day.count(), c.day);
    EXPECT_EQ(week.count(), c.week);
    EXPECT_EQ(month.count(), c.month);
    // A second look at the same time says nothing more.
    ticker.check();
    EXPECT_EQ(minute.count(), c.minute);
    EXPECT_EQ(day.count(), c.day);
}

// The last case runs from Friday 17:00 to Monday 08:30 in Paris: three midnights pass, yet one
// check gives a single day signal.
INSTANTIATE_TEST_SUITE_P(
    Clock, TickerTurns,
    ::testing::Values(
        // Wednesday 28 October 2026, 10:15 in Paris (09:15 UTC).
        TurnCase{"within the minute", utc("2026-10-28T09:15:05Z"), utc("2026-10-28T09:15:59Z"), 0, 0, 0, 0},
        TurnCase{"the next minute", utc("2026-10-28T09:15:59Z"), utc("2026-10-28T09:16:00Z"), 1, 0, 0, 0},
        // Paris midnight is 23:00 UTC in winter.
        TurnCase{"midnight, Wednesday to Thursday", utc("2026-10-28T22:59:30Z"), utc("2026-10-28T23:00:10Z"), 1, 1, 0,
                 0},
        TurnCase{"midnight in UTC is no turn of the day in Paris", utc("2026-10-28T23:59:30Z"),
                 utc("2026-10-29T00:00:10Z"), 1, 0, 0, 0},
        TurnCase{"Sunday night into Monday: a new week", utc("2026-11-01T22:59:30Z"), utc("2026-11-01T23:00:10Z"), 1, 1,
                 1, 0},
        TurnCase{"30 November into 1 December, a Tuesday: a new month", utc("2026-11-30T22:59:30Z"),
                 utc("2026-11-30T23:00:10Z"), 1, 1, 0, 1},
        TurnCase{"woken from a sleep across a weekend and a month's end", utc("2026-10-30T16:00:00Z"),
                 utc("2026-11-02T07:30:00Z"), 1, 1, 1, 1}));
