#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <set>

namespace pelko {

// The weekly time of a recurring event: days of the week, an hour and a minute, in the
// person's current time zone. The search schedule and the program reminder are two of them.
//
// Weekdays are numbered 1 = Sunday, 2 = Monday … 7 = Saturday (the numbering of the stored
// JSON); Weekday::toQt/fromQt convert to and from Qt's 1 = Monday … 7 = Sunday.
// The record checks no range: it holds whatever it was built or decoded with.
struct Schedule {
    std::set<int> weekdays;
    int hour = 0;
    int minute = 0;

    friend bool operator==(const Schedule &, const Schedule &) = default;

    // The next occurrence strictly after `after`, in the system time zone: a time skipped by
    // a daylight-saving change becomes the first existing time after the gap; a time that
    // occurs twice takes its first occurrence. When no weekday yields a date (empty set, or
    // no such time) the result is `after` plus exactly 86,400 seconds. Returned in UTC.
    QDateTime nextDate(const QDateTime &after) const;

    // The due date of a search that should have run and has not: nothing without a last
    // search; otherwise nextDate(last) when it is not later than `now`.
    std::optional<QDateTime> missedRun(const std::optional<QDateTime> &last, const QDateTime &now) const;

    // "lundi 8:00": the full weekday name of `occurrence` in the current locale and system time
    // zone, one space, its time of day.
    static QString label(const QDateTime &occurrence);

    // JSON form: {"weekdays": [..], "hour": h, "minute": m}, compact, all three required,
    // other members ignored, duplicate weekdays collapse.
    QByteArray toJson() const;
    static std::optional<Schedule> fromJson(const QByteArray &json);

    // The defaults of the settings.
    static Schedule searchDefault() { return {{2}, 8, 0}; }    // Monday 08:00
    static Schedule reminderDefault() { return {{6}, 17, 0}; } // Friday 17:00
};

namespace Weekday {
// Stored number (1 = Sunday … 7 = Saturday) to Qt's (1 = Monday … 7 = Sunday); nothing outside 1…7.
std::optional<int> toQt(int weekday);
// Qt's number (1 = Monday … 7 = Sunday) to the stored one; nothing outside 1…7.
std::optional<int> fromQt(int qtDayOfWeek);
} // namespace Weekday

} // namespace pelko
