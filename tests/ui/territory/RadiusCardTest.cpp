#include "ui/territory/RadiusCard.h"
#include "design/FocusRing.h"
#include "design/RollingNumber.h"
#include "design/Type.h"
#include "support/InterfaceLanguage.h"
#include "support/Screens.h"
#include "support/TestContext.h"
#include "support/Waits.h"
#include "ui/territory/RadiusScale.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::ui::territory;

namespace {

TEST(RadiusScale, ZoneMixAndClamp)
{
    struct Case {
        int stored;
        int zone;
        RadiusScale::Mix mix;
        int shown;
    };
    const QList<Case> cases{
        {0, 0, {10, 0, 0}, 0},
        {1, 1, {9, 1, 0}, 1},
        {2, 1, {8, 2, 0}, 2},
        {3, 1, {7, 3, 0}, 3},
        {4, 2, {7, 2, 1}, 4},
        {5, 2, {6, 2, 2}, 5},
        {6, 2, {5, 2, 3}, 6},
        // Outside the scale: the ends of the table; the zone rule takes any integer.
        {9, 2, {5, 2, 3}, 6},
        {-1, 1, {10, 0, 0}, 0},
        {-40, 1, {10, 0, 0}, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Preferences::RadiusZone::ofLevel(c.stored).value, c.zone) << c.stored;
        EXPECT_EQ(RadiusScale::mix(c.stored), c.mix) << c.stored;
        EXPECT_EQ(RadiusScale::clamp(c.stored), c.shown) << c.stored;
        const RadiusScale::Mix m = RadiusScale::mix(c.stored);
        EXPECT_EQ(m.stack + m.neighbours + m.discoveries, 10) << c.stored;
    }
}

TEST(RadiusScale, NearestStop)
{
    struct Case {
        qreal distance;
        int level;
    };
    const QList<Case> cases{
        {92, 3},                                                      // halfway between 86 and 98: the lower level
        {104, 4},                                                     // halfway between 98 and 110
        {52.6, 0},                                                    // just left of the 0/1 midpoint
        {52.65, 0},                                                   // the midpoint itself
        {52.7, 1},  {-300, 0}, {500, 6}, {86, 3}, {122, 6}, {116, 5}, // halfway between 110 and 122
    };
    for (const Case &c : cases)
        EXPECT_EQ(RadiusScale::nearest(c.distance), c.level) << c.distance;
}

TEST(RadiusCard, ShowsTheLevelAndSurvivesAStoredNine)
{
    test::TestContext ctx;
    ctx.preferences.setRadiusLevel(9);
    RadiusCard card(ctx);
    card.resize(420, 220);
    card.show();
    EXPECT_EQ(card.counts(), (QList<int>{5, 2, 3}));
    EXPECT_EQ(card.heading(), QStringLiteral("JUSQU’AUX TERRES INCONNUES"));
    EXPECT_EQ(card.target()->level(), 6);
    EXPECT_EQ(card.target()->valueText(), QStringLiteral("7 sur 7"));
    // Drawing it is safe.
    EXPECT_FALSE(card.grab().isNull());

    ctx.preferences.setRadiusLevel(0);
    EXPECT_EQ(card.counts(), (QList<int>{10, 0, 0}));
    EXPECT_EQ(card.heading(), QStringLiteral("SEULEMENT CHEZ TOI"));
    EXPECT_EQ(card.blurb(), QStringLiteral("Je ne regarde que tes dépendances et tes outils."));
    EXPECT_EQ(card.target()->valueText(), QStringLiteral("1 sur 7"));
    ctx.preferences.setRadiusLevel(3);
    EXPECT_EQ(card.counts(), (QList<int>{7, 3, 0}));
    EXPECT_EQ(card.heading(), QStringLiteral("AUTOUR DE CHEZ TOI"));
}

TEST(RadiusCard, DragToAStopChipsAndArrowKeys)
{
    test::TestContext ctx;
    ctx.preferences.setRadiusLevel(2);
    RadiusCard card(ctx);
    card.resize(420, 220);
    card.show();
    RadiusTarget *target = card.target();
    QSignalSpy changes(&ctx.preferences, &Preferences::radiusLevelChanged);

    // Press on the centre's row at the stop of level 1, drag to level 5's stop, release.
    const qreal y = RadiusScale::center.y();
    const auto at = [&](qreal distance) {
        return target->toWidget(QPointF(RadiusScale::center.x() + distance, y)).toPoint();
    };
    QTest::mousePress(target, Qt::LeftButton, {}, at(RadiusScale::stops[1]));
    EXPECT_EQ(ctx.preferences.radiusLevel(), 1);
    for (const qreal d : {70.0, 86.0, 97.0, 110.0}) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at(d)), target->mapToGlobal(QPointF(at(d))), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &move);
    }
    QTest::mouseRelease(target, Qt::LeftButton, {}, at(110));
    EXPECT_EQ(ctx.preferences.radiusLevel(), 5);
    EXPECT_EQ(ctx.defaults.integer(QStringLiteral("radiusLevel2")), std::optional<qint64>(5));
    // 1, then 2 (70 → 72.7), 3, 4, 5: one write per stop change, none while it stays.
    EXPECT_EQ(changes.count(), 5);

    // A chip sets its zone's level, also when the level is already that one.
    const auto clickChip = [&](int zone) {
        QTest::mouseClick(target, Qt::LeftButton, {}, target->chipRect(zone).center().toPoint());
    };
    clickChip(0);
    EXPECT_EQ(ctx.preferences.radiusLevel(), 0);
    clickChip(2);
    EXPECT_EQ(ctx.preferences.radiusLevel(), 5);
    clickChip(1);
    EXPECT_EQ(ctx.preferences.radiusLevel(), 2);

    // The arrow keys move by one and stop at the ends.
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Right);
    EXPECT_EQ(ctx.preferences.radiusLevel(), 3);
    QTest::keyClick(target, Qt::Key_Left);
    QTest::keyClick(target, Qt::Key_Left);
    EXPECT_EQ(ctx.preferences.radiusLevel(), 1);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(target, Qt::Key_Down);
    EXPECT_EQ(ctx.preferences.radiusLevel(), 0);
    ctx.preferences.setRadiusLevel(9);
    QTest::keyClick(target, Qt::Key_Up);
    EXPECT_EQ(ctx.preferences.radiusLevel(), 6);
    QTest::keyClick(target, Qt::Key_Left);
    EXPECT_EQ(ctx.preferences.radiusLevel(), 5);
}

// Assistive tools and the keyboard: the target is a slider with its level as value, the zone chips
// radio buttons of one group, one Tab stop after the slider (the chosen zone's chip), the arrows
// moving within it and choosing the zone they reach, and Space on a chip sets its zone.
TEST(RadiusCard, TheTargetIsASliderAndTheChipsAreOneTabStopWalkedByArrows)
{
    test::TestContext ctx;
    ctx.preferences.setRadiusLevel(2);
    RadiusCard card(ctx);
    card.resize(420, 220);
    card.show();
    card.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&card));
    RadiusTarget *target = card.target();

    QAccessibleInterface *slider = QAccessible::queryAccessibleInterface(target);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->role(), QAccessible::Slider);
    EXPECT_EQ(slider->text(QAccessible::Name), QStringLiteral("Rayon de fouille"));
    QAccessibleValueInterface *value = slider->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 3);
    EXPECT_EQ(value->minimumValue().toInt(), 1);
    EXPECT_EQ(value->maximumValue().toInt(), RadiusScale::levels);
    value->setCurrentValue(6); // a screen reader sets the level
    EXPECT_EQ(ctx.preferences.radiusLevel(), 5);
    EXPECT_EQ(value->currentValue().toInt(), 6);

    // The chips are one radio group: Tab reaches the chosen zone's chip alone, then leaves the
    // group; the arrows walk the chips, each choosing its zone.
    target->setFocus(Qt::TabFocusReason);
    QTest::keyClick(target, Qt::Key_Tab);
    auto *chosen = qobject_cast<ZoneChip *>(QApplication::focusWidget());
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->zone(), 2);
    for (ZoneChip *chip : {target->chip(0), target->chip(1), target->chip(2)}) {
        QAccessibleInterface *button = QAccessible::queryAccessibleInterface(chip);
        EXPECT_EQ(button->role(), QAccessible::RadioButton) << "one zone of three, chosen";
        EXPECT_EQ(button->state().checked, chip->zone() == 2) << chip->zone();
    }
    QTest::keyClick(chosen, Qt::Key_Tab);
    EXPECT_EQ(qobject_cast<ZoneChip *>(QApplication::focusWidget()), nullptr) << "one Tab stop for the group";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), target->chip(2)) << "Shift+Tab comes back to the chosen chip";
    const struct {
        Qt::Key key;
        int zone;
    } walk[] = {{Qt::Key_Left, 1}, {Qt::Key_Up, 0},   {Qt::Key_Left, 0}, {Qt::Key_Right, 1},
                {Qt::Key_Down, 2}, {Qt::Key_Left, 1}, {Qt::Key_Left, 0}};
    for (const auto &step : walk) {
        QTest::keyClick(QApplication::focusWidget(), step.key);
        ASSERT_EQ(QApplication::focusWidget(), target->chip(step.zone)) << step.zone;
        EXPECT_EQ(ctx.preferences.radiusLevel(), RadiusScale::chipLevels[std::size_t(step.zone)]);
        for (ZoneChip *chip : {target->chip(0), target->chip(1), target->chip(2)})
            EXPECT_EQ(chip->isChecked(), chip->zone() == step.zone);
    }
    QTest::keyClick(target->chip(0), Qt::Key_Space);
    EXPECT_EQ(ctx.preferences.radiusLevel(), RadiusScale::chipLevels[0]);
    EXPECT_TRUE(design::FocusRing::shown(*target->chip(0)));
    // A screen reader presses the middle chip.
    QAccessibleInterface *middle = QAccessible::queryAccessibleInterface(target->chip(1));
    ASSERT_TRUE(middle->actionInterface());
    middle->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(ctx.preferences.radiusLevel(), RadiusScale::chipLevels[1]);
    EXPECT_TRUE(middle->state().checked);
}

// In every language each zone chip lies whole inside the target, clear of the others, and holds
// its whole label: the farthest zone's longer names ("Tierras desconocidas") keep their chip
// inside the drawing's edge rather than past it.
TEST(RadiusCard, EveryZoneChipHoldsItsLabelInsideTheTarget)
{
    for (const QString &code : test::InterfaceLanguage::all()) {
        SCOPED_TRACE(code.toStdString());
        test::InterfaceLanguage language(code);
        ASSERT_TRUE(language.loaded());
        test::TestContext ctx;
        RadiusCard card(ctx);
        card.resize(420, RadiusCard::height);
        RadiusTarget *target = card.target();
        const QFontMetricsF metrics(design::Type::footnoteStrong.font());
        for (int zone = 0; zone < 3; ++zone) {
            SCOPED_TRACE(zone);
            ZoneChip *chip = target->chip(zone);
            const QRectF drawn = target->chipRect(zone);
            EXPECT_TRUE(QRectF(target->rect()).contains(drawn))
                << drawn.left() << ".." << drawn.right() << " in " << target->width();
            EXPECT_TRUE(target->rect().contains(chip->geometry()));
            EXPECT_GE(drawn.width() / RadiusTarget::scale, metrics.horizontalAdvance(chip->text()))
                << chip->text().toStdString();
            for (int other = zone + 1; other < 3; ++other)
                EXPECT_FALSE(drawn.intersects(target->chipRect(other))) << other;
        }
    }
}

TEST(RadiusCard, ALevelChangeCrossFadesTheHeadingAndRollsTheCounts)
{
    for (const bool reduce : {false, true}) {
        test::TestContext ctx;
        ctx.motion.setReduceMotion(reduce);
        ctx.preferences.setRadiusLevel(2);
        RadiusCard card(ctx);
        card.resize(420, 220);
        card.show();
        const QList<MixRow *> rows = card.mixRows();
        // The first fill shows at once.
        EXPECT_TRUE(card.headingView()->leaving().isEmpty()) << reduce;
        EXPECT_FALSE(rows[0]->rolling()) << reduce;

        ctx.preferences.setRadiusLevel(5);
        EXPECT_EQ(card.heading(), QStringLiteral("JUSQU’AUX TERRES INCONNUES")) << reduce;
        EXPECT_EQ(card.headingView()->leaving(), QStringLiteral("AUTOUR DE CHEZ TOI")) << reduce;
        EXPECT_TRUE(rows[0]->rolling()) << reduce;  // 8 → 6
        EXPECT_FALSE(rows[1]->rolling()) << reduce; // 2 stays 2
        // With less motion the digits cross-fade in place.
        EXPECT_EQ(rows[0]->count().slides(), !reduce);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return card.headingView()->leaving().isEmpty() && !rows[0]->rolling() && !rows[2]->rolling(); },
            pelko::test::waitMs()))
            << reduce;
        EXPECT_EQ(card.counts(), (QList<int>{6, 2, 2})) << reduce;

        // Within the same zone the heading does not fade.
        ctx.preferences.setRadiusLevel(4);
        EXPECT_TRUE(card.headingView()->leaving().isEmpty()) << reduce;
        EXPECT_EQ(card.counts(), (QList<int>{7, 2, 1})) << reduce;
    }
}

TEST(RadiusCard, Screens)
{
    test::TestContext ctx;
    for (const int level : {0, 3, 6}) {
        ctx.preferences.setRadiusLevel(level);
        const QStringList saved =
            test::saveScreens(ctx, QStringLiteral("territory"), QStringLiteral("radius-%1").arg(level), QSize(420, 220),
                              [&](QWidget *stage) { return new RadiusCard(ctx, stage); });
        EXPECT_EQ(saved.size(), 2);
    }
}

} // namespace
