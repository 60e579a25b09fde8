/*
 * Packs pictures into PackedFrame and checks that they come back pixel for pixel, whole through
 * unpack() or cut to their non-transparent box through unpackBoxInto(). The helpers draw source
 * pictures that differ in runs, noise, soft edges, stride and format, and a table feeds them to
 * one round-trip test. Two more tests cover reusing a target picture between frames and how small
 * flat drawings must pack.
 */
#include "design/PackedFrame.h"

#include <QPainter>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using pelko::design::PackedFrame;

namespace {

// QImage leaves new pixels uninitialised, so the fill is what makes the picture start transparent
// and comparable.
QImage premultiplied(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Pixels in runs of 1, 2, 3, 4... of alternating values: both sides of the shortest repeat.
QImage growingRuns()
{
    // 45 x 3 is 135 pixels. Runs 1 to 9 fill the first line exactly (45), while the run of 13
    // covers pixels 78 to 90 and so crosses from the second line into the third.
    QImage image = premultiplied(QSize(45, 3));
    auto *pixels = reinterpret_cast<quint32 *>(image.bits());
    const qsizetype count = qsizetype(image.width()) * image.height();
    qsizetype at = 0;
    for (int length = 1; at < count; ++length) {
        const quint32 value = (length % 2) ? 0xff204060u : 0x80102030u;
        // The second test cuts the last run: runs 1 to 15 take 120 pixels, leaving 15 for the run
        // of 16.
        for (int i = 0; i < length && at < count; ++i)
            pixels[at++] = value;
    }
    return image;
}

QImage noise(QSize size)
{
    QImage image = premultiplied(size);
    // The fixed seed repeats the same noise on each run, so a failure can be reproduced.
    QRandomGenerator random(66);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const quint32 alpha = random.bounded(256u);
            // Premultiplying keeps each colour channel at or below its alpha, as the format
            // requires.
            line[x] = qPremultiply(
                qRgba(int(random.bounded(256u)), int(random.bounded(256u)), int(random.bounded(256u)), int(alpha)));
        }
    }
    return image;
}

// What a mascot frame looks like: shapes with soft edges on a transparent square.
QImage drawing(QSize size)
{
    QImage image = premultiplied(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 30, 20), 3));
    painter.setBrush(QColor(240, 180, 60));
    painter.drawEllipse(QRectF(size.width() * 0.2, size.height() * 0.15, size.width() * 0.6, size.height() * 0.7));
    painter.setBrush(QColor(255, 255, 255, 140));
    painter.drawEllipse(QRectF(size.width() * 0.35, size.height() * 0.3, size.width() * 0.12, size.height() * 0.12));
    return image;
}

// Pixels whose lines are wider than the picture (a stride with padding).
QImage padded()
{
    // Sixteen pixels of stride for twelve shown, 64 bytes a line over 5 lines. QImage does not own
    // memory passed to it, so the buffer is static to outlive the returned picture.
    static std::vector<uchar> buffer(size_t(12 + 4) * 4 * 5, 0x7f);
    QImage image(buffer.data(), 12, 5, qsizetype(12 + 4) * 4, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (int y = 0; y < 5; ++y)
        image.setPixel(y, y, 0xff00ff00u);
    return image;
}

// A picture not premultiplied, half transparent.
QImage straightAlpha()
{
    QImage image(QSize(20, 20), QImage::Format_ARGB32);
    image.fill(QColor(200, 100, 50, 128));
    // With alpha 1, premultiplying rounds 10, 20 and 30 down to 0. The pixel still differs from a
    // transparent one by its alpha, which must survive packing.
    image.setPixel(3, 4, qRgba(10, 20, 30, 1));
    return image;
}

// One row of the round-trip table. The picture is built by a function, so it is made only when the
// loop reaches its row.
struct Case {
    const char *name;
    std::function<QImage()> make;
};

const Case cases[] = {
    {"all transparent", [] { return premultiplied(QSize(190, 190)); }},
    {"one pixel",
     [] {
         QImage image = premultiplied(QSize(1, 1));
         image.fill(Qt::red);
         return image;
     }},
    {"one opaque colour",
     [] {
         QImage image = premultiplied(QSize(33, 7));
         image.fill(QColor(10, 200, 30));
         return image;
     }},
    {"runs of growing length", growingRuns},
    {"noise", [] { return noise(QSize(64, 48)); }},
    {"drawing", [] { return drawing(QSize(190, 190)); }},
    {"drawing of odd size", [] { return drawing(QSize(47, 31)); }},
    {"padded lines", padded},
    {"straight alpha", straightAlpha},
};

} // namespace

TEST(PackedFrame, GivesBackEveryPixelOfAnyPicture)
{
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QImage source = c.make();
        // Packing may start from another format but gives back premultiplied pixels, so the
        // comparison is with the converted source, not the source itself.
        const QImage expected = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const PackedFrame packed = PackedFrame::pack(source);
        ASSERT_FALSE(packed.isNull());
        EXPECT_EQ(packed.size(), source.size());
        const QImage unpacked = packed.unpack();
        ASSERT_EQ(unpacked.format(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(unpacked, expected);

        // The box holds every pixel not transparent; what it gives is the picture's part there.
        QImage part;
        packed.unpackBoxInto(part);
        // QRect::contains() is false for a null rectangle, so an empty box needs its own way
        // through.
        EXPECT_TRUE(expected.rect().contains(packed.box()) || packed.box().isEmpty());
        if (packed.box().isEmpty()) {
            EXPECT_TRUE(part.isNull());
            EXPECT_EQ(expected, premultiplied(expected.size())) << "nothing but transparent pixels";
        } else {
            EXPECT_EQ(part, expected.copy(packed.box()));
            // Comparing two QImages ignores their offset, so the box's place in the full picture
            // is checked separately.
            EXPECT_EQ(part.offset(), packed.box().topLeft());
        }
        // Never much more than the pixels themselves, whatever they are.
        EXPECT_LE(packed.byteSize(), expected.width() * expected.height() * 4 * 2 + 8);
    }
    EXPECT_TRUE(PackedFrame::pack(QImage()).isNull());
    EXPECT_TRUE(PackedFrame().unpack().isNull());
}

TEST(PackedFrame, UnpacksIntoTheSamePixelsAndLeavesSharedCopiesAlone)
{
    const QImage drawn = drawing(QSize(96, 96));
    const PackedFrame first = PackedFrame::pack(drawn);
    QImage moved(QSize(96, 96), QImage::Format_ARGB32_Premultiplied);
    moved.fill(Qt::transparent);
    // The outline ends near 78 across and 83 down, so the 90 x 90 cut loses no drawn pixel and the
    // shift by (3, 2) still fits in 96. The temporary painter ends with this statement, before the
    // picture is packed.
    QPainter(&moved).drawImage(QPoint(3, 2), drawn.copy(0, 0, 90, 90));
    const PackedFrame second = PackedFrame::pack(moved);
    ASSERT_NE(first.box(), second.box());

    QImage target;
    first.unpackBoxInto(target);
    // constBits() does not detach, so comparing these addresses shows whether the memory was
    // really reused.
    const uchar *pixels = target.constBits();
    first.unpackBoxInto(target);
    EXPECT_EQ(target.constBits(), pixels) << "a picture of the box's size keeps its pixels";
    EXPECT_EQ(target, drawn.copy(first.box()));

    const QImage held = target; // someone still draws the first frame
    first.unpackBoxInto(target);
    EXPECT_EQ(held, drawn.copy(first.box())) << "a shared copy is not written over";
    second.unpackBoxInto(target);
    EXPECT_EQ(target, moved.copy(second.box()));
    EXPECT_EQ(target.offset(), second.box().topLeft());
    EXPECT_EQ(held, drawn.copy(first.box()));

    // The size is already right and only the format differs. Pictures of different formats compare
    // unequal, so the check below passes only if the target was replaced by a premultiplied one.
    QImage wrongFormat(second.box().size(), QImage::Format_RGB32);
    second.unpackBoxInto(wrongFormat);
    EXPECT_EQ(wrongFormat, moved.copy(second.box()));
}

TEST(PackedFrame, AFrameOfFlatShapesTakesAFractionOfItsPixels)
{
    // The larger the picture, the smaller the share of its pixels on soft edges.
    struct Case {
        int side;
        // For a side of 190 the pixels take 144400 bytes, so a share of 6 allows just under 24067.
        int shareAtMost; // of the pixels' bytes, 1 in ...
    };
    for (const Case c : {Case{46, 3}, Case{190, 6}, Case{440, 10}}) {
        SCOPED_TRACE(c.side);
        const QImage source = drawing(QSize(c.side, c.side));
        const PackedFrame packed = PackedFrame::pack(source);
        EXPECT_LT(packed.byteSize(), source.sizeInBytes() / c.shareAtMost);
        // At side 46 the outlined ellipse spans about 31 x 35 pixels, well under the limit of
        // 1587.
        EXPECT_LT(packed.box().width() * packed.box().height(), c.side * c.side * 3 / 4)
            << "the transparent surround is left out";
    }
}
