#include "design/Theme.h"
#include "support/Frames.h"
#include "support/TestContext.h"
#include "ui/capture/MenuBarPanel.h"
#include "ui/capture/PanelCard.h"
#include "ui/capture/PanelDrop.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <tuple>

using namespace pelko;
using namespace pelko::ui::capture;

namespace {

// The tray panel's window where the desktop shows through it, as the application makes it.
struct TrayWindow {
    explicit TrayWindow(test::TestContext &context) : window(nullptr, Qt::Tool | Qt::FramelessWindowHint)
    {
        window.setAttribute(Qt::WA_TranslucentBackground);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        card = new PanelCard(context, PanelCard::Host::tray, {});
        layout->addWidget(card);
        window.adjustSize();
    }
    // What the window shows over a grey desktop.
    QImage picture()
    {
        QImage shot(window.size(), QImage::Format_ARGB32);
        shot.fill(QColor(128, 128, 128));
        QPainter painter(&shot);
        painter.drawPixmap(0, 0, window.grab());
        return shot;
    }
    // The card's inside, as a part of its height from the top (inside the shadow room).
    QPoint inside(qreal part) const
    {
        const QRect r = card->contentsRect();
        return {r.left() + 12, r.top() + int(r.height() * part)};
    }

    QWidget window;
    PanelCard *card = nullptr;
};

void save(const QImage &image, const QString &name)
{
    const QString folder = QDir(PELKO_BINARY_DIR).filePath("screenshots/motion/tray");
    QDir().mkpath(folder);
    ASSERT_TRUE(image.save(QDir(folder).filePath(name + ".png")));
}

bool isDesktop(const QColor &color)
{
    return std::abs(color.red() - 128) < 4 && std::abs(color.green() - 128) < 4 && std::abs(color.blue() - 128) < 4;
}

class TrayPanelMotion : public ::testing::TestWithParam<bool> {
protected:
    test::TestContext context;
};

} // namespace

// Opening: the card drops from the top (full motion) or fades in whole (less motion); the
// content comes in as a picture, and the live widgets take its place once it is in.
TEST_P(TrayPanelMotion, TheCardDropsFromTheIconOrFadesInWhole)
{
    const bool reduce = GetParam();
    const QString setting = reduce ? "reduced" : "full";
    context.motion.setReduceMotion(reduce);
    const QPalette before = QApplication::palette();
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        context.setDark(dark);
        const auto scheme = dark ? design::ColorScheme::Dark : design::ColorScheme::Light;
        QApplication::setPalette(design::Theme::palette(scheme));
        TrayWindow tray(context);
        PanelDrop &drop = *tray.card->drop();
        tray.window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tray.window));
        ASSERT_EQ(drop.clock().state(), QAbstractAnimation::Running);
        drop.clock().pause();
        EXPECT_EQ(drop.clock().duration(), PanelDrop::durationMs(true, reduce));
        EXPECT_TRUE(drop.reduced() == reduce);

        // Start: nothing of the card shows yet; the content is a picture.
        drop.clock().setCurrentTime(0);
        PanelDrop::Look look = drop.look();
        if (reduce) {
            EXPECT_DOUBLE_EQ(look.card, 0.0);
            EXPECT_DOUBLE_EQ(look.height, 1.0);
            EXPECT_DOUBLE_EQ(look.scale, 1.0);
            EXPECT_DOUBLE_EQ(look.blur, 0.0);
        } else {
            EXPECT_DOUBLE_EQ(look.height, 0.0);
            EXPECT_DOUBLE_EQ(look.opacity, 0.0);
            EXPECT_DOUBLE_EQ(look.scale, 0.94);
            EXPECT_DOUBLE_EQ(look.blur, 6.0);
            EXPECT_DOUBLE_EQ(look.shadow, 0.0);
        }
        EXPECT_NE(tray.card->panel().graphicsEffect(), nullptr);
        EXPECT_TRUE(isDesktop(tray.picture().pixelColor(tray.inside(0.5))));

        // Middle.
        const int middle = reduce ? 75 : 160;
        drop.clock().setCurrentTime(middle);
        look = drop.look();
        QImage shot = tray.picture();
        save(shot, QStringLiteral("panel-opening-%1-%2").arg(setting, dark ? "dark" : "light"));
        if (reduce) {
            EXPECT_GT(look.card, 0.2);
            EXPECT_LT(look.card, 0.95);
            EXPECT_DOUBLE_EQ(look.height, 1.0);
            // The whole card shows, faint: the desktop through its lower part.
            const QColor low = shot.pixelColor(tray.inside(0.9));
            EXPECT_FALSE(isDesktop(low));
        } else {
            // The card hangs part of the way down; below it, the desktop.
            EXPECT_GT(look.height, 0.3);
            EXPECT_LT(look.height, 0.99);
            EXPECT_GT(look.opacity, 0.1);
            EXPECT_LT(look.opacity, 0.9);
            EXPECT_GT(look.scale, 0.94);
            EXPECT_LT(look.scale, 1.0);
            EXPECT_GT(look.blur, 0.5);
            EXPECT_LT(look.blur, 6.0);
            EXPECT_FALSE(isDesktop(shot.pixelColor(tray.inside(look.height * 0.5))));
            EXPECT_TRUE(isDesktop(shot.pixelColor(tray.inside(0.99))));
        }
        EXPECT_NE(tray.card->panel().graphicsEffect(), nullptr);

        // End: the card whole, in its opaque material, the live content in it.
        drop.clock().setCurrentTime(drop.clock().duration());
        EXPECT_EQ(drop.look(), PanelDrop::openLook());
        EXPECT_EQ(tray.card->panel().graphicsEffect(), nullptr);
        shot = tray.picture();
        save(shot, QStringLiteral("panel-open-%1-%2").arg(setting, dark ? "dark" : "light"));
        const QColor material = PanelCard::materialColor(dark ? design::ColorScheme::Dark : design::ColorScheme::Light);
        EXPECT_EQ(material.alpha(), 255) << "nothing behind the card shows through it";
        EXPECT_FALSE(isDesktop(shot.pixelColor(tray.inside(0.99))));
    }
    context.setDark(false);
    QApplication::setPalette(before);
}

// Closing: the card goes back up (or fades), its window stays until the motion is done, and a
// card opened again meanwhile stays.
TEST_P(TrayPanelMotion, TheCardGoesBackUpAndItsWindowGoesAfterIt)
{
    const bool reduce = GetParam();
    const QString setting = reduce ? "reduced" : "full";
    context.motion.setReduceMotion(reduce);
    TrayWindow tray(context);
    PanelDrop &drop = *tray.card->drop();
    tray.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tray.window));
    drop.clock().pause();
    drop.clock().setCurrentTime(drop.clock().duration());
    ASSERT_EQ(drop.look(), PanelDrop::openLook());

    int gone = 0;
    tray.card->leave([&gone] { ++gone; });
    ASSERT_EQ(drop.clock().state(), QAbstractAnimation::Running);
    drop.clock().pause();
    EXPECT_EQ(drop.clock().duration(), PanelDrop::durationMs(false, reduce));
    drop.clock().setCurrentTime(0);
    EXPECT_EQ(drop.look(), PanelDrop::openLook());
    EXPECT_NE(tray.card->panel().graphicsEffect(), nullptr);

    const int middle = reduce ? 60 : 90;
    drop.clock().setCurrentTime(middle);
    const PanelDrop::Look look = drop.look();
    if (reduce) {
        EXPECT_GT(look.card, 0.1);
        EXPECT_LT(look.card, 0.9);
        EXPECT_DOUBLE_EQ(look.height, 1.0);
    } else {
        EXPECT_LT(look.height, 0.9);
        EXPECT_GT(look.height, 0.05);
        EXPECT_LT(look.opacity, 0.9);
        EXPECT_LT(look.scale, 1.0);
    }
    save(tray.picture(), QStringLiteral("panel-closing-%1").arg(setting));
    EXPECT_EQ(gone, 0);

    // The window goes after the closing wait (0.32 s), or once the fade is done.
    drop.clock().setCurrentTime(PanelDrop::goneAfterMs(reduce) - 1);
    EXPECT_EQ(gone, 0);
    drop.clock().setCurrentTime(PanelDrop::goneAfterMs(reduce));
    EXPECT_EQ(gone, 1);
    drop.clock().setCurrentTime(drop.clock().duration());
    EXPECT_EQ(gone, 1);
    if (!reduce)
        EXPECT_EQ(drop.look(), PanelDrop::closedLook());
    else
        EXPECT_DOUBLE_EQ(drop.look().card, 0.0);

    // Opened again while going: it comes back from where it stands, and its window stays.
    TrayWindow again(context);
    PanelDrop &second = *again.card->drop();
    again.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&again.window));
    second.clock().pause();
    second.clock().setCurrentTime(second.clock().duration());
    int secondGone = 0;
    again.card->leave([&secondGone] { ++secondGone; });
    second.clock().pause();
    second.clock().setCurrentTime(middle);
    const PanelDrop::Look halfway = second.look();
    second.open();
    second.clock().pause();
    second.clock().setCurrentTime(0);
    EXPECT_EQ(second.look(), halfway);
    second.clock().setCurrentTime(second.clock().duration());
    EXPECT_EQ(second.look(), PanelDrop::openLook());
    EXPECT_EQ(secondGone, 0);
}

// Opened again during its close, the card turns back from where it stands: frames of that
// move where it starts (the card half gone back up, or half faded), half-way and at its end, in
// both appearances. With less motion the card only fades back in: nothing slides or grows.
TEST_P(TrayPanelMotion, OpenedAgainWhileGoingItTurnsBackFromWhereItStands)
{
    const bool reduce = GetParam();
    const QString setting = reduce ? "reduced" : "full";
    context.motion.setReduceMotion(reduce);
    const QPalette before = QApplication::palette();
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        context.setDark(dark);
        QApplication::setPalette(design::Theme::palette(dark ? design::ColorScheme::Dark : design::ColorScheme::Light));
        TrayWindow tray(context);
        PanelDrop &drop = *tray.card->drop();
        tray.window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tray.window));
        drop.clock().pause();
        drop.clock().setCurrentTime(drop.clock().duration());
        tray.card->leave([] {});
        drop.clock().pause();
        drop.clock().setCurrentTime(reduce ? 60 : 90);
        const PanelDrop::Look turning = drop.look();
        ASSERT_NE(turning, PanelDrop::openLook());

        drop.open();
        drop.clock().pause();
        QImage frames[3];
        const int middle = reduce ? 75 : 160;
        for (const auto &[index, ms, step] : {std::tuple{0, 0, "start"}, std::tuple{1, middle, "half"},
                                              std::tuple{2, drop.clock().duration(), "end"}}) {
            drop.clock().setCurrentTime(ms);
            frames[index] = tray.picture();
            save(frames[index], QStringLiteral("panel-reopening-%1-%2-%3").arg(step, setting, dark ? "dark" : "light"));
        }
        EXPECT_EQ(drop.look(), PanelDrop::openLook());
        const test::MotionSteps steps{frames[0], frames[1], frames[2]};
        EXPECT_GT(test::changedPixels(steps.half, steps.start), 40) << "under way half-way";
        EXPECT_GT(test::changedPixels(steps.half, steps.end), 40) << "under way half-way";
        if (reduce) {
            EXPECT_DOUBLE_EQ(turning.height, 1.0);
            EXPECT_LE(test::movedPixels(steps), 12) << "with less motion the card only fades back";
            EXPECT_LE(test::snappedPixels(steps), 12) << "with less motion the card only fades back";
        } else {
            EXPECT_LT(turning.height, 1.0);
            EXPECT_GT(test::snappedPixels(steps), 40) << "the card lengthens back down";
        }
    }
    context.setDark(false);
    QApplication::setPalette(before);
}

INSTANTIATE_TEST_SUITE_P(MotionSettings, TrayPanelMotion, ::testing::Bool(),
                         [](const auto &tested) { return tested.param ? "reduced" : "full"; });
