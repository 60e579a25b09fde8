#pragma once

#include "model/Topic.h"

#include <QList>
#include <QUuid>

#include <optional>

namespace pelko::ui::common {

// How the selection walks the sorted inbox (tier first, then higher score).
namespace InboxNavigation {

// The topic on show: the selected one while it is in the list, else the first; none when empty.
std::optional<qsizetype> currentRow(const QList<Topic> &inbox, const std::optional<QUuid> &selection);
// The topic `step` rows away from the selection (the first when nothing is selected), kept
// inside the list; none when the list is empty.
std::optional<QUuid> moved(const QList<Topic> &inbox, const std::optional<QUuid> &selection, int step);
// The topic that comes on show after a decision on `decided`: the one below it, else the one
// above it, else none. A topic not in the list counts as the first.
std::optional<QUuid> nextAfterDecision(const QList<Topic> &inbox, const QUuid &decided);

} // namespace InboxNavigation

} // namespace pelko::ui::common
