/*
 * Maps a score to the colours and flags of its band. Scores below 9 read a table of light and dark
 * colour strings, while the top two bands use fixed theme tones that are the same in both schemes.
 * All ten are built together on the first lookup, and later lookups hand out references into that
 * shared array.
 */
#include "design/ScoreHeat.h"

#include "design/Theme.h"

#include <algorithm>

namespace pelko::design {

namespace {

constexpr qint64 kLowest = 1;
constexpr qint64 kHighest = 10;

struct Band {
    const char16_t *baseLight, *baseDark, *fgLight, *fgDark, *bgLight, *bgDark;
};

// Scores 1 to 8; 9 and 10 are built from the fixed theme tones.
constexpr Band kBands[] = {
    {u"#3F7FD6", u"#5C9CF0", u"#1F4F96", u"#BFDAFF", u"#CFE2FB", u"rgba(92,156,240,0.30)"},
    {u"#5A8FD8", u"#6EA6EE", u"#2A5DA6", u"#A9CBF6", u"#DCE9FA", u"rgba(110,166,238,0.22)"},
    {u"#6E95CC", u"#82AFE8", u"#3B67A3", u"#A3C2EA", u"#E5EEF8", u"rgba(130,175,232,0.16)"},
    {u"#7B93B4", u"#96B2D6", u"#4A6488", u"#AFC2DB", u"#EBF0F6", u"rgba(150,178,214,0.13)"},
    {u"#8A939F", u"#A9B8CC", u"#555F6E", u"#C2CEDD", u"#EDEFF3", u"rgba(169,184,204,0.12)"},
    {u"#A89A86", u"#C9BBA6", u"#6B5F50", u"#D9CDBB", u"#F1ECE5", u"rgba(201,187,166,0.14)"},
    {u"#E3A12B", u"#F5BE5B", u"#9A6409", u"#F7CC7E", u"#FCF1DE", u"rgba(245,190,91,0.17)"},
    {u"#EF7A2E", u"#FF9A57", u"#B04E10", u"#FFB27E", u"#FFE2CF", u"rgba(255,140,80,0.22)"},
};

constexpr qint64 kEmber = 9;

} // namespace

// The top two bands must return before the array is read, as it holds eight entries and a 9 would
// index past its end. Below that, 7 reads entry 6, and -3 is raised to 1 and reads entry 0.
ScoreHeat ScoreHeat::forScore(qint64 score)
{
    if (score >= kHighest) {
        const auto gold = DynamicColor::fixed(Theme::gold());
        return {gold, DynamicColor::fixed(Theme::onGold()), gold, true, true};
    }
    if (score == kEmber) {
        const auto ember = DynamicColor::fixed(Theme::ember());
        return {ember, DynamicColor::fixed(Theme::onAccent()), ember, true, false};
    }
    const Band &band = kBands[std::max(score, kLowest) - kLowest];
    return {DynamicColor::of(band.baseLight, band.baseDark), DynamicColor::of(band.fgLight, band.fgDark),
            DynamicColor::of(band.bgLight, band.bgDark), false, false};
}

const std::array<ScoreHeat, 10> &ScoreHeat::table()
{
    // Being a function-local static, the array is initialised once, even with several threads
    // calling, and references into it stay valid until the program exits.
    static const std::array<ScoreHeat, 10> bands = [] {
        std::array<ScoreHeat, 10> all;
        for (qint64 score = kLowest; score <= kHighest; ++score)
            all[size_t(score - kLowest)] = forScore(score);
        return all;
    }();
    return bands;
}

const ScoreHeat &ScoreHeat::of(qint64 score)
{
    return table()[size_t(std::clamp(score, kLowest, kHighest) - kLowest)];
}

} // namespace pelko::design
