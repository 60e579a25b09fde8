/*
 * One pass keeps a running total that is also the next start: with budget 60, minutes 40, 30, 20
 * give start 0, overflow, start 40.
 */
#include "model/Plan.h"

#include "model/Bounds.h"

namespace pelko {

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
