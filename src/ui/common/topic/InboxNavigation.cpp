/*
 * Finds which topic an inbox list should show, working from ids rather than remembered positions.
 * The functions keep no state and search the list afresh through rowOf, so an id that has left the
 * list is handled at each call.
 */
#include "ui/common/topic/InboxNavigation.h"

#include <algorithm>

namespace pelko::ui::common::InboxNavigation {

namespace {

qsizetype rowOf(const QList<Topic> &inbox, const QUuid &id)
{
    const auto found = std::find_if(inbox.begin(), inbox.end(), [&id](const Topic &t) { return t.id == id; });
    return found == inbox.end() ? -1 : qsizetype(found - inbox.begin());
}

} // namespace

std::optional<qsizetype> currentRow(const QList<Topic> &inbox, const std::optional<QUuid> &selection)
{
    if (inbox.isEmpty())
        return std::nullopt;
    const qsizetype row = selection ? rowOf(inbox, *selection) : -1;
    return row < 0 ? 0 : row;
}

// With rows 0 to 4 and row 3 selected, a step of 5 is clamped to row 4. With no selection, a step
// of 1 gives row 1.
std::optional<QUuid> moved(const QList<Topic> &inbox, const std::optional<QUuid> &selection, int step)
{
    if (inbox.isEmpty())
        return std::nullopt;
    const qsizetype from = selection ? std::max<qsizetype>(rowOf(inbox, *selection), 0) : 0;
    const qsizetype to = std::clamp<qsizetype>(from + step, 0, inbox.size() - 1);
    return inbox.at(to).id;
}

std::optional<QUuid> nextAfterDecision(const QList<Topic> &inbox, const QUuid &decided)
{
    // Pass the list as it was before the decided topic is removed: once gone, it counts as row 0
    // and row 1 is returned.
    const qsizetype row = std::max<qsizetype>(rowOf(inbox, decided), 0);
    if (row + 1 < inbox.size())
        return inbox.at(row + 1).id;
    if (row >= 1 && row - 1 < inbox.size())
        return inbox.at(row - 1).id;
    return std::nullopt;
}

} // namespace pelko::ui::common::InboxNavigation
