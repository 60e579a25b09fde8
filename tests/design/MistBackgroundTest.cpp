#include "design/MistBackground.h"
#include "design/Theme.h"
#include "support/Await.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace pelko;
using namespace pelko::design;
using platform::ColorScheme;

namespace {

// The backdrop drawn in place, at a size, as every paint without a picture does.
QImage drawnInPlace(QSize size, ColorScheme scheme)
{
    QPixmap picture(size);
    QPainter painter(&picture);
    MistBackground::paint(painter, QRectF(QPointF(0, 0), size), scheme == ColorScheme::Dark);
    painter.end();
    return picture.toImage().convertToFormat(QImage::Format_RGB32);
}

QImage shot(MistBackground &mist, const QRect &part = QRect())
{
    return mist.grab(part.isNull() ? QRect(QPoint(0, 0), QSize(-1, -1)) : part)
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The backdrop's first paint copies a picture drawn on a thread once its size was known; it
// looks exactly as the backdrop drawn in place, which every later paint does.
TEST(MistBackground, FirstPaintFromItsPreparedPictureLooksAsDrawnInPlace)
{
    struct Case {
        QSize size;
        ColorScheme scheme;
        // The appearance changed after the size was known, before the first paint.
        std::optional<ColorScheme> before = std::nullopt;
    } cases[] = {
        {{320, 200}, ColorScheme::Light},
        {{1017, 731}, ColorScheme::Light},
        {{1017, 731}, ColorScheme::Dark},
        {{640, 90}, ColorScheme::Dark, ColorScheme::Light},
        {{640, 480}, ColorScheme::Light, ColorScheme::Dark},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width() << "x" << c.size.height() << " dark "
                                        << (c.scheme == ColorScheme::Dark));
        MistBackground mist;
        mist.setAttribute(Qt::WA_DontShowOnScreen);
        mist.setPalette(Theme::palette(c.before.value_or(c.scheme)));
        mist.resize(c.size);
        mist.show();
        EXPECT_TRUE(mist.hasPreparedPicture()) << "its size is known: its picture is on its way";
        mist.setPalette(Theme::palette(c.scheme));
        const QImage first = shot(mist);
        EXPECT_FALSE(mist.hasPreparedPicture()) << "the first paint took it";
        const QImage inPlace = drawnInPlace(c.size, c.scheme);
        ASSERT_EQ(first.size(), c.size);
        EXPECT_TRUE(first == inPlace);
        // And it is the backdrop of that appearance.
        const int light = qGray(first.pixel(c.size.width() / 2, c.size.height() / 3));
        EXPECT_EQ(light > 128, c.scheme == ColorScheme::Light);
    }
}

// A run of large paints (the frames of a fade over the window) copies a picture drawn once,
// which looks exactly as the backdrop drawn in place; small paints start none, a resize drops it,
// and it goes a while after the run.
TEST(MistBackground, ARunOfLargePaintsCopiesAPictureThatLooksAsDrawnInPlace)
{
    const struct Case {
        QSize size;
        ColorScheme scheme;
    } cases[] = {{{1017, 731}, ColorScheme::Light}, {{640, 480}, ColorScheme::Dark}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width() << "x" << c.size.height());
        // Kept far longer than the test takes: let go only as told below.
        MistBackground mist(nullptr, 3600 * 1000);
        mist.setAttribute(Qt::WA_DontShowOnScreen);
        mist.setPalette(Theme::palette(c.scheme));
        mist.resize(c.size);
        mist.show();
        const QImage inPlace = drawnInPlace(c.size, c.scheme);
        EXPECT_TRUE(shot(mist) == inPlace);
        EXPECT_TRUE(mist.holdsPicture()) << "the first look's picture is held for what follows";
        EXPECT_TRUE(shot(mist) == inPlace);
        QCoreApplication::processEvents();
        EXPECT_TRUE(mist.holdsPicture()) << "kept while the size holds";
        mist.hide();
        EXPECT_FALSE(mist.holdsPicture()) << "given back once hidden";
        mist.show();

        const QRect corner(0, 0, 40, 30);
        EXPECT_TRUE(shot(mist, corner) == inPlace.copy(corner));
        EXPECT_FALSE(mist.holdsPicture()) << "a small paint";
        EXPECT_TRUE(shot(mist) == inPlace);
        EXPECT_FALSE(mist.holdsPicture()) << "the first large paint of a run";
#if defined(__GLIBC__)
        const size_t heldBefore = mallinfo2().uordblks;
#endif
        EXPECT_TRUE(shot(mist) == inPlace);
        ASSERT_TRUE(mist.holdsPicture()) << "the second";
#if defined(__GLIBC__)
        // The picture held is the one drawn, in memory of its own that goes back with it, not a
        // copy left in the allocator's heap.
        const size_t pictureBytes = size_t(c.size.width()) * size_t(c.size.height()) * 4;
        EXPECT_LT(mallinfo2().uordblks - std::min(heldBefore, mallinfo2().uordblks), pictureBytes / 2);
#endif
        EXPECT_TRUE(shot(mist) == inPlace);
        EXPECT_TRUE(shot(mist, corner) == inPlace.copy(corner));

        const QSize wider = c.size + QSize(30, 0);
        mist.resize(wider);
        EXPECT_FALSE(mist.holdsPicture()) << "a resize";
        EXPECT_TRUE(shot(mist) == drawnInPlace(wider, c.scheme));
    }
}

// The picture is given back once no large paint used it for a while (a window left open costs
// none; small paints use it but do not keep it), and drawn again on a thread of its own when a
// large paint is foreseen: the next paint copies it, looking as drawn in place.
TEST(MistBackground, APictureNoLargePaintUsesIsGivenBackAndDrawnAheadWhenAsked)
{
    const QSize size(1017, 731);
    MistBackground mist(nullptr, 20);
    mist.setAttribute(Qt::WA_DontShowOnScreen);
    mist.setPalette(Theme::palette(ColorScheme::Light));
    mist.resize(size);
    mist.show();
    const QImage inPlace = drawnInPlace(size, ColorScheme::Light);
    EXPECT_TRUE(shot(mist) == inPlace);
    ASSERT_TRUE(mist.holdsPicture());
    const QRect corner(0, 0, 40, 30);
    EXPECT_TRUE(shot(mist, corner) == inPlace.copy(corner));
    EXPECT_TRUE(test::waitFor([&] { return !mist.holdsPicture(); })) << "kept with no large paint using it";
    EXPECT_TRUE(shot(mist, corner) == inPlace.copy(corner));
    EXPECT_FALSE(mist.holdsPicture()) << "a small paint draws its part in place";

    mist.warmAhead();
    EXPECT_TRUE(mist.hasPreparedPicture()) << "drawn ahead";
    EXPECT_TRUE(shot(mist) == inPlace);
    EXPECT_FALSE(mist.hasPreparedPicture()) << "the paint took it";
    EXPECT_TRUE(mist.holdsPicture()) << "and keeps it for the paints that follow";
    mist.warmAhead();
    EXPECT_FALSE(mist.hasPreparedPicture()) << "one held is not drawn again";

    mist.hide();
    mist.warmAhead();
    EXPECT_FALSE(mist.hasPreparedPicture()) << "a hidden backdrop is not drawn";
}

} // namespace
