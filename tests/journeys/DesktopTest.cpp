// The test display is a person's desktop: a window manager that frames and places windows, a
// compositor, and a panel whose band is out of the work area, at each screen size the journeys use.

#include "support/Desktop.h"
#include "support/FailureScreens.h"
#include "support/XWindows.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

using namespace pelko;

class TestDesktop : public ::testing::TestWithParam<QSize> {};

TEST_P(TestDesktop, HasAWindowManagerACompositorAndAPanelOutOfTheWorkArea)
{
    test::Desktop desktop(test::DesktopOptions{.screen = GetParam()});
    // A machine without the desktop's programs skips; one with them where they fail to start fails.
    if (const QString why = desktop.unavailable(); why.contains(QLatin1String("not installed")))
        GTEST_SKIP() << why.toStdString();
    else
        ASSERT_TRUE(why.isEmpty()) << why.toStdString();
    test::XWindows &windows = desktop.windows();
    EXPECT_EQ(windows.size(), GetParam());
    EXPECT_TRUE(windows.hasWindowManager());
    EXPECT_TRUE(windows.hasCompositor());
    const QRect expected(0, 26, GetParam().width(), GetParam().height() - 26);
    EXPECT_EQ(windows.workArea(), expected);
    EXPECT_EQ(desktop.workArea(), expected);

    // Another application's window: the manager frames it (its client sits below a title bar)
    // and keeps it off the panel's band.
    test::XWindows other(desktop.display().name());
    const test::XWindows::Window window = other.open(QRect(0, 0, 400, 300));
    ASSERT_NE(window, 0u);
    QRect placed;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const auto &[shown, rect] : windows.mapped())
                if (shown == window)
                    placed = rect;
            return placed.isValid() && placed.top() > expected.top();
        },
        pelko::test::waitMs()))
        << "the window was not framed below the panel: " << placed.y();
    EXPECT_EQ(placed.size(), QSize(400, 300));
    EXPECT_TRUE(expected.contains(placed));

    // What the screen shows: the panel's slate band at the top, the window's white.
    QImage screen;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            screen = desktop.grabScreen();
            return !screen.isNull() && screen.pixelColor(placed.center()) == QColor(Qt::white);
        },
        pelko::test::waitMs()));
    EXPECT_EQ(screen.pixelColor(GetParam().width() - 5, 10), QColor(0x2f, 0x34, 0x3f));
}

INSTANTIATE_TEST_SUITE_P(Sizes, TestDesktop, ::testing::Values(QSize(1280, 800), QSize(1180, 740), QSize(1920, 1080)),
                         [](const auto &tested) {
                             return std::to_string(tested.param.width()) + "x" + std::to_string(tested.param.height());
                         });

// A failed check while a desktop lives leaves a picture of that desktop, named after the test, a
// few per test at most; a check that passes leaves none, and a desktop gone is no longer taken.
TEST(FailureScreens, AFailedCheckLeavesAPictureOfEachLivingDesktop)
{
    const ::testing::TestInfo &info = *::testing::UnitTest::GetInstance()->current_test_info();
    const QString folder = QStringLiteral(PELKO_BINARY_DIR "/screenshots/failures/");
    const auto picture = [&](int n) {
        return folder + QStringLiteral("FailureScreens.AFailedCheckLeavesAPictureOfEachLivingDesktop-%1.png").arg(n);
    };
    for (int n = 1; n <= test::FailureScreens::kPerTest + 1; ++n)
        QFile::remove(picture(n));
    const ::testing::TestPartResult passed(::testing::TestPartResult::kSuccess, __FILE__, __LINE__, "");
    const ::testing::TestPartResult failed(::testing::TestPartResult::kNonFatalFailure, __FILE__, __LINE__, "failed");

    test::FailureScreens listener;
    {
        test::Desktop desktop(test::DesktopOptions{.screen = QSize(1180, 740), .compositor = false});
        if (const QString why = desktop.unavailable(); why.contains(QLatin1String("not installed")))
            GTEST_SKIP() << why.toStdString();
        ASSERT_TRUE(desktop.unavailable().isEmpty()) << desktop.unavailable().toStdString();
        listener.OnTestStart(info);
        listener.OnTestPartResult(passed);
        EXPECT_FALSE(QFileInfo::exists(picture(1)));
        for (int n = 1; n <= test::FailureScreens::kPerTest + 1; ++n)
            listener.OnTestPartResult(failed);
        const QImage first(picture(1));
        EXPECT_EQ(first.size(), QSize(1180, 740));
        EXPECT_TRUE(QFileInfo::exists(picture(test::FailureScreens::kPerTest)));
        EXPECT_FALSE(QFileInfo::exists(picture(test::FailureScreens::kPerTest + 1)));
    }
    // The desktop is gone: the next test's failure photographs nothing.
    listener.OnTestStart(info);
    QFile::remove(picture(1));
    listener.OnTestPartResult(failed);
    EXPECT_FALSE(QFileInfo::exists(picture(1)));
    // Pictures of a failure that was only played leave no trace among real ones.
    for (int n = 1; n <= test::FailureScreens::kPerTest; ++n)
        QFile::remove(picture(n));
}
