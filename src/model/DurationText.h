#pragma once

#include <QString>
#include <QtGlobal>

namespace pelko {

// A number of minutes as the short text shown for every effort, total and budget:
// minutes below an hour ("45 min", also for 0 and negative values), whole hours ("3 h"),
// else hours and the remaining minutes without unit or padding ("1 h 5").
// The three forms go through the string table, so the interface language reaches them.
QString durationText(qint64 minutes);

} // namespace pelko
