#pragma once

#include <QDateTime>
#include <QTimeZone>

namespace pelko::widget {

// When the widget reads its file again on its own (besides every change of the file): 15
// minutes from now, or the next local midnight when that comes first, so that "demain 8:05"
// never outlives its day and the week's figures follow the new week.
namespace reloadTimes {

constexpr qint64 periodSeconds = qint64{15} * 60;

QDateTime next(const QDateTime &now, const QTimeZone &zone = QTimeZone::systemTimeZone());

} // namespace reloadTimes
} // namespace pelko::widget
