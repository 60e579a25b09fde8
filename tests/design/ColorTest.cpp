/*
 * Checks how theme colours are read from text, resolved for light or dark, and blended. A
 * parameterised table feeds the parser well-formed and malformed strings, each with the colour it
 * must give, while the other tests compare colour values and widget palettes directly without
 * painting anything.
 */
#include "design/Color.h"
#include "design/Theme.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace pelko::design;

namespace {

// Channels run from 0 to 255, alpha from 0 to 1.
struct ColorCase {
    const char *text;
    int red, green, blue;
    double alpha;
};

class ColorParser : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ColorParser, ReadsTheThemeForms)
{
    const ColorCase c = GetParam();
    const QColor color = parseColor(QString::fromUtf8(c.text));
    EXPECT_EQ(color.red(), c.red) << c.text;
    EXPECT_EQ(color.green(), c.green) << c.text;
    EXPECT_EQ(color.blue(), c.blue) << c.text;
    // The tolerance covers rounding to 8 bits: 0.5 stored as 128 / 255 reads back as 0.50196.
    EXPECT_NEAR(color.alphaF(), c.alpha, 0.002) << c.text;
}

// Malformed text still yields a colour. Unreadable hex becomes opaque black, and an unreadable or
// missing rgba piece counts as 0, alpha included. Without its hash, E8542F is read as 8542F, that
// is 08, 54, 2F.
INSTANTIATE_TEST_SUITE_P(
    Table, ColorParser,
    ::testing::Values(ColorCase{"#E8542F", 232, 84, 47, 1.0}, ColorCase{"#e8542f", 232, 84, 47, 1.0}, // lower case
                      ColorCase{"E8542F", 0x08, 0x54, 0x2F, 1.0}, // no hash: the first digit is lost
                      ColorCase{"", 0, 0, 0, 1.0},                // empty
                      ColorCase{"#", 0, 0, 0, 1.0},               // a lone hash
                      ColorCase{"#zz12xx", 0, 0, 0, 1.0},         // not hexadecimal
                      ColorCase{"#1FFFFFFFF", 0, 0, 0, 1.0},      // more than 32 bits
                      ColorCase{"rgba(255,122,85,0.14)", 255, 122, 85, 0.14},
                      ColorCase{"rgba( 255 , 122 ,\t85 , 0.14 )", 255, 122, 85, 0.14}, // spaces
                      ColorCase{"rgba(40,x,40,0.5)", 40, 0, 40, 0.5},                  // unreadable piece
                      ColorCase{"rgba(40,24)", 40, 24, 0, 0.0},                        // missing pieces
                      ColorCase{"RGBA(255,122,85,0.14)", 0, 0, 0, 1.0}));              // capital prefix: read as hex

TEST(DynamicColor, ResolvesByAppearanceOfTheWidget)
{
    const DynamicColor ink = Theme::ink();
    EXPECT_EQ(ink.in(ColorScheme::Light), QColor(0x1E, 0x16, 0x22));
    EXPECT_EQ(ink.in(ColorScheme::Dark), QColor(0xF5, 0xF1, 0xF4));

    QWidget widget;
    widget.setPalette(Theme::palette(ColorScheme::Dark));
    EXPECT_EQ(schemeOf(widget), ColorScheme::Dark);
    EXPECT_EQ(ink.in(widget), ink.dark());
    QWidget child(&widget);
    EXPECT_EQ(ink.in(child), ink.dark()) << "a child inherits the appearance of its parent";
    child.setPalette(Theme::palette(ColorScheme::Light));
    EXPECT_EQ(ink.in(child), ink.light()) << "a subtree can draw in the other appearance";
}

// A spring carries its value past the end before settling: the colours made from it stop at the
// ends (Qt would warn on an opacity below 0 or above 1, and the test's guard fails on that).
TEST(AnimatedColour, FractionsPastTheirEndsStopAtTheEnds)
{
    const QColor from(10, 20, 30, 255);
    const QColor to(200, 100, 50, 128);
    // Each end is passed once by a hair and once by far. At 1.3 an unclamped red would be 10 + 190
    // * 1.3 = 257, outside the channel's range.
    for (const qreal t : {-0.2, -0.004, 1.004, 1.3}) {
        SCOPED_TRACE(t);
        const QColor mix = mixed(from, to, t);
        EXPECT_EQ(mix.rgba(), (t < 0 ? from : to).rgba());
        const QColor faded = withOpacity(QColor(0, 0, 0, 255), t);
        EXPECT_DOUBLE_EQ(faded.alphaF(), t < 0 ? 0.0 : 1.0);
    }
    // The opacity multiplies the alpha already there: 128 / 255 * 0.5 is about 0.25.
    EXPECT_NEAR(withOpacity(QColor(0, 0, 0, 128), 0.5).alphaF(), 0.25, 0.01);
    EXPECT_NEAR(DynamicColor::fixed(QColor(0, 0, 0, 255)).withOpacity(1.2).light().alphaF(), 1.0, 1e-6);
}

TEST(Theme, SurfacesAndGoldMatchTheirRoles)
{
    // Compared as 8-bit values, so 0.72 * 255 = 183.6 has to be rounded to 184 first.
    EXPECT_EQ(Theme::surface().light().rgba(), QColor(255, 255, 255, qRound(0.72 * 255)).rgba());
    EXPECT_NEAR(Theme::surfaceRaised().dark().alphaF(), 0.10, 0.002);
    EXPECT_EQ(Theme::ember(), QColor(0xD9, 0x54, 0x2F));
    EXPECT_EQ(Theme::onGold(), QColor(0x5A, 0x39, 0x00));
    const QLinearGradient gold = Theme::goldGradient(QRectF(0, 0, 10, 10));
    // Stops the test here on a wrong count, since first() and last() need a list that is not
    // empty.
    ASSERT_EQ(gold.stops().size(), 4);
    EXPECT_EQ(gold.stops().first().second, QColor(0xFF, 0xE7, 0xA1));
    EXPECT_EQ(gold.stops().last().second, QColor(0xF3, 0xC7, 0x5A));
    // The gradient ends at the bottom right corner of the rectangle it was given.
    EXPECT_EQ(gold.finalStop(), QPointF(10, 10));
}

} // namespace
