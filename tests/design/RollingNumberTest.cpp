/*
 * Tests a number whose digits roll from an old value to a new one. The first test calls the static
 * frame function with fixed inputs, so positions and opacities are checked without a timer. The
 * second runs a live number through an animation, then through a change that lands at once.
 */
#include "design/RollingNumber.h"
#include "platform/Motion.h"
#include "support/Waits.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace pelko;
using design::RollingNumber;
using Glyph = RollingNumber::Glyph;

namespace {

TEST(RollingNumber, FramesOfAChange)
{
    struct Case {
        const char *what;
        QString from, to;
        qreal progress;
        bool rising, slide;
        QList<Glyph> glyphs;
    };
    // Columns count from the right: in 10 the 0 is column 0 and the 1 is column 1. An old glyph
    // has opacity 1 - progress and a new one progress, so 0.25 gives 0.75 and 0.25. Within a
    // column the old glyph comes first, and one that would be invisible is left out.
    const QList<Case> cases{
        {"nothing changes: the digits stay put", "10", "10", 0.5, true, true, {{'0', 0, 0, 1}, {'1', 1, 0, 1}}},
        {"rising, half-way: the old digit half up, the new half risen",
         "7",
         "8",
         0.5,
         true,
         true,
         {{'7', 0, -0.35, 0.5}, {'8', 0, 0.35, 0.5}}},
        {"falling: the other way round", "8", "7", 0.5, false, true, {{'8', 0, 0.35, 0.5}, {'7', 0, -0.35, 0.5}}},
        {"a new column rises alone; an unchanged column stays",
         "7",
         "10",
         0.5,
         true,
         true,
         {{'7', 0, -0.35, 0.5}, {'0', 0, 0.35, 0.5}, {'1', 1, 0.35, 0.5}}},
        {"a column that goes away leaves",
         "10",
         "9",
         0.5,
         false,
         true,
         {{'0', 0, 0.35, 0.5}, {'9', 0, -0.35, 0.5}, {'1', 1, 0.35, 0.5}}},
        {"start: only the old number, in place", "3", "5", 0, true, true, {{'3', 0, 0, 1}}},
        {"end: only the new number, in place", "3", "5", 1, true, true, {{'5', 0, 0, 1}}},
        {"without the slide: a cross-fade in place",
         "7",
         "8",
         0.25,
         true,
         false,
         {{'7', 0, 0, 0.75}, {'8', 0, 0, 0.25}}},
    };
    for (const Case &c : cases) {
        const QList<Glyph> got = RollingNumber::frame(c.from, c.to, c.progress, c.rising, c.slide);
        // Stops on a size mismatch, because the loop below indexes both lists with the same i.
        ASSERT_EQ(got.size(), c.glyphs.size()) << c.what;
        for (qsizetype i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].character, c.glyphs[i].character) << c.what << " #" << i;
            EXPECT_EQ(got[i].column, c.glyphs[i].column) << c.what << " #" << i;
            EXPECT_NEAR(got[i].shift, c.glyphs[i].shift, 1e-9) << c.what << " #" << i;
            EXPECT_NEAR(got[i].opacity, c.glyphs[i].opacity, 1e-9) << c.what << " #" << i;
        }
    }
}

TEST(RollingNumber, RollsToTheNewValueAndRests)
{
    int steps = 0;
    // The callback refers to steps, so steps is declared first and outlives number.
    RollingNumber number(7, [&] { ++steps; });
    number.setValue(10, platform::Motion::control(false), true);
    // value() is already the target while the digits still roll.
    EXPECT_EQ(number.value(), 10);
    EXPECT_TRUE(number.rolling());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !number.rolling(); }, pelko::test::waitMs()));
    EXPECT_GT(steps, 1);
    // A curve that does not animate changes at once.
    number.setValue(3, {}, true);
    EXPECT_FALSE(number.rolling());
    EXPECT_EQ(number.value(), 3);
}

} // namespace
