#include "platform/Motion.h"
#include "app/UiState.h"
#include "design/PictureFade.h"
#include "design/Presence.h"
#include "design/RollingNumber.h"
#include "design/TransitionEffect.h"
#include "design/Tween.h"
#include "model/Preferences.h"
#include "support/Frames.h"
#include "support/TempHome.h"
#include "support/TestContext.h"
#include "support/Topics.h"
#include "ui/common/agent/AgentSetupTile.h"
#include "ui/common/territory/TrustedSitesRow.h"
#include "ui/common/topic/TriageHint.h"
#include "ui/onboarding/CalibrationSheet.h"
#include "ui/onboarding/FeedAnswers.h"
#include "ui/onboarding/GroundModel.h"
#include "ui/onboarding/GroundStep.h"
#include "ui/onboarding/OnboardingPieces.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QVariantAnimation>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

// The motion of the first run, checked by where each change ends and by what reduced motion
// keeps; nothing here measures time.

using namespace pelko;
using namespace pelko::ui::onboarding;
using namespace pelko::ui::common;

namespace {

constexpr int kSettle = 10000;

// Runs `check` once with reduced motion and once without.
template <typename Check>
void bothMotions(test::TestContext &ctx, Check check)
{
    for (const bool reduce : {true, false}) {
        SCOPED_TRACE(reduce ? "reduced motion" : "full motion");
        ctx.motion.setReduceMotion(reduce);
        check(reduce);
    }
    ctx.motion.setReduceMotion(true);
}

bool inPlace(const QWidget *view)
{
    return view && design::TransitionEffect::of(*view) == nullptr;
}

// A ground step on screen over a step state of its own, with no application found.
struct GroundStage {
    test::TempHome home;
    test::TestContext ctx;
    GroundModel model{ctx.preferences, [] { return QList<Discovery::App>{}; }};
    test::FeedAnswers feeds;
    std::unique_ptr<GroundStep> step;

    explicit GroundStage(QTimer *holdAnswers = nullptr)
    {
        feeds.hold = holdAnswers;
        step = std::make_unique<GroundStep>(
            ctx.context.design, model, ctx.agent, feeds.lookup(), [] {}, [] {});
        step->resize(880, 760);
        step->show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !model.isScanning(); }, kSettle));
    }
};

// Claude's set-up tile on screen, its set-up able neither to open pages nor to install.
struct TileStage {
    test::TempHome home;
    test::TestContext ctx;
    AgentSetup setup{ctx.agent, options()};
    AgentSetupTile tile{ctx.context.design, setup, EngineAgent::Claude};

    TileStage()
    {
        tile.resize(330, 214);
        tile.show();
    }

    static AgentSetup::Options options()
    {
        AgentSetup::Options options;
        options.openUrl = [](const QUrl &) {};
        options.npm = QStringLiteral("/nonexistent/npm");
        return options;
    }
};

// The line under the triage bar on screen during the first triage, over `topics` in the inbox.
struct HintStage {
    test::TestContext ctx;
    std::unique_ptr<TriageHint> hint;

    explicit HintStage(const QList<Topic> &topics)
    {
        ctx.preferences.setCalibrationStart(ctx.clock.now().addDays(-1));
        ctx.addTopics(topics);
        hint = std::make_unique<TriageHint>(ctx, QString());
        hint->resize(640, 30);
        hint->show();
    }
};

// A new chip or row coming in: drawn through its transition, faded, until it ends in place.
void expectComesIn(QWidget *view)
{
    ASSERT_TRUE(view);
    const auto *effect = design::TransitionEffect::of(*view);
    ASSERT_TRUE(effect) << "it comes in";
    EXPECT_LT(effect->opacity(), 1.0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return inPlace(view); }, kSettle));
}

} // namespace

TEST(OnboardingMotion, PageDotWidthsOnTheWay)
{
    struct Case {
        int position;
        qreal shown;
        qreal width;
    };
    const Case cases[] = {{1, 1.0, 18}, {2, 1.0, 6},  {2, 2.0, 18},  {1, 2.0, 6},
                          {1, 1.5, 12}, {2, 1.5, 12}, {2, 1.75, 15}, {1, 3.0, 6}};
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(PageDots::dotWidth(c.position, c.shown), c.width) << c.position << " at " << c.shown;
}

// The wide dot moves with its own spring, reduced motion or not, and ends on the step.
TEST(OnboardingMotion, PageDotsKeepTheirSpringInEveryCase)
{
    test::TestContext ctx;
    PageDots dots(ctx.context.design, 1, 2);
    dots.resize(120, 44);
    dots.show();
    bothMotions(ctx, [&](bool) {
        const int to = dots.index() == 1 ? 2 : 1;
        dots.setIndex(to);
        EXPECT_TRUE(dots.moving()) << "the dots move even when motion is reduced";
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dots.moving(); }, kSettle));
        EXPECT_DOUBLE_EQ(dots.shownPosition(), to);
    });
    // Off screen the dot is simply there.
    dots.hide();
    dots.setIndex(dots.index() == 1 ? 2 : 1);
    EXPECT_FALSE(dots.moving());
    EXPECT_DOUBLE_EQ(dots.shownPosition(), dots.index());
}

// A tile's chosen look, its progress bar and its state area come in and end in place.
TEST(OnboardingMotion, TileChoiceProgressAndStateArea)
{
    TileStage stage;
    AgentSetupTile &tile = stage.tile;
    bothMotions(stage.ctx, [&](bool) {
        tile.setChosen(true);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !tile.settling(); }, kSettle));
        EXPECT_DOUBLE_EQ(tile.shownChoice(), 1.0);
        tile.setChosen(false);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !tile.settling(); }, kSettle));
        EXPECT_DOUBLE_EQ(tile.shownChoice(), 0.0);

        // A new state area comes in with its button; a progress report moves the bar.
        tile.display(AgentTileLook::of(EngineAgent::Claude, std::nullopt, EngineAgent::Status::NotInstalled, false));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !tile.settling(); }, kSettle));
        tile.display(AgentTileLook::of(EngineAgent::Claude, AgentSetup::Phase::installing(0.2),
                                       EngineAgent::Status::NotInstalled, false));
        EXPECT_LT(tile.shownArea(), 1.0) << "the new area comes in";
        ASSERT_TRUE(QTest::qWaitFor([&] { return !tile.settling(); }, kSettle));
        EXPECT_DOUBLE_EQ(tile.shownArea(), 1.0);
        EXPECT_DOUBLE_EQ(tile.shownFraction(), 0.2);
        tile.display(AgentTileLook::of(EngineAgent::Claude, AgentSetup::Phase::installing(0.6),
                                       EngineAgent::Status::NotInstalled, false));
        EXPECT_DOUBLE_EQ(tile.shownArea(), 1.0) << "a progress report keeps the area";
        ASSERT_TRUE(QTest::qWaitFor([&] { return !tile.settling(); }, kSettle));
        EXPECT_DOUBLE_EQ(tile.shownFraction(), 0.6);

        tile.display(AgentTileLook::of(EngineAgent::Claude, AgentSetup::Phase::failed(AgentSetup::Failure::install),
                                       EngineAgent::Status::NotInstalled, false));
        ASSERT_EQ(tile.visibleButtons().size(), 1);
        QAbstractButton *retry = tile.visibleButtons()[0];
        ASSERT_TRUE(QTest::qWaitFor([&] { return !tile.settling() && inPlace(retry); }, kSettle));
    });
}

// The highlight moves to the chosen answer and leaves the one before.
TEST(OnboardingMotion, CalibrationHighlightMoves)
{
    test::TestContext ctx;
    CalibrationSheet sheet(ctx);
    sheet.resize(CalibrationSheet::kSize);
    EXPECT_DOUBLE_EQ(sheet.shownSelection(Calibration::Fit::right), 1.0) << "the sheet opens on “Justes”";
    sheet.show();
    bothMotions(ctx, [&](bool) {
        const auto from = sheet.fit();
        const auto to = from == Calibration::Fit::tooFar ? Calibration::Fit::tooClose : Calibration::Fit::tooFar;
        sheet.choose(to);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return sheet.shownSelection(to) == 1.0 && sheet.shownSelection(from) == 0.0; }, kSettle));
    });
}

// A new interest chip fades in while growing from 0.9 (on the reduced curve when motion is
// reduced); the chips already there stay as they are; a removed chip leaves, then is gone.
TEST(OnboardingMotion, InterestChipsComeInAndGo)
{
    GroundStage g;
    GroundModel &model = g.model;
    GroundStep &step = *g.step;
    bothMotions(g.ctx, [&](bool reduce) {
        const QString first = reduce ? QStringLiteral("Rust") : QStringLiteral("Zig");
        const QString second = reduce ? QStringLiteral("Jardin") : QStringLiteral("Photo");
        model.addDraft(first);
        QWidget *chip = step.chipOf(first);
        ASSERT_TRUE(chip);
        const auto *effect = design::TransitionEffect::of(*chip);
        ASSERT_TRUE(effect) << "a new chip comes in";
        EXPECT_LT(effect->scale(), 1.0);
        ASSERT_NO_FATAL_FAILURE(expectComesIn(chip));

        model.addDraft(second);
        EXPECT_EQ(step.chipOf(first), chip) << "a chip already listed is kept";
        EXPECT_TRUE(inPlace(chip));
        ASSERT_TRUE(QTest::qWaitFor([&] { return inPlace(step.chipOf(second)); }, kSettle));

        QPointer<QWidget> leaving = chip;
        model.removeTopic(first);
        EXPECT_EQ(step.chipOf(first), nullptr);
        EXPECT_TRUE(design::isLeaving(leaving)) << "a removed chip leaves where it stood";
        ASSERT_TRUE(QTest::qWaitFor([&] { return leaving.isNull(); }, kSettle));
    });
}

// The drop zone lights up under the pointer and while files are dragged over the step.
TEST(OnboardingMotion, DropZoneLightsUp)
{
    GroundStage g;
    GroundStep &step = *g.step;
    DropZone *zone = step.dropZone();
    bothMotions(g.ctx, [&](bool) {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(zone, &enter);
        EXPECT_TRUE(zone->isLit());
        ASSERT_TRUE(QTest::qWaitFor([&] { return zone->shownLight() == 1.0; }, kSettle));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(zone, &leave);
        ASSERT_TRUE(QTest::qWaitFor([&] { return zone->shownLight() == 0.0; }, kSettle));

        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(g.home.filePath("nowhere"))});
        QDragEnterEvent drag(QPoint(400, 500), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&step, &drag);
        EXPECT_TRUE(zone->isLit());
        ASSERT_TRUE(QTest::qWaitFor([&] { return zone->shownLight() == 1.0; }, kSettle));
        QDragLeaveEvent away;
        QApplication::sendEvent(&step, &away);
        EXPECT_FALSE(zone->isLit());
        ASSERT_TRUE(QTest::qWaitFor([&] { return zone->shownLight() == 0.0; }, kSettle));
    });
}

// A site added in the sites row comes in like an interest chip.
TEST(OnboardingMotion, NewSiteChipComesIn)
{
    QTimer answer;
    answer.setSingleShot(true);
    GroundStage g(&answer); // the chip stays as it came in until the look-up answers
    GroundModel &model = g.model;
    GroundStep &step = *g.step;
    bothMotions(g.ctx, [&](bool reduce) {
        const QString address = reduce ? QStringLiteral("lwn.net") : QStringLiteral("example.org");
        ASSERT_EQ(step.sitesRow()->list().submit(address), ui::common::SiteList::Submitted::added);
        ui::common::SiteChip *chip = nullptr;
        for (auto *c : step.sitesRow()->chips())
            if (c->site().address == address)
                chip = c;
        ASSERT_NO_FATAL_FAILURE(expectComesIn(chip));
        answer.start(0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return model.sites().last().checked; }, kSettle));
    });
}

// Each new note comes in while the one before leaves; with reduced motion nothing slides.
// "Annuler" moves the dots back with its own spring in every case.
TEST(OnboardingMotion, HintNoteAndUndo)
{
    const Topic a = test::topic("A", 5);
    HintStage stage({a, test::topic("B", 5)});
    test::TestContext &ctx = stage.ctx;
    TriageHint &hint = *stage.hint;
    bothMotions(ctx, [&](bool reduce) {
        ctx.commands.triage(a.id, TopicStatus::program);
        ctx.ui.setCalibrationNote(QStringLiteral("Atlas passe devant"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !hint.settling(); }, kSettle));
        EXPECT_DOUBLE_EQ(hint.shownNote(), 1.0);
        EXPECT_DOUBLE_EQ(hint.shownFilled(), hint.progress().filled);
        const qreal wide = hint.shownCapsuleWidth();

        ctx.ui.setCalibrationNote(QStringLiteral("Moins de ça"));
        EXPECT_EQ(hint.leavingNote(), QStringLiteral("Atlas passe devant"));
        EXPECT_DOUBLE_EQ(hint.shownNote(), 0.0);
        EXPECT_DOUBLE_EQ(hint.noteDrop(), reduce ? 0.0 : 4.0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !hint.settling(); }, kSettle));
        EXPECT_DOUBLE_EQ(hint.noteDrop(), 0.0);
        EXPECT_LT(hint.shownCapsuleWidth(), wide) << "the capsule follows the shorter note";

        const int filled = hint.progress().filled;
        hint.undoDecision();
        EXPECT_LT(hint.progress().filled, filled);
        EXPECT_GT(hint.shownFilled(), hint.progress().filled)
            << "the dots go back with the undo's spring, reduced motion or not";
        ASSERT_TRUE(QTest::qWaitFor([&] { return !hint.settling(); }, kSettle));
        EXPECT_DOUBLE_EQ(hint.shownFilled(), hint.progress().filled);
        EXPECT_FALSE(hint.undoButton()->isVisible());
    });
}

namespace {

// How long the running roll of a number lasts, in milliseconds.
int rollDuration(const design::RollingNumber &number)
{
    const auto *progress = number.findChild<design::Tween *>(QString(), Qt::FindDirectChildrenOnly);
    const auto *animation = progress ? progress->findChild<QVariantAnimation *>() : nullptr;
    return animation ? animation->duration() : 0;
}

} // namespace

// The count's figures roll to their new values: with the quick motion after a decision, with the
// undo's own spring after "Annuler" (reduced motion or not, its digits then only cross-fading);
// what is no decision (topics a search adds) changes the count at once. Held at start, half-way
// and end.
TEST(OnboardingMotion, TheCountRollsWithADecisionAndBackWithAnnuler)
{
    QList<Topic> topics;
    for (int i = 0; i < 9; ++i)
        topics << test::topic(QStringLiteral("Sujet %1").arg(i), 5);
    HintStage stage(topics);
    test::TestContext &ctx = stage.ctx;
    TriageHint &hint = *stage.hint;
    int next = 0;
    bothMotions(ctx, [&](bool reduce) {
        design::RollingNumber &done = *hint.doneNumber();
        design::RollingNumber &total = *hint.totalNumber();
        const int before = hint.progress().done;
        ASSERT_EQ(done.value(), before);
        ASSERT_FALSE(done.rolling());

        ctx.commands.triage(topics[next++].id, TopicStatus::program);
        ctx.ui.setCalibrationNote(QStringLiteral("Atlas passe devant"));
        ASSERT_TRUE(done.rolling());
        EXPECT_EQ(done.value(), before + 1);
        EXPECT_EQ(done.slides(), !reduce);
        EXPECT_EQ(rollDuration(done), platform::Motion::control(reduce).durationMs);
        EXPECT_FALSE(total.rolling()) << "a decision leaves the whole as it is";
        test::seek(done, 0.0);
        EXPECT_DOUBLE_EQ(test::progressOf(done), 0.0);
        test::seek(done, 0.5);
        EXPECT_NEAR(test::progressOf(done), platform::Motion::control(reduce).easing.valueForProgress(0.5), 0.01);
        test::seek(done, 1.0);
        EXPECT_FALSE(done.rolling());

        hint.undoDecision();
        ASSERT_TRUE(done.rolling());
        EXPECT_EQ(done.value(), before);
        EXPECT_EQ(done.slides(), !reduce);
        EXPECT_EQ(rollDuration(done), TriageHint::kUndoSpring.durationMs())
            << "the undo's spring, whatever the setting";
        test::seek(done, 0.5);
        EXPECT_NEAR(test::progressOf(done), TriageHint::kUndoSpring.easing().valueForProgress(0.5), 0.01);
        test::seek(done, 1.0);
        EXPECT_FALSE(done.rolling());
        EXPECT_EQ(done.value(), hint.progress().done);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !hint.settling(); }, kSettle));

        ctx.addTopics({test::topic(reduce ? QStringLiteral("Arrivé") : QStringLiteral("Venu"), 5)});
        EXPECT_FALSE(total.rolling());
        EXPECT_EQ(total.value(), hint.progress().total);
    });
}

// A picture of the count rolling after a decision, the new note coming in.
TEST(OnboardingMotionScreens, TheCountRollingAfterADecision)
{
    test::TestContext ctx;
    ctx.motion.setReduceMotion(false);
    ctx.preferences.setCalibrationStart(ctx.clock.now().addDays(-1));
    QList<Topic> topics;
    for (int i = 0; i < 12; ++i)
        topics << test::topic(QStringLiteral("Sujet %1").arg(i), 5);
    ctx.addTopics(topics);
    for (int i = 0; i < 8; ++i)
        ctx.commands.triage(topics[i].id, TopicStatus::program);
    int next = 8;
    const QStringList saved = test::saveMotionFrames(
        ctx, QStringLiteral("motion/hint"), QStringLiteral("count-rolling"), QSize(560, 44),
        [&](QWidget *stage) { return new TriageHint(ctx, QString(), stage); },
        [&](QWidget *built) {
            auto *hint = static_cast<TriageHint *>(built);
            ctx.commands.triage(topics[next++].id, TopicStatus::program);
            ctx.ui.setCalibrationNote(QStringLiteral("Atlas passe devant"));
            ASSERT_TRUE(hint->doneNumber()->rolling());
            test::seek(*hint->doneNumber(), 0.1);
        });
    EXPECT_EQ(saved.size(), 2);
}

// A project row removed leaves as a picture of itself fading out where it stood (the quick
// animation, its ease-in-out with less motion), as a new one fades in.
TEST(OnboardingMotion, ARemovedProjectRowFadesOut)
{
    GroundStage g;
    bothMotions(g.ctx, [&](bool reduce) {
        const QString folder = reduce ? QStringLiteral("/tmp/pelko-test/api") : QStringLiteral("/tmp/pelko-test/web");
        g.model.add({Discovery::Project{
            folder, reduce ? QStringLiteral("api") : QStringLiteral("web"), {QStringLiteral("Rust")}, 12}});
        ASSERT_FALSE(g.model.projects().isEmpty());
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const auto rows = g.step->findChildren<QWidget *>(QStringLiteral("projectRow"));
                return std::all_of(rows.begin(), rows.end(), [](const QWidget *row) { return inPlace(row); });
            },
            kSettle));
        g.model.removeProject(folder);
        QPointer<design::PictureFade> leaving = g.step->findChild<design::PictureFade *>();
        ASSERT_FALSE(leaving.isNull()) << "the removed row leaves as its picture";
        EXPECT_FALSE(leaving->isArrival());
        const qreal half = platform::Motion::control(reduce).easing.valueForProgress(0.5);
        test::seek(*leaving, 0.0);
        EXPECT_DOUBLE_EQ(leaving->opacity(), 1.0);
        test::seek(*leaving, 0.5);
        EXPECT_NEAR(leaving->opacity(), 1 - half, 0.02);
        test::seek(*leaving, 1.0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return leaving.isNull(); }, kSettle));
    });
}

// A tile's new subtitle cross-fades in with the quick animation, and the monogram fades out (giving
// its room to a long message to act on) or back in with it.
TEST(OnboardingMotion, TileSubtitleAndMonogramCrossFade)
{
    TileStage stage;
    AgentSetupTile &tile = stage.tile;
    const AgentTileLook plain =
        AgentTileLook::of(EngineAgent::Claude, std::nullopt, EngineAgent::Status::NotInstalled, false);
    const AgentTileLook failed =
        AgentTileLook::of(EngineAgent::Claude, AgentSetup::Phase::failed(AgentSetup::Failure::install),
                          EngineAgent::Status::NotInstalled, false);
    ASSERT_NE(plain.subtitle, failed.subtitle);
    const qreal plainMonogram = plain.detailed ? 0.0 : 1.0;
    const qreal failedMonogram = failed.detailed ? 0.0 : 1.0;
    bothMotions(stage.ctx, [&](bool reduce) {
        tile.display(plain);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !tile.settling(); }, kSettle));
        tile.display(failed);
        ASSERT_TRUE(tile.lookChange()->running());
        const qreal half = platform::Motion::control(reduce).easing.valueForProgress(0.5);
        test::seek(*tile.lookChange(), 0.0);
        EXPECT_DOUBLE_EQ(tile.lookChange()->real(), 0.0);
        EXPECT_DOUBLE_EQ(tile.shownMonogram(), plainMonogram);
        test::seek(*tile.lookChange(), 0.5);
        EXPECT_NEAR(tile.lookChange()->real(), half, 0.01);
        EXPECT_NEAR(tile.shownMonogram(), plainMonogram + (failedMonogram - plainMonogram) * half, 0.01);
        test::seek(*tile.lookChange(), 1.0);
        EXPECT_DOUBLE_EQ(tile.shownMonogram(), failedMonogram);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !tile.settling(); }, kSettle));
    });
}
