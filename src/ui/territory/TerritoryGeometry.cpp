/*
 * Computes the page's rectangles from the area and the two cards' needs, with no widget involved.
 * The column's height is settled first, then the row, the scroll range and the split between cards
 * follow from it.
 */
#include "ui/territory/TerritoryGeometry.h"

#include <algorithm>
#include <cmath>

namespace pelko::ui::territory {

TerritoryGeometry TerritoryGeometry::of(QSize area, int accessNeeds, int reflexesNeeds)
{
    const int width = std::max(area.width(), 0);
    const int height = std::max(area.height(), 0);

    TerritoryGeometry g;
    g.columnWidth = std::max(int(std::lround(0.3 * width)), minColumnWidth);
    // For a height of 500 and no needs, the minimum 560 wins over 489 and 248: the row is 571 high
    // and scrolls by 71.
    g.columnHeight = std::max({height - bottomPadding, minColumnHeight,
                               radiusHeight + 2 * cardGap + std::max(accessNeeds, 0) + std::max(reflexesNeeds, 0)});
    g.rowHeight = g.columnHeight + bottomPadding;
    g.domainsWidth = std::max(width - leadingPadding - trailingPadding - columnGap - g.columnWidth, 0);
    g.scrollRange = std::max(g.rowHeight - height, 0);

    g.domains = QRect(leadingPadding, 0, g.domainsWidth, g.columnHeight);
    const int columnX = leadingPadding + g.domainsWidth + columnGap;
    g.radius = QRect(columnX, 0, g.columnWidth, radiusHeight);
    // The access and reflexes cards share what the radius card and the two gaps leave.
    const int shared = std::max(g.columnHeight - radiusHeight - 2 * cardGap, 0);
    // An odd pixel goes to access. With 312 shared and needs of 100 and 200, access drops from 156
    // to 112 and reflexes gets its 200.
    int accessHeight = (shared + 1) / 2;
    if (accessHeight < accessNeeds)
        accessHeight = accessNeeds;
    else if (shared - accessHeight < reflexesNeeds)
        accessHeight = std::max(shared - reflexesNeeds, accessNeeds);
    g.access = QRect(columnX, g.radius.bottom() + 1 + cardGap, g.columnWidth, accessHeight);
    g.reflexes = QRect(columnX, g.access.bottom() + 1 + cardGap, g.columnWidth, shared - accessHeight);
    return g;
}

} // namespace pelko::ui::territory
