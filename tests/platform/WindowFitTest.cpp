// A window's first size and place come from the screen's work area: the content's size when the
// area holds it with the frame, else what the area holds, never below the minimum unless the area
// is smaller still; centred, its frame inside the area.

#include "platform/WindowFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QList>
#include <QResizeEvent>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

using pelko::platform::WindowFit;
using pelko::platform::WindowFitter;

namespace {

struct FitCase {
    const char *name;
    WindowFit fit;
    QRect geometry;
    QSize minimum;
};

// A frame as a window manager draws it: a title bar of 21 and borders of 1.
const QMargins kFrame(1, 21, 1, 1);

// Fits `window` as a fixed window of `size` (the first run's), shows it and waits for the window
// manager's frame; false if it never came on screen with one.
bool shownFixedWithFrame(QWidget &window, QSize size)
{
    WindowFitter::apply(
        window,
        [size] {
            return WindowFitter::Sizes{size, size};
        },
        true);
    window.show();
    return QTest::qWaitForWindowExposed(&window) &&
        QTest::qWaitFor([&] { return window.frameGeometry() != window.geometry(); });
}

} // namespace

TEST(WindowFit, TakesTheContentSizeWhereTheWorkAreaHoldsItElseWhatItHolds)
{
    const FitCase cases[] = {
        // 1280×800 of content and a menu bar of 25 on a 1920×1080 screen with a 26 px panel on top.
        {"roomy",
         {QSize(1280, 825), QSize(1180, 765), kFrame, QRect(0, 26, 1920, 1054)},
         QRect(320, 26 + (1054 - 847) / 2 + 21, 1280, 825),
         QSize(1180, 765)},
        // The same window on a 1280×800 screen: the height gives way down to what the area holds
        // with the frame; the width too, to inside the borders.
        {"laptop",
         {QSize(1280, 825), QSize(1180, 765), kFrame, QRect(0, 26, 1280, 774)},
         QRect(1, 26 + 21, 1278, 752),
         QSize(1180, 752)},
        // A 1180×740 screen is smaller than the minimum with its frame: the minimum gives way too.
        {"small",
         {QSize(1280, 825), QSize(1180, 765), kFrame, QRect(0, 26, 1180, 714)},
         QRect(1, 26 + 21, 1178, 692),
         QSize(1178, 692)},
        // No frame (no window manager): the whole area, exactly.
        {"bare",
         {QSize(1280, 800), QSize(1180, 740), QMargins(), QRect(0, 0, 1280, 800)},
         QRect(0, 0, 1280, 800),
         QSize(1180, 740)},
        // A second screen to the right: centred on that one.
        {"second screen",
         {QSize(440, 300), QSize(440, 300), kFrame, QRect(1920, 0, 1280, 800)},
         QRect(1920 + (1280 - 442) / 2 + 1, (800 - 322) / 2 + 21, 440, 300),
         QSize(440, 300)},
        // A content smaller than its minimum is taken at the minimum.
        {"below its minimum",
         {QSize(300, 200), QSize(400, 250), QMargins(), QRect(0, 0, 1000, 1000)},
         QRect(300, 375, 400, 250),
         QSize(400, 250)},
        // Moved by the person, then grown (the first run's window becoming the main one): it keeps
        // its place where that place holds it...
        {"kept",
         {QSize(600, 400), QSize(600, 400), kFrame, QRect(0, 26, 1920, 1054), QPoint(100, 200)},
         QRect(101, 221, 600, 400),
         QSize(600, 400)},
        // ...and moves in only as far as its frame needs to be inside the work area.
        {"kept, moved in",
         {QSize(1280, 825), QSize(1180, 765), kFrame, QRect(0, 26, 1920, 1054), QPoint(1200, 500)},
         QRect(1920 - 1281, 26 + 1054 - 847 + 21, 1280, 825),
         QSize(1180, 765)},
        {"kept above and left of the area",
         {QSize(880, 760), QSize(880, 760), kFrame, QRect(0, 26, 1280, 774), QPoint(-300, 0)},
         QRect(1, 26 + 21, 880, 752),
         QSize(880, 752)},
    };
    for (const FitCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.fit.geometry(), c.geometry);
        EXPECT_EQ(c.fit.minimumSize(), c.minimum);
        // Frame and all, the window is inside the work area.
        EXPECT_TRUE(c.fit.available.contains(c.fit.geometry().marginsAdded(c.fit.frame)));
    }
}

// On a screen: the window is placed before it shows (with the frame a window manager usually
// has), then again with its own frame once it has one.
TEST(WindowFitter, PlacesTheWindowOnItsScreenFrameAndAllThenLetsThePersonMoveIt)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect area = screen->availableGeometry();
    QSize content(900, 600);
    QWidget window;
    WindowFitter::apply(window, [&] { return WindowFitter::Sizes{content, QSize(800, 500)}; });
    EXPECT_EQ(window.size(), QSize(900, 600));
    EXPECT_EQ(window.minimumSize(), QSize(800, 500));

    // The content grew before the window came on screen (a menu bar added): it is taken.
    content = QSize(900, 625);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.size(), QSize(900, 625));
    QRect frame;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        frame = window.frameGeometry();
        return frame != window.geometry() && frame.center() == area.center();
    })) << "the frame is not centred on the work area: "
        << frame.x() << "," << frame.y();
    EXPECT_TRUE(area.contains(frame));

    // The person moves it: it stays where they put it.
    window.move(area.topLeft() + QPoint(40, 30));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.pos() == area.topLeft() + QPoint(40, 30); }));
    EXPECT_EQ(window.size(), QSize(900, 625));
}

// What is drawn of a window before it shows (its first picture) is drawn at the size it shows
// with: placed ahead as it will be on showing, the content grown since (a menu bar added) taken,
// it shows without changing size; a window already shown is left as it is.
TEST(WindowFitter, AWindowPlacedAheadShowsAtThatSize)
{
    QSize content(900, 600);
    QWidget window;
    WindowFitter::apply(window, [&] { return WindowFitter::Sizes{content, QSize(800, 500)}; });
    content = QSize(900, 625);
    WindowFitter::placeAsItWillShow(window);
    EXPECT_EQ(window.size(), QSize(900, 625));
    EXPECT_EQ(window.minimumSize(), QSize(800, 500));

    // Every size the window is told of from here on.
    struct Sizes : QObject {
        QList<QSize> told;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Resize)
                told.append(static_cast<QResizeEvent *>(event)->size());
            return false;
        }
    } sizes;
    window.installEventFilter(&sizes);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.size(), QSize(900, 625));
    for (const QSize &size : sizes.told)
        EXPECT_EQ(size, QSize(900, 625)) << "the window changed size as it showed";

    content = QSize(900, 650);
    WindowFitter::placeAsItWillShow(window);
    EXPECT_EQ(window.size(), QSize(900, 625)) << "a window on screen is the person's";
}

TEST(WindowFitter, AWindowLargerThanTheScreenTakesWhatTheWorkAreaHolds)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect area = screen->availableGeometry();
    QWidget window;
    WindowFitter::apply(
        window,
        [&] {
            return WindowFitter::Sizes{area.size() + QSize(400, 300), area.size() + QSize(100, 100)};
        },
        true);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.frameGeometry() != window.geometry(); }));
    EXPECT_TRUE(area.contains(window.frameGeometry()))
        << window.frameGeometry().width() << "x" << window.frameGeometry().height();
    EXPECT_EQ(window.frameGeometry().size(), area.size());
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "a fixed window stays fixed at what the area holds";
}

// A window on screen that changes shape (the first run's fixed window becoming the resizable main
// window) is placed again: centred when the person left it where it was put, else kept where they
// moved it; either way its frame is inside the work area.
TEST(WindowFitter, AWindowThatChangesShapeOnScreenIsPlacedAgainInsideTheWorkArea)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect area = screen->availableGeometry();
    const QSize small(area.width() / 3, area.height() / 3);
    const QSize large(area.width() * 3 / 4, area.height() * 3 / 4);
    for (const bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "moved by the person" : "left where it was put");
        QWidget window;
        ASSERT_TRUE(shownFixedWithFrame(window, small));
        // Near the right edge, where the larger shape would run off the screen.
        const QPoint movedTo(area.right() - small.width() - 20, area.top() + 10);
        if (moved) {
            window.move(movedTo);
            ASSERT_TRUE(QTest::qWaitFor([&] { return window.pos() == movedTo; }));
        }

        WindowFitter::apply(window, [&] { return WindowFitter::Sizes{large, small}; });
        QRect frame;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            frame = window.frameGeometry();
            return window.size() == large && area.contains(frame);
        })) << "the frame is past the work area's edge: "
            << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        EXPECT_EQ(window.minimumSize(), small);
        EXPECT_EQ(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        if (moved) {
            // Kept at its height, moved in from the right edge just as far as needed.
            EXPECT_EQ(frame.top(), movedTo.y());
            EXPECT_EQ(frame.right(), area.right());
        } else {
            EXPECT_LE((frame.center() - area.center()).manhattanLength(), 1);
        }
    }
}

// A window manager may take a window's new shape and leave it where the old one stood, past the
// work area's edge (seen with openbox, now and then): while it settles, the window is placed
// inside again. The main window is reshaped just before its screens are built, and on a loaded
// machine that work can outlast the time the window manager is given: the time counts from when
// the event loop turns again, so a stale place met after the work is still mended.
TEST(WindowFitter, AWindowLeftPastTheEdgeAfterChangingShapeIsPlacedInsideAgain)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect area = screen->availableGeometry();
    const QSize small(area.width() / 3, area.height() / 3);
    const QSize large(area.width() * 3 / 4, area.height() * 3 / 4);
    for (const bool busy : {false, true}) {
        SCOPED_TRACE(busy ? "long work right after the reshaping" : "the new shape taken first");
        QWidget window;
        ASSERT_TRUE(shownFixedWithFrame(window, small));

        WindowFitter::apply(window, [&] { return WindowFitter::Sizes{large, small}; });
        if (busy)
            QThread::msleep(3500); // longer than the window manager is given
        else
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return window.size() == large && area.contains(window.frameGeometry()); }));
        // Where the small window stood near the right edge: the large one runs past it.
        const QPoint stale(area.right() - small.width() - 20, area.top() + 10);
        window.move(stale);
        QRect frame;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            frame = window.frameGeometry();
            return window.size() == large && window.pos() != stale && area.contains(frame);
        })) << "left past the work area's edge: "
            << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    }
}
