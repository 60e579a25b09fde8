#pragma once

#include "design/MoreBelowHint.h"

#include <QAbstractScrollArea>
#include <QRect>
#include <QScrollBar>
#include <QString>

namespace pelko::test {

// What hides of a row (its rectangle in `area`'s viewport) that should be read whole: cut at the
// top or the bottom edge, or under the "Suite" band and its fade while more lies below. Empty
// when the whole row is clear.
inline QString hiddenPartOf(const QAbstractScrollArea &area, const QRect &row)
{
    const QScrollBar *bar = area.verticalScrollBar();
    const int visible = area.viewport()->height();
    const bool more = design::MoreBelowHint::hasMoreBelow(bar->maximum() - bar->minimum() + visible,
                                                          bar->value() - bar->minimum(), visible);
    const int clearBottom =
        visible - (more ? design::MoreBelowHint::fadeHeight + design::MoreBelowHint::bandHeight : 0);
    if (row.top() < 0)
        return QStringLiteral("cut at the top (%1)").arg(row.top());
    if (row.bottom() >= clearBottom)
        return QStringLiteral("its bottom %1 under the fade, which starts at %2").arg(row.bottom()).arg(clearBottom);
    return {};
}

} // namespace pelko::test
