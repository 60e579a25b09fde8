#include "design/DeferredIconStyle.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QStyleOption>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace pelko::design;

namespace {

QImage picture(const QIcon &icon, int side)
{
    return icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// An icon read when first drawn is the one the platform style gives at once, in the direction
// it was asked in; the icons it does not defer are the platform style's own.
TEST(DeferredIconStyle, IconsAreThePlatformStylesOnesWhenDrawn)
{
    DeferredIconStyle style;
    QStyle &platform = *style.baseStyle();
    struct Case {
        QStyle::StandardPixmap icon;
        std::optional<Qt::LayoutDirection> direction;
        bool deferred;
    } cases[] = {
        {QStyle::SP_ToolBarHorizontalExtensionButton, std::nullopt, true},
        {QStyle::SP_ToolBarHorizontalExtensionButton, Qt::LeftToRight, true},
        {QStyle::SP_ToolBarHorizontalExtensionButton, Qt::RightToLeft, true},
        {QStyle::SP_ToolBarVerticalExtensionButton, Qt::RightToLeft, true},
        {QStyle::SP_LineEditClearButton, std::nullopt, false},
        {QStyle::SP_ArrowBack, Qt::RightToLeft, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "icon " << int(c.icon) << " direction "
                                        << (c.direction ? int(*c.direction) : -1));
        EXPECT_EQ(DeferredIconStyle::defers(c.icon), c.deferred);
        std::optional<QStyleOption> option;
        if (c.direction) {
            option.emplace();
            option->direction = *c.direction;
        }
        const QStyleOption *asked = option ? &*option : nullptr;
        const QIcon deferred = style.standardIcon(c.icon, asked);
        const QIcon expected = platform.standardIcon(c.icon, asked);
        EXPECT_FALSE(deferred.isNull());
        for (const int side : {16, 24, 32}) {
            const QImage drawn = picture(deferred, side);
            ASSERT_FALSE(drawn.isNull());
            EXPECT_TRUE(drawn == picture(expected, side)) << side;
            EXPECT_EQ(deferred.actualSize(QSize(side, side)), expected.actualSize(QSize(side, side)));
        }
        // A copy draws the same.
        const QIcon copy = deferred; // NOLINT(performance-unnecessary-copy-initialization)
        EXPECT_TRUE(picture(copy, 24) == picture(expected, 24));
    }
    // The two directions of the overflow arrow differ, so the direction is not lost on the way.
    QStyleOption rtl;
    rtl.direction = Qt::RightToLeft;
    QStyleOption ltr;
    ltr.direction = Qt::LeftToRight;
    EXPECT_FALSE(picture(style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &rtl), 16) ==
                 picture(style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &ltr), 16));
}

} // namespace
