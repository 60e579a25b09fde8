/*
 * Runs whole searches, from the preferences to the stored topics, with a fake agent tool and a web
 * server on the loopback address. The fixture writes the settings, pages and agent answers first
 * and then builds the engine on the live backend. A test may add a file that makes the fake tool
 * fail, hang or report a lost sign-in, and then runs the engine once. It then compares the phase,
 * topics, settings and notifications with what the tool wrote down about its calls.
 */
#include "RecordingNotifier.h"
#include "agent/AgentEngine.h"
#include "base/KeyValueStore.h"
#include "model/AccentTheme.h"
#include "model/Clock.h"
#include "model/Preferences.h"
#include "model/TopicList.h"
#include "model/file/TopicFileSync.h"
#include "search/LiveSearchBackend.h"
#include "search/SearchEngine.h"
#include "search/SearchNotifier.h"
#include "support/Await.h"
#include "support/FakeAgentTool.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempHome.h"
#include "support/TestNetwork.h"
#include "support/TopicListOnFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

#include <chrono>

using namespace pelko;
using namespace std::chrono_literals;

namespace {

// With these answers a search makes five agent calls, in this order: the project, the followed
// topics, the site's items, the re-search of the page that does not read, and the judge.
struct EndToEnd {
    // Declared first and so destroyed last: the objects below use files and environment values
    // that belong to it.
    test::TempHome home;
    // A value inherited from the machine could change the retry count passed to the tool, which a
    // test below compares with kClaudeRetries.
    test::ScopedEnv noRetries = test::ScopedEnv::unset("CLAUDE_CODE_MAX_RETRIES");
    test::LoopbackHttpServer server;
    EngineAgent agent;
    QString agentDir;
    base::MemoryKeyValueStore settingsStore;
    AccentState accent;
    std::unique_ptr<Preferences> prefs;
    // Stands still, so the stored date of the search can be compared for equality.
    FixedClock clock{QDateTime::currentDateTimeUtc()};
    std::unique_ptr<test::TopicListOnFile> onFile;
    // This and the next pointer lead into onFile and are valid only while it lives.
    TopicList *topics = nullptr;
    TopicFileSync *topicFile = nullptr;
    // Kept so that a test can compare the topic left after a run with the one put in.
    Topic capture;
    pelko::test::LoopbackNetwork network;
    std::unique_ptr<AgentEngine> agents;
    std::unique_ptr<LiveSearchBackend> backend;
    test::RecordingNotifier notifier;
    // Built from the list, file, preferences, backend, notifier and clock above, and declared
    // after them so that it is destroyed before they are.
    std::unique_ptr<SearchEngine> engine;
    QStringList labels;

    explicit EndToEnd(EngineAgent tool = EngineAgent::Claude, AgentEngineOptions options = {}) : agent(tool)
    {
        // The server has to run before anything else is written, since its addresses go into the
        // feed, the answers and the capture. A constructor can't use ASSERT, hence EXPECT.
        EXPECT_TRUE(server.start());
        agentDir = home.path() + "/agent";
        // The file carries the name of the tool, so a search of the agent directory can find it.
        const QString executable = test::installFakeAgentTool(home.filePath("agent/" + agent.raw()));
        // Only this tool is also given by its full path; the other relies on the directory set in
        // the options below.
        if (agent == EngineAgent::Claude)
            home.setEnv("PELKO_CLAUDE_BIN", executable.toUtf8());
        home.setEnv("PELKO_AGENT", agent.raw().toUtf8());
        // Both sign-in files are written whichever tool is tested, each in the place its own tool
        // uses.
        home.write(".claude.json", R"({"oauthAccount": {"emailAddress": "me@example.org"}})");
        home.write(".codex/auth.json", R"({"tokens": {"access_token": "t"}})");

        home.write("projets/atlas/package.json", R"({"dependencies": {"react": "^18.3.0", "vite": "^5.0.0"}})");
        prefs = std::make_unique<Preferences>(settingsStore, accent);
        // One project, a set of interests and a site with a feed give three searching steps. With
        // the final reading and sorting that makes the 4 in labels such as "Atlas (1/4)".
        prefs->setProjects({{"Atlas", QUrl::fromLocalFile(home.path() + "/projets/atlas")}});
        prefs->setInterests({"Rust", "Vélo cargo"});
        prefs->setPrioritySites({PrioritySite{"127.0.0.1", server.url("/feed.xml"), true}});

        for (const char *name : {"project", "rust", "velo", "site", "capture"})
            server.serve(QString("/p/%1").arg(name), test::readablePage(QByteArray("Page ") + name));
        // The one page that can't be read. It is what brings about the re-search call.
        server.route("/p/gone", {404, {}, "not here"});
        // The feed and the agent's answer for the sites name the same page, which must end up as a
        // single topic.
        server.serve("/feed.xml",
                     "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>Site</title><item><title>Du site"
                     "</title><link>" +
                         server.url("/p/site").toString().toUtf8() + "</link></item></channel></rss>",
                     "application/rss+xml");

        home.write("agent/project.json",
                   test::candidateAnswer({{"Atlas et Vite", server.url("/p/project").toString(), "Atlas"}}));
        // The second answer writes "vélo cargo" in lower case, to be matched with the interest
        // "Vélo cargo". The third points to the page that answers 404.
        home.write("agent/subjects.json",
                   test::candidateAnswer({{"Rust 2.0", server.url("/p/rust").toString(), "Rust"},
                                          {"Vélos cargo", server.url("/p/velo").toString(), "vélo cargo"},
                                          {"Disparu", server.url("/p/gone").toString(), "Rust"}}));
        home.write("agent/sites.json", test::candidateAnswer({{"Du site", server.url("/p/site").toString(), "Atlas"}}));
        home.write("agent/empty.json", "{\"candidates\":[]}");
        // The re-search finds nothing, so "Disparu" stays unread to the end.
        home.write("agent/dig.json", "{\"results\":[]}");

        onFile = std::make_unique<test::TopicListOnFile>(home.filePath("topics.json"), clock);
        topics = &onFile->topics;
        topicFile = &onFile->file;
        // A capture waiting to be judged. It is in the list before the run, with a gallery that
        // the judge's answer must not replace.
        capture.id = QUuid::createUuid();
        capture.title = QStringLiteral("Ma capture");
        capture.status = TopicStatus::pending;
        capture.gallery = Gallery::list;
        capture.capturedURL = server.url("/p/capture");
        capture.foundAt = clock.now().addDays(-1);
        topics->add({capture});

        // Only the stand-in is found, never a tool of the machine.
        options.systemDirectories = {agentDir};
        options.searchPath = false;
        // Created once the environment and the tool are in place. The stored choice is empty, so
        // the agent is the one named by PELKO_AGENT.
        agents = std::make_unique<AgentEngine>(AgentEngine::StoredChoice{}, options);
        backend = std::make_unique<LiveSearchBackend>(*agents, &network, clock, 10ms);
        engine = std::make_unique<SearchEngine>(*topics, *topicFile, *prefs, *backend, notifier, clock,
                                                QStringLiteral("fr"));
        // Notes the label at every change of phase, the return to idle included, which is why the
        // list ends with an empty one. The lambda keeps this object's address, so the fixture must
        // not move.
        QObject::connect(engine.get(), &SearchEngine::phaseChanged, [this] { labels.append(engine->progressLabel()); });
    }

    // Waits for the whole run, so the checks that follow see its final state.
    void run() { test::await(engine->run(SearchEngine::Start::byHand)); }

    // The tool writes one line for each call. Without the file, no call was made and the count is
    // 0.
    int calls() const { return int(read("calls").count('\n')); }
    QStringList steps() const { return QString::fromUtf8(read("steps")).split('\n', Qt::SkipEmptyParts); }
    QStringList arguments(int call) const
    {
        QStringList args;
        // Every argument is followed by a zero byte, so "a", "b" splits into "a", "b" and an empty
        // piece, which is removed below. Empty arguments in between are kept. Calls are numbered
        // from 1.
        for (const QByteArray &arg : read(QStringLiteral("args.%1").arg(call)).split('\0'))
            args.append(QString::fromUtf8(arg));
        args.removeLast(); // after the last separator
        return args;
    }
    // The retry count, HOME and CODEX_HOME the tool found at a call.
    QStringList environment(int call) const
    {
        // Empty lines are dropped, so the three positions hold only if a variable without a value
        // is written as a word, such as the "unset" expected below.
        return QString::fromUtf8(read(QStringLiteral("env.%1").arg(call))).split('\n', Qt::SkipEmptyParts);
    }
    // A file that can't be opened reads as empty, which the helpers above take as nothing
    // recorded.
    QByteArray read(const QString &name) const
    {
        QFile file(agentDir + u'/' + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

} // namespace

TEST(SearchEngineEndToEnd, FromTheTerritoryToJudgedTopics)
{
    EndToEnd e;
    e.run();
    // Five agent calls but four labels: the re-search has none of its own.
    EXPECT_EQ(e.labels,
              QStringList({"Atlas (1/4)", "Tes sujets (2/4)", "Tes sites (3/4)", "Lecture et tri (4/4)", ""}));
    EXPECT_EQ(e.engine->phase(), SearchPhase::idle());
    // Writes pending changes out first, because the checks below read the file and not the list in
    // memory.
    ASSERT_TRUE(e.topicFile->flush());

    // The stored file holds every topic, all in the inbox: four judged links, the judged capture
    // in place of the pending one, and the page that could not be read.
    QFile file(e.home.filePath("topics.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray stored = QJsonDocument::fromJson(file.readAll()).array();
    // Project, Rust, cargo bike, site, capture and the unreadable page: 6. The capture is replaced
    // and not added a second time.
    ASSERT_EQ(stored.size(), 6);
    // Titles serve as keys, so the answers of the fixture must keep them distinct.
    QMap<QString, QJsonObject> byTitle;
    for (const QJsonValue value : stored) {
        EXPECT_EQ(value["status"].toString(), QStringLiteral("inbox"));
        byTitle.insert(value["title"].toString(), value.toObject());
    }
    EXPECT_EQ(byTitle.value("Ma capture")["gallery"].toString(), QStringLiteral("list"));
    EXPECT_EQ(byTitle.value("Ma capture")["score"].toInt(), 8);
    EXPECT_EQ(byTitle.value("Atlas et Vite")["project"].toString(), QStringLiteral("Atlas"));
    EXPECT_EQ(byTitle.value("Atlas et Vite")["gallery"].toString(), QStringLiteral("stack"));
    // The topic takes the spelling of the interest, not that of the agent's answer.
    EXPECT_EQ(byTitle.value("Vélos cargo")["interest"].toString(), QStringLiteral("Vélo cargo"));
    EXPECT_EQ(byTitle.value("Du site")["gallery"].toString(), QStringLiteral("stack"));
    const QJsonObject gone = byTitle.value("Disparu");
    // An unread page is still stored, with a score of 0, so the person can see that it was found.
    EXPECT_EQ(gone["score"].toInt(), 0);
    EXPECT_EQ(gone["readLevel"].toString(), QStringLiteral("none"));

    ASSERT_TRUE(e.settingsStore.date("lastSearch"));
    EXPECT_EQ(*e.settingsStore.date("lastSearch"), e.clock.now());
    ASSERT_TRUE(e.engine->lastReport());
    // Counts the judged capture too, although it was already in the list and only five entries are
    // new.
    EXPECT_EQ(e.engine->lastReport()->added, 6);
    EXPECT_DOUBLE_EQ(e.engine->lastReport()->costUSD, 0.25 * 5); // project, subjects, sites, dig, judge
    EXPECT_FALSE(e.engine->lastReport()->uncovered.has_value());
    EXPECT_TRUE(e.settingsStore.contains("lastReport"));
    EXPECT_EQ(e.notifier.results.size(), 1);
    EXPECT_TRUE(e.notifier.failures.isEmpty());
}

TEST(SearchEngineEndToEnd, EveryAgentCallFailing)
{
    EndToEnd e;
    // The presence of the file is enough; its content is empty.
    e.home.write("agent/fail", "");
    e.run();
    ASSERT_EQ(e.engine->phase().kind, SearchPhase::Kind::failed);
    const QStringList lines = e.engine->phase().message.split('\n');
    // One line for each step that failed, in the order of the steps. The re-search adds none.
    ASSERT_EQ(lines.size(), 4) << e.engine->phase().message.toStdString();
    EXPECT_TRUE(lines[0].startsWith("Atlas : "));
    EXPECT_TRUE(lines[1].startsWith("Tes sujets : "));
    EXPECT_TRUE(lines[2].startsWith("Tes sites : "));
    EXPECT_TRUE(lines[3].startsWith("Lecture et tri : ")); // the judge of the capture failed too
    // A failed run leaves no date behind, so it doesn't pass for a search that was made.
    EXPECT_FALSE(e.settingsStore.contains("lastSearch"));
    // The capture stays as it was, still pending, and can be taken up by another run.
    ASSERT_EQ(e.topics->topics().size(), 1);
    EXPECT_EQ(e.topics->topics()[0].status, TopicStatus::pending);
    EXPECT_EQ(e.notifier.failures.size(), 1);
}

// Every test of this suite runs once for each tool listed at the end of the file.
class SearchEngineAgentCalls : public testing::TestWithParam<EngineAgent::Kind> {};

// The steps that search the web (project, followed topics, re-search) ask for it, and the steps
// that only read what they are given (sites, judge) close it, as each tool understands it. No
// call leaves a copy of its prompt behind, and `claude` gives up on a refused request quickly.
TEST_P(SearchEngineAgentCalls, EachStepCarriesItsWebSearchSetting)
{
    EndToEnd w{EngineAgent(GetParam())};
    w.run();
    // Stops here with the engine's own message if the run failed, before the recorded calls are
    // looked at.
    ASSERT_EQ(w.engine->phase(), SearchPhase::idle()) << w.engine->phase().message.toStdString();
    const QStringList steps = w.steps();
    ASSERT_EQ(steps, QStringList({"project", "subjects", "sites", "dig", "judge"}));

    const QStringList closedTools{"Bash", "Edit", "Write", "Read", "Glob", "Grep", "NotebookEdit"};
    for (int call = 1; call <= steps.size(); ++call) {
        // The recorded calls count from 1 and the list from 0.
        const QString &step = steps.at(call - 1);
        SCOPED_TRACE(step.toStdString());
        const bool search = step == u"project" || step == u"subjects" || step == u"dig";
        const QStringList args = w.arguments(call);
        const QStringList env = w.environment(call);
        ASSERT_EQ(env.size(), 3);
        if (w.agent == EngineAgent::Codex) {
            // The position matters as well as the words: these options belong to the tool itself
            // and must stand before "exec".
            const QStringList head = search ? QStringList{"--search", "-c", "web_search=live", "exec"}
                                            : QStringList{"-c", "web_search=disabled", "exec"};
            EXPECT_EQ(args.mid(0, head.size()), head);
            // The comparison above covers only the start of the line. These counts make sure that
            // no second setting further on contradicts it.
            EXPECT_EQ(args.count("--search"), search ? 1 : 0);
            EXPECT_EQ(args.count("-c"), 1);
            EXPECT_TRUE(args.contains("--ephemeral"));
            // The dash tells the tool to read its prompt from standard input.
            EXPECT_EQ(args.last(), "-");
            EXPECT_EQ(env, QStringList({"unset", w.home.path(), w.home.path() + "/.codex"}));
        } else {
            // Each of these options takes all the names up to the next option, so the two lists
            // are compared as one unbroken tail.
            const QStringList tail = search
                ? QStringList{"--allowedTools", "WebSearch", "WebFetch", "--disallowedTools"} + closedTools
                : QStringList{"--disallowedTools", "WebSearch", "WebFetch"} + closedTools;
            EXPECT_EQ(args.mid(args.size() - tail.size()), tail);
            // Exactly one mention: the web search is either allowed or closed, not both.
            EXPECT_EQ(args.count("WebSearch"), 1);
            EXPECT_TRUE(args.contains("--no-session-persistence"));
            // Without the option, indexOf gives -1 and the first argument is compared instead, so
            // the check fails without reading out of range.
            EXPECT_EQ(args.value(args.indexOf("--model") + 1), "sonnet");
            EXPECT_EQ(env.at(0), QString::number(AgentEngine::kClaudeRetries));
            EXPECT_EQ(env.at(1), w.home.path());
        }
    }
}

// An answer that the agent is no longer signed in, at the second call: no call follows, the run
// ends as if the check before it had found the agent signed out, and nothing of it is kept.
TEST_P(SearchEngineAgentCalls, ASignInLostDuringTheRunEndsItAtOnce)
{
    EndToEnd w{EngineAgent(GetParam())};
    // The number at the end is the call at which it takes effect, so the first call still
    // succeeds.
    w.home.write("agent/signout.2", "");
    w.run();
    // The project and the followed topics were asked; the sites, the re-search and the judge were
    // not.
    EXPECT_EQ(w.calls(), 2);
    EXPECT_EQ(w.engine->phase(), SearchPhase::agentNotReady(w.agent));
    EXPECT_EQ(w.notifier.failures, QStringList{SearchEngine::agentNotReadyMessage(w.agent)});
    EXPECT_TRUE(w.notifier.results.isEmpty());
    // The link found by the first, successful call is dropped as well, so the list holds just the
    // capture.
    ASSERT_EQ(w.topics->topics().size(), 1);
    EXPECT_EQ(w.topics->topics().first().id, w.capture.id);
    EXPECT_EQ(w.topics->topics().first().status, TopicStatus::pending);
    EXPECT_FALSE(w.settingsStore.contains("lastSearch"));
    EXPECT_FALSE(w.settingsStore.contains("lastReport"));
    EXPECT_FALSE(w.engine->lastReport());
}

// A service that never answers costs two time-outs, not one per step.
TEST_P(SearchEngineAgentCalls, AHangingAgentEndsTheRunAfterTwoTimeOuts)
{
    AgentEngineOptions options;
    // Short limits, since the test has to sit through both time-outs.
    options.timeout = 1s;
    options.grace = 200ms;
    EndToEnd w{EngineAgent(GetParam()), options};
    w.home.write("agent/hang", "");
    w.run();
    // The second call shows that one time-out alone doesn't stop the run; the remaining steps are
    // then given up without a call.
    EXPECT_EQ(w.calls(), 2);
    ASSERT_EQ(w.engine->phase().kind, SearchPhase::Kind::failed);
    const QString timedOut = EngineAgent::CallError::timedOut(w.agent.name()).description();
    // Only the end is compared, because each line of the message starts with the name of its step.
    EXPECT_TRUE(w.engine->phase().message.endsWith(timedOut)) << w.engine->phase().message.toStdString();
    // One notification for the whole run, with the same text as the phase, however many steps
    // timed out.
    EXPECT_EQ(w.notifier.failures, QStringList{w.engine->phase().message});
    ASSERT_EQ(w.topics->topics().size(), 1);
    EXPECT_EQ(w.topics->topics().first().status, TopicStatus::pending);
    EXPECT_FALSE(w.settingsStore.contains("lastSearch"));
}

// The argument test tells Codex from everything else, so a tool added here would be checked
// against the options of Claude until it gets a branch of its own.
INSTANTIATE_TEST_SUITE_P(Tools, SearchEngineAgentCalls, testing::Values(EngineAgent::Claude, EngineAgent::Codex));
