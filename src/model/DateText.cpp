#include "model/DateText.h"

#include "model/Json.h"

#include <QLocale>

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

std::optional<QDateTime> noonOfCalendarDate(const QString &date)
{
    return json::parseDate(date + QStringLiteral("T12:00:00Z"));
}

} // namespace pelko::dateText
