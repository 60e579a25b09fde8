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

// One piece of a date pattern: a field ("d", "MMMM", "yyyy") or the text between fields (quotes
// kept as they are).
struct Piece {
    QString text;
    bool field = false;
};

QList<Piece> piecesOf(const QString &pattern)
{
    QList<Piece> pieces;
    bool quoted = false;
    for (const QChar c : pattern) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        const bool field = !quoted && c != QLatin1Char('\'') && c.isLetter() && c.unicode() < 128;
        if (!pieces.isEmpty() && pieces.last().field == field && (!field || pieces.last().text.back() == c))
            pieces.last().text += c;
        else
            pieces.append({QString(c), field});
    }
    return pieces;
}

// Text after a field that starts with a letter belongs to that field ("年", "월 "); anything else
// between two fields separates them.
bool belongsToField(const Piece &piece)
{
    return !piece.field && !piece.text.isEmpty() && piece.text.front().isLetter();
}

// Removes the field at `i` with what goes with it: its own suffix, else the separator before it,
// else the one after it.
void removeField(QList<Piece> &pieces, qsizetype i)
{
    const bool before = i > 0 && !pieces[i - 1].field;
    const bool after = i + 1 < pieces.size() && !pieces[i + 1].field;
    // The piece after it goes when it is the field's own suffix, or the only separator there is.
    if (after && (belongsToField(pieces[i + 1]) || !before)) {
        pieces.remove(i, 2);
    } else if (before && !belongsToField(pieces[i - 1])) {
        pieces.remove(i - 1, 2);
    } else {
        pieces.remove(i);
    }
}

} // namespace

QString dayMonthPattern(const QLocale &locale, bool weekday, bool shortMonth)
{
    if (locale.language() == QLocale::French) {
        // French keeps its own forms whatever its region writes.
        if (weekday)
            return shortMonth ? QStringLiteral("dddd d MMM") : QStringLiteral("dddd d MMMM");
        return shortMonth ? QStringLiteral("d MMM") : QStringLiteral("d MMMM");
    }
    QList<Piece> pieces = piecesOf(locale.dateFormat(QLocale::LongFormat));
    for (qsizetype i = pieces.size() - 1; i >= 0; --i) {
        if (i >= pieces.size() || !pieces[i].field)
            continue;
        const QString &text = pieces[i].text;
        const bool year = text.front() == QLatin1Char('y');
        const bool dayName = text.front() == QLatin1Char('d') && text.size() >= 3;
        if (year || (dayName && !weekday))
            removeField(pieces, i);
        else if (shortMonth && text == QLatin1String("MMMM"))
            pieces[i].text = QStringLiteral("MMM");
    }
    QString pattern;
    for (const Piece &piece : std::as_const(pieces))
        pattern += piece.text;
    // What separated a removed field from the rest may be left at an end.
    const auto separator = [](QChar c) { return c.isSpace() || c == QLatin1Char(','); };
    while (!pattern.isEmpty() && separator(pattern.front()))
        pattern.remove(0, 1);
    while (!pattern.isEmpty() && separator(pattern.back()))
        pattern.chop(1);
    return pattern.isEmpty() ? QStringLiteral("d MMMM") : pattern;
}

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
    return locale.toString(at.toTimeZone(zone).date(), dayMonthPattern(locale, false, true));
}

QString dayMonthLong(const QDateTime &at, const QTimeZone &zone)
{
    const QLocale locale;
    return locale.toString(at.toTimeZone(zone).date(), dayMonthPattern(locale, false, false));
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
    return Strings::tr("dans %n jours", nullptr, int(days));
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
