/*
 * Checks how a weekly Schedule finds its next run, decides that a run was missed and is stored as
 * JSON, along with the weekday numbering and labels. Instants are written in UTC while the
 * schedule's hours are local, so the date and label tests run on a fixture that sets the zone to
 * Paris. A schedule with no usable day or time still gives an answer: nextDate() falls back to 24
 * hours after the given instant, and missedRun() follows it. Decoding checks keys and types but
 * not ranges, so such values do reach nextDate().
 */
#include "model/Schedule.h"
#include "support/TempHome.h"

#include <QDate>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <ctime>

using namespace pelko;
using test::utc;

namespace {

// The daylight-saving cases need a zone that has them, whatever the caller's TZ.
class ParisTime : public ::testing::Test {
protected:
    // The C library caches the zone, so it has to reread TZ. The member tz is constructed before
    // SetUp() runs, which puts the Paris value in place first.
    void SetUp() override { tzset(); }
    void TearDown() override { tzset(); }
    test::ScopedEnv tz{"TZ", "Europe/Paris"};
};

using ScheduleNextDate = ParisTime;
using ScheduleLabel = ParisTime;

} // namespace

TEST(Weekday, ConvertsBetweenStoredAndQtNumbering)
{
    // Stored: 1 = Sunday … 7 = Saturday. Qt: 1 = Monday … 7 = Sunday.
    const struct {
        int stored;
        int qt;
    } pairs[] = {{1, Qt::Sunday},   {2, Qt::Monday}, {3, Qt::Tuesday}, {4, Qt::Wednesday},
                 {5, Qt::Thursday}, {6, Qt::Friday}, {7, Qt::Saturday}};
    for (const auto &p : pairs) {
        EXPECT_EQ(Weekday::toQt(p.stored), p.qt) << p.stored;
        EXPECT_EQ(Weekday::fromQt(p.qt), p.stored) << p.qt;
    }
    // Both numberings run from 1 to 7, so values outside are refused in either direction and not
    // wrapped round into the week.
    for (int outside : {0, 8, -1}) {
        EXPECT_FALSE(Weekday::toQt(outside));
        EXPECT_FALSE(Weekday::fromQt(outside));
    }
    // A real calendar date agrees: 2026-10-26 is a Monday.
    EXPECT_EQ(Weekday::fromQt(QDate(2026, 10, 26).dayOfWeek()), 2);
}

TEST_F(ScheduleNextDate, Table)
{
    // Ends the test at once if Paris is not the active zone, since the expected instants below
    // would then fail for a reason unrelated to Schedule.
    ASSERT_EQ(QTimeZone::systemTimeZoneId(), QByteArray("Europe/Paris"));
    const struct {
        const char *name;
        // Weekdays in stored numbering, then local hour and minute: {{2}, 8, 0} is Monday 08:00 in
        // Paris, which is 07:00Z in winter.
        Schedule schedule;
        const char *after;
        // The local hour is kept across a clock change. From 2026-10-20T09:00:00Z, still UTC+2,
        // the next Monday 08:00 falls after the change and is 07:00Z; counting with the old offset
        // would give 06:00Z.
        const char *expected;
    } cases[] = {
        // 2026-10-26 is a Monday, in winter time (UTC+1).
        {"same Monday, before the time", {{2}, 8, 0}, "2026-10-26T06:00:00Z", "2026-10-26T07:00:00Z"},
        {"same Monday, after the time", {{2}, 8, 0}, "2026-10-26T08:00:00Z", "2026-11-02T07:00:00Z"},
        {"exactly on an occurrence", {{2}, 8, 0}, "2026-10-26T07:00:00Z", "2026-11-02T07:00:00Z"},
        {"one second before", {{2}, 8, 0}, "2026-10-26T06:59:59Z", "2026-10-26T07:00:00Z"},
        {"Monday and Thursday from a Tuesday", {{2, 5}, 8, 0}, "2026-10-27T10:00:00Z", "2026-10-29T07:00:00Z"},
        {"summer to winter time", {{2}, 8, 0}, "2026-10-20T09:00:00Z", "2026-10-26T07:00:00Z"},
        {"every day at midnight from Saturday night",
         {{1, 2, 3, 4, 5, 6, 7}, 0, 0},
         "2026-10-31T22:59:00Z",
         "2026-10-31T23:00:00Z"},
        {"Sunday from a Saturday", {{1}, 10, 30}, "2026-11-07T12:00:00Z", "2026-11-08T09:30:00Z"},
        {"Saturday", {{7}, 23, 59}, "2026-11-02T00:00:00Z", "2026-11-07T22:59:00Z"},
        // 2026-03-29 02:00 → 03:00: 02:30 does not exist; the next existing time is 03:00 (UTC+2).
        {"time skipped by spring change", {{1}, 2, 30}, "2026-03-28T12:00:00Z", "2026-03-29T01:00:00Z"},
        {"hour skipped, on the hour", {{1}, 2, 0}, "2026-03-28T12:00:00Z", "2026-03-29T01:00:00Z"},
        {"the week after the gap", {{1}, 2, 30}, "2026-03-29T01:00:00Z", "2026-04-05T00:30:00Z"},
        // 2026-10-25 03:00 → 02:00: 02:30 occurs twice; the first is 00:30Z (UTC+2).
        {"time repeated by autumn change", {{1}, 2, 30}, "2026-10-24T12:00:00Z", "2026-10-25T00:30:00Z"},
        {"empty weekday set", {{}, 8, 0}, "2026-10-26T06:00:00Z", "2026-10-27T06:00:00Z"},
        {"weekday outside the week", {{8}, 8, 0}, "2026-10-26T06:00:00Z", "2026-10-27T06:00:00Z"},
        {"hour outside the day", {{2}, 24, 0}, "2026-10-26T06:00:00Z", "2026-10-27T06:00:00Z"},
        {"minute outside the hour", {{2}, 8, 60}, "2026-10-26T06:00:00Z", "2026-10-27T06:00:00Z"},
        // The fallback is elapsed time, not a calendar day: across the autumn change it is 24 h.
        {"fallback across a change", {{}, 8, 0}, "2026-10-24T22:00:00Z", "2026-10-25T22:00:00Z"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The result lies strictly after the argument: from 07:00:00Z on Monday 26 October, itself
        // a run, the answer is 2 November, while one second earlier it is that same 07:00:00Z. A
        // caller can therefore pass the last run without getting it back.
        const QDateTime next = c.schedule.nextDate(utc(c.after));
        // QDateTime compares instants, so the result may be in local time or UTC.
        EXPECT_EQ(next, utc(c.expected)) << next.toString(Qt::ISODate).toStdString();
        // The same instant given in local time gives the same answer.
        EXPECT_EQ(c.schedule.nextDate(utc(c.after).toLocalTime()), utc(c.expected));
    }
}

TEST_F(ScheduleNextDate, MissedRun)
{
    const Schedule monday{{2}, 8, 0};
    const QDateTime lastSearch = utc("2026-10-26T06:00:00Z"); // Monday 07:00
    const QDateTime due = utc("2026-10-26T07:00:00Z");
    // Without an earlier search there is no point to count from, so nothing is missed, however
    // late it is.
    EXPECT_FALSE(monday.missedRun(std::nullopt, utc("2027-01-01T00:00:00Z")));
    EXPECT_FALSE((Schedule{{}, 8, 0}.missedRun(std::nullopt, utc("2027-01-01T00:00:00Z"))));
    EXPECT_EQ(monday.missedRun(lastSearch, due), due); // equality counts as missed
    // The value returned is the time the run was due, not the current time: an hour late, it is
    // still 07:00Z.
    EXPECT_EQ(monday.missedRun(lastSearch, due.addSecs(3600)), due);
    EXPECT_FALSE(monday.missedRun(lastSearch, due.addSecs(-1)));
    // Empty weekday set: missed one day after the last search.
    const Schedule none{{}, 8, 0};
    // 86400 seconds is the 24-hour fallback, so one second less is not yet due.
    EXPECT_FALSE(none.missedRun(lastSearch, lastSearch.addSecs(86399)));
    EXPECT_EQ(none.missedRun(lastSearch, lastSearch.addSecs(86400)), lastSearch.addSecs(86400));
}

TEST(ScheduleJson, DecodeTable)
{
    const struct {
        const char *json;
        // Weekdays compare as a set: [6,2] equals {2, 6}, and the repeated day in [2,2,5] counts
        // once. nullopt marks a missing key or a wrong type; 8.5 for the hour is refused, not
        // rounded.
        std::optional<Schedule> expected;
    } cases[] = {
        {R"({"weekdays":[2],"hour":8,"minute":0})", Schedule{{2}, 8, 0}},
        {R"({"minute":5,"hour":17,"weekdays":[6,2]})", Schedule{{2, 6}, 17, 5}},
        {R"({"weekdays":[2,2,5],"hour":9,"minute":30})", Schedule{{5, 2}, 9, 30}},
        {R"({"weekdays":[],"hour":8,"minute":0,"other":true})", Schedule{{}, 8, 0}},
        {R"({"weekdays":[9],"hour":30,"minute":-1})", Schedule{{9}, 30, -1}}, // no range check
        {R"({"weekdays":[2],"hour":8})", std::nullopt},
        {R"({"hour":8,"minute":0})", std::nullopt},
        {R"({"weekdays":[2],"hour":"8","minute":0})", std::nullopt},
        {R"({"weekdays":[2],"hour":8.5,"minute":0})", std::nullopt},
        {R"({"weekdays":["2"],"hour":8,"minute":0})", std::nullopt},
        {R"({"weekdays":2,"hour":8,"minute":0})", std::nullopt},
        {R"({"weekdays":[2],"hour":null,"minute":0})", std::nullopt},
        {R"([2,8,0])", std::nullopt},
        {"not json", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(Schedule::fromJson(c.json), c.expected);
    }
}

TEST(ScheduleJson, RoundTripAndEquality)
{
    const Schedule schedule{{7, 1, 4}, 23, 59};
    EXPECT_EQ(Schedule::fromJson(schedule.toJson()), schedule);
    EXPECT_EQ(Schedule::fromJson(Schedule::searchDefault().toJson()), Schedule::searchDefault());
    // The stored text has to stay on one line.
    EXPECT_FALSE(schedule.toJson().contains('\n'));
    EXPECT_NE((Schedule{{2}, 8, 0}), (Schedule{{2}, 8, 1}));
    EXPECT_NE((Schedule{{2}, 8, 0}), (Schedule{{2, 3}, 8, 0}));
    // In stored numbering the search default is Monday 8:00 and the reminder default is Friday
    // 17:00; day 6 would be Saturday in Qt's numbering.
    EXPECT_EQ(Schedule::searchDefault(), (Schedule{{2}, 8, 0}));
    EXPECT_EQ(Schedule::reminderDefault(), (Schedule{{6}, 17, 0}));
}

TEST_F(ScheduleLabel, WeekdayNameAndTimeOfDay)
{
    // Monday 2026-10-26 08:05 in Paris (UTC+1), Friday 2026-10-30 17:00.
    EXPECT_EQ(Schedule::label(utc("2026-10-26T07:05:00Z")), QStringLiteral("lundi 8:05"));
    EXPECT_EQ(Schedule::label(utc("2026-10-30T16:00:00Z")), QStringLiteral("vendredi 17:00"));
    // The weekday is the local one: 23:30 UTC on Sunday is already Monday in Paris.
    EXPECT_TRUE(Schedule::label(utc("2026-10-25T23:30:00Z")).startsWith(QStringLiteral("lundi ")));
}
