/*
 * Checks the plain arithmetic and the short texts behind the report's charts, with no widget
 * built. Most tests are tables: each row holds an input and the figure worked out by hand, and a
 * loop passes it through one free function or one static `of`. The geometry cases feed averages or
 * minutes together with a frame size, then read the fields of the returned value. The rows sit on
 * either side of a limit, so moving a constant by one point or one minute makes a named row fail.
 */
#include "ui/report/ReportGeometry.h"

#include "support/InterfaceLanguage.h"

#include <gtest/gtest.h>

using namespace pelko::ui::report;

namespace {

// Halves round up: 0.125 is 12.5 and shows as 13, 0.005 is 0.5 and shows as 1. The second argument
// changes just the spacing: with true the sign stands apart from the figure.
TEST(ReportTexts, Percentages)
{
    const struct {
        double share;
        const char *ring;
        const char *box;
    } rows[] = {
        {0.666, "67%", "67 %"}, {0.125, "13%", "13 %"}, {0.0, "0%", "0 %"},
        {1.0, "100%", "100 %"}, {0.005, "1%", "1 %"},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(percentText(row.share, false), QString::fromUtf8(row.ring));
        EXPECT_EQ(percentText(row.share, true), QString::fromUtf8(row.box));
    }
}

// French takes the singular below 2, judged on the figure shown: 1.96 shows as "2,0", a plural.
TEST(ReportTexts, ScorePointsInTheFrenchLocale)
{
    // The rows expect a decimal comma and the French plural, so the language has to be in place
    // before the first text is formed.
    const pelko::test::InterfaceLanguage french(QStringLiteral("fr"));
    ASSERT_TRUE(french.loaded());
    const struct {
        double points;
        const char *text;
    } rows[] = {
        {1.4, "1,4 pt"},  {2.0, "2,0 pts"},  {1.96, "2,0 pts"},  {0.0, "0,0 pt"},
        {1.94, "1,9 pt"}, {2.25, "2,3 pts"}, {1.999, "2,0 pts"}, {12.34, "12,3 pts"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(pointsText(row.points), QString::fromUtf8(row.text)) << row.points;
}

TEST(ReportTexts, GapChangeCapsule)
{
    const struct {
        double now;
        double before;
        const char *text;
        bool closer;
        bool visible;
    } rows[] = {
        {1.2, 1.5, "−0,3", true, true},     // closer: green, minus sign
        {1.2, 0.9, "+0,3", false, true},    // further: accent
        {1.52, 1.50, "+0,0", false, false}, // the hidden capsule
        {1.50, 1.52, "−0,0", true, false},  {1.5, 1.5, "+0,0", false, false},
        {2.0, 1.95, "+0,1", false, true}, // 0.05 shows (0.05 or more)
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        const GapChange change = gapChange(row.now, row.before);
        EXPECT_EQ(change.text, QString::fromUtf8(row.text));
        EXPECT_EQ(change.closer, row.closer);
        EXPECT_EQ(change.visible, row.visible);
    }
}

// The first row needs 55 points and each further one 56 more, so n rows need 56n − 1: 111 for two,
// 167 for three. A height one point short loses the whole row, and a zero or negative height gives
// 0.
TEST(ReportGeometry, GemRowsThatFit)
{
    const struct {
        qreal height;
        int rows;
    } rows[] = {{-20, 0}, {0, 0}, {54, 0}, {55, 1}, {110, 1}, {111, 2}, {166, 2}, {167, 3}};
    for (const auto &row : rows)
        EXPECT_EQ(gemRowsThatFit(row.height), row.rows) << row.height;
}

// Keys are weekday numbers from 1 for Sunday to 7 for Saturday, while ties are settled Monday
// first: with 1, 3 and 6 equal, 3 and 6 win and Sunday falls to the others. At most two days rank.
// The mean divides by all the remaining days, absent ones included: (30 + 30 + 30 + 0 + 0) / 5 =
// 18.
TEST(ReportGeometry, DayRanking)
{
    const struct {
        const char *name;
        QMap<int, qint64> average;
        QList<int> top;
        qint64 othersMean;
    } rows[] = {
        {"nothing", {}, {}, 0},
        {"one day", {{4, 45}}, {4}, 0},
        {"Monday 20, Tuesday 10", {{2, 20}, {3, 10}}, {2, 3}, 0},
        {"90 60 30 30 30 0 0", {{2, 90}, {3, 60}, {4, 30}, {5, 30}, {6, 30}, {7, 0}}, {2, 3}, 18},
        {"ties keep Monday first", {{1, 50}, {6, 50}, {3, 50}}, {3, 6}, 10},
        {"a key at 0 is not active", {{2, 0}, {1, 5}}, {1}, 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const DayRanking ranking = rankDays(row.average);
        EXPECT_EQ(ranking.top, row.top);
        EXPECT_EQ(ranking.others.size(), 7 - row.top.size());
        EXPECT_EQ(ranking.othersMean, row.othersMean);
    }
}

// A petal's outer radius is 30 + 49 × average / maximum, with a floor of 34, and the maximum does
// not go below 30 minutes. So 20 minutes reach 30 + 49 × 20 / 30, short of the rim. With a maximum
// of 90 the guide stands at 60/90 of the span; with 30 or 45 it is held at the rim.
TEST(ReportGeometry, RosettePetals)
{
    // A frame 232 × 230: R = 115 − 36 = 79, r = 30, so a span of 49.
    const struct {
        const char *name;
        QMap<int, qint64> average;
        qreal maximum;
        qreal guide;
        int petal; // Monday-first position
        qreal outer;
        qreal alpha;
    } rows[] = {
        {"no time: stubs, guide at the rim", {}, 30, 79, 0, 34, 0.12},
        {"Wednesday 45 reaches the rim", {{4, 45}}, 45, 79, 2, 79, 1.0},
        {"Monday 20 of 30: two thirds", {{2, 20}, {3, 10}}, 30, 79, 0, 30 + 49.0 * 2 / 3, 0.45},
        {"30 exactly is the maximum", {{5, 30}}, 30, 79, 3, 79, 1.0},
        {"90: the guide at two thirds", {{2, 90}, {3, 60}}, 90, 30 + 49.0 * 2 / 3, 1, 30 + 49.0 * 2 / 3, 0.45},
        {"a minute keeps the stub", {{2, 90}, {1, 1}}, 90, 30 + 49.0 * 2 / 3, 6, 34, 0.45},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const Rosette rosette = Rosette::of(row.average, 232, 230);
        EXPECT_DOUBLE_EQ(rosette.outer, 79);
        EXPECT_DOUBLE_EQ(rosette.maximum, row.maximum);
        EXPECT_DOUBLE_EQ(rosette.guideRadius, row.guide);
        // Petals are indexed Monday first while the averages are keyed by weekday number, so key 2
        // is petal 0 and key 1, Sunday, is petal 6.
        const Rosette::Petal &p = rosette.petals[row.petal];
        EXPECT_DOUBLE_EQ(p.outer, row.outer);
        EXPECT_DOUBLE_EQ(p.alpha, row.alpha);
        EXPECT_DOUBLE_EQ(p.inner, 32);
        // Seven petals share 360 degrees, about 51.4 each, so a sweep of 42 leaves about 9.4
        // degrees between neighbours.
        EXPECT_DOUBLE_EQ(p.endAngle - p.startAngle, 42);
    }
    // Two days that share the maximum are both highlighted, neither winning by its place in the
    // week.
    const Rosette tie = Rosette::of({{2, 40}, {7, 40}}, 300, 230);
    EXPECT_TRUE(tie.petals[0].highlighted);
    EXPECT_TRUE(tie.petals[5].highlighted);
    EXPECT_DOUBLE_EQ(tie.petals[0].centreAngle, -90);
    EXPECT_NEAR(tie.petals[1].centreAngle, 360.0 / 7 - 90, 1e-9);
}

// The width decides here, being smaller than 230. Half of it less 36 would give 30 at 132, the
// inner radius itself, and −36 at 0, so the outer radius needs its floor or the petals would turn
// inside out.
TEST(ReportGeometry, SmallRosetteKeepsItsOuterRadiusAboveTheInnerOne)
{
    for (qreal side : {0.0, 40.0, 72.0, 100.0, 131.0, 132.0}) {
        const Rosette rosette = Rosette::of({{2, 60}}, side, 230);
        EXPECT_GE(rosette.outer, Rosette::innerRadius + Rosette::minimumSpan) << side;
        EXPECT_GT(rosette.petals[0].outer, rosette.petals[0].inner) << side;
    }
}

// Cells start at one hour each, at least six, and n cells need 5n − 4 points: one per cell and
// four per gap. When they do not fit, each cell takes more hours: 110 hours at two a cell need 55
// × 5 − 4 = 271, too wide for 216, so three a cell give 37 cells. In a width of 10 two cells fit,
// and 1667 hours make 834 a cell.
TEST(ReportGeometry, HourCellCounts)
{
    const struct {
        qint64 longest;
        qreal width;
        int cells;
        int hoursPerCell;
    } rows[] = {
        {0, 216, 6, 1},
        {360, 216, 6, 1},
        {361, 216, 7, 1},
        {qint64(30) * 60, 216, 30, 1},
        {qint64(44) * 60, 216, 44, 1}, // 44 cells of 1 pixel and 43 gaps: 216 exactly
        {qint64(54) * 60, 216, 27, 2},
        {qint64(55) * 60, 216, 28, 2},
        {qint64(110) * 60, 216, 37, 3},
        {100000, 10, 2, 834},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.longest);
        const HourCells cells = HourCells::of(row.longest, row.width);
        EXPECT_EQ(cells.cells, row.cells);
        EXPECT_EQ(cells.hoursPerCell, row.hoursPerCell);
        EXPECT_GE(cells.cellWidth, 1.0);
        // Cells and gaps together stay within the width; the tiny allowance absorbs floating-point
        // division.
        EXPECT_LE(cells.cells * cells.cellWidth + (cells.cells - 1) * HourCells::gap, row.width + 1e-9);
    }
}

// A fill is the part of a cell's own time that is covered, held between 0 and 1: 150 minutes fill
// two cells and half of the third. The mark is 2 points wide and ends where its cell starts, so
// 120 minutes, at 2 × 40 = 80, put its left edge at 78. Both ends are clamped.
TEST(ReportGeometry, HourCellFillsAndPlannedMark)
{
    const HourCells cells = HourCells::of(360, 236); // 6 cells of 36 points, pitch 40
    ASSERT_DOUBLE_EQ(cells.cellWidth, 36);
    const qreal fills[] = {1, 1, 0.5, 0, 0, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(cells.fill(150, i), fills[i]) << i;
    EXPECT_DOUBLE_EQ(cells.fill(-30, 0), 0);
    EXPECT_DOUBLE_EQ(cells.markX(0), 0);     // at the very start
    EXPECT_DOUBLE_EQ(cells.markX(120), 78);  // right edge at the start of cell 2
    EXPECT_DOUBLE_EQ(cells.markX(360), 234); // n hours: held at W − 2
    EXPECT_DOUBLE_EQ(cells.markX(100000), 234);
    EXPECT_DOUBLE_EQ(cells.markX(-60), 0);

    // Two hours a cell: 150 minutes fill the first cell and a quarter of the second.
    const HourCells wide = HourCells::of(qint64(55) * 60, 216);
    EXPECT_DOUBLE_EQ(wide.fill(150, 0), 1);
    EXPECT_DOUBLE_EQ(wide.fill(150, 1), 0.25);
    // 240 minutes are two whole cells of two hours, so the mark counts pitches by the cell's hours
    // and not by single hours.
    EXPECT_DOUBLE_EQ(wide.markX(240), 2 * (wide.cellWidth + 4) - 2);
}

} // namespace
