/*
 * Checks the background of a selectable row, first with a table over the static fill function,
 * then on a live row. The table passes state, scheme and accent by hand, while the live row
 * derives its state from its setters and its window. A click on the live row also has to emit
 * clicked exactly once.
 */
#include "design/AccentPalette.h"
#include "design/SelectableRow.h"
#include "design/Theme.h"
#include "model/AccentTheme.h"
#include "support/DesignEnvironment.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::design;

namespace {

QColor rgba(int r, int g, int b, double a)
{
    QColor c(r, g, b);
    c.setAlphaF(float(a));
    return c;
}

TEST(SelectableRow, FillStates)
{
    const QColor accent(0xE8, 0x54, 0x2F);
    const DynamicColor rest = DynamicColor::of(u"rgba(255,255,255,0.45)", u"rgba(255,255,255,0.035)");
    // The state lists selected, keyboard, hovered and rest, in that order. Selection wins over
    // hover and rest: the dark keyboard case sets all four and still expects the accent at 0.24.
    // The keyboard flag matters only together with selection, so the first hovered case sets it
    // and stays white.
    const struct {
        const char *name;
        SelectableRow::State state;
        ColorScheme scheme;
        std::optional<QColor> fill;
    } cases[] = {
        {"selected with keyboard, light",
         {true, true, false, std::nullopt},
         ColorScheme::Light,
         rgba(0xE8, 0x54, 0x2F, 0.15)},
        {"selected with keyboard, dark", {true, true, true, rest}, ColorScheme::Dark, rgba(0xE8, 0x54, 0x2F, 0.24)},
        {"selected without keyboard, light",
         {true, false, false, std::nullopt},
         ColorScheme::Light,
         rgba(255, 255, 255, 0.95)},
        {"selected without keyboard, dark", {true, false, true, rest}, ColorScheme::Dark, rgba(255, 255, 255, 0.10)},
        {"hovered without rest", {false, true, true, std::nullopt}, ColorScheme::Light, rgba(255, 255, 255, 0.475)},
        {"hovered with rest", {false, false, true, rest}, ColorScheme::Light, rgba(255, 255, 255, 0.88)},
        {"hovered with rest, dark", {false, false, true, rest}, ColorScheme::Dark, rgba(255, 255, 255, 0.085)},
        {"resting with rest", {false, true, false, rest}, ColorScheme::Light, rgba(255, 255, 255, 0.45)},
        {"resting without rest", {false, true, false, std::nullopt}, ColorScheme::Light, std::nullopt},
    };
    for (const auto &c : cases) {
        const std::optional<QColor> fill = SelectableRow::fill(c.state, c.scheme, accent);
        ASSERT_EQ(fill.has_value(), c.fill.has_value()) << c.name;
        // After the assertion above both fills are empty here, and there is no colour to compare.
        if (!fill)
            continue;
        // rgb() leaves the alpha out, so the alpha gets its own check, with a tolerance for
        // rounding.
        EXPECT_EQ(fill->rgb(), c.fill->rgb()) << c.name;
        EXPECT_NEAR(fill->alphaF(), c.fill->alphaF(), 0.003) << c.name;
    }
}

TEST(SelectableRow, AnInactiveWindowTurnsTheAccentWhite)
{
    const test::DesignEnvironment design;
    SelectableRow row(design);
    row.resize(200, 40);
    row.setSelected(true);
    row.setKeyboard(true);
    // Offscreen windows are never active: the selection shows the neutral white.
    EXPECT_FALSE(row.state().keyboardInActiveWindow);
    EXPECT_EQ(row.targetFill()->rgb(), QColor(Qt::white).rgb());
    // The spy has to exist before the click, or it would miss the signal.
    QSignalSpy clicks(&row, &SelectableRow::clicked);
    row.show();
    QTest::mouseClick(&row, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(row.cursor().shape(), Qt::PointingHandCursor);
}

} // namespace
