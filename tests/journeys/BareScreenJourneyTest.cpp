// An X server without a window manager (a kiosk, a bare test display): no frame ever comes, and the
// main window takes the screen itself, its menu bar included, rather than keeping room for a title
// bar that is not there or running past the screen's bottom.

#include "Journey.h"
#include "support/Desktop.h"
#include "support/XWindows.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::journeys;

TEST(BareScreenJourney, TheMainWindowTakesTheWholeScreenWithItsMenuBar)
{
    for (const QSize screen : {QSize(1280, 800), QSize(1180, 740)}) {
        SCOPED_TRACE(screen.width());
        Journey journey(test::DesktopOptions{.screen = screen, .windowManager = false});
        PELKO_SKIP_WITHOUT_DESKTOP(journey);
        ASSERT_FALSE(journey.desktop.windows().hasWindowManager());
        journey.seedOnboarded();
        auto pelko = journey.startPelko();
        test::XWindows &windows = journey.desktop.windows();
        test::XWindows::Window main = 0;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (main = windows.shown("pelko")) != 0; }, kWaitMs));
        QRect placed;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                placed = windows.framed(main);
                return placed == QRect(QPoint(0, 0), screen);
            },
            pelko::test::waitMs()))
            << placed.x() << "," << placed.y() << " " << placed.width() << "×" << placed.height();
        journey.screenshot(QStringLiteral("bare-screen-%1").arg(screen.width()));
    }
}
