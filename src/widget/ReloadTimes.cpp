/*
 * Works out the earlier of two candidate instants, in UTC.
 */
#include "widget/ReloadTimes.h"

#include <algorithm>

namespace pelko::widget::reloadTimes {

QDateTime next(const QDateTime &now, const QTimeZone &zone)
{
    const QDateTime soon = now.addSecs(periodSeconds);
    // At 23:50 midnight is ten minutes off, so it wins.
    const QDateTime midnight = now.toTimeZone(zone).date().addDays(1).startOfDay(zone);
    return std::min(soon, midnight).toUTC();
}

} // namespace pelko::widget::reloadTimes
