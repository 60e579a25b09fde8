#pragma once

#include "design/Color.h"

#include <array>

namespace pelko::design {

// The colours of one score band, shared by the score badge and the selection bar of a topic
// row: 1 to 5 a cooling blue-to-grey ramp, 6 beige, 7 amber, 8 orange, 9 a solid ember and 10
// the gold badge.
struct ScoreHeat {
    DynamicColor base;       // the band's strong colour: solid fills, shadows, selection bars
    DynamicColor foreground; // the number on the band's tint
    DynamicColor background; // the band's tint
    bool solid = false;      // filled with base, casting a coloured shadow
    bool gold = false;       // the gold badge: gradient fill, gold text, sheen

    // The band of any score: 0 and below take the first band, above 10 the last.
    static ScoreHeat forScore(qint64 score);
    // The ten bands of the scores 1 to 10, built once.
    static const std::array<ScoreHeat, 10> &table();
    // The shared band of a score, clamped to 1..10.
    static const ScoreHeat &of(qint64 score);
};

} // namespace pelko::design
