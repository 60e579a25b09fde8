/*
 * Arithmetic behind the radius target: levels and zones are clamped before they index a table, so
 * an out-of-range value gets the nearest end.
 */
#include "ui/territory/RadiusScale.h"

#include <algorithm>
#include <cmath>

namespace pelko::ui::territory {

int RadiusScale::clamp(int level)
{
    return std::clamp(level, 0, maxLevel);
}

RadiusScale::Mix RadiusScale::mix(int level)
{
    static constexpr std::array<Mix, levels> table{{
        {10, 0, 0},
        {9, 1, 0},
        {8, 2, 0},
        {7, 3, 0},
        {7, 2, 1},
        {6, 2, 2},
        {5, 2, 3},
    }};
    return table[std::size_t(clamp(level))];
}

int RadiusScale::nearest(qreal distance)
{
    int best = 0;
    for (int i = 1; i < levels; ++i) {
        // Strictly less keeps the lower level on a tie: 92 is 6 from both 86 and 98, giving level
        // 3.
        if (std::abs(stops[std::size_t(i)] - distance) < std::abs(stops[std::size_t(best)] - distance))
            best = i;
    }
    return best;
}

QPointF RadiusScale::chipCenter(int zone)
{
    const qreal ring = rings[std::size_t(std::clamp(zone, 0, 2))];
    // 0.66² + 0.75² is about 1, so the chip sits on its ring, up and to the right: zone 0 at
    // (82.36, 75.5).
    return {center.x() + 0.66 * ring, center.y() - 0.75 * ring};
}

} // namespace pelko::ui::territory
