#pragma once

#include <QPointF>

#include <array>

namespace pelko::ui::territory {

// The search radius as the radius card draws it: seven levels (0 to 6) on a scale whose stops
// lie on three zone rings, and how many of ten found topics each level brings from the
// person's stack, from neighbouring tools and from discoveries.
struct RadiusScale {
    static constexpr int levels = 7;
    static constexpr int maxLevel = levels - 1;
    // In the target's own 190 × 220 space.
    static constexpr std::array<qreal, 3> rings{46, 86, 122};
    static constexpr std::array<qreal, levels> stops{46, 59.3, 72.7, 86, 98, 110, 122};
    static constexpr QPointF center{52, 110};
    // What a click on each zone chip sets.
    static constexpr std::array<int, 3> chipLevels{0, 2, 5};

    struct Mix {
        int stack = 0;
        int neighbours = 0;
        int discoveries = 0;
        bool operator==(const Mix &) const = default;
    };

    // A stored level brought into 0…6 (an older or hand-edited value may lie outside).
    static int clamp(int level);
    // The mix of ten topics at a level (clamped first).
    static Mix mix(int level);
    // The level whose stop is nearest to `distance` from the centre along the scale; ties go
    // to the lower level.
    static int nearest(qreal distance);
    // The centre of zone chip `zone` (0…2) in the target's space.
    static QPointF chipCenter(int zone);
};

} // namespace pelko::ui::territory
