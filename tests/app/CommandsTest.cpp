#include "app/Commands.h"

#include "judging/Calibration.h"
#include "model/TopicList.h"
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
    EXPECT_EQ(ctx.topics.topic(topic.id)->correction, first);
    ctx.context.commands.setCorrection(topic.id, std::nullopt);
    EXPECT_FALSE(ctx.topics.topic(topic.id)->correction);

    ASSERT_TRUE(ctx.context.commands.canUndo());
    ctx.context.commands.undo();
    EXPECT_EQ(ctx.topics.topic(topic.id)->correction, first) << "undoing the clearing brings the correction back";
    ctx.context.commands.undo();
    EXPECT_FALSE(ctx.topics.topic(topic.id)->correction);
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
        QObject::connect(&ctx.topics, &TopicList::topicsChanged, &ctx.topics, [&] { during = ctx.motion.control(); });
        ctx.context.commands.undo();
        EXPECT_EQ(ctx.topics.topic(topic.id)->status, TopicStatus::inbox);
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

// Taking a first-triage decision back: the topic list's own undo step while the decision is the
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
        const Topic after = *ctx.topics.topic(topic.id);
        EXPECT_EQ(after.status, c.expected);
        EXPECT_EQ(ctx.topics.historySize(), c.historyAfter);
        if (c.latest && !c.movedOnSince) {
            // As it was, dates included; only its change time says it was changed (back), so that
            // another Pelko in step takes the undo too.
            Topic undone = after;
            undone.changedAt = topic.changedAt;
            EXPECT_EQ(undone, topic) << "the undo step restores the topic as it was, dates included";
            EXPECT_TRUE(after.changedAt);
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

// The inbox's decisions and the first triage: before the triage is calibrated, each decision
// shows its calibration note; once the decision that emptied the inbox has finished showing, the
// calibration panel opens (its note put away) only when the first triage has started, is not
// calibrated and the inbox is still empty.
TEST(Commands, TheLastInboxDecisionOpensTheCalibration)
{
    struct Case {
        const char *name;
        bool started;
        bool calibrated;
        bool another; // a second inbox topic stays after the decision
        bool noted;
        bool opens;
    };
    const Case cases[] = {
        {"the first triage's last decision", true, false, false, true, true},
        {"a topic is left in the inbox", true, false, true, true, false},
        {"the first triage never started", false, false, false, true, false},
        {"the triage is calibrated", true, true, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        test::TestContext ctx;
        Topic topic = test::topic("Atlas");
        topic.project = QStringLiteral("Kovalo");
        ctx.addTopics({topic});
        if (c.another)
            ctx.addTopics({test::topic("Borée")});
        if (c.started)
            ctx.preferences.setCalibrationStart(ctx.clock.now());
        ctx.preferences.setCalibrated(c.calibrated);
        Commands &commands = ctx.context.commands;

        commands.decide(topic.id, TopicStatus::dismissed);
        EXPECT_EQ(ctx.topics.topic(topic.id)->status, TopicStatus::dismissed);
        EXPECT_TRUE(commands.canUndo()) << "the decision is one undo step";
        EXPECT_EQ(ctx.ui.calibrationNote(),
                  c.noted ? Calibration::hint(topic, TopicStatus::dismissed) : std::optional<QString>());
        if (c.noted) {
            EXPECT_TRUE(ctx.ui.calibrationNote().has_value()) << "the decision teaches something: a note shows";
        }
        EXPECT_FALSE(ctx.ui.isPanelOpen(Panel::calibration)) << "the panel waits for the decision to show";

        commands.offerCalibration();
        EXPECT_EQ(ctx.ui.isPanelOpen(Panel::calibration), c.opens);
        if (c.opens) {
            EXPECT_FALSE(ctx.ui.calibrationNote()) << "the note goes when the panel opens";
        }
        EXPECT_EQ(ctx.preferences.calibrated(), c.calibrated) << "offering calibrates nothing";
    }
}

// A decision on a topic the topic list no longer has changes nothing and shows no note.
TEST(Commands, ADecisionOnAMissingTopicDoesNothing)
{
    test::TestContext ctx;
    ctx.preferences.setCalibrationStart(ctx.clock.now());
    ctx.context.commands.decide(QUuid::createUuid(), TopicStatus::program);
    EXPECT_FALSE(ctx.ui.calibrationNote());
    EXPECT_FALSE(ctx.context.commands.canUndo());
}

// The first triage starts the first time the inbox shows, once; the calibration's end is kept,
// whether the panel is confirmed in the sheet or closed with the other panels.
TEST(Commands, TheFirstTriageStartsOnceAndEndsCalibrated)
{
    test::TestContext ctx;
    Commands &commands = ctx.context.commands;
    commands.startFirstTriage();
    const QDateTime start = ctx.clock.now();
    EXPECT_EQ(ctx.preferences.calibrationStart(), start);
    ctx.clock.advance(3600);
    commands.startFirstTriage();
    EXPECT_EQ(ctx.preferences.calibrationStart(), start) << "a later showing keeps the first start";

    ctx.ui.openPanel(Panel::calibration);
    commands.closePanel(Panel::calibration);
    EXPECT_TRUE(ctx.preferences.calibrated());
    EXPECT_FALSE(ctx.ui.panel());

    test::TestContext calibrated;
    calibrated.preferences.setCalibrated(true);
    calibrated.context.commands.startFirstTriage();
    EXPECT_FALSE(calibrated.preferences.calibrationStart()) << "a calibrated triage has no first round";

    test::TestContext confirmed;
    confirmed.context.commands.finishCalibration();
    EXPECT_TRUE(confirmed.preferences.calibrated());
}

// The requests of the moment are signals: every call tells its listeners once, even the same
// request twice in a row, and leaves no state behind to put back.
TEST(Commands, RequestsOfTheMomentAreToldEveryTime)
{
    const struct {
        const char *name;
        void (Commands::*request)();
        void (Commands::*told)();
    } cases[] = {
        {"toggle the sidebar", &Commands::toggleSidebar, &Commands::sidebarToggleRequested},
        {"open the first result", &Commands::submitSearch, &Commands::searchSubmitted},
        {"focus the content", &Commands::focusContent, &Commands::contentFocusRequested},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        test::TestContext ctx;
        Commands &commands = ctx.context.commands;
        QSignalSpy told(&commands, c.told);
        (commands.*c.request)();
        (commands.*c.request)();
        EXPECT_EQ(told.count(), 2);
    }
}

} // namespace
} // namespace pelko::app
