#include "model/Preferences.h"
#include "support/Screens.h"
#include "support/TestContext.h"
#include "ui/territory/DomainsCard.h"
#include "ui/territory/DomainsModel.h"
#include "ui/territory/InterestRadar.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::ui::territory;

namespace {

struct Radar {
    test::TestContext ctx;
    DomainsModel model{ctx.preferences};
    InterestRadar radar{ctx.context.design, model};

    explicit Radar(const QStringList &interests, const QMap<QString, int> &weights = {})
    {
        ctx.preferences.setInterests(interests);
        ctx.preferences.setInterestWeights(weights);
        radar.setAttribute(Qt::WA_DontShowOnScreen);
        radar.resize(560, 380);
        radar.show();
        QCoreApplication::processEvents();
    }
    QPoint handle(int slot) const { return radar.handleCenter(slot)->toPoint(); }
    const QMap<QString, int> &weights() const { return ctx.preferences.interestWeights(); }
};

QPoint at(QPointF p)
{
    return p.toPoint();
}

} // namespace

// Dragging a handle writes its weight in the settings at every move, once past 10 pixels.
TEST(InterestRadar, DraggingAHandleSetsTheWeight)
{
    Radar r({"Rust", "Android", "Web perf"}, {{"Android", 2}});
    const RadarGeometry g = r.radar.geometry();
    const QPoint start = r.handle(0);
    EXPECT_EQ(start, at(g.point(0, 3 / 5.0))); // no entry: drawn at 3/5

    QTest::mousePress(&r.radar, Qt::LeftButton, {}, start);
    QTest::mouseMove(&r.radar, start + QPoint(0, -8)); // 8 pixels: not a drag yet
    EXPECT_FALSE(r.weights().contains("Rust"));
    QTest::mouseMove(&r.radar, at(g.point(0, 1.2))); // past the axis end
    EXPECT_EQ(r.weights().value("Rust"), 5);
    QTest::mouseMove(&r.radar, at(g.point(0, 0.8) + QPointF(60, 0))); // sideways does not count
    EXPECT_EQ(r.weights().value("Rust"), 4);
    QTest::mouseMove(&r.radar, at(g.point(3, 0.5))); // through the centre
    EXPECT_EQ(r.weights().value("Rust"), 1);
    QTest::mouseRelease(&r.radar, Qt::LeftButton, {}, at(g.point(3, 0.5)));
    EXPECT_EQ(r.weights(), (QMap<QString, int>{{"Android", 2}, {"Rust", 1}}));
    // The handle and the polygon follow the settings.
    EXPECT_EQ(r.handle(0), at(g.point(0, 1 / 5.0)));

    // The slanted axis of slot 2 (lower right).
    const QPoint second = r.handle(2);
    QTest::mousePress(&r.radar, Qt::LeftButton, {}, second);
    QTest::mouseMove(&r.radar, at(g.point(2, 0.8)));
    QTest::mouseRelease(&r.radar, Qt::LeftButton, {}, at(g.point(2, 0.8)));
    EXPECT_EQ(r.weights().value("Web perf"), 4);
}

// A click on a label picks its slot and changes no weight; an empty slot's label is "+ Ajouter".
TEST(InterestRadar, LabelsPickSlots)
{
    Radar r({"Rust", "Android"});
    QTest::mouseClick(&r.radar, Qt::LeftButton, {}, r.radar.labelRect(1).center().toPoint());
    EXPECT_EQ(r.model.selected(), 1);
    QTest::mouseClick(&r.radar, Qt::LeftButton, {}, r.radar.labelRect(4).center().toPoint());
    EXPECT_EQ(r.model.selected(), 4);
    EXPECT_TRUE(r.weights().isEmpty());
    // Top label 24 above the top axis end, bottom label 24 below the bottom one.
    const RadarGeometry g = r.radar.geometry();
    EXPECT_NEAR(r.radar.labelRect(0).center().y(), g.center.y() - g.radius - 24, 0.5);
    EXPECT_NEAR(r.radar.labelRect(3).center().y(), g.center.y() + g.radius + 24, 0.5);
    EXPECT_LE(g.label, 150);
}

// The keyboard: Up and Down change the weight of the handle in hand, Left and Right move between
// handles, Return picks the slot.
TEST(InterestRadar, ArrowKeysAdjustWeights)
{
    Radar r({"Rust", "Android", "Web perf"}, {{"Rust", 5}});
    r.radar.setFocus();
    EXPECT_EQ(r.radar.keySlot(), 0);
    QTest::keyClick(&r.radar, Qt::Key_Up);
    EXPECT_EQ(r.weights().value("Rust"), 5); // held at 5
    QTest::keyClick(&r.radar, Qt::Key_Down);
    EXPECT_EQ(r.weights().value("Rust"), 4);
    QTest::keyClick(&r.radar, Qt::Key_Right);
    QTest::keyClick(&r.radar, Qt::Key_Right);
    EXPECT_EQ(r.radar.keySlot(), 2);
    QTest::keyClick(&r.radar, Qt::Key_Down);
    QTest::keyClick(&r.radar, Qt::Key_Down);
    QTest::keyClick(&r.radar, Qt::Key_Down);
    EXPECT_EQ(r.weights().value("Web perf"), 1);
    QTest::keyClick(&r.radar, Qt::Key_Right); // no handle further: stays
    EXPECT_EQ(r.radar.keySlot(), 2);
    QTest::keyClick(&r.radar, Qt::Key_Return);
    EXPECT_EQ(r.model.selected(), 2);
}

// Each slot is an accessible child: a slider named after its domain and weight.
TEST(InterestRadar, AccessibleSlots)
{
    Radar r({"Rust", "Android"}, {{"Android", 4}});
    QAccessibleInterface *radar = QAccessible::queryAccessibleInterface(&r.radar);
    ASSERT_NE(radar, nullptr);
    ASSERT_EQ(radar->childCount(), 6);
    EXPECT_EQ(radar->child(0)->text(QAccessible::Name), "Rust, poids 3");
    EXPECT_EQ(radar->child(1)->text(QAccessible::Name), "Android, poids 4");
    EXPECT_EQ(radar->child(1)->role(), QAccessible::Slider);
    EXPECT_EQ(radar->child(2)->text(QAccessible::Name), "+ Ajouter");
    EXPECT_EQ(radar->child(2)->role(), QAccessible::Button);
    EXPECT_EQ(radar->indexOfChild(radar->child(1)), 1);

    QAccessibleValueInterface *value = radar->child(0)->valueInterface();
    ASSERT_NE(value, nullptr);
    value->setCurrentValue(9);
    EXPECT_EQ(r.weights().value("Rust"), 5);
    radar->child(1)->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(r.weights().value("Android"), 3);
    radar->child(4)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(r.model.selected(), 4);
}

// A weight stored out of range is drawn where it says; the next step brings it back in range.
TEST(InterestRadar, OutOfRangeWeights)
{
    Radar r({"Rust"}, {{"Rust", 9}});
    const RadarGeometry g = r.radar.geometry();
    EXPECT_EQ(r.handle(0), at(g.point(0, 9 / 5.0)));
    EXPECT_EQ(r.radar.accessibleText(0), "Rust, poids 9");
    r.radar.stepWeight(0, -1); // 8, held within 1 to 5
    EXPECT_EQ(r.weights().value("Rust"), 5);
}

// Pictures of the domains card with 0, 3 and 6 domains.
TEST(InterestRadar, Screens)
{
    test::TestContext ctx;
    const QList<QPair<QString, QStringList>> cases{
        {"radar-0", {}},
        {"radar-3", {"Agents IA", "Rust", "Design systems"}},
        {"radar-6", {"Agents IA", "Rust", "Design systems", "Web perf", "Expo et React Native", "DevOps et CI"}},
    };
    for (const auto &[name, interests] : cases) {
        ctx.preferences.setInterests(interests);
        ctx.preferences.setInterestWeights({{"Agents IA", 5}, {"Rust", 2}, {"Web perf", 4}, {"DevOps et CI", 1}});
        const QStringList saved = test::saveScreens(ctx, "territory", name, QSize(640, 700), [&](QWidget *) {
            return new DomainsCard(ctx.context);
        });
        EXPECT_EQ(saved.size(), 2) << name.toStdString();
    }
}
