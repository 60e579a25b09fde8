#include "model/DateText.h"

#include "model/Json.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace pelko::dateText {

namespace {

// Whether a Qt time format writes an AM/PM marker (letters inside quotes are literal text).
bool hasDayPeriod(const QString &format)
{
    bool quoted = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && (c == QLatin1Char('a') || c == QLatin1Char('A')))
            return true;
    }
    return false;
}

struct Strings {
    Q_DECLARE_TR_FUNCTIONS(DateText)
};

// Calendar days from the day of `from` to the day of `to`, in `zone`.
qint64 daysBetween(const QDateTime &from, const QDateTime &to, const QTimeZone &zone)
{
    return from.toTimeZone(zone).date().daysTo(to.toTimeZone(zone).date());
}

// Month-first languages write "Oct 26"; the others "26 oct.".
bool monthFirst(const QLocale &locale)
{
    return locale.language() == QLocale::English && locale.territory() != QLocale::UnitedKingdom;
}

} // namespace

QString timeLabel(const QDateTime &at, const QTimeZone &zone)
{
    const QDateTime there = at.toTimeZone(zone);
    const QLocale locale;
    const QString format = locale.timeFormat(QLocale::ShortFormat);
    if (hasDayPeriod(format))
        return locale.toString(there.time(), format);
    const QTime time = there.time();
    return QStringLiteral("%1:%2").arg(time.hour()).arg(time.minute(), 2, 10, QLatin1Char('0'));
}

QString dayMonthShort(const QDateTime &at, const QTimeZone &zone)
{
    const QLocale locale;
    return locale.toString(at.toTimeZone(zone).date(), monthFirst(locale) ? QStringLiteral("MMM d") : QStringLiteral("d MMM"));
}

QString dayMonthLong(const QDateTime &at, const QTimeZone &zone)
{
    const QLocale locale;
    return locale.toString(at.toTimeZone(zone).date(), monthFirst(locale) ? QStringLiteral("MMMM d") : QStringLiteral("d MMMM"));
}

QString relativeLabel(const QDateTime &target, const QDateTime &now, const QTimeZone &zone)
{
    const qint64 days = daysBetween(now, target, zone);
    if (days <= 0) {
        const qint64 minutes = std::max<qint64>(now.secsTo(target) / 60, 0);
        if (minutes < 60)
            return Strings::tr("dans %1 min").arg(minutes);
        return Strings::tr("aujourd’hui, dans %1 h").arg(minutes / 60);
    }
    if (days == 1)
        return Strings::tr("demain");
    if (days == 2)
        return Strings::tr("après-demain");
    return Strings::tr("dans %1 jours").arg(days);
}

QString dayTimeLabel(const QDateTime &date, const QDateTime &now, const QTimeZone &zone)
{
    const qint64 days = daysBetween(date, now, zone);
    if (days <= 0)
        return Strings::tr("à %1").arg(timeLabel(date, zone));
    if (days == 1)
        return Strings::tr("hier");
    if (days < 7)
        return QLocale().toString(date.toTimeZone(zone).date(), QStringLiteral("dddd"));
    return Strings::tr("le %1").arg(dayMonthShort(date, zone));
}

std::optional<QDateTime> noonOfCalendarDate(const QString &date)
{
    return json::parseDate(date + QStringLiteral("T12:00:00Z"));
}

} // namespace pelko::dateText
