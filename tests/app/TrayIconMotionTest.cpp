/*
 * Runs the tray icon's checkmark fade under the reduced and the full motion setting, comparing the
 * picture that reaches a fake tray with the two pictures it passes between. The animation is
 * paused once started and then stepped by setting its time, so the checks don't depend on the
 * clock. The fade in must come first: the fade out starts from its end and reuses the millisecond
 * found for its middle.
 */
#include "app/TrayIcon.h"
#include "app/TrayImages.h"
#include "platform/Motion.h"
#include "support/FakeTray.h"

#include <QDir>
#include <QPainter>
#include <gtest/gtest.h>

using namespace pelko;
using app::TrayIcon;
using app::TrayImages;

namespace {

// The icon's picture on a tray's background, four times larger, to look at.
void save(const QImage &image, const QString &name)
{
    const QString folder = QDir(PELKO_BINARY_DIR).filePath("screenshots/motion/tray");
    QDir().mkpath(folder);
    // The enlarged picture has a margin of 12 on each side: 12 + 88 + 12 = 112.
    QImage shot(112, 112, QImage::Format_ARGB32);
    shot.fill(QColor(235, 235, 235));
    QPainter painter(&shot);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(12, 12, 88, 88), image);
    painter.end();
    // A failed assertion here leaves this helper alone; the calling test is marked failed but goes
    // on.
    ASSERT_TRUE(shot.save(QDir(folder).filePath(name + ".png")));
}

// How far apart two pictures of the same size are: the largest difference of one channel.
int distance(const QImage &a, const QImage &b)
{
    // One common format, with colour not multiplied by alpha, makes the channels comparable.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int most = 0;
    // The bounds come from the first picture alone; if it has no pixels the result is 0.
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            // Channels are not added up: alpha off by 55 and red off by 20 give 55.
            most = std::max({most, std::abs(qAlpha(p) - qAlpha(q)), std::abs(qRed(p) - qRed(q)),
                             std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return most;
}

class TrayCheckmark : public ::testing::TestWithParam<bool> {};

} // namespace

TEST_P(TrayCheckmark, FadesInOverTheIconAndOutAgainWithTheQuickMotion)
{
    const bool reduce = GetParam();
    const QString setting = reduce ? "reduced" : "full";
    platform::Motion motion;
    motion.setReduceMotion(reduce);
    auto *tray = new test::FakeTray;
    // The icon takes ownership of the tray; the plain pointer is kept to read its picture and must
    // not outlive it.
    TrayIcon icon(motion, std::unique_ptr<platform::Tray>(tray));
    const QColor accent(0xe0, 0x5a, 0x2b);
    icon.setAccent(accent);
    icon.setInboxWaiting(true);
    const QImage under = TrayImages::iconWithDot(accent);
    const QImage check = TrayImages::checkmark();
    ASSERT_EQ(distance(tray->image(), under), 0);
    const platform::MotionCurve curve = platform::Motion::control(reduce);
    ASSERT_TRUE(curve.animates());

    // Start: the fade runs with the quick motion of this setting, nothing of the checkmark yet.
    icon.setFlashing(true);
    QVariantAnimation &fade = icon.checkmarkFade();
    ASSERT_EQ(fade.state(), QAbstractAnimation::Running);
    fade.pause();
    EXPECT_EQ(fade.duration(), curve.durationMs);
    EXPECT_EQ(fade.easingCurve().type(), curve.easing.type());
    fade.setCurrentTime(0);
    EXPECT_DOUBLE_EQ(icon.checkmarkOpacity(), 0.0);
    EXPECT_EQ(distance(tray->image(), under), 0);

    // Middle: both pictures at once, neither whole.
    int middle = 0;
    // Searches for the first millisecond at half opacity or more, since an easing curve need not
    // reach half at half time.
    while (middle < fade.duration() && icon.checkmarkOpacity() < 0.5)
        fade.setCurrentTime(++middle);
    // Reaching the full duration would mean there was no moment in between to look at.
    ASSERT_LT(middle, fade.duration());
    EXPECT_GT(middle, 0);
    EXPECT_LT(icon.checkmarkOpacity(), 0.8);
    EXPECT_GT(distance(tray->image(), under), 40);
    EXPECT_GT(distance(tray->image(), check), 40);
    save(tray->image(), "checkmark-in-middle-" + setting);

    // End: the checkmark alone.
    fade.setCurrentTime(fade.duration());
    EXPECT_DOUBLE_EQ(icon.checkmarkOpacity(), 1.0);
    EXPECT_EQ(distance(tray->image(), check), 0);

    // It goes the same way: the icon comes back whole.
    icon.setFlashing(false);
    // The reference taken for the fade in is used again, so both directions must run on the same
    // animation object.
    ASSERT_EQ(fade.state(), QAbstractAnimation::Running);
    fade.pause();
    fade.setCurrentTime(0);
    EXPECT_DOUBLE_EQ(icon.checkmarkOpacity(), 1.0);
    fade.setCurrentTime(middle);
    EXPECT_GT(distance(tray->image(), under), 40);
    EXPECT_GT(distance(tray->image(), check), 40);
    save(tray->image(), "checkmark-out-middle-" + setting);
    fade.setCurrentTime(fade.duration());
    EXPECT_DOUBLE_EQ(icon.checkmarkOpacity(), 0.0);
    EXPECT_EQ(distance(tray->image(), under), 0);
    EXPECT_FALSE(icon.isFlashing());
}

// Bool() supplies false and true, which the lambda turns into the test name endings "full" and
// "reduced".
INSTANTIATE_TEST_SUITE_P(MotionSettings, TrayCheckmark, ::testing::Bool(),
                         [](const auto &tested) { return tested.param ? "reduced" : "full"; });
