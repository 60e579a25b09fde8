#include "model/NextSearch.h"
#include "support/TempHome.h"

#include <QTimeZone>
#include <gtest/gtest.h>

#include <ctime>

using namespace pelko;
using test::utc;

namespace {

class NextSearchTable : public ::testing::Test {
protected:
    void SetUp() override { tzset(); }
    void TearDown() override { tzset(); }
    test::ScopedEnv tz{"TZ", "Europe/Paris"};
};

} // namespace

TEST_F(NextSearchTable, TheLoopAndTheDisplaysShareOneAnswer)
{
    ASSERT_EQ(QTimeZone::systemTimeZoneId(), QByteArray("Europe/Paris"));
    using State = NextSearch::State;
    const Schedule monday{{2}, 8, 0};
    const Schedule mondayThursday{{2, 5}, 8, 0};
    const Schedule noWeekday{{}, 8, 0};
    // 2026-10-26 is a Monday in winter time: 08:00 in Paris is 07:00 UTC. The Monday before,
    // 2026-10-19, is in summer time: 08:00 is 06:00 UTC.
    const QDateTime due = utc("2026-10-26T07:00:00Z");
    const struct {
        const char *name;
        Schedule schedule;
        std::optional<QDateTime> last;
        QDateTime now;
        State state;
        std::optional<QDateTime> due;
    } cases[] = {
        {"no last search: nothing runs", monday, std::nullopt, due, State::none, std::nullopt},
        {"no last search, no weekday", noWeekday, std::nullopt, due, State::none, std::nullopt},
        {"last Monday 08:00, a second before", monday, utc("2026-10-19T06:00:00Z"), due.addSecs(-1), State::upcoming,
         due},
        {"elapsed 0 s starts", monday, utc("2026-10-19T06:00:00Z"), due, State::dueNow, due},
        {"08:00:30 starts", monday, utc("2026-10-19T06:00:00Z"), due.addSecs(30), State::dueNow, due},
        {"elapsed 119.9 s starts", monday, utc("2026-10-19T06:00:00Z"), due.addMSecs(119'900), State::dueNow, due},
        {"elapsed 120 s is missed", monday, utc("2026-10-19T06:00:00Z"), due.addSecs(120), State::missed, due},
        {"woken 10 min after: missed", monday, utc("2026-10-19T06:00:00Z"), due.addSecs(600), State::missed, due},
        {"weeks without a search: missed", monday, utc("2026-10-19T06:00:00Z"), utc("2026-11-20T10:00:00Z"),
         State::missed, due},
        {"last search at 07:59 the same Monday", monday, utc("2026-10-26T06:59:00Z"), utc("2026-10-26T06:59:30Z"),
         State::upcoming, due},
        {"exactly on the time: the week after", monday, due, due.addSecs(60), State::upcoming,
         utc("2026-11-02T07:00:00Z")},
        {"Monday and Thursday: the earlier", mondayThursday, utc("2026-10-27T10:00:00Z"), utc("2026-10-28T10:00:00Z"),
         State::upcoming, utc("2026-10-29T07:00:00Z")},
        {"no weekday: one day after", noWeekday, utc("2026-10-24T22:00:00Z"), utc("2026-10-25T21:59:59Z"),
         State::upcoming, utc("2026-10-25T22:00:00Z")},
        {"no weekday, one day passed", noWeekday, utc("2026-10-24T22:00:00Z"), utc("2026-10-25T22:01:00Z"),
         State::dueNow, utc("2026-10-25T22:00:00Z")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const NextSearch next = nextSearch(c.schedule, c.last, c.now);
        EXPECT_EQ(next.state, c.state);
        EXPECT_EQ(next.due, c.due);
        EXPECT_EQ(next.startsNow(), c.state == State::dueNow);
        // What the displays show is what the loop will still run: nothing once missed.
        const bool ahead = c.state == State::upcoming || c.state == State::dueNow;
        EXPECT_EQ(next.ahead(), ahead ? c.due : std::nullopt);
        // Displays that always show a date show the due time, or else the schedule's next time.
        EXPECT_EQ(next.shown, ahead ? *c.due : c.schedule.nextDate(c.now));
    }
}

TEST_F(NextSearchTable, WhatTheDisplaysShow)
{
    const Schedule monday{{2}, 8, 0};
    // Searched last Monday; this Monday 08:00 (07:00 UTC) was missed by an hour: the next
    // Monday is shown, and the loop will not run on its own until a search is made.
    const NextSearch missed = nextSearch(monday, utc("2026-10-19T06:00:00Z"), utc("2026-10-26T08:00:00Z"));
    EXPECT_EQ(missed.state, NextSearch::State::missed);
    EXPECT_EQ(missed.shown, utc("2026-11-02T07:00:00Z"));
    // Never searched, no weekday: one day from now.
    const NextSearch never = nextSearch(Schedule{{}, 8, 0}, std::nullopt, utc("2026-10-26T08:00:00Z"));
    EXPECT_EQ(never.shown, utc("2026-10-27T08:00:00Z"));
    // Due 30 s ago, the loop starting it: the due time itself.
    const NextSearch now = nextSearch(monday, utc("2026-10-19T06:00:00Z"), utc("2026-10-26T07:00:30Z"));
    EXPECT_EQ(now.shown, utc("2026-10-26T07:00:00Z"));
}

TEST_F(NextSearchTable, AgreesWithTheMissedRunOfTheSchedule)
{
    // The main window's missed-search banner and the loop never disagree about the due time.
    const Schedule monday{{2}, 8, 0};
    const QDateTime last = utc("2026-10-19T06:00:00Z");
    for (const QDateTime &now :
         {utc("2026-10-26T06:00:00Z"), utc("2026-10-26T07:00:00Z"), utc("2026-10-26T07:05:00Z")}) {
        const NextSearch next = nextSearch(monday, last, now);
        const std::optional<QDateTime> missed = monday.missedRun(last, now);
        EXPECT_EQ(missed.has_value(), next.state != NextSearch::State::upcoming)
            << now.toString(Qt::ISODate).toStdString();
        if (missed) {
            EXPECT_EQ(missed, next.due);
        }
    }
}
