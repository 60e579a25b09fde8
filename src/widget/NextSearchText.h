#pragma once

#include "model/WidgetSnapshot.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>

namespace pelko::widget {

// The one-line caption of the next search, in the interface language and the default locale.
namespace nextSearchText {

// The day and time of `date` seen at `now`: "aujourd’hui 20:00", "demain 8:05", or the
// abbreviated weekday and the time ("lun. 8:05") for any other day, past ones included.
// The time is the locale's 12-hour form ("8:05 AM") where the locale writes one.
QString label(const QDateTime &date, const QDateTime &now, const QTimeZone &zone = QTimeZone::systemTimeZone());

// The whole line: "Fouille en cours" while a search runs; else the label, after "Fouille "
// unless `shortForm`.
QString line(const WidgetSnapshot &snapshot, bool shortForm, const QDateTime &now,
             const QTimeZone &zone = QTimeZone::systemTimeZone());

// The symbol before the line: "magnifyingglass" while a search runs, else "clock".
QString symbol(const WidgetSnapshot &snapshot);

} // namespace nextSearchText
} // namespace pelko::widget
