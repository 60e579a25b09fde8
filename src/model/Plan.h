#pragma once

#include "model/Topic.h"

#include <QList>

namespace pelko {

// The week's plan: the program's topics laid out against the weekly time budget, in the order
// given (a greedy first fit, no reordering, no backtracking). The first topic is always placed,
// even when it alone exceeds the budget; once a topic has overflowed, a later shorter one can
// still fit into what remains; a topic that fills the budget exactly is placed.
struct Plan {
    struct Slot {
        Topic topic;
        qint64 start = 0; // minutes from the start of the week's planned time
    };

    QList<Slot> thisWeek;  // placed, in input order
    QList<Topic> nextWeek; // did not fit, in input order
    qint64 thisWeekMinutes = 0;

    Plan() = default;
    // Lays the topics out against the budget (0 and negative budgets are accepted). Sums of
    // minutes saturate at the limits of 64-bit integers instead of wrapping.
    Plan(const QList<Topic> &topics, qint64 budget);
};

} // namespace pelko
