/*
 * Checks two date label functions against tables that pair a date and a present moment with the
 * expected text in two languages. Each test hands its table and a function pointer to check, which
 * runs the rows in French, then in English. The expected texts need Paris time as the system zone.
 */
#include "model/DateText.h"
#include "support/EnglishInterface.h"
#include "support/TempHome.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace pelko;
using test::utc;

namespace {

// Wednesday 4 November 2026, 10:00 in Paris.
const QDateTime kNow = utc("2026-11-04T09:00:00Z");

struct Case {
    const char *what;
    QDateTime date;
    QDateTime now;
    const char *french;
    // May hold %1, which check fills with the time; text without it comes through arg unchanged.
    const char *english;
};

// Each label in French, then in English (string table and US locale).
void check(const Case *begin, const Case *end,
           QString (*label)(const QDateTime &, const QDateTime &, const QTimeZone &))
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    for (const Case *c = begin; c != end; ++c) {
        SCOPED_TRACE(c->what);
        EXPECT_EQ(label(c->date, c->now, zone).toStdString(), c->french);
    }
    // Created after the French loop because it switches the language for the calls that follow.
    test::EnglishInterface english;
    ASSERT_TRUE(english.loaded());
    for (const Case *c = begin; c != end; ++c) {
        SCOPED_TRACE(c->what);
        // The 12-hour time as this Qt writes it (the space before AM differs between versions).
        const QString time = QLocale().toString(c->date.toTimeZone(zone).time(), QLocale::ShortFormat);
        EXPECT_EQ(label(c->date, c->now, zone).toStdString(), QString::fromUtf8(c->english).arg(time).toStdString());
    }
}

} // namespace

// Hours and minutes round down: 150 minutes gives 2 h. The calendar day outranks the distance:
// 23:10Z is 00:10 in Paris, so 20 minutes ahead reads as tomorrow. A past moment gives 0 min.
TEST(DateText, RelativeLabel)
{
    const Case cases[] = {
        {"45 minutes ahead", kNow.addSecs(qint64(45) * 60), kNow, "dans 45 min", "in 45 min"},
        {"59 minutes 59 ahead", kNow.addSecs(60 * 60 - 1), kNow, "dans 59 min", "in 59 min"},
        {"150 minutes ahead", kNow.addSecs(qint64(150) * 60), kNow, "aujourd’hui, dans 2 h", "today, in 2 h"},
        {"earlier today", kNow.addSecs(qint64(-30) * 60), kNow, "dans 0 min", "in 0 min"},
        {"00:10 tomorrow seen at 23:50", utc("2026-11-04T23:10:00Z"), utc("2026-11-04T22:50:00Z"), "demain",
         "tomorrow"},
        {"in two days", kNow.addDays(2), kNow, "après-demain", "the day after tomorrow"},
        {"in three days", kNow.addDays(3), kNow, "dans 3 jours", "in 3 days"},
        {"in nine days", kNow.addDays(9), kNow, "dans 9 jours", "in 9 days"},
    };
    check(std::begin(cases), std::end(cases), &dateText::relativeLabel);
}

// The yesterday rows fall at 23:59 and 00:01 in Paris, the two ends of that day. Weekday names
// stop at six days back, as seven would give today's weekday again.
TEST(DateText, DayTimeLabel)
{
    const Case cases[] = {
        {"today at 9:05", utc("2026-11-04T08:05:00Z"), kNow, "à 9:05", "at %1"},
        {"later today", utc("2026-11-04T10:00:00Z"), kNow, "à 11:00", "at %1"},
        {"yesterday late", utc("2026-11-03T22:59:00Z"), kNow, "hier", "yesterday"},
        {"yesterday early", utc("2026-11-02T23:01:00Z"), kNow, "hier", "yesterday"},
        {"four days ago", utc("2026-10-31T15:00:00Z"), kNow, "samedi", "Saturday"},
        {"six days ago", utc("2026-10-29T15:00:00Z"), kNow, "jeudi", "Thursday"},
        {"a week ago", utc("2026-10-28T15:00:00Z"), kNow, "le 28 oct.", "on Oct 28"},
    };
    check(std::begin(cases), std::end(cases), &dateText::dayTimeLabel);
}
