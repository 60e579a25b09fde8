/*
 * Turns a snapshot's next search into caption text: line() puts a running search first and
 * otherwise wraps what label() says of the date.
 */
#include "widget/NextSearchText.h"

#include "model/DateText.h"
#include "widget/WidgetContent.h"

#include <QCoreApplication>
#include <QLocale>

namespace pelko::widget::nextSearchText {

QString label(const QDateTime &date, const QDateTime &now, const QTimeZone &zone)
{
    // Both instants go to the same zone before their calendar days are compared, so at 23:50 a
    // search at 0:10 is tomorrow, though twenty minutes away.
    const QDateTime there = date.toTimeZone(zone);
    const QDate today = now.toTimeZone(zone).date();
    const QString time = dateText::timeLabel(date, zone);
    if (there.date() == today)
        return WidgetText::tr("aujourd’hui %1").arg(time);
    if (there.date() == today.addDays(1))
        return WidgetText::tr("demain %1").arg(time);
    return QLocale().toString(there.date(), QStringLiteral("ddd")) + QLatin1Char(' ') + time;
}

QString line(const WidgetSnapshot &snapshot, bool shortForm, const QDateTime &now, const QTimeZone &zone)
{
    // While a search runs, nextSearch is not read and shortForm changes nothing.
    if (snapshot.searching)
        return WidgetText::tr("Fouille en cours");
    const QString when = label(snapshot.nextSearch, now, zone);
    return shortForm ? when : WidgetText::tr("Fouille %1").arg(when);
}

QString symbol(const WidgetSnapshot &snapshot)
{
    return snapshot.searching ? QStringLiteral("magnifyingglass") : QStringLiteral("clock");
}

} // namespace pelko::widget::nextSearchText
