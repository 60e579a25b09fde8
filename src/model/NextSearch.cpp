/*
 * Places now against the due time that the schedule gives after the last search, then picks the
 * date to show.
 */
#include "model/NextSearch.h"

namespace pelko {

NextSearch nextSearch(const Schedule &schedule, const std::optional<QDateTime> &lastSearch, const QDateTime &now)
{
    NextSearch next;
    if (lastSearch) {
        next.due = schedule.nextDate(*lastSearch);
        // Due at 8:00:00: at 8:01:59 elapsed is 119,000, dueNow; at 8:02:00 it is 120,000, missed.
        const qint64 elapsed = next.due->msecsTo(now);
        if (elapsed < 0)
            next.state = NextSearch::State::upcoming;
        else if (elapsed < NextSearch::kWindowMs)
            next.state = NextSearch::State::dueNow;
        else
            next.state = NextSearch::State::missed;
    }
    next.shown = next.ahead().value_or(schedule.nextDate(now));
    return next;
}

} // namespace pelko
