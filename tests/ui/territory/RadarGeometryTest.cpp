#include "ui/territory/RadarGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace pelko::ui::territory;

namespace {

const qreal kCos30 = std::cos(M_PI / 6);

} // namespace

// Radius and centre: the smaller of the side room and the vertical room, never below 60.
TEST(RadarGeometry, RadiusFromTheRoom)
{
    struct Case {
        QSizeF size;
        qreal label;
        int count;
        qreal radius;
    } cases[] = {
        {{600, 400}, 120, 6, 400.0 / 2 - 34},            // vertical room decides: 166
        {{500, 800}, 120, 6, (250 - 120 - 18) / kCos30}, // side room decides
        {{200, 800}, 120, 6, 60},                        // narrow: held at 60
        {{600, 100}, 120, 6, 60},                        // flat: held at 60
        {{600, 800}, 100, 0, (300 - 100 - 18) / 0.5},    // no axes: m = 0.5
        {{600, 800}, 100, 4, (300 - 100 - 18) / 1.0},    // four axes: sides at cos 0 = 1
        {{600, 800}, 100, 3, (300 - 100 - 18) / kCos30},
    };
    for (const Case &c : cases) {
        const RadarGeometry g = RadarGeometry::make(c.size, c.label, c.count);
        EXPECT_NEAR(g.radius, c.radius, 1e-9) << c.size.width() << "x" << c.size.height() << " n=" << c.count;
        EXPECT_EQ(g.center, QPointF(c.size.width() / 2, c.size.height() / 2));
        EXPECT_EQ(g.count, c.count);
        EXPECT_EQ(g.label, c.label);
    }
}

// A side label of a radar limited by its width ends 6 from the edge.
TEST(RadarGeometry, SideLabelsEndInsideTheEdge)
{
    const RadarGeometry g = RadarGeometry::make({500, 900}, 120, 6);
    const QPointF right = g.labelCenter(1);
    EXPECT_NEAR(right.x() + g.label / 2, 500 - 6, 1e-9);
    const QPointF left = g.labelCenter(5);
    EXPECT_NEAR(left.x() - g.label / 2, 6, 1e-9);
    EXPECT_EQ(g.side(0), 0);
    EXPECT_EQ(g.side(1), 1);
    EXPECT_EQ(g.side(2), 1);
    EXPECT_EQ(g.side(3), 0);
    EXPECT_EQ(g.side(4), -1);
    EXPECT_EQ(g.side(5), -1);
    // The top label sits 24 above the top axis end, the bottom one 24 below the bottom end.
    EXPECT_NEAR(g.labelCenter(0).y(), g.center.y() - g.radius - 24, 1e-9);
    EXPECT_NEAR(g.labelCenter(0).x(), g.center.x(), 1e-9);
    EXPECT_NEAR(g.labelCenter(3).y(), g.center.y() + g.radius + 24, 1e-9);
}

// weight(): the projection on the axis in fifths of the radius, halves away from zero, 1 to 5.
TEST(RadarGeometry, WeightFromAPoint)
{
    const RadarGeometry g = RadarGeometry::make({600, 400}, 120, 6); // radius 166, centre (300, 200)
    const qreal r = g.radius;
    struct Case {
        const char *name;
        int axis;
        QPointF point;
        int weight;
    } cases[] = {
        {"axis end", 0, g.point(0, 1), 5},
        {"beyond the end", 0, g.point(0, 1.8), 5},
        {"centre", 0, g.center, 1},
        {"far side of the centre", 0, g.point(3, 0.9), 1},
        {"exactly 2.5 fifths", 0, g.center + QPointF(0, -r / 2), 3},
        {"just under 2.5 fifths", 0, g.center + QPointF(0, -r / 2 + 0.01), 2},
        {"3/5 on the lower right axis", 2, g.point(2, 0.6), 3},
        {"sideways does not count", 0, g.point(0, 0.8) + QPointF(70, 0), 4},
        {"sideways on a slanted axis", 1, g.point(1, 0.4) + 50 * QPointF(std::cos(M_PI / 3), std::sin(M_PI / 3)), 2},
        {"left axis", 4, g.point(4, 0.8), 4},
    };
    for (const Case &c : cases)
        EXPECT_EQ(g.weight(c.point, c.axis), c.weight) << c.name;
}

// Axis angles and the polygon through the values.
TEST(RadarGeometry, AxesAndOutline)
{
    const RadarGeometry g = RadarGeometry::make({600, 400}, 120, 6);
    EXPECT_NEAR(g.point(0, 1).x(), g.center.x(), 1e-9);
    EXPECT_NEAR(g.point(0, 1).y(), g.center.y() - g.radius, 1e-9);
    EXPECT_NEAR(g.point(3, 1).y(), g.center.y() + g.radius, 1e-9);
    EXPECT_GT(g.point(1, 1).x(), g.center.x());
    EXPECT_LT(g.point(1, 1).y(), g.center.y());
    EXPECT_LT(g.point(4, 1).x(), g.center.x());

    EXPECT_TRUE(g.outline({}).isEmpty());
    const QPainterPath path = g.outline({0.6, 0, 1, 0.2, 0.4, 0.8});
    ASSERT_EQ(path.elementCount(), 7); // six corners and the closing line
    EXPECT_NEAR(path.elementAt(0).y, g.center.y() - 0.6 * g.radius, 1e-9);
    EXPECT_NEAR(path.elementAt(1).x, g.center.x(), 1e-9); // an empty slot passes through the centre
    EXPECT_NEAR(path.elementAt(1).y, g.center.y(), 1e-9);
    EXPECT_NEAR(path.elementAt(3).y, g.center.y() + 0.2 * g.radius, 1e-9);
}

// The room kept for labels: the widest plus 20, at most 150, 80 without slots; then at most
// the larger of 22 % of the width and 120.
TEST(RadarGeometry, LabelRoom)
{
    const auto measure = [](const std::optional<QString> &slot) { return slot ? qreal(slot->size() * 10) : 50.0; };
    using Slots = QList<std::optional<QString>>;
    EXPECT_EQ(RadarGeometry::labelWidth({}, measure), 80);
    EXPECT_EQ(RadarGeometry::labelWidth(Slots(6), measure), 70);
    EXPECT_EQ(RadarGeometry::labelWidth(Slots{QString("abcdefgh"), std::nullopt}, measure), 100);
    EXPECT_EQ(RadarGeometry::labelWidth(Slots{QString("a very long domain name")}, measure), 150);

    EXPECT_EQ(RadarGeometry::labelRoom(150, 400), 120);
    EXPECT_EQ(RadarGeometry::labelRoom(150, 1000), 150);
    EXPECT_EQ(RadarGeometry::labelRoom(140, 600), 132);
    EXPECT_EQ(RadarGeometry::labelRoom(90, 1000), 90);
}
