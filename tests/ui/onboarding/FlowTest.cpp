/*
 * Runs the onboarding flow from the first step to the last with the application's own search and
 * agent engines, over a fake npm, a fake agent tool and a loopback web server. FirstRun builds
 * that world and shows the flow; its helpers chooseAgent and groundAndLaunch then drive it, in
 * that order, since each asserts that the step it needs is on screen. The tests wait for the ready
 * step and check what it shows and what reached the settings. The last test uses the bare
 * TestContext instead, whose backend can be held and released. Installing, scanning and searching
 * end in the event loop, so their results are awaited with qWaitFor.
 */
#include "agent/AgentEngine.h"
#include "app/Commands.h"
#include "design/Button.h"
#include "design/FocusRing.h"
#include "model/Preferences.h"
#include "model/TopicList.h"
#include "model/file/TopicFileSync.h"
#include "search/LiveSearchBackend.h"
#include "search/SearchEngine.h"
#include "support/FakeAgentTool.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempHome.h"
#include "support/TestContext.h"
#include "support/TopicListOnFile.h"
#include "support/Waits.h"
#include "ui/common/agent/AgentSetupTile.h"
#include "ui/common/territory/TrustedSitesRow.h"
#include "ui/onboarding/AiStep.h"
#include "ui/onboarding/FeedAnswers.h"
#include "ui/onboarding/FinishSteps.h"
#include "ui/onboarding/GroundModel.h"
#include "ui/onboarding/GroundStep.h"
#include "ui/onboarding/OnboardingFlow.h"
#include "ui/onboarding/OnboardingPieces.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::ui::onboarding;
using namespace pelko::ui::common;
using namespace std::chrono_literals;
using Step = OnboardingFlow::Step;

namespace {

// npm as the set-up runs it: prints its fetches and "installs" the fake tool into <prefix>/bin.
const char *kFakeNpm = R"SH(#!/bin/sh
prefix=""; prev=""; pkg=""
for a in "$@"; do [ "$prev" = "--prefix" ] && prefix="$a"; prev="$a"; pkg="$a"; done
case "$pkg" in *claude-code) name=claude;; *) name=codex;; esac
echo "npm http fetch GET 200 https://registry.npmjs.org/$pkg 12ms (cache miss)"
echo "npm http fetch GET 200 https://registry.npmjs.org/$pkg/-/tool-1.0.0.tgz 40ms (cache miss)"
mkdir -p "$prefix/bin" && cp "$FAKE_DIR/tool" "$prefix/bin/$name" && chmod 755 "$prefix/bin/$name"
echo "added 1 package in 1s"
)SH";

// A first run on an empty computer: no agent installed, npm and the tool are fakes, the web is a
// loopback server.
struct FirstRun {
    // Members are built in this order and destroyed in reverse: fakeDir needs home, fakeEnv needs
    // fakeDir, agents needs tc. The flow stays last, so that it goes before the context, engine
    // and backend it works on.
    test::TempHome home;
    QString fakeDir = home.filePath("fake");
    // The npm script copies the tool from $FAKE_DIR, so the variable has to be set before the
    // set-up starts npm.
    test::ScopedEnv fakeEnv{"FAKE_DIR", fakeDir.toUtf8()};
    test::LoopbackHttpServer server;
    test::TestContext tc;
    AgentEngine agents{AgentEngine::fromPreferences(tc.preferences, isolated())};
    std::unique_ptr<LiveSearchBackend> backend;
    std::unique_ptr<SearchEngine> engine;
    std::unique_ptr<app::Commands> commands;
    std::unique_ptr<app::AppContext> context;
    QList<QUrl> opened;
    // The look-up given to the flow keeps a pointer to this object, so it is declared before the
    // flow and outlives it.
    test::FeedAnswers feeds;
    std::unique_ptr<OnboardingFlow> flow;

    // Gives the agent engine no system directories and no search path, so that a claude or codex
    // installed on the machine running the tests is not found there. chooseAgent counts on this:
    // it waits for the tile to offer the installation.
    static AgentEngineOptions isolated()
    {
        AgentEngineOptions o;
        o.systemDirectories = {};
        o.searchPath = false;
        return o;
    }

    FirstRun()
    {
        // EXPECT and not ASSERT: a fatal assertion returns from the function, which GoogleTest
        // does not allow in a constructor.
        EXPECT_TRUE(server.start());
        QDir().mkpath(home.filePath("tmp"));
        const QString npm = home.write("fake/npm", kFakeNpm);
        const QString tool = test::installFakeAgentTool(home.filePath("fake/tool"));
        // npm is started as a program and needs the execute bit. The script sets the mode of the
        // copy it makes of the tool itself.
        for (const QString &path : {npm, tool})
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The manifest makes this folder a project; its last part, "atlas", is the name
        // groundAndLaunch later expects in the settings.
        home.write("code/atlas/package.json", R"({"dependencies": {"react": "^18.3.0", "vite": "^5.0.0"}})");
        server.serve("/p/atlas", test::readablePage("Atlas et Vite"));
        server.serve("/p/rust", test::readablePage("Rust 2.0"));
        // The links in both answers lead to the two pages served above, so that following them
        // stays on the loopback server.
        home.write("fake/project.json",
                   test::candidateAnswer({{"Atlas et Vite", server.url("/p/atlas").toString(), "atlas"}}));
        home.write("fake/subjects.json",
                   test::candidateAnswer({{"Rust 2.0", server.url("/p/rust").toString(), "Rust"}}));
        // No results here: the two candidates above are enough for the tests that expect at least
        // two topics in the inbox.
        home.write("fake/dig.json", "{\"results\":[]}");
        // A trusted site whose feed the look-up finds on the loopback server (an empty channel).
        server.serve("/feed.xml",
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\"><channel><title>Blog</title>"
                     "</channel></rss>\n",
                     "application/rss+xml");
        feeds.feeds.insert("blog.example.org", server.url("/feed.xml"));

        backend = std::make_unique<LiveSearchBackend>(agents, &tc.network, tc.clock, 10ms);
        engine = std::make_unique<SearchEngine>(tc.topics, tc.topicFile, tc.preferences, *backend, tc.notifier,
                                                tc.clock, QStringLiteral("fr"));
        // The context is built from the commands, and the commands need the context. So they are
        // made first from the data writers alone, and attached once the context exists.
        commands = std::make_unique<app::Commands>(app::DataWriters{tc.topics, tc.topicFile, *engine, tc.briefs});
        context = std::make_unique<app::AppContext>(app::AppContext{
            tc.topics, tc.topicFile, tc.searchIndex, tc.preferences, *engine, tc.briefs, agents, tc.group,
            tc.appearance, tc.context.design, tc.pictures, tc.clock, tc.ticker, tc.ui, *commands});
        commands->attach(*context);

        OnboardingFlow::Options options;
        options.setup.npm = npm;
        options.setup.tempRoot = home.filePath("tmp");
        options.setup.grace = 300ms;
        options.setup.signInLimit = 20s;
        // Notes the sign-in page instead of opening a browser; chooseAgent checks that it was
        // asked for exactly once.
        options.setup.openUrl = [this](const QUrl &url) { opened << url; };
        // No applications, so that those of the machine running the tests cannot add suggestions
        // to the ground step.
        options.installedApps = [] { return QList<Discovery::App>{}; };
        options.feedLookup = feeds.lookup();
        flow = std::make_unique<OnboardingFlow>(*context, options);
        flow->resize(OnboardingFlow::kWindowSize);
        // A hidden window cannot become active, and the keyboard tests wait for exactly that.
        flow->show();
    }

    // The widget of the current step, or null when it is of another type, so asserting the result
    // also checks which step is shown. Ask again after each change of step and do not keep the old
    // pointer.
    template <class T>
    T *step() const
    {
        return qobject_cast<T *>(flow->stepWidget());
    }

    // Agent step to ground step: install claude through the tile, sign in, continue.
    void chooseAgent()
    {
        auto *ai = step<AiStep>();
        ASSERT_TRUE(ai);
        AgentSetupTile *tile = ai->tile(EngineAgent::Claude);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return tile->look().area == AgentTileLook::Area::install; }, pelko::test::waitMs()));
        // Nothing is ready yet, so the step must not let the person continue.
        EXPECT_FALSE(ai->button()->isEnabled());
        ASSERT_EQ(tile->visibleButtons().size(), 1);
        EXPECT_EQ(tile->visibleButtons()[0]->text(), QStringLiteral("Installer"));
        tile->visibleButtons()[0]->click();
        // npm installs, the installer starts the sign-in, the page opens, the agent is ready.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return tile->look().area == AgentTileLook::Area::ready; }, pelko::test::waitMs()));
        // The script installs into <prefix>/bin, so finding the tool here shows that npm was given
        // <home>/.local as its prefix, and a package whose name ends in "claude-code".
        EXPECT_TRUE(QFileInfo(home.filePath(".local/bin/claude")).isExecutable());
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened[0].host(), QStringLiteral("claude.example.com"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return ai->button()->isEnabled(); }, pelko::test::waitMs()));
        EXPECT_EQ(ai->button()->text(), QStringLiteral("Continuer avec Claude Code"));
        EXPECT_TRUE(tile->isChosen());
        // Sent to the step and not to its button, Return takes effect before keyClick comes back,
        // so the two checks below do not wait.
        QTest::keyClick(ai, Qt::Key_Return);
        EXPECT_EQ(tc.defaults.string(QStringLiteral("agent")), QStringLiteral("claude"));
        EXPECT_EQ(flow->step(), Step::ground);
    }

    // Ground step: drop the project folder, type two interests, launch.
    void groundAndLaunch()
    {
        auto *ground = step<GroundStep>();
        ASSERT_TRUE(ground);
        // Drag and drop events only point to their mime data, so it must outlive both of them.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(home.filePath("code/atlas"))});
        QDragEnterEvent enter(QPoint(400, 500), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ground, &enter);
        // Qt sends a drop only to a widget that accepted the drag. Both events are sent by hand
        // here, so the acceptance has to be checked separately.
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(400, 500), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ground, &drop);
        // The folder is listed once its scan ends; launching earlier would leave the project out
        // of the settings.
        ASSERT_TRUE(QTest::qWaitFor([&] { return ground->model().projects().size() == 1; }, pelko::test::waitMs()));
        for (const char *topic : {"Rust", "Jardin"}) {
            QTest::keyClicks(ground->interestField(), QString::fromUtf8(topic));
            QTest::keyClick(ground->interestField(), Qt::Key_Return);
        }
        QTest::keyClicks(ground->siteField(), QStringLiteral("https://blog.example.org/"));
        QTest::keyClick(ground->siteField(), Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ground->model().sites().size() == 1; }, pelko::test::waitMs()));
        EXPECT_EQ(feeds.asked, QStringList{"blog.example.org"});
        ASSERT_TRUE(ground->launchButton()->isEnabled());
        ground->launchButton()->click();
        EXPECT_EQ(flow->step(), Step::searching);
        // The launch writes the settings during the click, so they can be read at once, while the
        // search is still running.
        EXPECT_EQ(tc.preferences.projects().keys(), QStringList{"atlas"});
        EXPECT_TRUE(tc.preferences.interests().contains("Rust"));
        EXPECT_TRUE(tc.preferences.interests().contains("Jardin"));
        ASSERT_EQ(tc.preferences.prioritySites().size(), 1);
        // The address saved is the one the look-up answered with, which shows that its result went
        // through the step's list into the settings.
        EXPECT_EQ(tc.preferences.prioritySites()[0].feed, server.url("/feed.xml"));
    }
};

} // namespace

// The full path of a first run. Being onboarded is recorded only when the person leaves the ready
// step, not when the search succeeds.
TEST(OnboardingFlow, WholeRunWithFakeNpmAndAgent)
{
    FirstRun run;
    // An ASSERT inside a helper only leaves the helper. Without this wrapper the test would go on
    // with a step that never came.
    ASSERT_NO_FATAL_FAILURE(run.chooseAgent());
    ASSERT_NO_FATAL_FAILURE(run.groundAndLaunch());
    ASSERT_TRUE(QTest::qWaitFor([&] { return run.flow->step() == Step::ready; }, pelko::test::waitMs()));
    auto *ready = run.step<ReadyStep>();
    ASSERT_TRUE(ready);
    const int inbox = int(run.tc.topics.topicsIn(TopicStatus::inbox).size());
    // At least one topic for the project and one for the interest; on failure the engine's own
    // message says why.
    EXPECT_GE(inbox, 2) << run.engine->phase().message.toStdString();
    EXPECT_FALSE(ready->failed());
    EXPECT_EQ(ready->title(), QStringLiteral("C’est prêt."));
    EXPECT_EQ(ready->button()->text(), ReadyStep::countButton(inbox));
    EXPECT_GE(run.server.hits("/feed.xml"), 1) << "the first search reads the feed of the site added in the step";
    EXPECT_FALSE(run.tc.preferences.onboarded());
    // The spy has to be connected before the key is pressed, or it would miss the signal.
    QSignalSpy finished(run.flow.get(), &OnboardingFlow::finished);
    QTest::keyClick(ready, Qt::Key_Return);
    EXPECT_TRUE(run.tc.preferences.onboarded());
    EXPECT_EQ(finished.size(), 1);
}

// Each step gives the keyboard to its first field or its primary choice, with the focus shown;
// Return then does the step's primary action.
TEST(OnboardingFlow, EachStepGivesTheKeyboardToItsFirstFieldOrPrimaryChoice)
{
    FirstRun run;
    // QApplication::focusWidget() is null while no window of the application is active, so the
    // checks below need this activation first.
    run.flow->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(run.flow.get()));
    auto *ai = run.step<AiStep>();
    ASSERT_TRUE(ai);
    // No agent is ready yet: the step holds the keyboard, nothing else can be pressed unseen.
    EXPECT_EQ(QApplication::focusWidget(), ai);
    ASSERT_NO_FATAL_FAILURE(run.chooseAgent());
    auto *ground = run.step<GroundStep>();
    ASSERT_TRUE(ground);
    EXPECT_EQ(QApplication::focusWidget(), ground->jobField());
    EXPECT_TRUE(ground->jobField()->hasFocus());

    ASSERT_NO_FATAL_FAILURE(run.groundAndLaunch());
    ASSERT_TRUE(QTest::qWaitFor([&] { return run.flow->step() == Step::ready; }, pelko::test::waitMs()));
    auto *ready = run.step<ReadyStep>();
    ASSERT_TRUE(ready);
    EXPECT_EQ(QApplication::focusWidget(), ready->button());
    EXPECT_TRUE(design::FocusRing::shown(*ready->button()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // pressed as a click, shown for a moment
    EXPECT_TRUE(QTest::qWaitFor([&] { return run.tc.preferences.onboarded(); }, pelko::test::waitMs()));
}

// While the button is disabled it cannot hold the focus, so the step keeps it and passes it on
// when the agent becomes ready.
TEST(OnboardingFlow, TheAgentStepsButtonTakesTheKeyboardOnceAnAgentIsReady)
{
    FirstRun run;
    run.flow->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(run.flow.get()));
    auto *ai = run.step<AiStep>();
    ASSERT_TRUE(ai);
    AgentSetupTile *tile = ai->tile(EngineAgent::Claude);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return tile->look().area == AgentTileLook::Area::install; }, pelko::test::waitMs()));
    EXPECT_EQ(QApplication::focusWidget(), ai);
    tile->visibleButtons()[0]->click(); // pressed from assistive tools: the keyboard stays on the step
    EXPECT_EQ(QApplication::focusWidget(), ai);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ai->button()->isEnabled(); }, pelko::test::waitMs()));
    EXPECT_EQ(QApplication::focusWidget(), ai->button());
    EXPECT_TRUE(design::FocusRing::shown(*ai->button()));
    QTest::keyClick(ai->button(), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return run.flow->step() == Step::ground; }, pelko::test::waitMs()));
}

TEST(OnboardingFlow, EveryAgentCallFailingShowsTheFailureAndARetry)
{
    FirstRun run;
    ASSERT_NO_FATAL_FAILURE(run.chooseAgent());
    // Written only now, so that the installation and the sign-in succeed and the calls of the
    // search are the ones that fail.
    run.home.write("fake/fail", "");
    ASSERT_NO_FATAL_FAILURE(run.groundAndLaunch());
    ASSERT_TRUE(QTest::qWaitFor([&] { return run.flow->step() == Step::ready; }, pelko::test::waitMs()));
    auto *ready = run.step<ReadyStep>();
    ASSERT_TRUE(ready);
    EXPECT_TRUE(ready->failed());
    EXPECT_NE(ready->title(), QStringLiteral("C’est prêt."));
    // The step shows the engine's message unchanged, and the next check makes sure that two empty
    // texts do not pass as equal.
    EXPECT_EQ(ready->message(), run.engine->phase().message);
    EXPECT_FALSE(ready->message().isEmpty());
    EXPECT_EQ(ready->button()->text(), QStringLiteral("Réessayer"));

    // The agent works again: the retry runs the search anew and lands the topics.
    QFile::remove(run.home.filePath("fake/fail"));
    ready->button()->click();
    EXPECT_EQ(run.flow->step(), Step::searching);
    ASSERT_TRUE(QTest::qWaitFor([&] { return run.flow->step() == Step::ready; }, pelko::test::waitMs()));
    // Fetched again, because the flow went through the searching step in between.
    ready = run.step<ReadyStep>();
    ASSERT_TRUE(ready);
    EXPECT_FALSE(ready->failed());
    EXPECT_GE(run.tc.topics.topicsIn(TopicStatus::inbox).size(), 2);
    // A successful retry alone does not end the onboarding; the person still has to leave the
    // step.
    EXPECT_FALSE(run.tc.preferences.onboarded());
}

// A search already running when the flow launches: the flow waits for its end.
TEST(OnboardingFlow, WaitsForASearchAlreadyRunning)
{
    test::TestContext tc;
    tc.preferences.setInterests({"Rust"});
    // Held before the search starts, so that it cannot end before the flow is launched.
    tc.backend.hold();
    SearchEngine &engine = tc.engine;
    OnboardingFlow::Options options;
    options.installedApps = [] { return QList<Discovery::App>{}; };
    // Declared after the context, so that the flow is destroyed first.
    OnboardingFlow flow(tc, options);
    flow.go(Step::ground);

    auto first = engine.run(SearchEngine::Start::byHand);
    ASSERT_TRUE(QTest::qWaitFor([&] { return engine.isBusy(); }, pelko::test::waitMs()));
    flow.launch();
    EXPECT_EQ(flow.step(), Step::searching);
    // Gives the flow a chance to move on too early; without handling events, the check below would
    // prove nothing.
    QCoreApplication::processEvents();
    EXPECT_EQ(flow.step(), Step::searching) << "the flow waits while the first search runs";
    tc.backend.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return flow.step() == Step::ready; }, pelko::test::waitMs()));
    EXPECT_FALSE(engine.isBusy());
}
