#include "model/Plan.h"

#include <limits>

namespace pelko {

namespace {

qint64 saturatingAdd(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return sum;
}

} // namespace

Plan::Plan(const QList<Topic> &topics, qint64 budget)
{
    qint64 total = 0;
    for (const Topic &topic : topics) {
        const qint64 sum = saturatingAdd(total, topic.minutes);
        if (sum <= budget || thisWeek.isEmpty()) {
            thisWeek.append({topic, total});
            total = sum;
        } else {
            nextWeek.append(topic);
        }
    }
    thisWeekMinutes = total;
}

} // namespace pelko
