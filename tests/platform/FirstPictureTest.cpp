#include "support/Desktop.h"
#include "support/TempHome.h"
#include "support/XWindows.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

using namespace pelko;

namespace {

// The share of the pixels of `area` on `screen` that are `colour`.
double shareOf(const QImage &screen, const QRect &area, QRgb colour)
{
    if (screen.isNull() || area.isEmpty())
        return 0;
    qsizetype alike = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            alike += (screen.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
    return double(alike) / double(area.width() * area.height());
}

} // namespace

// A window shown while its program is busy (it takes no event after asking to show it) is on
// screen with its picture, never as an empty place where the desktop shows through: with the
// desktop's window manager and compositor as a person has them.
TEST(FirstPicture, AWindowShownWhileItsProgramIsBusyMapsWithItsPicture)
{
    test::Desktop desktop;
    if (!desktop.unavailable().isEmpty())
        GTEST_SKIP() << desktop.unavailable().toStdString();
    test::TempHome home;
    test::Program program(QStringLiteral(PELKO_FIRST_PICTURE_BINARY), {}, desktop.environment(home));
    ASSERT_TRUE(program.waitForLog("shown")) << program.log().toStdString();

    QRect place;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const test::XWindows::Window window = desktop.windows().shown("first picture");
            for (const auto &[shown, rect] : desktop.windows().mapped())
                if (window && shown == window)
                    place = rect;
            return !place.isEmpty();
        },
        pelko::test::waitMs()))
        << "the window never mapped";

    // Once mapped, the screen comes to show the window's green (the compositor draws in its own
    // time), though the program draws nothing any more.
    QImage screen;
    const bool green = QTest::qWaitFor(
        [&] {
            screen = desktop.grabScreen();
            return shareOf(screen, place, qRgb(0x2e, 0x8b, 0x57)) > 0.98;
        },
        pelko::test::waitMs());
    QDir().mkpath(QStringLiteral(PELKO_BINARY_DIR "/screenshots/first-picture"));
    const QString path = QStringLiteral(PELKO_BINARY_DIR "/screenshots/first-picture/busy.png");
    screen.save(path);
    EXPECT_TRUE(green) << "the window's place shows " << shareOf(screen, place, qRgb(0x2e, 0x8b, 0x57)) * 100
                       << "% of its picture: " << path.toStdString();
}

// A window fitted to its work area is drawn before it maps at the size the window manager then
// gives it, and maps where it was placed: the frame it will have is asked of the window manager
// ahead, not guessed (a guess a few pixels off and the window manager resizes the window as it
// maps, its picture drawn for nothing).
TEST(FirstPicture, AWindowFittedToTheWorkAreaMapsAtTheSizeItWasDrawnAt)
{
    test::Desktop desktop;
    if (!desktop.unavailable().isEmpty())
        GTEST_SKIP() << desktop.unavailable().toStdString();
    test::TempHome home;
    test::Program program(QStringLiteral(PELKO_FIRST_PICTURE_BINARY), {QStringLiteral("--fitted")},
                          desktop.environment(home));
    ASSERT_TRUE(program.waitForLog("drawn at")) << program.log().toStdString();
    const QRegularExpressionMatch drawn =
        QRegularExpression(QStringLiteral("drawn at (\\d+)x(\\d+)")).match(program.log());
    ASSERT_TRUE(drawn.hasMatch()) << program.log().toStdString();
    const QSize drawnAt(drawn.captured(1).toInt(), drawn.captured(2).toInt());

    // Framed by the window manager: its size from then on is the one it keeps.
    test::XWindows::Window window = 0;
    QRect frame;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            window = desktop.windows().shown("first picture");
            frame = window ? desktop.windows().framed(window) : QRect();
            return window && frame.height() > drawnAt.height();
        },
        pelko::test::waitMs()))
        << "the window was never framed";
    QSize mapped;
    for (const auto &[shown, rect] : desktop.windows().mapped())
        if (shown == window)
            mapped = rect.size();
    EXPECT_EQ(mapped, drawnAt) << "drawn at " << drawnAt.width() << "x" << drawnAt.height() << ", mapped at "
                               << mapped.width() << "x" << mapped.height();
    EXPECT_LE(frame.height(), desktop.workArea().height())
        << "framed, the window is taller than the work area: " << frame.height() << " in "
        << desktop.workArea().height();
    // Its frame stands where it was placed as it maps, inside the work area: the program takes no
    // event any more, so no later move could have mended a place the window manager gave it (the
    // window itself where its frame should be, the title under the panel).
    EXPECT_TRUE(desktop.workArea().contains(frame))
        << "framed at " << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height()
        << ", the work area " << desktop.workArea().x() << "," << desktop.workArea().y() << " "
        << desktop.workArea().width() << "x" << desktop.workArea().height();
}
