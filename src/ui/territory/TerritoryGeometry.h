#pragma once

#include <QRect>
#include <QSize>

namespace pelko::ui::territory {

// Where the territory page puts its cards inside the area left under the main window's header
// (W × H): the domains card on the left, and a right column of the radius, access and reflexes
// cards. The column is at least 420 wide (30 % of W beyond 1400) and at least 560 high; below
// that height the page scrolls vertically, never horizontally.
struct TerritoryGeometry {
    static constexpr int leadingPadding = 32;
    static constexpr int trailingPadding = 8;
    static constexpr int bottomPadding = 11;
    static constexpr int columnGap = 20;
    static constexpr int cardGap = 14;
    static constexpr int minColumnWidth = 420;
    static constexpr int minColumnHeight = 560;
    static constexpr int radiusHeight = 220;

    int columnWidth = 0;
    int columnHeight = 0;
    int rowHeight = 0; // the scrolled content's height (bottom padding included)
    int domainsWidth = 0;
    int scrollRange = 0; // how far the page scrolls (0: it fits)

    QRect domains; // in the scrolled content's coordinates
    QRect radius;
    QRect access;
    QRect reflexes;

    // `accessNeeds` and `reflexesNeeds`: the heights the two growable cards need at the column's
    // width (0: no need). They share what the radius card leaves in halves; a card that needs
    // more takes it from the other one's surplus, and when both together need more than the
    // column has, the column grows and the page scrolls.
    static TerritoryGeometry of(QSize area, int accessNeeds = 0, int reflexesNeeds = 0);
};

} // namespace pelko::ui::territory
