/*
 * Finds the calendar week, month or year around an instant and moves dates by such units. Each
 * calculation first converts to the calendar's zone, since one instant can fall on different days
 * in two zones. DateSpan::previous goes back through DateSpan::of, so both cut periods the same
 * way.
 */
#include "judging/ReportPeriod.h"

#include <QCoreApplication>

namespace pelko {

QString reportPeriodLabel(ReportPeriod period)
{
    switch (period) {
    case ReportPeriod::week: return QCoreApplication::translate("Insights", "Semaine");
    case ReportPeriod::month: return QCoreApplication::translate("Insights", "Mois");
    case ReportPeriod::year: return QCoreApplication::translate("Insights", "Année");
    }
    return {};
}

QDateTime ReportCalendar::add(const QDateTime &at, ReportPeriod unit, int count) const
{
    QDateTime local = at.toTimeZone(zone);
    switch (unit) {
    // Widened to qint64 before the multiplication, so a large count cannot overflow int.
    case ReportPeriod::week: return local.addDays(qint64(count) * 7);
    case ReportPeriod::month: return local.addMonths(count);
    case ReportPeriod::year: return local.addYears(count);
    }
    return local;
}

QDateTime ReportCalendar::addDays(const QDateTime &at, int days) const
{
    return at.toTimeZone(zone).addDays(days);
}

// Sunday gives 7 % 7 + 1 = 1 and Monday 1 % 7 + 1 = 2.
int ReportCalendar::weekdayNumber(const QDateTime &at) const
{
    // Qt counts Monday 1 … Sunday 7.
    return at.toTimeZone(zone).date().dayOfWeek() % 7 + 1;
}

DateSpan DateSpan::of(ReportPeriod unit, const QDateTime &at, const ReportCalendar &calendar)
{
    const QDate day = at.toTimeZone(calendar.zone).date();
    QDate first;
    QDate next;
    switch (unit) {
    case ReportPeriod::week:
        // Steps back 0 to 6 days; adding 7 keeps the remainder from going negative. With weeks
        // starting on Sunday (7), a Monday (1) gives (1 - 7 + 7) % 7 = 1 day back.
        first = day.addDays(-((day.dayOfWeek() - int(calendar.firstDay) + 7) % 7));
        next = first.addDays(7);
        break;
    case ReportPeriod::month:
        first = QDate(day.year(), day.month(), 1);
        next = first.addMonths(1);
        break;
    case ReportPeriod::year:
        first = QDate(day.year(), 1, 1);
        next = first.addYears(1);
        break;
    }
    const QDateTime start(first, QTime(0, 0), calendar.zone);
    const QDateTime end(next, QTime(0, 0), calendar.zone);
    // Without two valid midnights, the span falls back to one second starting at the given
    // instant.
    if (!start.isValid() || !end.isValid())
        return {at, at.addSecs(1)};
    return {start, end};
}

DateSpan DateSpan::previous(ReportPeriod unit, const ReportCalendar &calendar) const
{
    // The start itself belongs to this period, so one second earlier lands in the one before.
    return of(unit, start.addSecs(-1), calendar);
}

} // namespace pelko
