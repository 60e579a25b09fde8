/*
 * Checks the wording of the next search's date and the moments at which the widget reloads, each
 * computed from a now that the test passes in. The wording is checked in French first, then in
 * English once an EnglishInterface object is alive, so the French half has to run before that
 * object is made. Dates are written in UTC while the expected texts and midnights are those of
 * Paris, so the results depend on the tests running in that time zone.
 */
#include "widget/NextSearchText.h"
#include "model/WidgetSnapshot.h"
#include "support/EnglishInterface.h"
#include "support/TempHome.h"
#include "widget/ReloadTimes.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::widget;
using test::utc;

namespace {

// Sunday 1 November 2026, 10:00 in Paris (winter time, UTC+1).
const QDateTime kSunday = utc("2026-11-01T09:00:00Z");

// The English text keeps a %1 where the time goes, because that part comes from the locale and
// can't be spelled out here.
struct Case {
    const char *what;
    QDateTime date;
    const char *french;
    const char *english;
};

// The locale's 12-hour time as Qt writes it (the space before AM/PM differs between CLDR versions).
QString englishTime(int hour, int minute)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(QTime(hour, minute), QLocale::ShortFormat);
}

} // namespace

TEST(NextSearchText, LabelsInFrenchAndEnglish)
{
    // The word follows the local calendar day, not the hours elapsed: 23:30 UTC on the 1st is 0:30
    // on the 2nd in Paris, hence "demain" though the UTC date is still Sunday's. Dates other than
    // today and tomorrow take the weekday's name, past or future, so a week ahead reads "dim." on
    // a Sunday.
    const Case cases[] = {
        {"tomorrow morning", utc("2026-11-02T07:05:00Z"), "demain 8:05", "tomorrow %1"},
        {"later today", utc("2026-11-01T19:00:00Z"), "aujourd’hui 20:00", "today %1"},
        {"earlier today", utc("2026-11-01T08:30:00Z"), "aujourd’hui 9:30", "today %1"},
        {"just after midnight tonight", utc("2026-11-01T23:30:00Z"), "demain 0:30", "tomorrow %1"},
        {"in three days", utc("2026-11-04T07:05:00Z"), "mer. 8:05", "Wed %1"},
        {"a week ahead", utc("2026-11-08T07:05:00Z"), "dim. 8:05", "Sun %1"},
        {"yesterday", utc("2026-10-31T07:05:00Z"), "sam. 8:05", "Sat %1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(nextSearchText::label(c.date, kSunday), QString::fromUtf8(c.french));
    }
    test::EnglishInterface english;
    ASSERT_TRUE(english.loaded());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QTime local = c.date.toLocalTime().time();
        EXPECT_EQ(nextSearchText::label(c.date, kSunday),
                  QString::fromUtf8(c.english).arg(englishTime(local.hour(), local.minute())));
    }
}

TEST(NextSearchText, Line)
{
    WidgetSnapshot s = WidgetSnapshot::empty(kSunday);
    s.nextSearch = utc("2026-11-02T07:05:00Z");
    EXPECT_EQ(nextSearchText::line(s, false, kSunday), QStringLiteral("Fouille demain 8:05"));
    EXPECT_EQ(nextSearchText::line(s, true, kSunday), QStringLiteral("demain 8:05"));
    EXPECT_EQ(nextSearchText::symbol(s), QStringLiteral("clock"));
    // A running search wins over the date: nextSearch is still set, yet the long and the short
    // form both give the same words.
    s.searching = true;
    EXPECT_EQ(nextSearchText::line(s, false, kSunday), QStringLiteral("Fouille en cours"));
    EXPECT_EQ(nextSearchText::line(s, true, kSunday), QStringLiteral("Fouille en cours"));
    EXPECT_EQ(nextSearchText::symbol(s), QStringLiteral("magnifyingglass"));

    test::EnglishInterface english;
    ASSERT_TRUE(english.loaded());
    EXPECT_EQ(nextSearchText::line(s, true, kSunday), QStringLiteral("Searching"));
    s.searching = false;
    // The date was kept while the search ran, so clearing the flag brings it back: 07:05 UTC is
    // 8:05 in Paris.
    EXPECT_EQ(nextSearchText::line(s, false, kSunday), QStringLiteral("Search tomorrow ") + englishTime(8, 5));
}

TEST(ReloadTimes, FifteenMinutesOrMidnight)
{
    // The expected time is the earlier of now plus 15 minutes and the next local midnight. At
    // 23:50 midnight is 10 minutes away and wins; at midnight itself the next one is a day off, so
    // the 15 minutes win.
    const struct {
        const char *what;
        QDateTime now;
        QDateTime next;
    } cases[] = {
        {"morning: in 15 minutes", utc("2026-11-04T09:00:00Z"), utc("2026-11-04T09:15:00Z")},
        {"23:44:59 local: still 15 minutes", utc("2026-11-04T22:44:59Z"), utc("2026-11-04T22:59:59Z")},
        {"23:45 local: midnight and 15 minutes meet", utc("2026-11-04T22:45:00Z"), utc("2026-11-04T23:00:00Z")},
        {"23:50 local: midnight first", utc("2026-11-04T22:50:00Z"), utc("2026-11-04T23:00:00Z")},
        {"exactly midnight: 15 minutes", utc("2026-11-04T23:00:00Z"), utc("2026-11-04T23:15:00Z")},
        {"summer time 23:50: local midnight is 22:00 UTC", utc("2026-07-01T21:50:00Z"), utc("2026-07-01T22:00:00Z")},
        {"night before the autumn change", utc("2026-10-24T21:50:00Z"), utc("2026-10-24T22:00:00Z")},
        {"evening of the autumn change (winter time)", utc("2026-10-25T22:50:00Z"), utc("2026-10-25T23:00:00Z")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(reloadTimes::next(c.now), c.next);
    }
}
