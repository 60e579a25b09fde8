#include "design/Popover.h"
#include "Render.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace pelko;
using design::Popover;
using Side = Popover::Side;

namespace {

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
    };
    const QList<Case> cases{
        {"below, room", QRect(400, 100, 100, 30), Side::below, QPoint(349, 100 + 30 + Popover::gap), Side::below},
        {"below, no room: above", QRect(400, 650, 100, 30), Side::below, QPoint(349, 650 - Popover::gap - 100), Side::above},
        {"leading, room", QRect(600, 300, 100, 40), Side::leading, QPoint(600 - Popover::gap - 200, 269), Side::leading},
        {"leading, no room: trailing", QRect(50, 300, 100, 40), Side::leading, QPoint(150 + Popover::gap, 269), Side::trailing},
        {"centred past the edge: pushed in", QRect(950, 100, 40, 30), Side::below, QPoint(800, 136), Side::below},
        {"flips above though pushed in sideways", QRect(950, 650, 40, 30), Side::below, QPoint(800, 650 - Popover::gap - 100), Side::above},
        {"neither side fits: kept inside", QRect(0, 0, 1000, 680), Side::below, QPoint(399, 600), Side::below},
    };
    for (const Case &c : cases) {
        const Popover::Placement p = Popover::place(c.anchor, size, c.side, bounds);
        EXPECT_EQ(p.surfaceTopLeft, c.topLeft) << c.what;
        EXPECT_EQ(p.side, c.ended) << c.what;
        EXPECT_TRUE(bounds.contains(QRect(p.surfaceTopLeft, size))) << c.what;
    }
}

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
    EXPECT_LE(first->geometry().right() - Popover::shadowMargin, 600 - Popover::gap);

    auto *label = new QLabel(QStringLiteral("Deuxième"));
    auto *second = new Popover(label);
    QPointer<Popover> secondAlive(second);
    second->open(inner, Side::below);
    // A click inside the second keeps the first.
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_TRUE(firstAlive && firstAlive->isVisible());
    EXPECT_TRUE(secondAlive && secondAlive->isVisible());
    // A click outside both closes both.
    QTest::mouseClick(outside, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !firstAlive && !secondAlive; }, 5000));
    EXPECT_TRUE(Popover::openPopovers().isEmpty());

    // Escape closes and gives the keyboard back to the control.
    auto *third = new Popover(new QLabel(QStringLiteral("Trois")));
    QPointer<Popover> thirdAlive(third);
    QSignalSpy closed(third, &Popover::closed);
    third->open(button, Side::below);
    QTest::keyClick(third, Qt::Key_Escape);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !thirdAlive; }, 5000));
}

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
    const auto surface = [&] {
        return popover->geometry().adjusted(Popover::shadowMargin, Popover::shadowMargin, -Popover::shadowMargin,
                                            -Popover::shadowMargin);
    };
    EXPECT_GT(surface().top(), 330); // below the button: there is room
    content->setFixedSize(200, 250);
    EXPECT_TRUE(QTest::qWaitFor([&] { return surface().height() == 250; }, 5000));
    EXPECT_TRUE(window.rect().contains(surface())); // moved above the button
    EXPECT_LT(surface().bottom(), 300);
    popover->close();
}

TEST(Popover, Screenshot)
{
    const QStringList saved = test::saveScreenshots(QStringLiteral("popover"), 420, [](QWidget *stage) {
        auto *host = new QWidget(stage);
        host->setMinimumHeight(200);
        auto *button = new QPushButton(QStringLiteral("Ouvrir"), host);
        button->setGeometry(20, 20, 100, 30);
        QTimer::singleShot(0, host, [button] {
            auto *label = new QLabel(QStringLiteral("Une surface flottante\nattachée au bouton."));
            label->setContentsMargins(16, 14, 16, 14);
            (new Popover(label))->open(button, Side::below);
        });
        return host;
    });
    EXPECT_EQ(saved.size(), 2);
}

} // namespace
