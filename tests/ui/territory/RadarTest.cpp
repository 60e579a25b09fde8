#include "design/Theme.h"
#include "design/Tween.h"
#include "model/Preferences.h"
#include "platform/Motion.h"
#include "support/FontPixels.h"
#include "support/Frames.h"
#include "support/QtChecks.h"
#include "support/Screens.h"
#include "support/TestContext.h"
#include "support/Waits.h"
#include "ui/territory/DomainsCard.h"
#include "ui/territory/DomainsModel.h"
#include "ui/territory/InterestRadar.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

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
    // A later empty slot picks the first empty one, where a domain added lands.
    QTest::mouseClick(&r.radar, Qt::LeftButton, {}, r.radar.labelRect(4).center().toPoint());
    EXPECT_EQ(r.model.selected(), 2);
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
    EXPECT_EQ(radar->child(2)->text(QAccessible::Name), "Ajouter un domaine, place 3 sur 6");
    EXPECT_EQ(radar->child(2)->role(), QAccessible::Button);
    EXPECT_EQ(radar->child(5)->text(QAccessible::Name), "Ajouter un domaine, place 6 sur 6");
    EXPECT_EQ(radar->indexOfChild(radar->child(1)), 1);

    QAccessibleValueInterface *value = radar->child(0)->valueInterface();
    ASSERT_NE(value, nullptr);
    value->setCurrentValue(9);
    EXPECT_EQ(r.weights().value("Rust"), 5);
    radar->child(1)->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(r.weights().value("Android"), 3);
    // Pressed, a later empty slot picks the first empty one, where a domain added lands.
    radar->child(4)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(r.model.selected(), 2);
}

// The radar as a whole is a group a screen reader names with its domains and their weights, as
// the picture shows them (not an image with a name only).
TEST(InterestRadar, TheWholeRadarSaysItsDomainsAndWeights)
{
    Radar r({"Rust", "Android"}, {{"Android", 4}});
    QAccessibleInterface *radar = QAccessible::queryAccessibleInterface(&r.radar);
    ASSERT_NE(radar, nullptr);
    EXPECT_EQ(radar->role(), QAccessible::Grouping);
    EXPECT_EQ(radar->text(QAccessible::Name), "Tes domaines");
    EXPECT_EQ(radar->text(QAccessible::Description), "Rust, poids 3, Android, poids 4");
    r.ctx.preferences.setInterestWeights({{"Android", 1}});
    EXPECT_EQ(radar->text(QAccessible::Description), "Rust, poids 3, Android, poids 1");
}

// Tab goes round the six slots, the empty ones too, and leaves the radar after the last one;
// Shift+Tab comes back in on the last. The slot in hand is the radar's focused child.
TEST(InterestRadar, TabReachesEverySlot)
{
    test::TestContext ctx;
    ctx.preferences.setInterests({"Rust", "Android"});
    DomainsModel model{ctx.preferences};
    QWidget window;
    auto *before = new QPushButton("avant", &window);
    auto *radar = new InterestRadar(ctx.context.design, model, &window);
    auto *after = new QPushButton("après", &window);
    auto *layout = new QVBoxLayout(&window);
    for (QWidget *widget :
         {static_cast<QWidget *>(before), static_cast<QWidget *>(radar), static_cast<QWidget *>(after)}) {
        widget->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(widget);
    }
    window.resize(560, 480);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    before->setFocus(Qt::TabFocusReason);

    const auto focusedChild = [&]() -> QString {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(radar);
        QAccessibleInterface *child = iface->focusChild();
        if (!child || !child->state().focused)
            return {};
        return child->text(QAccessible::Name);
    };
    QStringList reached;
    for (int press = 0; press < 7; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() != radar)
            break;
        reached << focusedChild();
    }
    EXPECT_EQ(reached,
              QStringList({"Rust, poids 3", "Android, poids 3", "Ajouter un domaine, place 3 sur 6",
                           "Ajouter un domaine, place 4 sur 6", "Ajouter un domaine, place 5 sur 6",
                           "Ajouter un domaine, place 6 sur 6"}));
    EXPECT_EQ(QApplication::focusWidget(), after);

    QTest::keyClick(after, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), radar);
    EXPECT_EQ(radar->keySlot(), 5);
    // An empty slot in hand: Return picks the first empty one, where a domain added lands (the
    // card then gives the keyboard to its field).
    QTest::keyClick(radar, Qt::Key_Return);
    EXPECT_EQ(model.selected(), 2);
    QTest::keyClick(radar, Qt::Key_Backtab);
    EXPECT_EQ(radar->keySlot(), 4);
    // Up and Down weigh nothing on an empty slot; Left goes back to the last handle.
    QTest::keyClick(radar, Qt::Key_Up);
    EXPECT_TRUE(ctx.preferences.interestWeights().isEmpty());
    QTest::keyClick(radar, Qt::Key_Left);
    EXPECT_EQ(radar->keySlot(), 1);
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

namespace {

// Nothing moves any more and every slot is drawn where the settings put it.
bool settled(const Radar &r)
{
    if (r.radar.isMoving() || r.radar.leavingLabels() > 0)
        return false;
    const RadarGeometry shown = r.radar.shownGeometry();
    const RadarGeometry target = r.radar.geometry();
    if (shown.center != target.center || shown.radius != target.radius)
        return false;
    for (int slot = 0; slot < DomainsModel::kSlots; ++slot)
        if (!(r.radar.lookOf(slot) == r.radar.targetOf(slot)))
            return false;
    return true;
}

} // namespace

// A domain added, a domain removed: the corners, handles and labels start where they stood and end
// where the settings say, with the spring or with the reduced motion. A weight set elsewhere only
// redraws them at once where it says.
TEST(InterestRadar, ChangesFromElsewhereMoveWithTheQuickMotion)
{
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "reduced motion" : "spring");
        Radar r({"Rust", "Android", "Web perf"}, {{"Android", 2}});
        r.ctx.motion.setReduceMotion(reduce);
        r.radar.resize(560, 520); // tall enough for the labels' room to set the radius
        ASSERT_TRUE(settled(r));
        const RadarGeometry before = r.radar.geometry();

        // A long domain on slot 3: its handle and label grow in, "+ Ajouter" fades out, and the
        // wider labels shrink the radar from where it was.
        r.ctx.preferences.setInterests({"Rust", "Android", "Web perf", "Expo et React Native"});
        EXPECT_TRUE(r.radar.isMoving());
        EXPECT_EQ(r.radar.lookOf(3).handle, 0.0);
        EXPECT_EQ(r.radar.lookOf(3).labelPresence, 0.0);
        EXPECT_EQ(r.radar.lookOf(3).value, 0.0);
        EXPECT_EQ(r.radar.leavingLabels(), 1);
        EXPECT_LT(r.radar.geometry().radius, before.radius);
        EXPECT_EQ(r.radar.shownGeometry().radius, before.radius);
        EXPECT_EQ(r.radar.lookOf(1).value, 2 / 5.0);
        QTRY_VERIFY_WITH_TIMEOUT(settled(r), pelko::test::waitMs());
        EXPECT_EQ(r.radar.lookOf(3), (InterestRadar::Look{3 / 5.0, 1.0, r.radar.labelRect(3), 1.0}));

        // A weight set elsewhere: the corner is at 5 at once.
        r.ctx.preferences.setInterestWeights({{"Android", 5}});
        EXPECT_FALSE(r.radar.isMoving());
        EXPECT_EQ(r.radar.lookOf(1).value, 1.0);
        EXPECT_EQ(r.radar.targetOf(1).value, 1.0);
        EXPECT_EQ(r.radar.leavingLabels(), 0);

        // Removing the first domain: the others move up a slot, the last filled slot empties.
        r.model.remove("Rust");
        EXPECT_EQ(r.radar.lookOf(0).value, 3 / 5.0); // Rust's corner, on its way to Android's
        EXPECT_EQ(r.radar.lookOf(3).handle, 1.0);
        EXPECT_EQ(r.radar.leavingLabels(), 4); // every slot shows another label
        QTRY_VERIFY_WITH_TIMEOUT(settled(r), pelko::test::waitMs());
        EXPECT_EQ(r.radar.lookOf(0).value, 1.0);
        EXPECT_EQ(r.radar.lookOf(3), (InterestRadar::Look{0.0, 0.0, r.radar.labelRect(3), 1.0}));
        EXPECT_FALSE(r.radar.handleCenter(3).has_value());
    }
}

// Adding a domain often resizes the radar as well (the editor under it gains or loses a line): the
// move goes on through the resize, from where everything stood to the places of the new size,
// instead of jumping to its end. Held at its start, half-way and end, with either motion setting.
TEST(InterestRadar, AMoveGoesOnThroughAResize)
{
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "reduced motion" : "spring");
        Radar r({"Rust", "Android"}, {{"Android", 4}});
        r.ctx.motion.setReduceMotion(reduce);
        r.radar.resize(560, 520);
        ASSERT_TRUE(settled(r));
        const QRectF rustLabel = r.radar.labelRect(0);

        r.ctx.preferences.setInterests({"Rust", "Android", "Vidéo"});
        r.radar.resize(560, 430);
        QCoreApplication::processEvents();
        ASSERT_TRUE(r.radar.isMoving());
        auto *move = r.radar.findChild<design::Tween *>();
        ASSERT_NE(move, nullptr);
        const qreal half = platform::Motion::control(reduce).easing.valueForProgress(0.5);

        test::seek(*move, 0.0);
        EXPECT_EQ(r.radar.lookOf(2).handle, 0.0) << "the new handle has not come in yet";
        EXPECT_EQ(r.radar.lookOf(2).labelPresence, 0.0);
        EXPECT_EQ(r.radar.lookOf(0).label, rustLabel) << "a label starts where it stood before the resize";
        EXPECT_EQ(r.radar.leavingLabels(), 1);

        test::seek(*move, 0.5);
        EXPECT_NEAR(r.radar.lookOf(2).handle, half, 0.01);
        EXPECT_NEAR(r.radar.lookOf(2).value, 3 / 5.0 * half, 0.01);
        const QRectF target = r.radar.targetOf(0).label;
        EXPECT_NEAR(r.radar.lookOf(0).label.center().y(),
                    rustLabel.center().y() + (target.center().y() - rustLabel.center().y()) * half, 0.5);
        EXPECT_NE(target, rustLabel) << "the smaller radar puts the top label elsewhere";

        test::seek(*move, 1.0);
        EXPECT_TRUE(settled(r));
        EXPECT_EQ(r.radar.lookOf(2), (InterestRadar::Look{3 / 5.0, 1.0, r.radar.labelRect(2), 1.0}));
        EXPECT_EQ(*r.radar.handleCenter(1), r.radar.geometry().point(1, 4 / 5.0));

        // A resize with nothing moving redraws at once.
        r.radar.resize(560, 480);
        EXPECT_FALSE(r.radar.isMoving());
        EXPECT_TRUE(settled(r));
    }
}

// Pictures of a domain on its way onto the radar: its handle and label grow in while
// "+ Ajouter" fades out and the other labels make room.
TEST(InterestRadar, ADomainOnItsWayIn)
{
    test::TestContext ctx;
    ctx.motion.setReduceMotion(false);
    const QStringList before{"Agents IA", "Rust", "Design systems"};
    const QStringList saved = test::saveMotionFrames(
        ctx, QStringLiteral("motion/territory"), QStringLiteral("radar-domain-arriving"), QSize(640, 700),
        [&](QWidget *) {
            ctx.preferences.setInterests(before);
            ctx.preferences.setInterestWeights({{"Agents IA", 5}, {"Rust", 2}});
            return new DomainsCard(ctx.context);
        },
        [&](QWidget *built) {
            ctx.preferences.setInterests(before + QStringList{"Expo et React Native"});
            QCoreApplication::processEvents();
            auto *radar = built->findChild<InterestRadar *>();
            ASSERT_NE(radar, nullptr);
            ASSERT_TRUE(radar->isMoving());
            // Early in its spring, which has come most of its way by half its time.
            test::seek(*radar->findChild<design::Tween *>(), 0.15);
            EXPECT_GT(radar->lookOf(3).handle, 0.2);
            EXPECT_LT(radar->lookOf(3).handle, 0.98);
        });
    EXPECT_EQ(saved.size(), 2);
}

// Dragging a handle moves it at once, and cuts short a move in progress.
TEST(InterestRadar, DraggingStaysImmediate)
{
    Radar r({"Rust", "Android"});
    r.ctx.preferences.setInterests({"Rust", "Android", "Vidéo"});
    ASSERT_TRUE(r.radar.isMoving());
    const RadarGeometry g = r.radar.geometry();
    const QPoint start = r.handle(0);
    QTest::mousePress(&r.radar, Qt::LeftButton, {}, start);
    QTest::mouseMove(&r.radar, at(g.point(0, 1.2)));
    EXPECT_EQ(r.weights().value("Rust"), 5);
    EXPECT_TRUE(settled(r));
    EXPECT_EQ(r.radar.lookOf(0).value, 1.0);
    QTest::mouseMove(&r.radar, at(g.point(0, 0.4)));
    EXPECT_EQ(r.radar.lookOf(0).value, 2 / 5.0);
    EXPECT_FALSE(r.radar.isMoving());
    QTest::mouseRelease(&r.radar, Qt::LeftButton, {}, at(g.point(0, 0.4)));
    EXPECT_TRUE(settled(r));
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
        const QStringList saved = test::saveScreens(ctx, "territory", name, QSize(640, 700),
                                                    [&](QWidget *) { return new DomainsCard(ctx.context); });
        EXPECT_EQ(saved.size(), 2) << name.toStdString();
    }
}

// "+ Ajouter" sits in the middle of its dashed pill, on the sides of the radar as at its top and
// bottom; a domain's name stands against the radar and never leaves its box.
TEST(InterestRadar, TheAddTextIsCentredInItsPill)
{
    Radar r({"Rust", "Android"});
    const RadarGeometry g = r.radar.geometry();
    int sides = 0;
    for (int slot = 0; slot < g.count; ++slot) {
        const QRectF box = r.radar.labelRect(slot);
        const QRectF text = r.radar.labelTextRect(slot);
        EXPECT_TRUE(box.contains(text)) << "slot " << slot;
        if (r.radar.handleCenter(slot))
            continue;
        EXPECT_NEAR(text.center().x(), box.center().x(), 1.0) << "empty slot " << slot << " on side " << g.side(slot);
        EXPECT_NEAR(text.center().y(), box.center().y(), 1.0) << "empty slot " << slot;
        sides += g.side(slot) != 0;
    }
    EXPECT_GT(sides, 0) << "an empty slot on a side was checked";
}

// The weight after a domain's name is a figure of the display face at 13.5, heavy.
TEST(InterestRadar, TheWeightIsThirteenAndAHalfHeavy)
{
    const QFont font = pelko::ui::territory::InterestRadar::weightFont();
    EXPECT_NEAR(pelko::test::fontPixels(font), 13.5, 0.01);
    EXPECT_EQ(font.weight(), pelko::design::Theme::heavy);
    EXPECT_EQ(font.family(), pelko::design::Theme::displayFont(13.5).family());
}
