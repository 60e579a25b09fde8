/*
 * Runs AgentSetup against shell scripts that play npm and the agent tools, so installs and
 * sign-ins are real child processes inside a temporary home. The fixture writes both scripts and
 * passes them their folder in FAKE_DIR; a test picks their behaviour through mode files before it
 * starts a step. An install that succeeds goes on to the sign-in by itself unless the agent is
 * already signed in. Results arrive through the event loop, so tests pump it with waitUntil until
 * the setup is no longer busy, then check phases, statuses and the files left behind.
 */
#include "agent/AgentEngine.h"
#include "agent/AgentSetup.h"
#include "support/TempHome.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <gtest/gtest.h>

using namespace pelko;
using Phase = AgentSetup::Phase;
using Failure = AgentSetup::Failure;

namespace {

constexpr EngineAgent claude = EngineAgent::Claude;
constexpr EngineAgent codex = EngineAgent::Codex;

// A fake npm: logs its arguments and folder, prints npm's fetch lines, and "installs" the fake
// tool into <prefix>/bin. Its behaviour comes from the file "npm-mode" of $FAKE_DIR.
const char *fakeNpm = R"SH(#!/bin/sh
printf '%s\n' "$@" > "$FAKE_DIR/npm-args"
pwd > "$FAKE_DIR/npm-cwd"
prefix=""; prev=""; pkg=""
for a in "$@"; do [ "$prev" = "--prefix" ] && prefix="$a"; prev="$a"; pkg="$a"; done
case "$pkg" in *claude-code) name=claude;; *) name=codex;; esac
mode=$(cat "$FAKE_DIR/npm-mode" 2>/dev/null)
echo "npm http fetch GET 200 https://registry.npmjs.org/$pkg 12ms (cache miss)" >&2
echo "npm http fetch GET 200 https://registry.npmjs.org/dep 12ms (cache miss)"
[ "$mode" = slow ] && exec sleep 30
echo "npm http fetch GET 200 https://registry.npmjs.org/$pkg/-/tool-1.0.0.tgz 40ms (cache miss)" >&2
echo "npm http fetch GET 200 https://registry.npmjs.org/dep/-/dep-2.0.0.tgz 40ms (cache miss)"
[ "$mode" = fail ] && { echo "npm error code E404" >&2; exit 1; }
[ "$mode" = notool ] && exit 0
mkdir -p "$prefix/bin" && cp "$FAKE_DIR/tool" "$prefix/bin/$name" && chmod 755 "$prefix/bin/$name"
echo "added 2 packages in 1s"
)SH";

// A fake agent tool whose sign-in prints addresses and writes the sign-in file. Its behaviour
// comes from the file "login-mode" of $FAKE_DIR.
const char *fakeTool = R"SH(#!/bin/sh
echo "$*" >> "$FAKE_DIR/login-args"
echo "$PATH" > "$FAKE_DIR/login-path"
mode=$(cat "$FAKE_DIR/login-mode" 2>/dev/null)
printf 'Ouvre ce lien : https://auth.example.com/oauth?code=42\007 puis https://second.example.com/x\n'
case "$mode" in
  fail) exit 3;;
  nofile) exit 0;;
  hang) trap '' TERM; while :; do sleep 1; done;;
esac
if [ "$1" = auth ]; then echo '{"oauthAccount":null}' > "$HOME/.claude.json"
else mkdir -p "$CODEX_HOME" && echo '{"tokens":{}}' > "$CODEX_HOME/auth.json"; fi
exit 0
)SH";

// Child processes and signals make progress only while events are processed, so a plain sleep
// would wait in vain. The condition is tested before the deadline, so one that came true in the
// last round still counts as success.
bool waitUntil(const std::function<bool()> &done, int ms = 20000)
{
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

class SetupTest : public ::testing::Test {
protected:
    // FAKE_DIR is in the environment before a script starts, because the children inherit it. The
    // file "tool" is what the fake npm copies into the prefix as the installed agent.
    SetupTest() : fakeDir(home.filePath("fake")), tempRoot(home.filePath("tmp")), env("FAKE_DIR", fakeDir.toUtf8())
    {
        QDir().mkpath(fakeDir);
        QDir().mkpath(tempRoot);
        write(fakeDir + "/npm", fakeNpm, true);
        write(fakeDir + "/tool", fakeTool, true);
    }

    // ASSERT_TRUE returns from the enclosing function, which must therefore be void. It ends this
    // helper alone: the calling test goes on, with the failure recorded.
    static void write(const QString &path, const QByteArray &content, bool executable = false)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        if (executable)
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // The scripts read their mode when they start, so it must be written before install, signIn or
    // retry. An empty value selects the normal, successful run.
    void mode(const char *file, const QByteArray &value) { write(fakeDir + "/" + file, value); }
    QString read(const char *file) const
    {
        QFile f(fakeDir + "/" + file);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // Installs the fake tool by hand, as if npm had run earlier.
    QString placeTool(EngineAgent agent)
    {
        QString path = home.filePath(".local/bin/" + agent.raw());
        write(path, fakeTool, true);
        return path;
    }

    AgentSetup::Options options(std::chrono::milliseconds limit = std::chrono::milliseconds(20000))
    {
        AgentSetup::Options o;
        o.signInLimit = limit;
        o.grace = std::chrono::milliseconds(300);
        o.tempRoot = tempRoot;
        o.npm = fakeDir + "/npm";
        // Records the addresses instead of opening a browser. The callback keeps a pointer to the
        // fixture, so a setup made with these options must not outlive it.
        o.openUrl = [this](const QUrl &url) { opened << url; };
        return o;
    }
    static AgentEngineOptions isolated()
    {
        AgentEngineOptions o;
        o.systemDirectories = {};
        o.searchPath = false;
        return o;
    }
    bool setupFoldersGone() const { return QDir(tempRoot).isEmpty(); }

    // The order of these members matters: fakeDir and tempRoot are derived from home, and env
    // takes its value from fakeDir, whatever order the constructor lists them in.
    test::TempHome home;
    QString fakeDir;
    QString tempRoot;
    test::ScopedEnv env;
    AgentEngine engine{{}, isolated()};
    QList<QUrl> opened;
};

// Every phase the object goes through.
struct PhaseLog {
    // The signal does not say which agent changed, so the handler reads the phase itself. A signal
    // that leaves this agent's phase as it was adds nothing, which is why the log can be checked
    // for strictly rising fractions.
    PhaseLog(AgentSetup &setup, EngineAgent agent)
    {
        QObject::connect(&setup, &AgentSetup::phasesChanged, [this, &setup, agent] {
            if (auto p = setup.phase(agent); p && (phases.isEmpty() || !(phases.last() == *p)))
                phases << *p;
        });
    }
    QList<Phase> phases;
};

bool settled(const AgentSetup &setup, EngineAgent agent)
{
    return !setup.isBusy(agent);
}

} // namespace

TEST_F(SetupTest, InstallWithProgressThenSignInStraightAway)
{
    AgentSetup setup(engine, options());
    PhaseLog log(setup, codex);
    setup.install(codex);
    EXPECT_EQ(setup.phase(codex), Phase::installing());
    EXPECT_TRUE(setup.isBusy(codex));
    setup.install(codex); // a second request while one runs changes nothing
    setup.signIn(codex);
    // Waiting for the end of the install is not enough, since it runs on into the sign-in; the
    // phase must have left signingIn as well.
    ASSERT_TRUE(waitUntil([&] { return settled(setup, codex) && setup.phase(codex)->kind != Phase::Kind::signingIn; }));

    EXPECT_EQ(setup.phase(codex), Phase::idle());
    EXPECT_EQ(setup.statuses().value(codex), EngineAgent::Status::Ready);
    ASSERT_GE(log.phases.size(), 4);
    EXPECT_EQ(log.phases.first(), Phase::installing());
    // Fractions from npm's archive fetches: present, rising, below 1; then signing in without
    // an idle phase in between.
    std::optional<double> last;
    // Entry 0 is the installing phase set at the start, without a fraction. The installing entries
    // after it must carry one.
    qsizetype i = 1;
    for (; i < log.phases.size() && log.phases[i].kind == Phase::Kind::installing; ++i) {
        ASSERT_TRUE(log.phases[i].fraction);
        EXPECT_GT(*log.phases[i].fraction, last.value_or(0.0));
        EXPECT_LT(*log.phases[i].fraction, 1.0);
        last = log.phases[i].fraction;
    }
    // Without this check a log with no fractions at all would pass the loop, which would then have
    // had nothing to compare.
    EXPECT_TRUE(last);
    ASSERT_LT(i, log.phases.size());
    EXPECT_EQ(log.phases[i], Phase::signingIn());
    EXPECT_EQ(log.phases.last(), Phase::idle());

    // npm put the tool where it is looked for, from a private set-up folder now gone.
    EXPECT_EQ(read("npm-args").split('\n', Qt::SkipEmptyParts), AgentSetup::npmArguments(codex, home.path()));
    EXPECT_TRUE(read("npm-args").contains("--prefix\n" + home.filePath(".local") + "\n"));
    EXPECT_TRUE(QFileInfo(read("npm-cwd").trimmed()).fileName().startsWith("pelko-install-"));
    EXPECT_TRUE(setupFoldersGone());
    EXPECT_EQ(engine.locate(codex), home.filePath(".local/bin/codex"));
    // The tool appends a line on each run, so a single "login" also proves that the signIn call
    // made during the install did not lead to a second run.
    EXPECT_EQ(read("login-args").trimmed(), "login");
    EXPECT_EQ(setup.loginPage(codex), QUrl("https://auth.example.com/oauth?code=42"));
}

TEST_F(SetupTest, InstallOutcomes)
{
    // The exit code of npm does not decide alone: "notool" ends with 0 but leaves no executable,
    // and that is a failed install too. With a sign-in file already present the setup ends idle
    // after the install. A missing npm gives the same failure kind, but with a message for the
    // person.
    const struct {
        const char *name;
        QByteArray npmMode;
        bool npmPresent;
        bool alreadySignedIn;
        Phase expected;
    } cases[] = {
        {"npm fails", "fail", true, false, Phase::failed(Failure::install)},
        {"no tool after npm", "notool", true, false, Phase::failed(Failure::install)},
        {"already signed in", "", true, true, Phase::idle()},
        {"npm missing", "", false, false, Phase::failed(Failure::install, AgentSetup::npmMissingMessage(claude))},
    };
    for (const auto &one : cases) {
        SCOPED_TRACE(one.name);
        // The rows share one home, so the tool and the record of npm's arguments from an earlier
        // row must go; a leftover record would make npm seem to have run.
        QFile::remove(home.filePath(".local/bin/claude"));
        QFile::remove(fakeDir + "/npm-args");
        if (one.alreadySignedIn)
            write(home.filePath(".claude.json"), R"({"oauthAccount":{}})");
        else
            QFile::remove(home.filePath(".claude.json"));
        mode("npm-mode", one.npmMode);
        AgentSetup::Options o = options();
        if (!one.npmPresent)
            o.npm = fakeDir + "/missing-npm";
        AgentSetup setup(engine, o);
        setup.install(claude);
        ASSERT_TRUE(waitUntil([&] { return settled(setup, claude); }));
        EXPECT_EQ(setup.phase(claude), one.expected);
        EXPECT_TRUE(setupFoldersGone());
        EXPECT_EQ(QFileInfo::exists(fakeDir + "/npm-args"), one.npmPresent) << "without npm nothing runs";
    }
    const QString message = AgentSetup::npmMissingMessage(claude);
    EXPECT_TRUE(message.contains("sudo apt install npm"));
    EXPECT_TRUE(message.contains("npm install --global --prefix ~/.local @anthropic-ai/claude-code"));
}

TEST_F(SetupTest, CancelAndRetryAnInstall)
{
    // The slow script sleeps for 30 s, longer than the 20 s that waitUntil allows, so the install
    // can settle in time only if the cancel really stops the process.
    mode("npm-mode", "slow");
    AgentSetup setup(engine, options());
    setup.install(claude);
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(fakeDir + "/npm-args"); }));
    setup.cancelInstall(claude);
    // The phase turns idle at once, while the process may still be ending; the wait below covers
    // that end, which must not turn the phase into a failure.
    EXPECT_EQ(setup.phase(claude), Phase::idle());
    ASSERT_TRUE(waitUntil([&] { return settled(setup, claude); }));
    EXPECT_EQ(setup.phase(claude), Phase::idle()) << "a stopped install is no failure";
    EXPECT_TRUE(setupFoldersGone());

    // retry only acts after a failure.
    setup.retry(claude);
    EXPECT_FALSE(setup.isBusy(claude));

    mode("npm-mode", "fail");
    setup.install(claude);
    ASSERT_TRUE(waitUntil([&] { return settled(setup, claude); }));
    EXPECT_EQ(setup.phase(claude), Phase::failed(Failure::install));
    mode("npm-mode", "");
    setup.retry(claude);
    EXPECT_EQ(setup.phase(claude), Phase::installing());
    ASSERT_TRUE(
        waitUntil([&] { return settled(setup, claude) && setup.phase(claude)->kind != Phase::Kind::signingIn; }));
    EXPECT_EQ(setup.phase(claude), Phase::idle());
    EXPECT_EQ(setup.statuses().value(claude), EngineAgent::Status::Ready);
}

TEST_F(SetupTest, SignInOutcomes)
{
    const struct {
        const char *name;
        QByteArray loginMode;
        bool cancel;
        Phase expected;
        EngineAgent agent;
    } cases[] = {
        {"signed in", "", false, Phase::idle(), claude},
        {"tool fails", "fail", false, Phase::failed(Failure::signIn), codex},
        {"exit 0 without sign-in file", "nofile", false, Phase::failed(Failure::signIn), claude},
        {"tool keeps running past the limit", "hang", false, Phase::failed(Failure::signIn), codex},
        {"cancelled", "hang", true, Phase::idle(), claude},
    };
    for (const auto &one : cases) {
        SCOPED_TRACE(one.name);
        // The first row leaves a .claude.json behind. Without the removal, the "nofile" row would
        // find it and its exit code 0 would pass for a successful sign-in.
        QFile::remove(home.filePath(".claude.json"));
        QFile::remove(home.filePath(".codex/auth.json"));
        placeTool(one.agent);
        mode("login-mode", one.loginMode);
        AgentSetup setup(engine, options(std::chrono::milliseconds(1500)));
        setup.signIn(one.agent);
        EXPECT_EQ(setup.phase(one.agent), Phase::signingIn());
        ASSERT_TRUE(waitUntil([&] { return setup.loginPage(one.agent).has_value(); }));
        // The first address only, cut before the BEL.
        EXPECT_EQ(setup.loginPage(one.agent), QUrl("https://auth.example.com/oauth?code=42"));
        // Only the hanging tool is sure to be running still; the others may have exited by the
        // time their address has been read.
        if (one.loginMode == "hang") {
            EXPECT_TRUE(setup.isSigningIn(one.agent));
        }
        if (one.cancel)
            setup.cancelSignIn(one.agent);
        ASSERT_TRUE(waitUntil([&] { return settled(setup, one.agent); }));
        EXPECT_EQ(setup.phase(one.agent), one.expected);
        EXPECT_FALSE(setup.isSigningIn(one.agent));
        // The page stays after the sign-in and opens on request.
        opened.clear();
        setup.openLoginPage(one.agent);
        EXPECT_EQ(opened, QList<QUrl>{QUrl("https://auth.example.com/oauth?code=42")});
    }
    // The sign-in's search path starts with the tool's own folder.
    EXPECT_TRUE(read("login-path").startsWith(home.filePath(".local/bin") + ":/usr/local/bin:/usr/bin:/bin"));
}

TEST_F(SetupTest, SignInThatCannotStartOrFindItsTool)
{
    AgentSetup setup(engine, options());
    // No tool: nothing changes.
    setup.signIn(claude);
    // No phase at all, which differs from idle: nothing was started for this agent, so there is
    // nothing to report.
    EXPECT_FALSE(setup.phase(claude));
    EXPECT_FALSE(setup.isBusy(claude));
    setup.openLoginPage(claude);
    EXPECT_TRUE(opened.isEmpty());

    // A tool that cannot be started (its interpreter is missing).
    write(home.filePath(".local/bin/claude"), "#!/nonexistent/interpreter\n", true);
    // The file exists and is executable, so the search finds it; the failure comes from the start
    // itself and ends in the same phase as a failed tool.
    setup.signIn(claude);
    ASSERT_TRUE(waitUntil([&] { return settled(setup, claude); }));
    EXPECT_EQ(setup.phase(claude), Phase::failed(Failure::signIn));

    // Retry after a failed sign-in with the tool gone installs it again.
    QFile::remove(home.filePath(".local/bin/claude"));
    // Retry looks at the disk again instead of repeating the failed step: with no tool to sign in
    // with, it goes back to the install.
    setup.retry(claude);
    EXPECT_EQ(setup.phase(claude), Phase::installing());
    ASSERT_TRUE(
        waitUntil([&] { return settled(setup, claude) && setup.phase(claude)->kind != Phase::Kind::signingIn; }));
    EXPECT_EQ(setup.phase(claude), Phase::idle());
}

TEST(SetupPieces, LoginLinkInToolOutput)
{
    const struct {
        QString text;
        std::optional<QUrl> expected;
    } cases[] = {
        {"Visit https://a.example.com/x?y=1 to sign in, or https://b.example.com/",
         QUrl("https://a.example.com/x?y=1")},
        {QString("lien https://a.example.com/p\x1b[0m suite"), QUrl("https://a.example.com/p")},
        {QString("lien https://a.example.com/p\x07"), QUrl("https://a.example.com/p")},
        {QString::fromUtf8("\xff\xfe garbage https://a.example.com/ok\n"), QUrl("https://a.example.com/ok")},
        {"http://a.example.com/plain", std::nullopt},
        {"no address here", std::nullopt},
        {"https://", std::nullopt},
    };
    for (const auto &one : cases)
        EXPECT_EQ(AgentSetup::loginLink(one.text), one.expected) << one.text.toStdString();
}

TEST(SetupPieces, SignInSearchPathAndNpmProgress)
{
    QProcessEnvironment bare;
    // With no PATH to inherit the result has no trailing colon; an empty entry would make a shell
    // look in the current folder.
    EXPECT_EQ(AgentSetup::signInPath("/h/.local/bin/claude", bare), "/h/.local/bin:/usr/local/bin:/usr/bin:/bin");
    QProcessEnvironment inherited;
    inherited.insert("PATH", "/opt/x");
    EXPECT_EQ(AgentSetup::signInPath("/h/.local/bin/claude", inherited),
              "/h/.local/bin:/usr/local/bin:/usr/bin:/bin:/opt/x");

    AgentSetup::NpmProgress progress;
    EXPECT_FALSE(progress.feed("npm http fetch GET 200 https://registry.npmjs.org/a 5ms"));
    EXPECT_FALSE(progress.feed("npm http fetch GET 200 https://registry.npmjs.org/b 5ms (cache hit)"));
    EXPECT_FALSE(progress.feed("npm http fetch GET 404 https://registry.npmjs.org/c/-/c-1.tgz 5ms"));
    // The first archive that arrives gives the first fraction. The lines before it named the
    // packages a and b, and 0.475 is 0.95 × 1/2, one archive out of two. The 404 answer for c adds
    // nothing to either count.
    const auto half = progress.feed("npm http fetch GET 200 https://registry.npmjs.org/a/-/a-1.0.0.tgz 9ms");
    ASSERT_TRUE(half);
    EXPECT_NEAR(*half, 0.475, 1e-9);
    EXPECT_FALSE(progress.feed("npm http fetch GET 200 https://registry.npmjs.org/a/-/a-1.0.0.tgz 9ms"))
        << "counted once";
    EXPECT_FALSE(progress.feed("added 2 packages in 1s"));
    const auto most = progress.feed("npm http fetch GET 200 https://registry.npmjs.org/b/-/b-2.0.0.tgz 9ms");
    ASSERT_TRUE(most);
    EXPECT_LT(*most, 1.0);
    EXPECT_GT(*most, *half);
}

TEST_F(SetupTest, ProbeReadsStatusesOffThreadAndDropsAStaleReading)
{
    placeTool(claude);
    write(home.filePath(".claude.json"), R"({"oauthAccount":{"emailAddress":"a@b.c"}})");
    AgentSetup setup(engine, options());
    int changes = 0;
    QObject::connect(&setup, &AgentSetup::statusesChanged, [&] { ++changes; });

    setup.probeStatuses();
    setup.probeStatuses(); // one probe at a time
    ASSERT_TRUE(waitUntil([&] { return changes > 0; }));
    EXPECT_EQ(setup.statuses().value(claude), EngineAgent::Status::Ready);
    EXPECT_EQ(setup.statuses().value(codex), EngineAgent::Status::NotInstalled);
    EXPECT_EQ(changes, 1);

    // A reading stored while a probe runs is newer than the probe: the probe's result is dropped.
    QFile::remove(home.filePath(".claude.json"));
    setup.probeStatuses();
    // Both values contradict the disk, where claude has just lost its sign-in file and codex was
    // never installed, so an old result that came through would show. No events are processed
    // between the probe's start and setStatuses.
    const QHash<EngineAgent, EngineAgent::Status> newer{{claude, EngineAgent::Status::Ready},
                                                        {codex, EngineAgent::Status::Ready}};
    setup.setStatuses(newer);
    ASSERT_TRUE(waitUntil([&] { return !setup.isProbing(); }));
    // One more round delivers what may still be queued, so a late result cannot go unnoticed.
    QCoreApplication::processEvents();
    EXPECT_EQ(setup.statuses(), newer);
    // A fresh probe tells the real state.
    ASSERT_TRUE(waitUntil([&] {
        // Calling this in each round is harmless, as a request made while a probe runs is ignored,
        // and it starts a new probe once the previous one has ended.
        setup.probeStatuses();
        return setup.statuses().value(claude) == EngineAgent::Status::NotSignedIn;
    }));
    EXPECT_EQ(setup.statuses().value(codex), EngineAgent::Status::NotInstalled);
}
