#include "app/Commands.h"

#include "model/TopicStore.h"
#include "platform/Motion.h"
#include "support/TestContext.h"
#include "support/Topics.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace pelko::app {
namespace {

// A correction set through the commands is one step of the shared undo: undo puts back the
// correction the topic had before, and clearing one is undone the same way.
TEST(Commands, CorrectionsGoThroughTheOneUndo)
{
    test::TestContext ctx;
    const Topic topic = test::topic("Atlas", 6);
    ctx.addTopics({topic});
    Correction first;
    first.score = 9;
    first.tags = {QStringLiteral("déjà vu")};
    first.at = ctx.clock.now();

    ctx.context.commands.setCorrection(topic.id, first);
    EXPECT_EQ(ctx.store.topic(topic.id)->correction, first);
    ctx.context.commands.setCorrection(topic.id, std::nullopt);
    EXPECT_FALSE(ctx.store.topic(topic.id)->correction);

    ASSERT_TRUE(ctx.context.commands.canUndo());
    ctx.context.commands.undo();
    EXPECT_EQ(ctx.store.topic(topic.id)->correction, first) << "undoing the clearing brings the correction back";
    ctx.context.commands.undo();
    EXPECT_FALSE(ctx.store.topic(topic.id)->correction);
    EXPECT_FALSE(ctx.context.commands.canUndo());
}

// Undoing a decision is one transaction of the undo's spring (0.5 s, damping 0.85): the views that
// animate what comes back (the inbox's row and card) move with it, not with their quick motion;
// with reduced motion, the control's short ease. Before and after, the motions are their own.
TEST(Commands, UndoMovesWhatComesBackWithItsOwnSpring)
{
    for (const bool reduce : {false, true}) {
        test::TestContext ctx;
        ctx.motion.setReduceMotion(reduce);
        const Topic topic = test::topic("Atlas", 6);
        ctx.addTopics({topic});
        ctx.context.commands.triage(topic.id, TopicStatus::program);
        std::optional<platform::MotionCurve> during;
        QObject::connect(&ctx.store, &TopicStore::topicsChanged, &ctx.store, [&] { during = ctx.motion.control(); });
        ctx.context.commands.undo();
        EXPECT_EQ(ctx.store.topic(topic.id)->status, TopicStatus::inbox);
        ASSERT_TRUE(during);
        const platform::MotionCurve undo = platform::Motion::undo(reduce);
        EXPECT_EQ(during->durationMs, undo.durationMs) << reduce;
        EXPECT_EQ(during->easing, undo.easing) << reduce;
        EXPECT_FALSE(ctx.motion.transaction());
        EXPECT_EQ(ctx.motion.control().durationMs, platform::Motion::control(reduce).durationMs);
        if (!reduce) {
            EXPECT_GT(undo.durationMs, platform::Motion::control(false).durationMs);
        }
    }
}

// Taking a first-triage decision back: the store's own undo step while the decision is the
// latest, a move back to the inbox otherwise, nothing once the topic left the decided status.
TEST(Commands, TakeBackDecisionPutsBackThatDecisionOnly)
{
    struct Case {
        const char *name;
        bool latest;
        bool movedOnSince;
        TopicStatus expected;
        qsizetype historyAfter; // undo steps left
    };
    const Case cases[] = {
        {"latest decision: undone exactly", true, false, TopicStatus::inbox, 0},
        {"an older decision: moved back, one new step", false, false, TopicStatus::inbox, 2},
        {"the topic moved on since: left as it is", false, true, TopicStatus::done, 2},
        {"moved on, even when called latest", true, true, TopicStatus::done, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        test::TestContext ctx;
        const Topic topic = test::topic("Atlas");
        ctx.addTopics({topic});
        Commands &commands = ctx.context.commands;
        commands.triage(topic.id, TopicStatus::program);
        if (c.movedOnSince)
            commands.triage(topic.id, TopicStatus::done);

        commands.takeBackDecision(topic.id, TopicStatus::program, c.latest);
        const Topic after = *ctx.store.topic(topic.id);
        EXPECT_EQ(after.status, c.expected);
        EXPECT_EQ(ctx.store.historySize(), c.historyAfter);
        if (c.latest && !c.movedOnSince) {
            EXPECT_EQ(after, topic) << "the undo step restores the topic as it was, dates included";
        }
    }
}

// Only a failure is put away: a running search and an idle engine stay as they are, unheard.
TEST(Commands, DismissSearchFailureClearsOnlyAFailure)
{
    const struct {
        SearchPhase phase;
        bool cleared;
    } cases[] = {
        {SearchPhase::failed(QStringLiteral("Le réseau ne répond pas")), true},
        {SearchPhase::agentNotReady(EngineAgent::Codex), true},
        {SearchPhase::running(QStringLiteral("Tes sujets"), 0, 2, QDateTime::currentDateTimeUtc()), false},
        {SearchPhase::idle(), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.phase.kind));
        test::TestContext ctx;
        ctx.engine.setPhase(c.phase);
        QSignalSpy changed(&ctx.engine, &SearchEngine::phaseChanged);
        ctx.context.commands.dismissSearchFailure();
        EXPECT_EQ(ctx.engine.phase(), c.cleared ? SearchPhase::idle() : c.phase);
        EXPECT_EQ(changed.size(), c.cleared ? 1 : 0);
    }
}

} // namespace
} // namespace pelko::app
