/*
 * Builds the onboarding widgets in chosen states and has each one saved as screenshots, then
 * checks that the files came out non-empty. Each shot hands `saveScreens` a builder that creates a
 * widget on the given stage and brings it to the wanted state before returning it. Engine phase,
 * topics and preferences live in one test context per test and carry over from shot to shot, so
 * the order of the blocks decides what a picture shows. A few expectations inside the builders
 * also check that the state was really reached before the picture is taken.
 */
#include "support/Screens.h"
#include "app/UiState.h"
#include "model/Preferences.h"
#include "search/SearchEngine.h"
#include "support/TempHome.h"
#include "support/TestContext.h"
#include "support/Topics.h"
#include "support/Waits.h"
#include "ui/common/agent/AgentSetupTile.h"
#include "ui/common/territory/TrustedSitesRow.h"
#include "ui/common/topic/TriageHint.h"
#include "ui/onboarding/AiStep.h"
#include "ui/onboarding/CalibrationSheet.h"
#include "ui/onboarding/FeedAnswers.h"
#include "ui/onboarding/FinishSteps.h"
#include "ui/onboarding/GroundModel.h"
#include "ui/onboarding/GroundStep.h"
#include "ui/onboarding/OnboardingFlow.h"

#include <QHBoxLayout>
#include <QTest>

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::ui::onboarding;
using namespace pelko::ui::common;
using Step = OnboardingFlow::Step;
using Phase = AgentSetup::Phase;
using Status = EngineAgent::Status;

namespace {

const QString kArea = QStringLiteral("onboarding");

// Feeds found for the screenshots' sites (never the network).
test::FeedAnswers &feedAnswers()
{
    static test::FeedAnswers answers = [] {
        test::FeedAnswers made;
        made.feeds.insert(QStringLiteral("lwn.net"), QUrl(QStringLiteral("https://lwn.net/headlines/rss")));
        return made;
    }();
    return answers;
}

// Options that keep a flow away from the machine it runs on: opening a page does nothing, npm
// points to a path that should not exist, and the installed apps are the given list. The lambda
// copies `apps` because it is called after this function has returned, when the default argument
// is already gone.
OnboardingFlow::Options quietOptions(const QList<Discovery::App> &apps = {})
{
    OnboardingFlow::Options options;
    options.feedLookup = feedAnswers().lookup();
    options.setup.openUrl = [](const QUrl &) {};
    options.setup.npm = QStringLiteral("/nonexistent/npm");
    options.installedApps = [apps] { return apps; };
    return options;
}

// `count` is the number of files one `saveScreens` call must return. A missing file fails too,
// since QFileInfo gives it a size of 0.
void expectWritten(const QStringList &paths, int count = 2)
{
    EXPECT_EQ(paths.size(), count);
    for (const QString &path : paths)
        EXPECT_TRUE(QFileInfo(path).size() > 0) << path.toStdString();
}

} // namespace

TEST(OnboardingScreens, Steps)
{
    test::TempHome home;
    // Two folders share the name "atlas" under different parents, and "code/notes" stays empty.
    // All three must still end up as separate projects in the ground step below.
    home.write("code/atlas/package.json", R"({"dependencies": {"react": "1", "vite": "1", "zod": "1"}})");
    home.write("perso/atlas/requirements.txt", "requests\nnumpy\n");
    QDir().mkpath(home.filePath("code/notes"));
    test::TestContext ctx;
    const QList<Discovery::App> apps{{"Figma", std::nullopt, {}, {}},
                                     {"Claude", std::nullopt, {}, {}},
                                     {"Visual Studio Code", std::nullopt, {}, {}},
                                     {"Firefox", std::nullopt, {}, {}},
                                     {"Steam", std::nullopt, {}, {"Game"}}};

    expectWritten(test::saveScreens(ctx, kArea, "step-ai", OnboardingFlow::kWindowSize,
                                    [&](QWidget *stage) { return new OnboardingFlow(ctx, quietOptions(), stage); }));
    expectWritten(test::saveScreens(ctx, kArea, "step-ground-empty", OnboardingFlow::kWindowSize, [&](QWidget *stage) {
        auto *flow = new OnboardingFlow(ctx, quietOptions(), stage);
        flow->go(Step::ground);
        return flow;
    }));
    expectWritten(test::saveScreens(ctx, kArea, "step-ground", OnboardingFlow::kWindowSize, [&](QWidget *stage) {
        auto *flow = new OnboardingFlow(ctx, quietOptions(apps), stage);
        flow->go(Step::ground);
        // The cast relies on the `go(Step::ground)` just before: on another step it would give
        // null, and the next lines dereference it.
        auto *ground = qobject_cast<GroundStep *>(flow->stepWidget());
        // The scan has to be over before folders are added, so that the shot holds a settled list.
        // These checks are EXPECT and not ASSERT because gtest's fatal assertions need a function
        // returning void, and this builder returns a widget.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !ground->model().isScanning(); }, pelko::test::waitMs()));
        ground->model().addFolders(
            {home.filePath("code/atlas"), home.filePath("perso/atlas"), home.filePath("code/notes")});
        // The folders may show up later than the call that adds them, so wait for all three before
        // going on.
        EXPECT_TRUE(QTest::qWaitFor([&] { return ground->model().projects().size() == 3; }, pelko::test::waitMs()));
        ground->model().addDraft("Vélo cargo");
        // The first site has a feed in `feedAnswers()`, the second has none, so the picture covers
        // both kinds of row. One is typed as a bare host, the other as a full address.
        ground->sitesRow()->list().submit("lwn.net");
        ground->sitesRow()->list().submit("https://www.smashingmagazine.com/");
        ground->model().toggleApp("Firefox");
        return flow;
    }));
    expectWritten(test::saveScreens(ctx, kArea, "step-searching", OnboardingFlow::kWindowSize, [&](QWidget *stage) {
        // The engine is put in its running phase before the flow is built, with 0 of 3 done and
        // the start taken from the context's clock. The phase outlives this block.
        ctx.engine.setPhase(SearchPhase::running("Atlas", 0, 3, ctx.clock.now()));
        auto *flow = new OnboardingFlow(ctx, quietOptions(), stage);
        flow->go(Step::searching);
        return flow;
    }));
    // Ends the running phase left by the previous shot. The three topics added next remain for
    // both ready shots, the successful one and the failed one.
    ctx.engine.setPhase(SearchPhase::idle());
    ctx.addTopics({test::topic("Un"), test::topic("Deux"), test::topic("Trois")});
    expectWritten(test::saveScreens(ctx, kArea, "step-ready", OnboardingFlow::kWindowSize, [&](QWidget *stage) {
        auto *flow = new OnboardingFlow(ctx, quietOptions(), stage);
        flow->go(Step::ready);
        return flow;
    }));
    // Two failures in one message, one per line, to show how the ready step lays out several
    // lines. Topics are still present, so this is a failed search with something to read.
    ctx.engine.setPhase(
        SearchPhase::failed(QStringLiteral("atlas : Claude Code a répondu une erreur : Service indisponible\n"
                                           "Tes sujets : Claude Code a répondu une erreur : Service indisponible")));
    expectWritten(test::saveScreens(ctx, kArea, "step-ready-failed", OnboardingFlow::kWindowSize, [&](QWidget *stage) {
        auto *flow = new OnboardingFlow(ctx, quietOptions(), stage);
        flow->go(Step::ready);
        EXPECT_TRUE(qobject_cast<ReadyStep *>(flow->stepWidget())->failed());
        return flow;
    }));
    ctx.engine.setPhase(SearchPhase::idle());
}

// Each tile gets its look from the table rather than from a real install or sign-in, so states
// that normally pass quickly can be pictured at rest.
TEST(OnboardingScreens, TileStates)
{
    test::TempHome home;
    test::TestContext ctx;
    AgentSetup setup(ctx.agent, quietOptions().setup);
    // No phase means that no setup action is under way. `name` ends the file name, as in
    // "tile-ready", so it has to be unique in the table.
    struct State {
        const char *name;
        EngineAgent agent;
        std::optional<Phase> phase;
        std::optional<Status> status;
        bool chosen;
    };
    const State states[] = {
        {"not-installed", EngineAgent::Claude, std::nullopt, Status::NotInstalled, false},
        {"installing", EngineAgent::Codex, Phase::installing(0.426), Status::NotInstalled, false},
        {"failed", EngineAgent::Claude, Phase::failed(AgentSetup::Failure::install), Status::NotInstalled, false},
        {"npm-missing", EngineAgent::Codex,
         Phase::failed(AgentSetup::Failure::install, AgentSetup::npmMissingMessage(EngineAgent::Codex)),
         Status::NotInstalled, false},
        {"not-signed-in", EngineAgent::Codex, std::nullopt, Status::NotSignedIn, false},
        {"signing-in", EngineAgent::Claude, Phase::signingIn(), Status::NotSignedIn, false},
        {"ready", EngineAgent::Claude, std::nullopt, Status::Ready, true},
    };
    for (const State &s : states) {
        const auto look = AgentTileLook::of(s.agent, s.phase, s.status, s.chosen);
        expectWritten(
            test::saveScreens(ctx, kArea, QStringLiteral("tile-") + s.name, QSize(400, 250), [&](QWidget *stage) {
                auto *tile = new AgentSetupTile(ctx.context.design, setup, s.agent, stage);
                tile->setChosen(s.chosen);
                // Called last, so that the computed look is what the picture shows, whatever the
                // tile displayed when it was built or chosen.
                tile->display(look);
                return tile;
            }));
    }
}

TEST(OnboardingScreens, CalibrationAndHint)
{
    test::TestContext ctx;
    // Calibration starts a day before the clock's present, so the topics below, triaged at the
    // present time, fall inside the period.
    const QDateTime start = ctx.clock.now().addDays(-1);
    ctx.preferences.setCalibrationStart(start);
    // Taken before any topic exists, which is what leaves the sheet without a lesson. Adding
    // topics earlier would change this picture.
    expectWritten(test::saveScreens(ctx, kArea, "calibration-no-lesson", QSize(660, 540),
                                    [&](QWidget *stage) { return new CalibrationSheet(ctx, stage); }));
    QList<Topic> topics;
    // Two contrasting groups give the summary something to learn from: three topics kept for Atlas
    // with a score of 7, then two dismissed for Blog with a score of 4 and a length of 90 minutes.
    for (const char *title : {"Vite 6 change ses plugins", "React Compiler en bêta", "Zod 4"}) {
        Topic t = test::topic(title, 7, TopicStatus::program);
        t.project = QStringLiteral("Atlas");
        t.triagedAt = ctx.clock.now();
        topics << t;
    }
    for (const char *title : {"Un long guide de Kubernetes", "Cours complet de Rust"}) {
        Topic t = test::topic(title, 4, TopicStatus::dismissed);
        t.project = QStringLiteral("Blog");
        t.minutes = 90;
        t.triagedAt = ctx.clock.now();
        topics << t;
    }
    ctx.addTopics(topics);
    expectWritten(test::saveScreens(ctx, kArea, "calibration-lessons", QSize(660, 540), [&](QWidget *stage) {
        auto *sheet = new CalibrationSheet(ctx, stage);
        // The five triaged topics must yield exactly three lessons. The count guards the picture:
        // changing a project, status or length above may change it.
        EXPECT_EQ(sheet->summary().lessons.size(), 3);
        sheet->choose(Calibration::Fit::tooClose);
        return sheet;
    }));
    // Added only after the calibration sheets are done, so these topics take no part in the lesson
    // shots.
    ctx.addTopics({test::topic("Attend 1"), test::topic("Attend 2"), test::topic("Attend 3")});
    ctx.ui.setCalibrationNote(QStringLiteral("Atlas passe devant"));
    expectWritten(test::saveScreens(ctx, kArea, "hint-progress", QSize(640, 40), [&](QWidget *stage) {
        return new TriageHint(ctx, QStringLiteral("↑ ↓ pour naviguer · Espace pour agrandir · Ctrl+Z pour annuler"),
                              stage);
    }));
    // The flag is the only thing changed between the two hint shots: topics, note and fallback
    // text are the same, so any difference between the pictures comes from it.
    ctx.preferences.setCalibrated(true);
    expectWritten(test::saveScreens(ctx, kArea, "hint-fallback", QSize(640, 40), [&](QWidget *stage) {
        return new TriageHint(ctx, QStringLiteral("↑ ↓ pour naviguer · Espace pour agrandir · Ctrl+Z pour annuler"),
                              stage);
    }));
}
