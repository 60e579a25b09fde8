#include "design/PictureMemory.h"

#include <QColor>
#include <gtest/gtest.h>

using namespace pelko::design;

// A picture is taken cleared, at its size and ratio, over memory kept for the next: taking one
// of the same size or smaller again draws in the same bytes, and nothing new is kept. Pictures
// held together never share bytes, and reserve() writes ahead the blocks such a set takes.
TEST(PictureMemory, KeepsItsMemoryFromPictureToPictureAndNeverSharesItBetweenHeldOnes)
{
    PictureMemory memory;
    const uchar *first = nullptr;
    {
        PictureMemory::Picture picture = memory.take(QSize(200, 100), 2);
        EXPECT_EQ(picture.image().size(), QSize(200, 100));
        EXPECT_EQ(picture.image().devicePixelRatio(), 2);
        picture.image().fill(Qt::red);
        first = picture.image().constBits();
    }
    const qsizetype kept = memory.kept();
    EXPECT_EQ(kept, 200 * 100 * 4);
    {
        PictureMemory::Picture again = memory.take(QSize(150, 100), 1);
        EXPECT_EQ(again.image().constBits(), first);
        EXPECT_EQ(again.image().pixelColor(10, 10), QColor(Qt::transparent)); // cleared, not the red
        PictureMemory::Picture inside = memory.take(QSize(50, 50), 1);
        EXPECT_NE(inside.image().constBits(), first);
        inside.image().fill(Qt::blue);
        EXPECT_EQ(again.image().pixelColor(10, 10), QColor(Qt::transparent));
    }
    EXPECT_EQ(memory.kept(), kept + qint64(50) * 50 * 4);

    // Already enough for these two together: nothing grows.
    memory.reserve({QSize(200, 100), QSize(50, 50)});
    EXPECT_EQ(memory.kept(), kept + qint64(50) * 50 * 4);
    // A larger set grows the blocks it lacks, and taking that set afterwards grows nothing.
    memory.reserve({QSize(300, 300), QSize(300, 20)});
    const qsizetype reserved = memory.kept();
    EXPECT_GE(reserved, (300 * 300 + 300 * 20) * 4);
    {
        PictureMemory::Picture whole = memory.take(QSize(300, 300), 1);
        PictureMemory::Picture strip = memory.take(QSize(300, 20), 1);
        EXPECT_NE(whole.image().constBits(), strip.image().constBits());
    }
    EXPECT_EQ(memory.kept(), reserved);
    EXPECT_TRUE(memory.take(QSize(0, 10), 1).image().isNull());
}
