#include "design/PictureMemory.h"

#include <QColor>
#include <gtest/gtest.h>

#include <memory>

using namespace pelko::design;

// A picture is taken cleared, at its size and ratio, over memory kept for the next: taking one
// of the same size or smaller again draws in the same bytes, and nothing new is kept. Pictures
// held together never share bytes, and reserve() writes ahead the blocks such a set takes.
TEST(PictureMemory, KeepsItsMemoryFromPictureToPictureAndNeverSharesItBetweenHeldOnes)
{
    PictureMemory memory;
    const uchar *first = nullptr;
    {
        QImage picture = memory.take(QSize(200, 100), 2);
        EXPECT_EQ(picture.size(), QSize(200, 100));
        EXPECT_EQ(picture.devicePixelRatio(), 2);
        picture.fill(Qt::red);
        first = picture.constBits();
    }
    const qsizetype kept = memory.kept();
    EXPECT_EQ(kept, 200 * 100 * 4);
    {
        QImage again = memory.take(QSize(150, 100), 1);
        EXPECT_EQ(again.constBits(), first);
        EXPECT_EQ(again.pixelColor(10, 10), QColor(Qt::transparent)); // cleared, not the red
        QImage inside = memory.take(QSize(50, 50), 1);
        EXPECT_NE(inside.constBits(), first);
        inside.fill(Qt::blue);
        EXPECT_EQ(again.pixelColor(10, 10), QColor(Qt::transparent));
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
        QImage whole = memory.take(QSize(300, 300), 1);
        QImage strip = memory.take(QSize(300, 20), 1);
        EXPECT_NE(whole.constBits(), strip.constBits());
    }
    EXPECT_EQ(memory.kept(), reserved);
    EXPECT_TRUE(memory.take(QSize(0, 10), 1).isNull());
}

// One rule frees a picture's memory, whoever holds it: the block stays held while the picture or
// any copy of it lives (the owner that drew it, a veil drawing it), and is free for the next
// picture once the last goes, in whatever order they go. A copy never takes memory of its own,
// and a picture outliving the memory keeps its bytes until it goes.
TEST(PictureMemory, APictureHoldsItsBlockUntilItsLastCopyGoes)
{
    const struct Order {
        const char *name;
        bool ownerFirst;
    } orders[] = {{"the owner lets go first", true}, {"the one drawing it lets go first", false}};
    for (const Order &order : orders) {
        SCOPED_TRACE(order.name);
        PictureMemory memory;
        auto owner = std::make_unique<QImage>(memory.take(QSize(40, 30), 1));
        owner->fill(Qt::green);
        auto drawing = std::make_unique<QImage>(*owner);
        EXPECT_EQ(drawing->constBits(), owner->constBits()) << "a copy is the same memory";
        EXPECT_EQ(memory.held(), 40 * 30 * 4);
        (order.ownerFirst ? owner : drawing).reset();
        EXPECT_EQ(memory.held(), 40 * 30 * 4) << "one copy still draws it";
        const QImage other = memory.take(QSize(40, 30), 1);
        const QImage &left = order.ownerFirst ? *drawing : *owner;
        EXPECT_NE(other.constBits(), left.constBits());
        EXPECT_EQ(left.pixelColor(3, 3), QColor(Qt::green)) << "untouched by the picture taken after";
        const uchar *bytes = left.constBits();
        (order.ownerFirst ? drawing : owner).reset();
        EXPECT_EQ(memory.held(), 40 * 30 * 4) << "only the other picture";
        QImage next = memory.take(QSize(40, 30), 1);
        EXPECT_EQ(next.constBits(), bytes) << "the block is free again";
    }

    QImage outliving;
    {
        PictureMemory memory;
        outliving = memory.take(QSize(8, 8), 1);
    }
    outliving.fill(Qt::blue);
    EXPECT_EQ(outliving.pixelColor(7, 7), QColor(Qt::blue));
}
