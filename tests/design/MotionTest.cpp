/*
 * Checks the timing rules of the interface and the two desktop settings it follows, reduced motion
 * and light or dark. Springs are tested as mathematics: the shape of their easing curve, then the
 * moment they settle, which sets their duration. Motion and Appearance are then driven through
 * environment variables and setters, with signal spies showing that only real changes are
 * announced. Tests that watch the desktop first point the session bus at a socket that does not
 * exist, so the machine's own settings cannot alter the result.
 */
#include "platform/Motion.h"
#include "platform/Appearance.h"
#include "support/TempHome.h"

#include <QSignalSpy>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::platform;

namespace {

TEST(Spring, StartsAtRestEndsOnTargetAndOvershootsOnlyWhenUnderdamped)
{
    for (const Spring spring : {Motion::controlSpring, Motion::panelSpring, Motion::pressSpring}) {
        const QEasingCurve curve = spring.easing();
        EXPECT_DOUBLE_EQ(curve.valueForProgress(0), 0.0);
        EXPECT_DOUBLE_EQ(curve.valueForProgress(1), 1.0);
        // Kept over the whole curve, since an underdamped spring passes 1 somewhere on the way and
        // is back at exactly 1 by the end.
        double highest = 0;
        double previous = 0;
        bool monotonic = true;
        for (int i = 1; i <= 100; ++i) {
            const double v = curve.valueForProgress(i / 100.0);
            highest = std::max(highest, v);
            // The small allowance absorbs floating-point noise where the curve is nearly flat;
            // without it a rounding error would count as turning back.
            monotonic = monotonic && v >= previous - 1e-9;
            previous = v;
        }
        if (spring.dampingFraction < 1) {
            EXPECT_GT(highest, 1.0) << "an underdamped spring passes its target";
        } else {
            EXPECT_LE(highest, 1.0 + 1e-9);
            EXPECT_TRUE(monotonic) << "a critically damped spring never turns back";
        }
    }
    // A longer response takes longer to settle; the quick control spring stays well under half a second.
    EXPECT_LT(Motion::controlSpring.durationMs(), Motion::panelSpring.durationMs());
    // Bounds on both sides: a wrong settling time could just as well make the control spring too
    // abrupt to see as too slow.
    EXPECT_GT(Motion::controlSpring.durationMs(), 200);
    EXPECT_LT(Motion::controlSpring.durationMs(), 500);
}

TEST(Spring, SettlesAtTheLastMomentItIsFartherThanAThousandthFromItsTarget)
{
    // Every spring of the interface, and a few more: overshooting a little, much, not at all.
    const Spring springs[] = {Motion::controlSpring,  Motion::undoSpring, Motion::panelSpring, Motion::pressSpring,
                              Motion::entranceSpring, Motion::stepSpring, Spring{0.3, 0.5},    Spring{0.6, 0.15},
                              Spring{0.25, 0.999},    Spring{0.4, 1.6},   Spring{1.2, 3.0}};
    constexpr double tolerance = 1e-3;
    constexpr double step = 1e-3;
    for (const Spring &spring : springs) {
        const double settle = spring.settlingSeconds();
        // Taken as an absolute value, so being past the target counts as much as falling short of
        // it.
        const auto distance = [&](double t) { return std::abs(1 - spring.position(t)); };
        // Farther than the tolerance one step before; never again from there to the longest wait.
        EXPECT_GT(distance(settle - step), tolerance) << spring.response << " " << spring.dampingFraction;
        double farthest = 0;
        // Looks at each millisecond from the settling time up to 10 s. For a spring settling at
        // 0.412 s, 0.411 s must still be too far away, and steps 412 to 9999 must all stay within
        // a thousandth. A late swing of a weakly damped spring would be caught here.
        for (int i = int(std::lround(settle / step)); i < 10000; ++i)
            farthest = std::max(farthest, distance(i * step));
        EXPECT_LE(farthest, tolerance) << spring.response << " " << spring.dampingFraction;
        // The duration handed to animations is the same moment in whole milliseconds: 0.412 s
        // gives 412.
        EXPECT_EQ(spring.durationMs(), int(std::lround(settle * 1000)));
    }
}

TEST(Motion, ReducedFormsAreShortEasesAndTheSheenDisappears)
{
    // The argument is the reduced-motion flag: true gives fixed short eases, false gives the
    // spring, whose curve Qt reports as Custom because it comes from a function.
    EXPECT_EQ(Motion::control(true).durationMs, 120);
    EXPECT_EQ(Motion::control(true).easing.type(), QEasingCurve::InOutQuad);
    EXPECT_EQ(Motion::panel(true).durationMs, 150);
    EXPECT_EQ(Motion::entrance(true).durationMs, 200);
    EXPECT_EQ(Motion::entrance(true).easing.type(), QEasingCurve::OutQuad);
    EXPECT_EQ(Motion::control(false).easing.type(), QEasingCurve::Custom);
    EXPECT_FALSE(Motion::sheen(true).animates());
    EXPECT_EQ(Motion::sheen(false).durationMs, 900);
    EXPECT_EQ(Motion::sheen(false).delayMs, 120);
    EXPECT_EQ(Motion::stepIn().delayMs, 120);
}

TEST(Motion, EnvironmentDecidesAndNeedsNoSessionBus)
{
    struct Case {
        const char *value;
        bool reduce;
    } cases[] = {{"1", true}, {"true", true}, {"0", false}, {"no", false}};
    for (const Case &c : cases) {
        // Set before Motion is constructed, and left in place while it is asked to watch the
        // desktop, so the variable has to hold through both.
        test::ScopedEnv env("PELKO_REDUCE_MOTION", c.value);
        test::ScopedEnv noBus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/pelko-test-bus");
        Motion motion;
        motion.watchDesktop();
        EXPECT_EQ(motion.reduceMotion(), c.reduce) << c.value;
        // 120 ms is the reduced control time, so the comparison works both ways: when motion is
        // on, the duration must be something else.
        EXPECT_EQ(motion.control().durationMs == 120, c.reduce) << c.value;
    }
    // A value inherited from the shell running the tests would otherwise decide the default
    // checked here.
    auto unset = test::ScopedEnv::unset("PELKO_REDUCE_MOTION");
    Motion motion;
    EXPECT_FALSE(motion.reduceMotion()) << "motion is on until the desktop says otherwise";
    QSignalSpy spy(&motion, &Motion::reduceMotionChanged);
    motion.setReduceMotion(true);
    motion.setReduceMotion(true);
    EXPECT_EQ(spy.count(), 1) << "only a change is announced";
}

TEST(Appearance, DesktopPreferenceChoiceAndFallback)
{
    Appearance appearance;
    const ColorScheme fallback = appearance.scheme();
    EXPECT_EQ(fallback, ColorScheme::Light) << "the offscreen palette is light";
    QSignalSpy spy(&appearance, &Appearance::schemeChanged);

    // For the desktop preference 1 means dark, 2 light and 0 none. The steps below run dark, light
    // by choice, light still, light from the preference of 2, then light from the palette.
    appearance.setDesktopPreference(1);
    EXPECT_EQ(appearance.scheme(), ColorScheme::Dark);
    appearance.setChoice(Appearance::Choice::Light);
    EXPECT_EQ(appearance.scheme(), ColorScheme::Light) << "the person's choice wins";
    appearance.setDesktopPreference(2);
    EXPECT_EQ(appearance.scheme(), ColorScheme::Light);
    appearance.setChoice(Appearance::Choice::System);
    EXPECT_EQ(appearance.scheme(), ColorScheme::Light);
    appearance.setDesktopPreference(0);
    EXPECT_EQ(appearance.scheme(), fallback) << "no preference falls back to the palette";
    // Five calls but two changes of result: light to dark, then back to light. The later calls
    // alter what the scheme rests on, not the scheme, and so stay silent. The count is asserted
    // because the lines below index into the spy.
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).value<ColorScheme>(), ColorScheme::Dark);
    EXPECT_EQ(spy.at(1).at(0).value<ColorScheme>(), ColorScheme::Light);
}

TEST(Appearance, WatchingWithoutSessionBusKeepsTheFallback)
{
    test::ScopedEnv noBus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/pelko-test-bus");
    Appearance appearance;
    // Must return normally with no bus to talk to, leaving the scheme as the palette gives it.
    appearance.watchDesktop();
    EXPECT_EQ(appearance.scheme(), ColorScheme::Light);
}

} // namespace
