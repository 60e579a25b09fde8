/*
 * Splits a number of minutes into hours and a remainder, and picks one of three translated forms.
 */
#include "model/DurationText.h"

#include <QCoreApplication>

namespace pelko {

namespace {

constexpr qint64 kMinutesPerHour = 60;

} // namespace

QString durationText(qint64 minutes)
{
    if (minutes < kMinutesPerHour)
        return QCoreApplication::translate("DurationText", "%1 min").arg(minutes);
    const qint64 hours = minutes / kMinutesPerHour;
    // 125 gives 2 and 5, hence "2 h 5"; 120 leaves no rest and gives "2 h".
    const qint64 rest = minutes % kMinutesPerHour;
    if (rest == 0)
        return QCoreApplication::translate("DurationText", "%1 h").arg(hours);
    return QCoreApplication::translate("DurationText", "%1 h %2").arg(hours).arg(rest);
}

} // namespace pelko
