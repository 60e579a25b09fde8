#pragma once

#include "model/Schedule.h"

#include <QDateTime>

#include <optional>

namespace pelko {

// When the next search is due. The one answer shared by the automatic-search loop and by every
// display of the next search (main window, next-search panel, week tile, widget, tray panel), so
// that what they show is what the loop will do.
//
// The due time always comes from the date of the last search, never from the current time: the
// schedule's next occurrence strictly after it (Schedule::nextDate; the last search plus exactly
// 86,400 seconds when the schedule yields no date, an empty weekday set among them). Without a
// last search nothing is due: the first search is started by hand (onboarding).
struct NextSearch {
    enum class State {
        none,     // no last search: nothing runs by itself, `due` is empty
        upcoming, // the due time lies ahead of now
        dueNow,   // now lies at the due time or less than 120 s after it: the loop starts a search
        missed,   // the due time passed 120 s ago or more: the loop does not run it, the main window offers it
    };

    // How long after its due time the loop still starts a search.
    static constexpr qint64 kWindowMs = 120'000;

    State state = State::none;
    std::optional<QDateTime> due; // in UTC; empty exactly when state is none
    // The date for displays that always show one (the widget, the week tile): the due time
    // while the loop will still run it, else the schedule's next time after now, which becomes
    // the due time as soon as a search is made (by hand, or from the missed-search banner).
    QDateTime shown;

    // The due time when the loop will still start it (upcoming or due now); nothing when no
    // search will run by itself (none, missed).
    std::optional<QDateTime> ahead() const
    {
        return state == State::upcoming || state == State::dueNow ? due : std::nullopt;
    }
    bool startsNow() const { return state == State::dueNow; }

    friend bool operator==(const NextSearch &, const NextSearch &) = default;
};

// The next search for `schedule` after the search of `lastSearch` (nothing: none was ever made),
// seen at `now`.
NextSearch nextSearch(const Schedule &schedule, const std::optional<QDateTime> &lastSearch, const QDateTime &now);

} // namespace pelko
