/*
 * Checks with one table how minutes become text: below 60, negatives included, they stay minutes;
 * from there they split into hours and unpadded minutes, 125 giving "2 h 5".
 */
#include "model/DurationText.h"

#include <gtest/gtest.h>

namespace {

TEST(DurationText, Table)
{
    const struct {
        qint64 minutes;
        const char *text;
    } cases[] = {
        {59, "59 min"}, {60, "1 h"},    {61, "1 h 1"},    {119, "1 h 59"}, {120, "2 h"},   {1440, "24 h"},
        {0, "0 min"},   {-5, "-5 min"}, {-30, "-30 min"}, {65, "1 h 5"},   {125, "2 h 5"}, {180, "3 h"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(pelko::durationText(c.minutes), QString::fromUtf8(c.text)) << c.minutes;
}

} // namespace
