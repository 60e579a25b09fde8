#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTimeZone>

namespace pelko {

// Short date and time texts shared by the labels, the schedule, the widget and the panels.
// All follow the default QLocale; times are shown in the given zone (the system's by default).
namespace dateText {

// The locale's own pattern for a day and its month, taken from its long date pattern without
// the year: "d MMMM" in French, "d. MMMM" in German, "MMMM d" in American English, "M月d日" in
// Japanese; with the weekday where the locale writes it ("dddd d MMMM", "dddd, d. MMMM",
// "M月d日dddd") and the month abbreviated ("d MMM", "d. MMM") when asked.
QString dayMonthPattern(const QLocale &locale, bool weekday, bool shortMonth);

// The time of day: "8:05", "17:30" (hour without a leading zero), or the locale's own
// 12-hour form ("8:05 AM") where the locale writes a 12-hour clock.
QString timeLabel(const QDateTime &at, const QTimeZone &zone = QTimeZone::systemTimeZone());

// Day of the month and abbreviated month name: "26 oct." in French.
QString dayMonthShort(const QDateTime &at, const QTimeZone &zone = QTimeZone::systemTimeZone());

// Day of the month and full month name: "26 octobre" in French.
QString dayMonthLong(const QDateTime &at, const QTimeZone &zone = QTimeZone::systemTimeZone());

// How far a coming date is, seen at `now`: "dans 45 min" and "aujourd’hui, dans 2 h" on the same
// day (never below 0 minutes), "demain", "après-demain", then "dans 3 jours".
QString relativeLabel(const QDateTime &target, const QDateTime &now,
                      const QTimeZone &zone = QTimeZone::systemTimeZone());

// When a past date was, seen at `now`: "à 9:05" the same day, "hier", the weekday name ("jeudi")
// within the week, then "le 26 oct.".
QString dayTimeLabel(const QDateTime &date, const QDateTime &now, const QTimeZone &zone = QTimeZone::systemTimeZone());

// Noon UTC of a calendar date "YYYY-MM-DD"; none for any other text.
std::optional<QDateTime> noonOfCalendarDate(const QString &date);

} // namespace dateText
} // namespace pelko
