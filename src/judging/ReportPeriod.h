#pragma once

#include "model/Json.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTimeZone>

namespace pelko {

// The span of time a report covers. Coded as the French name shown to the person.
enum class ReportPeriod { week, month, year };

template <>
struct EnumTable<ReportPeriod> {
    static constexpr std::array entries{
        EnumEntry<ReportPeriod>{ReportPeriod::week, "Semaine"},
        EnumEntry<ReportPeriod>{ReportPeriod::month, "Mois"},
        EnumEntry<ReportPeriod>{ReportPeriod::year, "Année"},
    };
};

// "Semaine", "Mois", "Année" through the string table.
QString reportPeriodLabel(ReportPeriod period);

// The calendar the report counts in: the local time zone (clock changes included), the first
// day of the week, and the locale of its texts and date names.
struct ReportCalendar {
    QTimeZone zone = QTimeZone::systemTimeZone();
    Qt::DayOfWeek firstDay = QLocale().firstDayOfWeek();
    QLocale locale;

    // The person's own: the system time zone and the default locale.
    static ReportCalendar current() { return {}; }

    // The date moved by a signed number of periods, the wall-clock time kept (a month ends on
    // its last day when the day does not exist: 31 March less one month is 28 or 29 February).
    QDateTime add(const QDateTime &at, ReportPeriod unit, int count) const;
    // The date moved by a signed number of calendar days, the wall-clock time kept.
    QDateTime addDays(const QDateTime &at, int days) const;
    // The calendar's weekday number of a date: 1 = Sunday, 2 = Monday … 7 = Saturday.
    int weekdayNumber(const QDateTime &at) const;
};

// A span of time whose two ends both belong to it: an instant that closes one calendar period
// and opens the next lies in both.
struct DateSpan {
    QDateTime start;
    QDateTime end;

    // The calendar period of `unit` that holds `at`: from its first local midnight to the
    // first local midnight of the next one.
    static DateSpan of(ReportPeriod unit, const QDateTime &at, const ReportCalendar &calendar);
    // The period just before this one (the one that holds the second before its start).
    DateSpan previous(ReportPeriod unit, const ReportCalendar &calendar) const;

    bool contains(const QDateTime &at) const { return start <= at && at <= end; }
    bool contains(const std::optional<QDateTime> &at) const { return at && contains(*at); }
    qint64 seconds() const { return start.secsTo(end); }
    bool operator==(const DateSpan &) const = default;
};

} // namespace pelko
