#include "model/Schedule.h"

#include "model/DateText.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTimeZone>

#include <cmath>

namespace pelko {

namespace Weekday {

std::optional<int> toQt(int weekday)
{
    if (weekday < 1 || weekday > 7)
        return std::nullopt;
    return weekday == 1 ? 7 : weekday - 1;
}

std::optional<int> fromQt(int qtDayOfWeek)
{
    if (qtDayOfWeek < 1 || qtDayOfWeek > 7)
        return std::nullopt;
    return qtDayOfWeek == 7 ? 1 : qtDayOfWeek + 1;
}

} // namespace Weekday

namespace {

int offsetAt(const QTimeZone &zone, qint64 utcSeconds)
{
    return zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(utcSeconds, Qt::UTC));
}

// The instant at which the wall-clock time hour:minute of `day` occurs in `zone`.
// Repeated time: its first occurrence. Skipped time: the first instant after the gap.
// Nothing for an hour or minute that names no time of day.
std::optional<qint64> wallTimeInstant(const QTimeZone &zone, const QDate &day, int hour, int minute)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || !day.isValid())
        return std::nullopt;
    // The wall-clock reading counted as if it were UTC; subtracting an offset gives an instant.
    const qint64 wall = QDateTime(day, QTime(hour, minute), Qt::UTC).toSecsSinceEpoch();
    const int offsets[] = {offsetAt(zone, wall - 86400), offsetAt(zone, wall), offsetAt(zone, wall + 86400)};

    std::optional<qint64> earliest;
    for (int offset : offsets) {
        const qint64 instant = wall - offset;
        if (offsetAt(zone, instant) == offset && (!earliest || instant < *earliest))
            earliest = instant;
    }
    if (earliest)
        return earliest;

    // Inside a gap: the wall clock jumps over this time. The first existing time after it is
    // the transition itself, found between the readings under the two offsets.
    const auto [smallest, largest] = std::minmax({offsets[0], offsets[1], offsets[2]});
    qint64 before = wall - largest; // still under the old offset
    qint64 after = wall - smallest; // already under the new one
    const int newOffset = offsetAt(zone, after);
    while (after - before > 1) {
        const qint64 middle = before + (after - before) / 2;
        if (offsetAt(zone, middle) == newOffset)
            after = middle;
        else
            before = middle;
    }
    return after;
}

} // namespace

QDateTime Schedule::nextDate(const QDateTime &after) const
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const qint64 afterSeconds = after.toSecsSinceEpoch();
    const QDate firstDay = after.toTimeZone(zone).date();

    std::optional<qint64> best;
    for (int weekday : weekdays) {
        const auto qtDay = Weekday::toQt(weekday);
        if (!qtDay)
            continue;
        // Two weeks cover the day itself (when its time has passed) and the same day a week on.
        for (int shift = 0; shift <= 14; ++shift) {
            const QDate day = firstDay.addDays(shift);
            if (day.dayOfWeek() != *qtDay)
                continue;
            const auto instant = wallTimeInstant(zone, day, hour, minute);
            if (!instant)
                break;
            if (*instant > afterSeconds) {
                if (!best || *instant < *best)
                    best = instant;
                break;
            }
        }
    }
    if (!best)
        return after.toUTC().addSecs(86400);
    return QDateTime::fromSecsSinceEpoch(*best, Qt::UTC);
}

std::optional<QDateTime> Schedule::missedRun(const std::optional<QDateTime> &last, const QDateTime &now) const
{
    if (!last)
        return std::nullopt;
    const QDateTime due = nextDate(*last);
    if (due <= now)
        return due;
    return std::nullopt;
}

QString Schedule::label(const QDateTime &occurrence)
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const QString day = QLocale().dayName(occurrence.toTimeZone(zone).date().dayOfWeek(), QLocale::LongFormat);
    return QCoreApplication::translate("Schedule", "%1 %2").arg(day, dateText::timeLabel(occurrence, zone));
}

QByteArray Schedule::toJson() const
{
    QJsonArray days;
    for (int weekday : weekdays)
        days.append(weekday);
    const QJsonObject object{{"weekdays", days}, {"hour", hour}, {"minute", minute}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

namespace {

std::optional<int> integral(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    if (d != std::floor(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(d);
}

} // namespace

std::optional<Schedule> Schedule::fromJson(const QByteArray &json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue days = object.value("weekdays");
    const auto hour = integral(object.value("hour"));
    const auto minute = integral(object.value("minute"));
    if (!days.isArray() || !hour || !minute)
        return std::nullopt;
    Schedule schedule;
    for (const QJsonValue day : days.toArray()) {
        const auto number = integral(day);
        if (!number)
            return std::nullopt;
        schedule.weekdays.insert(*number);
    }
    schedule.hour = *hour;
    schedule.minute = *minute;
    return schedule;
}

} // namespace pelko
