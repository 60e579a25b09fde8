// The two pieces of motion that go with the mascot: a view's entrance and the step transition.
#include "design/Entrance.h"
#include "design/StepStack.h"
#include "design/TransitionEffect.h"
#include "platform/Motion.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using pelko::design::Entrance;
using pelko::design::StepStack;
using pelko::design::TransitionEffect;

namespace {

// Samples `read` every few milliseconds until `done` holds (or a few seconds pass).
template <typename Read, typename Done>
auto sampleUntil(Read read, Done done)
{
    // The element type follows what `read` returns, so the same loop collects single numbers or
    // small structs. The result is empty when `done` already holds on entry.
    std::vector<decltype(read())> samples;
    QElapsedTimer clock;
    clock.start();
    // `done` is asked before each reading, so nothing is sampled after the end. Running out of
    // time looks the same as finishing, which is why callers check the final state again.
    while (!done() && clock.elapsed() < 4000) {
        samples.push_back(read());
        // qWait runs the event loop; a plain sleep would leave the animation's timers and deferred
        // deletions waiting.
        QTest::qWait(5);
    }
    return samples;
}

// Gives null for a null widget, for one without an effect and for one whose effect is of another
// class. Callers can therefore pass a QPointer that may have been cleared during the transition.
TransitionEffect *effectOf(QWidget *widget)
{
    return widget ? qobject_cast<TransitionEffect *>(widget->graphicsEffect()) : nullptr;
}

} // namespace

TEST(MascotMotion, EntranceFadesAndGrowsOnceOrOnlyFadesWithReducedMotion)
{
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "reduced motion" : "full motion");
        pelko::platform::Motion motion;
        motion.setReduceMotion(reduce);
        QWidget view;
        view.resize(200, 120);
        Entrance *entrance = Entrance::apply(&view, motion);
        EXPECT_FALSE(entrance->shown());
        EXPECT_EQ(view.graphicsEffect(), nullptr) << "nothing changes before the view comes on screen";

        view.show();
        // Read straight after show(), before the event loop runs: the entrance has to start within
        // show() itself, or the view could be painted once at full opacity.
        ASSERT_TRUE(entrance->shown());
        ASSERT_TRUE(entrance->running());
        EXPECT_DOUBLE_EQ(entrance->opacity(), 0.0);
        EXPECT_DOUBLE_EQ(entrance->scale(), reduce ? 1.0 : Entrance::hiddenScale);

        // Sampling times vary from run to run, so the readings are held to a range, not to exact
        // values. With reduced motion that range shrinks to exactly 1.
        const auto scales = sampleUntil([&] { return entrance->scale(); }, [&] { return !entrance->running(); });
        EXPECT_FALSE(entrance->running());
        EXPECT_EQ(view.graphicsEffect(), nullptr) << "the effect goes once the view is in";
        EXPECT_DOUBLE_EQ(entrance->opacity(), 1.0);
        for (const qreal s : scales) {
            if (reduce)
                EXPECT_DOUBLE_EQ(s, 1.0);
            else
                EXPECT_TRUE(s >= Entrance::hiddenScale && s <= 1.0) << s;
        }

        // Shown again later, it does not come in a second time.
        view.hide();
        view.show();
        EXPECT_FALSE(entrance->running());
    }
}

TEST(MascotMotion, StepTransitionSlidesOutLeftAndInFromTheRightOrOnlyFades)
{
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "reduced motion" : "full motion");
        pelko::platform::Motion motion;
        motion.setReduceMotion(reduce);
        StepStack stack(motion);
        stack.resize(300, 200);
        stack.show();

        // The stack takes the label as its child and deletes it after it leaves. QPointer turns
        // null at that moment, which lets the test watch the deletion without touching freed
        // memory.
        QPointer<QWidget> first = new QLabel(QStringLiteral("Étape 1"));
        stack.setStep(first);
        EXPECT_EQ(first->parentWidget(), &stack);
        EXPECT_EQ(first->geometry(), stack.rect());
        EXPECT_EQ(first->graphicsEffect(), nullptr) << "the first step just appears";

        QPointer<QWidget> second = new QLabel(QStringLiteral("Étape 2"));
        stack.setStep(second);
        EXPECT_EQ(stack.step(), second.data());
        // Both steps are alive during the transition, each with an effect of its own. These are
        // assertions because the lines below dereference the arriving step's effect.
        ASSERT_NE(effectOf(first), nullptr);
        ASSERT_NE(effectOf(second), nullptr);
        EXPECT_DOUBLE_EQ(effectOf(second)->opacity(), 0.0);
        EXPECT_DOUBLE_EQ(effectOf(second)->offset().x(), reduce ? 0.0 : StepStack::insertionOffset);

        struct Sample {
            qreal leavingX;
            qreal arrivingX;
            qreal arrivingOpacity;
        };
        const auto samples = sampleUntil(
            [&] {
                // A step without an effect is read as being at rest, with offset 0 and opacity 1,
                // so sampling can go on while one of the two has already finished.
                return Sample{effectOf(first) ? effectOf(first)->offset().x() : 0.0,
                              effectOf(second) ? effectOf(second)->offset().x() : 0.0,
                              effectOf(second) ? effectOf(second)->opacity() : 1.0};
            },
            [&] { return first.isNull() && effectOf(second) == nullptr; });
        EXPECT_TRUE(first.isNull()) << "the leaving step is deleted once gone";
        ASSERT_FALSE(second.isNull());
        EXPECT_EQ(second->graphicsEffect(), nullptr);
        EXPECT_EQ(second->geometry(), stack.rect());
        ASSERT_FALSE(samples.empty());
        // The range check alone would accept a step that never moved. One reading beyond a pixel
        // to the left is needed: 0, -0.4, -7 sets this at the third.
        bool slidLeft = false;
        for (const Sample &s : samples) {
            if (reduce) {
                EXPECT_DOUBLE_EQ(s.leavingX, 0.0);
                EXPECT_DOUBLE_EQ(s.arrivingX, 0.0);
            } else {
                EXPECT_TRUE(s.leavingX <= 0.0 && s.leavingX >= StepStack::removalOffset) << s.leavingX;
                EXPECT_TRUE(s.arrivingX >= 0.0 && s.arrivingX <= StepStack::insertionOffset) << s.arrivingX;
                slidLeft = slidLeft || s.leavingX < -1.0;
            }
        }
        EXPECT_EQ(slidLeft, !reduce);
        // The new step waits for the old one to start leaving: it is still invisible at first.
        EXPECT_DOUBLE_EQ(samples.front().arrivingOpacity, 0.0);
    }
}
