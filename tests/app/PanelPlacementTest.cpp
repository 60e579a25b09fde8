#include "app/PanelPlacement.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace pelko::app;
using Edge = PanelPlacement::Edge;
using Screen = PanelPlacement::Screen;

namespace {

constexpr QSize kCard(360, 300);

// Two screens side by side: a 1920×1080 one with a 32-pixel panel at the top, and a 1280×1024
// one to its right with a 40-pixel panel at the bottom.
const Screen kLeftScreen{QRect(0, 0, 1920, 1080), QRect(0, 32, 1920, 1048)};
const Screen kRightScreen{QRect(1920, 0, 1280, 1024), QRect(1920, 0, 1280, 984)};
// One screen with a 48-pixel panel down its left side, one with one down its right side, and
// one whose panel reserves nothing.
const Screen kLeftPanel{QRect(0, 0, 1920, 1080), QRect(48, 0, 1872, 1080)};
const Screen kRightPanel{QRect(0, 0, 1920, 1080), QRect(0, 0, 1872, 1080)};
const Screen kNoStrut{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080)};

const QList<Screen> kTwoScreens{kLeftScreen, kRightScreen};

// A tray icon's place as the desktop gives it, 22 pixels square unless said.
QRect icon(int x, int y, int width = 22, int height = 22)
{
    return QRect(x, y, width, height);
}

struct Case {
    const char *name;
    QRect icon; // empty: the desktop does not say
    QPoint pointer;
    QList<Screen> screens;
    Edge edge;
    QPoint card; // the card's top-left corner
};

std::ostream &operator<<(std::ostream &out, const Case &c)
{
    return out << c.name;
}

// A case where the desktop says where the icon is, and one where only the pointer tells.
Case byIcon(const char *name, QRect icon, const QList<Screen> &screens, Edge edge, QPoint card)
{
    return {name, icon, {}, screens, edge, card};
}

Case byPointer(const char *name, QPoint pointer, const QList<Screen> &screens, Edge edge, QPoint card)
{
    return {name, {}, pointer, screens, edge, card};
}

// The card is 360 by 300: centred on an icon, it starts 180 pixels to its left or 150 above.
const Case kCases[] = {
    byIcon("top panel, middle: under the icon, centred, against the panel", icon(1000, 5), kTwoScreens, Edge::top,
           QPoint(1010 - 180, 32)),
    byIcon("top panel, right corner: kept on the screen", icon(1890, 5), kTwoScreens, Edge::top,
           QPoint(1920 - 360, 32)),
    byIcon("top panel, left corner", icon(4, 5), kTwoScreens, Edge::top, QPoint(0, 32)),
    byIcon("top panel, last pixels before the second screen: not spilling onto it", icon(1900, 5, 20), kTwoScreens,
           Edge::top, QPoint(1920 - 360, 32)),
    byIcon("bottom panel of the second screen: above the icon, against the panel", icon(2500, 990), kTwoScreens,
           Edge::bottom, QPoint(2510 - 180, 984 - 300)),
    byIcon("bottom panel, right corner of the second screen", icon(3180, 990), kTwoScreens, Edge::bottom,
           QPoint(3200 - 360, 984 - 300)),
    byIcon("left panel: beside the icon, centred on it", icon(12, 500), {kLeftPanel}, Edge::left,
           QPoint(48, 510 - 150)),
    byIcon("right panel, bottom corner: beside the icon, kept on the screen", icon(1886, 1060, 22, 16), {kRightPanel},
           Edge::right, QPoint(1872 - 360, 1080 - 300)),
    byIcon("a panel that reserves nothing: the nearest edge, the card against the icon", icon(1000, 0), {kNoStrut},
           Edge::top, QPoint(1010 - 180, 22)),
    byIcon("an icon off every screen: the nearest screen, kept on it", icon(5000, 5000), kTwoScreens, Edge::bottom,
           QPoint(3200 - 360, 984 - 300)),
    byPointer("unknown icon, pointer in the top panel", QPoint(700, 10), kTwoScreens, Edge::top, QPoint(700 - 180, 32)),
    byPointer("unknown icon, pointer in the second screen's bottom panel", QPoint(2600, 1000), kTwoScreens,
              Edge::bottom, QPoint(2600 - 180, 984 - 300)),
    byPointer("unknown icon, pointer in the upper middle of a screen: under the pointer", QPoint(960, 300), kTwoScreens,
              Edge::top, QPoint(960 - 180, 301)),
    byPointer("unknown icon, pointer near the right end of a screen: beside it", QPoint(1915, 600), {kNoStrut},
              Edge::right, QPoint(1915 - 360, 600 - 150)),
};

// The room for the card's shadow: none in an opaque window, the tray card's (nothing above,
// where it meets the panel) and a room on every side.
const QMargins kShadows[] = {QMargins(), QMargins(24, 0, 24, 32), QMargins(24, 16, 24, 32)};

} // namespace

class PanelPlacementTest : public ::testing::TestWithParam<Case> {};

TEST_P(PanelPlacementTest, TheCardLinesUpWithTheIconWhateverItsShadowRoom)
{
    const Case &c = GetParam();
    for (const QMargins &shadow : kShadows) {
        SCOPED_TRACE(testing::Message() << "shadow " << shadow.left() << "," << shadow.top() << "," << shadow.right()
                                        << "," << shadow.bottom());
        const QSize window = kCard.grownBy(shadow);
        const PanelPlacement placement{c.icon, c.pointer, window, shadow, c.screens};
        EXPECT_EQ(placement.edge(), c.edge);
        EXPECT_EQ(placement.card(), QRect(c.card, kCard));
        EXPECT_EQ(placement.windowPosition(), c.card - QPoint(shadow.left(), shadow.top()));
        // Whatever the corner, the card the person sees stays on the icon's screen.
        bool inside = false;
        for (const Screen &s : c.screens)
            inside = inside || s.available.contains(placement.card());
        EXPECT_TRUE(inside);
    }
}

INSTANTIATE_TEST_SUITE_P(Placements, PanelPlacementTest, ::testing::ValuesIn(kCases));

TEST(PanelPlacement, WithoutAnyScreenTheWindowGoesToThePointer)
{
    const PanelPlacement placement{{}, QPoint(40, 50), kCard, {}, {}};
    EXPECT_EQ(placement.windowPosition(), QPoint(40, 50));
}
