#include "design/MistBackground.h"
#include "design/Theme.h"

#include <QImage>
#include <QSize>
#include <gtest/gtest.h>
#include <optional>

using namespace pelko;
using namespace pelko::design;
using platform::ColorScheme;

namespace {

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
        const QImage first = mist.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_FALSE(mist.hasPreparedPicture()) << "the first paint took it";
        const QImage inPlace = mist.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(first.size(), c.size);
        EXPECT_TRUE(first == inPlace);
        // And it is the backdrop of that appearance.
        const int light = qGray(first.pixel(c.size.width() / 2, c.size.height() / 3));
        EXPECT_EQ(light > 128, c.scheme == ColorScheme::Light);
    }
}

} // namespace
