/*
 * Checks where a popover lands, when it closes and how it moves. Placement is tested first as a
 * plain calculation on rectangles, then on live popovers opened from buttons in a window. A
 * popover goes away by itself some time after closing, so the tests hold it in a QPointer and wait
 * for that to clear. The last test steps the opening tween and the closing picture to chosen
 * points and compares them with the motion's curves.
 */
#include "design/Popover.h"
#include "Render.h"
#include "design/PictureFade.h"
#include "design/Tween.h"
#include "platform/Motion.h"
#include "support/Frames.h"
#include "support/Waits.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace pelko;
using design::Popover;
using Side = Popover::Side;

namespace {

// Tries the asked side, then the opposite one, then pushes the surface inside the bounds. The
// arrow is measured from the surface's final place, so it keeps pointing at the control after a
// push.
TEST(Popover, PlacementFlipsThenStaysInside)
{
    const QRect bounds(0, 0, 1000, 700);
    const QSize size(200, 100);
    struct Case {
        const char *what;
        QRect anchor;
        Side side;
        QPoint topLeft;
        Side ended;
        std::optional<int> arrow; // along the facing edge, from the surface's left or top
    };
    // QRect::center() rounds down: a control from 400 to 499 has its middle at 449, so a surface
    // 200 wide starts at 349 with its arrow at 100. A control from 950 to 989 has its middle at
    // 969; the surface would start at 869, is pushed to 800, and the arrow goes to 169. In the
    // corner the middle is 994, and the arrow at 194 is held back to the margin.
    const QList<Case> cases{
        {"below, room", QRect(400, 100, 100, 30), Side::below, QPoint(349, 100 + 30 + Popover::gap), Side::below, 100},
        {"below, no room: above", QRect(400, 650, 100, 30), Side::below, QPoint(349, 650 - Popover::gap - 100),
         Side::above, 100},
        {"leading, room", QRect(600, 300, 100, 40), Side::leading, QPoint(600 - Popover::gap - 200, 269), Side::leading,
         50},
        {"leading, no room: trailing", QRect(50, 300, 100, 40), Side::leading, QPoint(150 + Popover::gap, 269),
         Side::trailing, 50},
        {"centred past the edge: pushed in, arrow follows the control", QRect(950, 100, 40, 30), Side::below,
         QPoint(800, 130 + Popover::gap), Side::below, 169},
        {"control in the corner: arrow kept off the rounded corner", QRect(990, 100, 10, 30), Side::below,
         QPoint(800, 130 + Popover::gap), Side::below, 200 - Popover::arrowMargin},
        {"flips above though pushed in sideways", QRect(950, 650, 40, 30), Side::below,
         QPoint(800, 650 - Popover::gap - 100), Side::above, 169},
        {"neither side fits: kept inside, over the control, no arrow", QRect(0, 0, 1000, 680), Side::below,
         QPoint(399, 600), Side::below, std::nullopt},
    };
    for (const Case &c : cases) {
        const Popover::Placement p = Popover::place(c.anchor, size, c.side, bounds);
        EXPECT_EQ(p.surfaceTopLeft, c.topLeft) << c.what;
        EXPECT_EQ(p.side, c.ended) << c.what;
        EXPECT_EQ(p.arrow, c.arrow) << c.what;
        EXPECT_TRUE(bounds.contains(QRect(p.surfaceTopLeft, size))) << c.what;
    }
    // A surface too short for the margins keeps its arrow, in its middle.
    EXPECT_EQ(Popover::place(QRect(600, 300, 100, 40), QSize(200, 20), Side::leading, bounds).arrow, 10);
}

// A popover opened from a control inside another counts as part of it: clicks in the inner one
// leave both open, while a click outside both closes the two together.
TEST(Popover, ClosesOnAnOutsideClickButNotForOneOpenedFromIt)
{
    QWidget window;
    window.resize(800, 600);
    auto *button = new QPushButton(QStringLiteral("Ouvrir"), &window);
    button->setGeometry(600, 40, 100, 30);
    auto *outside = new QPushButton(QStringLiteral("Ailleurs"), &window);
    outside->setGeometry(20, 500, 100, 30);
    window.show();

    auto *inner = new QPushButton(QStringLiteral("Encore"));
    inner->setFixedSize(120, 40);
    auto *first = new Popover(inner);
    QPointer<Popover> firstAlive(first);
    first->open(button, Side::leading);
    EXPECT_EQ(first->parentWidget(), &window);
    EXPECT_TRUE(first->isVisible());
    // The popover's geometry includes room for its shadow on each side, so that margin comes off
    // before comparing the surface's edge with the button's.
    EXPECT_LE(first->geometry().right() - Popover::shadowMargin, 600 - Popover::gap);

    auto *label = new QLabel(QStringLiteral("Deuxième"));
    auto *second = new Popover(label);
    QPointer<Popover> secondAlive(second);
    // The anchor is the button inside the first popover, which is what links the two.
    second->open(inner, Side::below);
    // A click inside the second keeps the first.
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_TRUE(firstAlive && firstAlive->isVisible());
    EXPECT_TRUE(secondAlive && secondAlive->isVisible());
    // A click outside both closes both.
    QTest::mouseClick(outside, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !firstAlive && !secondAlive; }, pelko::test::waitMs()));
    EXPECT_TRUE(Popover::openPopovers().isEmpty());

    // Escape closes and gives the keyboard back to the control.
    auto *third = new Popover(new QLabel(QStringLiteral("Trois")));
    QPointer<Popover> thirdAlive(third);
    QSignalSpy closed(third, &Popover::closed);
    third->open(button, Side::below);
    QTest::keyClick(third, Qt::Key_Escape);
    // The signal comes while the key is handled, so it is counted at once; only the deletion is
    // waited for.
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !thirdAlive; }, pelko::test::waitMs()));
}

// The button spans 300 to 329 in a window 500 high. A surface of 60 fits below it, but one of 250
// would end past 580, so growing must flip it above.
TEST(Popover, StaysInsideTheWindowWhenItsContentGrows)
{
    QWidget window;
    window.resize(600, 500);
    auto *button = new QPushButton(QStringLiteral("Ouvrir"), &window);
    button->setGeometry(250, 300, 100, 30);
    window.show();
    auto *content = new QLabel(QStringLiteral("Court"));
    content->setFixedSize(200, 60);
    auto *popover = new Popover(content);
    popover->open(button, Side::below);
    // Computed afresh at each call, because the popover moves and resizes during the test.
    const auto surface = [&] {
        return popover->geometry().adjusted(Popover::shadowMargin, Popover::shadowMargin, -Popover::shadowMargin,
                                            -Popover::shadowMargin);
    };
    EXPECT_GT(surface().top(), 330); // below the button: there is room
    // The arrow stands in the gap above the surface, under the button's middle.
    const auto arrowTouches = [&](QPoint inWindow) {
        return popover->shape().contains(QPointF(popover->mapFrom(&window, inWindow)));
    };
    const int middle = button->geometry().center().x();
    // Two pixels in from the arrow's tip is inside the outline; a full arrow width to the side,
    // still in the gap, is not.
    EXPECT_TRUE(arrowTouches(QPoint(middle, surface().top() - Popover::arrowHeight + 2)));
    EXPECT_FALSE(arrowTouches(QPoint(middle + Popover::arrowWidth, surface().top() - 2)));
    content->setFixedSize(200, 250);
    // The new content size reaches the popover through the event loop, so the checks on its place
    // must wait for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return surface().height() == 250; }, pelko::test::waitMs()));
    EXPECT_TRUE(window.rect().contains(surface())); // moved above the button
    EXPECT_LT(surface().bottom(), 300);
    // Flipped: the arrow moved to the bottom edge and points down at the button.
    EXPECT_EQ(popover->placement().side, Side::above);
    EXPECT_TRUE(arrowTouches(QPoint(middle, surface().bottom() + Popover::arrowHeight - 2)));
    // The old arrow spot must be empty, or the outline would have kept an arrow on both edges.
    EXPECT_FALSE(arrowTouches(QPoint(middle, surface().top() - Popover::arrowHeight + 2)));
    popover->close();
}

TEST(Popover, Screenshot)
{
    const QStringList saved = test::saveScreenshots(QStringLiteral("popover"), 420, [](QWidget *stage) {
        auto *host = new QWidget(stage);
        host->setMinimumHeight(200);
        auto *button = new QPushButton(QStringLiteral("Ouvrir"), host);
        button->setGeometry(20, 20, 100, 30);
        auto *side = new QPushButton(QStringLiteral("À côté"), host);
        side->setGeometry(300, 120, 100, 30);
        // The popovers open from the event loop, after this function has returned its host. With
        // the host as context, the call is dropped if the host is destroyed first.
        QTimer::singleShot(0, host, [button, side] {
            auto *label = new QLabel(QStringLiteral("Une surface flottante\nattachée au bouton."));
            label->setContentsMargins(16, 14, 16, 14);
            (new Popover(label))->open(button, Side::below);
            auto *beside = new QLabel(QStringLiteral("À gauche du bouton"));
            beside->setContentsMargins(16, 14, 16, 14);
            (new Popover(beside))->open(side, Side::leading);
        });
        return host;
    });
    EXPECT_EQ(saved.size(), 2);
}

} // namespace

namespace {

// With the interface's motion, the popover seems to fade in while it opens (what lay behind it
// fades away over the live popover, which takes the keyboard at once), and its picture fades out
// as it closes; without a motion it comes and goes at once.
TEST(PopoverMotion, FadesInAsItOpensAndOutAsItCloses)
{
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "less motion" : "motion");
        // Declared before the window so that it is destroyed after it: the popover, a child of the
        // window, is given a pointer to this motion.
        platform::Motion motion;
        motion.setReduceMotion(reduce);
        QWidget window;
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.resize(800, 600);
        window.setAutoFillBackground(true);
        auto *button = new QPushButton(QStringLiteral("Ouvrir"), &window);
        button->setGeometry(300, 40, 100, 30);
        window.show();
        QCoreApplication::processEvents();
        // Taken before the popover exists, as the reference for what lay behind it.
        const QImage before = window.grab().toImage();

        auto *content = new QLabel(QStringLiteral("Une réponse courte"));
        content->setFixedSize(220, 90);
        QPointer<Popover> popover = new Popover(content);
        popover->setMotion(&motion);
        popover->open(button, Side::below);
        ASSERT_TRUE(popover->isVisible()); // live at once
        design::Tween *opening = popover->opening();
        ASSERT_NE(opening, nullptr);
        // The popover is a child of the window, so its geometry is already in window coordinates
        // and the same point serves in both grabs.
        const QPoint middle = popover->geometry().center();

        // Start: what lay behind still shows where the popover stands.
        test::seek(*opening, 0.0);
        EXPECT_EQ(window.grab().toImage().pixelColor(middle), before.pixelColor(middle));
        test::seek(*opening, 0.5);
        // Halfway in time is not halfway in value: the tween must give what the panel curve's
        // easing gives at 0.5.
        EXPECT_NEAR(opening->real(), platform::Motion::panel(reduce).easing.valueForProgress(0.5), 0.01);
        test::seek(*opening, 1.0);
        // No opening tween remains once it has run, so a null opening() means the popover has
        // settled.
        EXPECT_TRUE(QTest::qWaitFor([&] { return popover->opening() == nullptr; }, pelko::test::waitMs()));
        EXPECT_NE(window.grab().toImage().pixelColor(middle), before.pixelColor(middle)); // its surface now

        popover->close();
        EXPECT_TRUE(QTest::qWaitFor([&] { return popover.isNull(); }, pelko::test::waitMs()));
        // The picture belongs to the window, not the popover, so it can go on fading after the
        // popover is gone.
        auto *leaving = window.findChild<design::PictureFade *>();
        ASSERT_NE(leaving, nullptr);
        EXPECT_FALSE(leaving->isArrival());
        test::seek(*leaving, 0.5);
        // Opacity falls as the control curve rises: where the easing gives 0.8, the picture stands
        // at 0.2.
        EXPECT_NEAR(leaving->opacity(), 1 - platform::Motion::control(reduce).easing.valueForProgress(0.5), 0.02);
        QPointer<design::PictureFade> gone = leaving;
        test::seek(*leaving, 1.0);
        // This picture must be gone before the part below, whose last check expects no fade left
        // in the window.
        EXPECT_TRUE(QTest::qWaitFor([&] { return gone.isNull(); }, pelko::test::waitMs()));

        // Without a motion: at once, both ways.
        auto *still = new Popover(new QLabel(QStringLiteral("Sans mouvement")));
        // No motion was set on this one, so open() starts no tween and close() leaves no picture
        // behind.
        still->open(button, Side::below);
        EXPECT_EQ(still->opening(), nullptr);
        still->close();
        EXPECT_EQ(window.findChild<design::PictureFade *>(), nullptr);
    }
}

} // namespace
