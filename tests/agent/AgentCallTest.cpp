/*
 * Runs whole calls of AgentEngine against fake command-line tools and checks what the tool
 * received, what the caller got back and what is left behind. Most tests share one path: a
 * FakeAgent is told what to print, write or run, engineFor() builds an engine that looks in its
 * folder, request() fills in a call, and call() turns the answer or the exception into an Outcome.
 * The fake records its arguments, input and working folder, so a test reads those after the call
 * has ended. A TempHome comes before the fake in each test. Tests that stop a tool also look up
 * its child process in /proc, so they need Linux.
 */
#include "agent/AgentEngine.h"
#include "agent/AgentProcess.h"
#include "agent/AgentProcesses.h"
#include "support/Await.h"
#include "support/FakeAgent.h"
#include "support/TempHome.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QThread>
#include <gtest/gtest.h>

#include <signal.h>

using namespace std::chrono_literals;

namespace pelko {
namespace {

using test::FakeAgent;
using test::TempHome;
using Kind = EngineAgent::CallError::Kind;

// Already valid and with every property required. The Claude cases expect this exact text as an
// argument, so a change of spacing or key order made on the way to the tool shows up as a failure.
const QString kSchema =
    QStringLiteral(R"({"type":"object","properties":{"items":{"type":"array"}},"required":["items"]})");

// An engine that finds only the given fake tool.
AgentEngine engineFor(const FakeAgent &fake, std::chrono::milliseconds grace = 300ms)
{
    // With the search path off and one system directory, a real claude or codex installed on the
    // machine cannot be picked up. AMissingToolIsNotInstalledAndRunsNothing depends on this: its
    // folder holds claude alone, and codex must stay unfound.
    AgentEngineOptions options;
    options.systemDirectories = {fake.folder()};
    options.searchPath = false;
    options.grace = grace;
    return AgentEngine({}, options);
}

// Gives a complete request that tests then alter field by field. The 20 s time-out is there so
// that a stuck tool ends the test; tests about time-outs, caps or quitting set their own.
AgentRequest request(EngineAgent agent, bool search = false, std::optional<QString> model = std::nullopt)
{
    AgentRequest r;
    r.prompt = QStringLiteral("Find news about Qt 6.");
    r.schema = kSchema;
    r.search = search;
    r.model = std::move(model);
    r.agent = agent;
    r.timeout = 20s;
    return r;
}

// What one call gave: an answer, or the kind and description of its error.
struct Outcome {
    // Stays false when ask() throws, so a default-constructed answer cannot be mistaken for a real
    // one. At most one of callError and systemError is set, according to the type of exception
    // caught.
    bool answered = false;
    AgentAnswer answer;
    std::optional<Kind> callError;
    std::optional<AgentSystemError::Kind> systemError;
    // Filled from a CallError alone; it stays 0 after an answer or an AgentSystemError.
    int exitStatus = 0;
    QString description;
};

// Blocks until the call ends. The two expected exception types become fields, so a table-driven
// test can compare outcomes without a try block of its own; an exception of another type passes
// through and fails the test.
Outcome call(const AgentEngine &engine, AgentRequest r)
{
    Outcome outcome;
    try {
        outcome.answer = test::await(engine.ask(std::move(r)));
        outcome.answered = true;
    } catch (const EngineAgent::CallError &error) {
        outcome.callError = error.kind();
        outcome.exitStatus = error.exitStatus();
        outcome.description = error.description();
    } catch (const AgentSystemError &error) {
        outcome.systemError = error.kind();
        outcome.description = error.description();
    }
    return outcome;
}

// Closed to claude in every case, with or without search. The order counts, because the recorded
// arguments are compared as a list.
const QStringList kClosedTools{"Bash", "Edit", "Write", "Read", "Glob", "Grep", "NotebookEdit"};

// One row per combination of tool, search and model: two tools, search on or off, a model named or
// not, which makes eight.
struct ArgumentCase {
    const char *label;
    EngineAgent agent;
    bool search;
    std::optional<QString> model;
    QStringList expected; // SCHEMA_TEXT, SCHEMA_PATH, ANSWER_PATH stand for the call's own values
};

TEST(AgentCall, PassesTheExactArgumentsAndThePromptOnStandardInput)
{
    const QStringList claudeHead{"-p",
                                 "--output-format",
                                 "json",
                                 "--json-schema",
                                 "SCHEMA_TEXT",
                                 "--strict-mcp-config",
                                 "--setting-sources",
                                 "project",
                                 "--disable-slash-commands",
                                 "--no-session-persistence"};
    // With search, the two web tools move from the disallowed list to the allowed one, while the
    // closed tools stay disallowed. Without it, the same two names head the disallowed list.
    const QStringList withSearch =
        QStringList{"--allowedTools", "WebSearch", "WebFetch", "--disallowedTools"} + kClosedTools;
    const QStringList withoutSearch = QStringList{"--disallowedTools", "WebSearch", "WebFetch"} + kClosedTools;
    // Options that do not vary between the codex cases. What varies goes around them: the search
    // choice before "exec", then the model, and last the "-" that has the prompt read from
    // standard input.
    const QStringList codexBody{"exec",        "--skip-git-repo-check",
                                "--ephemeral", "--sandbox",
                                "read-only",   "--color",
                                "never",       "--output-schema",
                                "SCHEMA_PATH", "--output-last-message",
                                "ANSWER_PATH"};
    // codex's web tool follows the configuration override, whatever --search says.
    const QStringList codexSearch{"--search", "-c", "web_search=live"};
    // Search is switched off by an explicit override instead of by leaving the option out, so the
    // outcome does not hang on the tool's default.
    const QStringList codexNoSearch{"-c", "web_search=disabled"};
    const ArgumentCase cases[] = {
        {"claude, no search, no model", EngineAgent::Claude, false, std::nullopt, claudeHead + withoutSearch},
        {"claude, search, no model", EngineAgent::Claude, true, std::nullopt, claudeHead + withSearch},
        {"claude, no search, model", EngineAgent::Claude, false, QStringLiteral("sonnet"),
         claudeHead + QStringList{"--model", "sonnet"} + withoutSearch},
        {"claude, search, model", EngineAgent::Claude, true, QStringLiteral("sonnet"),
         claudeHead + QStringList{"--model", "sonnet"} + withSearch},
        {"codex, no search, no model", EngineAgent::Codex, false, std::nullopt,
         codexNoSearch + codexBody + QStringList{"-"}},
        {"codex, search, no model", EngineAgent::Codex, true, std::nullopt, codexSearch + codexBody + QStringList{"-"}},
        {"codex, no search, model", EngineAgent::Codex, false, QStringLiteral("gpt-5"),
         codexNoSearch + codexBody + QStringList{"--model", "gpt-5", "-"}},
        {"codex, search, model", EngineAgent::Codex, true, QStringLiteral("gpt-5"),
         codexSearch + codexBody + QStringList{"--model", "gpt-5", "-"}},
    };
    for (const ArgumentCase &c : cases) {
        SCOPED_TRACE(c.label);
        TempHome home;
        FakeAgent fake(c.agent.raw());
        // The fake is given both forms of answer, so one setup serves both tools: claude's answer
        // is read from its standard output, codex's from the answer file.
        fake.printOut(R"({"structured_output":{"items":[]}})").answerFile(R"({"items":[]})");
        const Outcome outcome = call(engineFor(fake), request(c.agent, c.search, c.model));
        ASSERT_TRUE(outcome.answered) << outcome.description.toStdString();

        // The row is const, so a copy is filled in. The two paths belong to this one run and are
        // known once the fake has recorded them, which is why this comes after the call.
        QStringList expected = c.expected;
        for (QString &arg : expected) {
            if (arg == u"SCHEMA_TEXT")
                arg = kSchema; // the caller's schema, unchanged
            else if (arg == u"SCHEMA_PATH")
                arg = QString::fromUtf8(fake.read("schema-path"));
            else if (arg == u"ANSWER_PATH")
                arg = QString::fromUtf8(fake.read("answer-path"));
        }
        // Compares number, order and content at once: an extra option or two swapped ones fail
        // here, not just a missing one.
        EXPECT_EQ(fake.recordedArguments(), expected);
        EXPECT_EQ(fake.recordedInput(), QByteArray("Find news about Qt 6."));
        // Claude receives its schema as an argument, so file names are checked for codex alone.
        if (c.agent == EngineAgent::Codex) {
            const QFileInfo schema(QString::fromUtf8(fake.read("schema-path")));
            EXPECT_TRUE(schema.fileName().startsWith("pelko-schema-"));
            EXPECT_TRUE(QFileInfo(QString::fromUtf8(fake.read("answer-path"))).fileName().startsWith("pelko-answer-"));
            // The tool ran in the call's private folder, which held its files and is gone now.
            EXPECT_EQ(schema.absolutePath(), fake.recordedWorkingFolder());
        }
        EXPECT_NE(QDir(fake.recordedWorkingFolder()).canonicalPath(), QDir(QDir::tempPath()).canonicalPath());
        EXPECT_TRUE(QFileInfo(fake.recordedWorkingFolder()).fileName().startsWith("pelko-call-"));
        // The folder must be gone by the time the caller has its answer; its path is known here
        // because the fake recorded it while running.
        EXPECT_FALSE(QFileInfo::exists(fake.recordedWorkingFolder()));
    }
}

// Strict form makes each property required and forbids others. Here "b" was optional, so it joins
// "required" and its type widens from "integer" to ["integer","null"], which lets the tool still
// say that there is no value. "a" was required already and keeps its type. The expected text has
// its keys in alphabetical order, as QJsonObject writes them.
TEST(AgentCall, CodexReceivesTheStrictSchemaInItsFile)
{
    TempHome home;
    FakeAgent fake("codex");
    fake.answerFile(R"({"items":[]})");
    AgentRequest r = request(EngineAgent::Codex);
    r.schema = R"({"type":"object","properties":{"a":{"type":"string"},"b":{"type":"integer"}},"required":["a"]})";
    ASSERT_TRUE(call(engineFor(fake), r).answered);
    EXPECT_EQ(
        fake.recordedSchema(),
        QByteArray(
            R"({"additionalProperties":false,"properties":{"a":{"type":"string"},"b":{"type":["integer","null"]}},"required":["a","b"],"type":"object"})"));
}

// The first fields are what the fake does, the rest what the caller must see. A row with neither
// callError nor systemError expects an answer.
struct EnvelopeCase {
    const char *label;
    QByteArray out;
    QByteArray err;
    int exit;
    // Expected: an answer (with its cost), or an error.
    QByteArray answer;
    // Empty means that the answer must carry no cost, which is different from a cost of 0.
    std::optional<double> cost;
    std::optional<Kind> callError;
    std::optional<AgentSystemError::Kind> systemError;
    // The status reported in the error, not the one the tool exited with. "is_error with exit 1"
    // has exit 1 but exitStatus 0, because the envelope's own error is reported instead of the
    // exit.
    int exitStatus;
    QString description;
};

TEST(AgentCall, ReadsTheClaudeEnvelopeWhateverTheExitStatus)
{
    // The rows fix which sign wins. An envelope with is_error decides first, whatever the exit
    // status. Otherwise a non-zero exit is a failure even when the output holds a
    // structured_output, as in the last row. With exit 0, output that is not JSON is a Json system
    // error, while JSON of the wrong shape is an Agent error. The answer is written out again in
    // compact form: [1, 2] comes back as [1,2].
    const EnvelopeCase cases[] = {
        {"success with cost",
         R"({"type":"result","is_error":false,"structured_output":{"items":[1, 2]},"total_cost_usd":0.0123})",
         "",
         0,
         R"({"items":[1,2]})",
         0.0123,
         {},
         {},
         0,
         {}},
        {"success without cost",
         R"({"structured_output":{"items":[]}})",
         "",
         0,
         R"({"items":[]})",
         std::nullopt,
         {},
         {},
         0,
         {}},
        {"cost that is not a number",
         R"({"structured_output":{"items":[]},"total_cost_usd":"0.5"})",
         "",
         0,
         R"({"items":[]})",
         std::nullopt,
         {},
         {},
         0,
         {}},
        {"is_error with exit 1",
         R"({"is_error":true,"result":"API Error: 529 Overloaded"})",
         "",
         1,
         {},
         {},
         Kind::Agent,
         {},
         0,
         "API Error: 529 Overloaded"},
        {"is_error with exit 0",
         R"({"is_error":true,"result":"Credit balance is too low"})",
         "",
         0,
         {},
         {},
         Kind::Agent,
         {},
         0,
         "Credit balance is too low"},
        {"is_error without result", R"({"is_error":true})", "", 1, {}, {}, Kind::Agent, {}, 0, "erreur de l’agent"},
        {"is_error with a result that is not text",
         R"({"is_error":true,"result":42})",
         "",
         0,
         {},
         {},
         Kind::Agent,
         {},
         0,
         "erreur de l’agent"},
        {"signed out",
         R"({"type":"result","is_error":true,"result":"Invalid API key · Please run /login"})",
         "",
         1,
         {},
         {},
         Kind::NotSignedIn,
         {},
         0,
         "Claude Code n’est plus connecté."},
        {"no structured output",
         R"({"is_error":false,"result":"Here are the items."})",
         "",
         0,
         {},
         {},
         Kind::Agent,
         {},
         0,
         "réponse du moteur illisible"},
        {"top level not an object",
         R"([{"structured_output":{}}])",
         "",
         0,
         {},
         {},
         Kind::Agent,
         {},
         0,
         "réponse du moteur illisible"},
        {"plain text", "Sure! Here are the news.", "", 0, {}, {}, {}, AgentSystemError::Kind::Json, 0, {}},
        {"plain text and a failure",
         "partial",
         "boom: no network\n",
         3,
         {},
         {},
         Kind::Failed,
         {},
         3,
         "L’IA s’est arrêtée (code 3). boom: no network"},
        {"an envelope without error and a failure",
         R"({"structured_output":{}})",
         "crashed",
         1,
         {},
         {},
         Kind::Failed,
         {},
         1,
         "L’IA s’est arrêtée (code 1). crashed"},
    };
    for (const EnvelopeCase &c : cases) {
        SCOPED_TRACE(c.label);
        TempHome home;
        FakeAgent fake("claude");
        fake.printOut(c.out).printErr(c.err).exitWith(c.exit);
        const Outcome outcome = call(engineFor(fake), request(EngineAgent::Claude));
        // Rows that expect an answer end here; the checks further down are for errors.
        if (!c.callError && !c.systemError) {
            ASSERT_TRUE(outcome.answered) << outcome.description.toStdString();
            EXPECT_EQ(outcome.answer.answer, c.answer);
            EXPECT_EQ(outcome.answer.cost, c.cost);
            continue;
        }
        ASSERT_FALSE(outcome.answered);
        // Both optionals are compared, the empty one too, so an error of the right kind thrown as
        // the wrong exception type fails.
        EXPECT_EQ(outcome.callError, c.callError);
        EXPECT_EQ(outcome.systemError, c.systemError);
        EXPECT_EQ(outcome.exitStatus, c.exitStatus);
        // An empty description in a row means that the text is not checked. The "plain text" row
        // uses this and checks the kind of error alone.
        if (!c.description.isEmpty()) {
            EXPECT_EQ(outcome.description, c.description);
        }
    }
}

TEST(AgentCall, ReadsTheCodexAnswerFile)
{
    // 99 times 10 digits plus the 10 characters of "END-OF-LOG" make 1000 characters. The last 300
    // are then 290 digits and the marker, which shows that the end of the log is kept and not its
    // start.
    const QByteArray error1000 = QByteArray("0123456789").repeated(99) + "END-OF-LOG";
    struct Case {
        const char *label;
        std::optional<QByteArray> answer; // none: the tool writes no answer file
        int exit;
        QByteArray err;
        std::optional<Kind> error;
        QString description;
    };
    // Unlike claude's envelope, the answer file is passed on unchanged, spaces and final newline
    // included. It must hold a JSON object or array: a bare 42 is refused, though it is valid
    // JSON. The last row has a usable answer file and still fails, because its exit status is 2.
    const Case cases[] = {
        {"answer kept byte for byte", QByteArray("{ \"items\": [ 1, 2 ] }\n"), 0, "", {}, {}},
        {"array answer", QByteArray("[]"), 0, "", {}, {}},
        {"empty answer", QByteArray(""), 0, "", Kind::Agent, "réponse du moteur illisible"},
        {"no answer file", std::nullopt, 0, "", Kind::Agent, "réponse du moteur illisible"},
        {"answer not JSON", QByteArray("The items are…"), 0, "", Kind::Agent, "réponse du moteur illisible"},
        {"answer a bare value", QByteArray("42"), 0, "", Kind::Agent, "réponse du moteur illisible"},
        {"refused sign-in", std::nullopt, 1,
         "ERROR: unexpected status 401 Unauthorized: {\"detail\":\"token expired\"}\n", Kind::NotSignedIn,
         "Codex n’est plus connecté."},
        {"non-zero exit keeps the last 300 characters of standard error", QByteArray("{}"), 2, error1000, Kind::Failed,
         "L’IA s’est arrêtée (code 2). " + QString::fromUtf8(error1000.right(300))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        TempHome home;
        FakeAgent fake("codex");
        // An answer file that is empty and one that was never written are separate rows; both must
        // end in the same error.
        if (c.answer)
            fake.answerFile(*c.answer);
        // Standard output gets text in every row, so a call that took its answer from there would
        // fail the comparison.
        fake.printOut("codex progress lines are not the answer\n").printErr(c.err).exitWith(c.exit);
        const Outcome outcome = call(engineFor(fake), request(EngineAgent::Codex));
        if (!c.error) {
            ASSERT_TRUE(outcome.answered) << outcome.description.toStdString();
            EXPECT_EQ(outcome.answer.answer, *c.answer);
            EXPECT_FALSE(outcome.answer.cost.has_value());
        } else {
            ASSERT_FALSE(outcome.answered);
            EXPECT_EQ(outcome.callError, c.error);
            EXPECT_EQ(outcome.description, c.description);
        }
        // Checked after answers and errors alike: the private folder must not outlive a failed
        // call either.
        EXPECT_FALSE(QFileInfo::exists(fake.recordedWorkingFolder()));
    }
}

TEST(AgentCall, StandardErrorTailCountsCharactersNotBytes)
{
    TempHome home;
    FakeAgent fake("codex");
    // 400 accented characters (two bytes each in UTF-8) then a newline.
    fake.printErr(QString(400, QChar(0x00E9)).toUtf8() + "\n").exitWith(5);
    // The 400 characters take 800 bytes. A cut at 300 bytes would leave 150 of them, and a cut
    // made before the final newline was dropped would leave 299; exactly 300 are expected.
    const Outcome outcome = call(engineFor(fake), request(EngineAgent::Codex));
    EXPECT_EQ(outcome.callError, Kind::Failed);
    EXPECT_EQ(outcome.description, "L’IA s’est arrêtée (code 5). " + QString(300, QChar(0x00E9)));
}

// Polls up to 50 times with 20 ms between, so about one second, and returns false if the process
// is still alive then. A zombie counts as gone: it has ended and waits for its parent to collect
// it.
bool processGone(qint64 pid)
{
    // A killed child may linger a moment as a zombie until it is reaped.
    for (int i = 0; i < 50; ++i) {
        // The entry disappears once the process is reaped, so a failed open is the answer hoped
        // for.
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return true;
        const QByteArray line = stat.readAll();
        // The line reads "pid (name) state ...". The name may itself contain spaces or brackets,
        // so the last closing bracket is the one to start from; the state letter is two characters
        // after it.
        const qsizetype close = line.lastIndexOf(')');
        if (close > 0 && line.mid(close + 2, 1) == "Z")
            return true;
        stat.close();
        QThread::msleep(20);
    }
    return false;
}

// However the tool reacts to being stopped, the caller must see TimedOut, and neither exit status
// 143 nor 0 may change that. 143 is 128 plus 15, the number of SIGTERM.
TEST(AgentCall, EndsAsTimedOutWhenOurTimerFires)
{
    struct Case {
        const char *label;
        QByteArray script;
    };
    // The sleep runs in the background and the shell waits for it, because a shell runs a trap at
    // once during "wait" but would hold it back until a foreground command ended. The sleep's pid
    // goes to a file so that the test can look for it afterwards.
    const Case cases[] = {
        // Ignores the termination request: only the kill of its group ends it.
        {"ignores SIGTERM", "trap '' TERM\nsleep 30 &\necho $! > \"$d/child\"\nwait\nwait\n"},
        // Like `claude`: catches the request and exits with status 143.
        {"exits 143 on SIGTERM", "trap 'exit 143' TERM\nsleep 30 &\necho $! > \"$d/child\"\nwait\n"},
        // Exits cleanly once asked to stop, as if nothing happened.
        {"exits 0 on SIGTERM", "trap 'exit 0' TERM\nsleep 30 &\necho $! > \"$d/child\"\nwait\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        TempHome home;
        FakeAgent fake("claude");
        // The fake has a valid envelope to give, so the "exits 0" case could pass for a success if
        // the time-out were not remembered.
        fake.printOut(R"({"structured_output":{}})").run(c.script);
        AgentRequest r = request(EngineAgent::Claude);
        // Long enough for the script to set its trap even on a busy machine.
        r.timeout = 1500ms;
        QElapsedTimer clock;
        clock.start();
        const Outcome outcome = call(engineFor(fake, 500ms), r);
        const qint64 elapsed = clock.elapsed();
        EXPECT_EQ(outcome.callError, Kind::TimedOut);
        EXPECT_EQ(outcome.description, "Claude Code n’a pas répondu à temps.");
        // The timer must not fire early. The upper bound is 3500 ms: 1500 of time-out, 500 of
        // grace and 1500 to spare, far below the 30 s of the sleep.
        EXPECT_GE(elapsed, 1500);
        EXPECT_LT(elapsed, 1500 + 500 + 1500); // within the grace period, with room for a slow machine
        // The tool's own children went with it.
        const qint64 child = fake.read("child").trimmed().toLongLong();
        // Text that is not a number converts to 0, and there is no /proc/0, so processGone(0)
        // would return true and prove nothing. Stopping here prevents that.
        ASSERT_GT(child, 0);
        EXPECT_TRUE(processGone(child));
        EXPECT_FALSE(QFileInfo::exists(fake.recordedWorkingFolder()));
    }
}

TEST(AgentCall, ASignalBeforeTheTimeOutIsAFailureWithTheSignalNumber)
{
    TempHome home;
    FakeAgent fake("claude");
    // "$$" is the shell's own pid, so the tool kills itself. SIGKILL cannot be trapped, and no
    // exit status is left to read.
    fake.printErr("about to die\n").run("kill -KILL $$\n");
    const Outcome outcome = call(engineFor(fake), request(EngineAgent::Claude));
    EXPECT_EQ(outcome.callError, Kind::Failed);
    // The signal's number takes the place of the exit status, hence "code 9" in the message.
    EXPECT_EQ(outcome.exitStatus, SIGKILL);
    EXPECT_EQ(outcome.description, "L’IA s’est arrêtée (code 9). about to die");
}

TEST(AgentCall, ALargePromptReachesTheToolIntact)
{
    // 200 KB of varied text: beyond what one command-line argument may hold on Linux.
    QString prompt;
    auto *random = QRandomGenerator::global();
    // Holds what usually breaks in quoting or decoding: quotes, a backslash, "$", a backquote, a
    // newline and letters of several bytes in UTF-8.
    const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyz éàü—«»\n\"'$`\\{}");
    // Measures UTF-8 bytes, not characters, since bytes are what the tool reads. Text is added
    // 1024 characters at a time, so the prompt ends a little over 204800 bytes.
    while (prompt.toUtf8().size() < qsizetype(200) * 1024) {
        for (int i = 0; i < 1024; ++i)
            prompt += alphabet.at(random->bounded(alphabet.size()));
    }
    for (const EngineAgent agent : EngineAgent::all()) {
        SCOPED_TRACE(agent.raw().toStdString());
        TempHome home;
        FakeAgent fake(agent.raw());
        fake.printOut(R"({"structured_output":{}})").answerFile("{}");
        AgentRequest r = request(agent);
        r.prompt = prompt;
        const Outcome outcome = call(engineFor(fake), r);
        ASSERT_TRUE(outcome.answered) << outcome.description.toStdString();
        EXPECT_EQ(fake.recordedInput(), prompt.toUtf8());
        // Even if the input arrived whole, the prompt might also have been passed as an argument;
        // this bound rules that out.
        for (const QString &arg : fake.recordedArguments())
            EXPECT_LT(arg.size(), 4096);
    }
}

TEST(AgentCall, TheToolRunsWithTheHomeOverrideAndItsOwnFolderFirstOnPath)
{
    TempHome home;
    QTemporaryDir realHome;
    // Set before the call so that the tool's environment can be told apart from the person's: HOME
    // must come out as the TempHome folder and not as this one.
    home.setEnv("HOME", realHome.path().toUtf8());
    home.setEnv("PATH", "/somewhere/else");
    FakeAgent fake("claude");
    fake.printOut(R"({"structured_output":{}})")
        .run("printf '%s\\n%s\\n%s\\n%s' \"$HOME\" \"$CLAUDE_CONFIG_DIR\" \"$CODEX_HOME\" \"$PATH\" > \"$d/env\"\n");
    ASSERT_TRUE(call(engineFor(fake), request(EngineAgent::Claude)).answered);
    // The order in PATH is the point: the tool's own folder, then the usual system folders, then
    // what the person had. The first three lines show that HOME and both tools' configuration
    // folders follow the override.
    EXPECT_EQ(QString::fromUtf8(fake.read("env")).split('\n'),
              (QStringList{home.path(), home.path(), home.path() + "/.codex",
                           fake.folder() + ":/usr/local/bin:/usr/bin:/bin:/somewhere/else"}));
}

// `claude` gets a short retry count so that a refused sign-in comes back in seconds, unless the
// person set one; `codex` gets the person's environment as it is.
TEST(AgentCall, ClaudeRetriesAreFewUnlessThePersonSetThem)
{
    struct Case {
        const char *label;
        EngineAgent agent;
        // None and empty are different states of the environment. For claude both lead to the
        // default of 2; a value the person did set, such as 7, is kept.
        std::optional<QByteArray> personal; // none: the person's environment does not name it
        QByteArray seen;                    // what the tool finds, "unset" when nothing
    };
    const Case cases[] = {
        {"claude, nothing set", EngineAgent::Claude, std::nullopt, "2"},
        {"claude, set by the person", EngineAgent::Claude, QByteArray("7"), "7"},
        {"claude, set to nothing", EngineAgent::Claude, QByteArray(""), "2"},
        {"codex, nothing set", EngineAgent::Codex, std::nullopt, "unset"},
        {"codex, set by the person", EngineAgent::Codex, QByteArray("7"), "7"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        TempHome home;
        // Declared outside the if so that the setting chosen there lasts through the call, until
        // the end of this round of the loop.
        std::optional<test::ScopedEnv> personal;
        if (c.personal)
            personal.emplace("CLAUDE_CODE_MAX_RETRIES", *c.personal);
        else
            personal.emplace(test::ScopedEnv::unset("CLAUDE_CODE_MAX_RETRIES"));
        FakeAgent fake(c.agent.raw());
        // "${NAME-unset}" without a colon gives "unset" when the variable is absent and keeps an
        // empty value as it is, so the two can be told apart.
        fake.printOut(R"({"structured_output":{}})")
            .answerFile("{}")
            .run("printf '%s' \"${CLAUDE_CODE_MAX_RETRIES-unset}\" > \"$d/retries\"\n");
        const Outcome outcome = call(engineFor(fake), request(c.agent));
        ASSERT_TRUE(outcome.answered) << outcome.description.toStdString();
        EXPECT_EQ(fake.read("retries"), c.seen);
    }
}

TEST(AgentCall, AMissingToolIsNotInstalledAndRunsNothing)
{
    TempHome home;
    FakeAgent fake("claude"); // only claude is there
    const Outcome outcome = call(engineFor(fake), request(EngineAgent::Codex));
    EXPECT_EQ(outcome.callError, Kind::NotInstalled);
    EXPECT_EQ(outcome.description, "Codex est introuvable sur ton ordi.");
    // The claude that is present must not be run in place of the missing codex.
    EXPECT_FALSE(fake.wasRun());
}

TEST(AgentCall, AToolThatCannotStartIsAStartError)
{
    TempHome home;
    FakeAgent fake("codex");
    // Executable, but not a program the system can run.
    QFile script(fake.executable());
    // Rewriting the existing file keeps its permissions, so it is still executable and still
    // found. The start itself then fails, because the interpreter in its first line does not
    // exist.
    ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
    script.write("#!/nonexistent/interpreter\n");
    script.close();
    const Outcome outcome = call(engineFor(fake), request(EngineAgent::Codex));
    // Reported as an AgentSystemError, unlike a tool that is not found at all, which is a
    // CallError.
    EXPECT_EQ(outcome.systemError, AgentSystemError::Kind::ProcessStart);
}

TEST(AgentCall, CallsSideBySideKeepTheirOwnFiles)
{
    TempHome home;
    FakeAgent fake("codex");
    // Each run answers with the prompt it read, after a short pause so that both run at once.
    fake.run("sleep 0.2\n");
    QFile script(fake.executable());
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    QByteArray body = script.readAll();
    script.close();
    // Swaps the script's line that saves its input for lines that send the prompt back as the
    // answer. The text must match the line FakeAgent writes exactly: otherwise nothing is replaced
    // and the echo checks below fail.
    body.replace("cat > \"$d/stdin\"\n", "prompt=$(cat)\nprintf '{\"echo\":\"%s\"}' \"$prompt\" > \"$answer\"\n");
    ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
    script.write(body);
    script.close();

    const AgentEngine engine = engineFor(fake);
    AgentRequest first = request(EngineAgent::Codex);
    first.prompt = "one";
    AgentRequest second = request(EngineAgent::Codex);
    second.prompt = "two";
    // A QCoro task starts running when it is created, so both calls are under way before the first
    // is awaited. Had they shared a schema or answer file, one prompt could come back in the
    // other's answer.
    QCoro::Task<AgentAnswer> a = engine.ask(first);
    QCoro::Task<AgentAnswer> b = engine.ask(second);
    EXPECT_EQ(test::await(std::move(a)).answer, QByteArray(R"({"echo":"one"})"));
    EXPECT_EQ(test::await(std::move(b)).answer, QByteArray(R"({"echo":"two"})"));
}

// What a tool writes is bounded while it arrives: one that writes without end is stopped at the
// cap (well before its time-out) and the call fails with a clear cause; its group goes with it.
TEST(AgentCall, AToolThatWritesWithoutEndIsStoppedAtTheCap)
{
    for (const char *raw : {"claude", "codex"}) {
        SCOPED_TRACE(raw);
        TempHome home;
        FakeAgent fake(raw);
        // The sleep is a second process in the tool's group, there to show that stopping at the
        // cap ends more than the shell that writes.
        fake.run(
            "sleep 30 &\necho $! > \"$d/child\"\nwhile :; do echo 'ha ha ha ha ha ha ha ha ha ha ha ha ha ha'; done\n");
        AgentRequest r = request(*EngineAgent::fromRaw(QString::fromLatin1(raw)));
        // Well beyond the 30 s checked below, so the time-out cannot be what stops the tool. The
        // error kind confirms it: Agent, not TimedOut.
        r.timeout = 60s;
        QElapsedTimer clock;
        clock.start();
        const Outcome outcome = call(engineFor(fake), r);
        EXPECT_LT(clock.elapsed(), 30'000);
        EXPECT_EQ(outcome.callError, Kind::Agent);
        EXPECT_EQ(outcome.description, "réponse du moteur trop longue (plus de 8 Mo) : je l’ai arrêté");
        const qint64 child = fake.read("child").trimmed().toLongLong();
        ASSERT_GT(child, 0);
        EXPECT_TRUE(processGone(child));
        EXPECT_FALSE(QFileInfo::exists(fake.recordedWorkingFolder()));
    }
}

// A long error stays a short message: the envelope's text, the codex answer file and standard
// error are all cut before they reach the person or the log.
TEST(AgentCall, LongErrorsAndAnswersAreBounded)
{
    TempHome home;
    {
        FakeAgent fake("claude");
        const QByteArray result = QByteArray("Overloaded. ").repeated(300'000); // 3.6 MB, under the cap
        fake.printOut(R"({"type":"result","is_error":true,"result":")" + result + R"("})").exitWith(1);
        const Outcome outcome = call(engineFor(fake), request(EngineAgent::Claude));
        EXPECT_EQ(outcome.callError, Kind::Agent);
        // The text is cut to kMaxText characters and one ellipsis is added, hence the 1.
        EXPECT_EQ(outcome.description.size(), EngineAgent::CallError::kMaxText + 1);
        EXPECT_TRUE(outcome.description.startsWith("Overloaded. Overloaded."));
        EXPECT_TRUE(outcome.description.endsWith(QChar(0x2026)));
    }
    {
        FakeAgent fake("codex");
        // Valid JSON, so its length is the one thing wrong with it. The pairs "1," fill the cap,
        // give or take a byte, and "[" and "1]" add three more, which puts it just over.
        fake.answerFile("[" + QByteArray("1,").repeated(kToolOutputCap / 2) + "1]");
        const Outcome outcome = call(engineFor(fake), request(EngineAgent::Codex));
        EXPECT_EQ(outcome.callError, Kind::Agent);
        EXPECT_EQ(outcome.description, "réponse du moteur trop longue (plus de 8 Mo) : je l’ai arrêté");
    }
    {
        FakeAgent fake("codex");
        // 20 million bytes on standard error do not stop the tool as they would on the answer's
        // side. It runs to its end, exits with 3 and is reported as Failed, with the last text it
        // wrote.
        fake.run("head -c 20000000 /dev/zero | tr '\\0' 'e' >&2\nprintf 'THE END' >&2\n").exitWith(3);
        const Outcome outcome = call(engineFor(fake), request(EngineAgent::Codex));
        EXPECT_EQ(outcome.callError, Kind::Failed);
        EXPECT_TRUE(outcome.description.endsWith("eeeTHE END"));
        // The 300 characters kept plus the short sentence in front of them stay under 400.
        EXPECT_LT(outcome.description.size(), 400);
    }
}

// Quitting ends every tool still running: the whole group, a tool that ignores the termination
// request included, and the call's private folder goes too.
TEST(AgentCall, QuitEndsEveryRunningToolAndRemovesItsFolder)
{
    TempHome home;
    FakeAgent stubborn("claude");
    // A signal ignored by the shell stays ignored in the programs it starts, so the sleep outlives
    // a SIGTERM too. The "tool" file is written last: once it has content, the trap is set and the
    // child's pid is on disk.
    stubborn.run("trap '' TERM\nsleep 60 &\necho $! > \"$d/child\"\necho $$ > \"$d/tool\"\nwait\nwait\n");
    // The test keeps its own hold on the register that the engine uses, so it can end the tools
    // from outside while the call is still pending.
    auto processes = std::make_shared<AgentProcesses>();
    AgentEngineOptions options;
    options.systemDirectories = {stubborn.folder()};
    options.searchPath = false;
    options.processes = processes;
    const AgentEngine engine({}, options);
    AgentRequest r = request(EngineAgent::Claude);
    // Far longer than the test should last, so that endAll() is what ends the tool and not the
    // time-out.
    r.timeout = 120s;
    QCoro::Task<AgentAnswer> running = engine.ask(r);

    // Wait for the tool to have set its trap and started its child.
    QElapsedTimer clock;
    clock.start();
    // The call advances through the event loop, which nothing else runs here because the task is
    // not awaited yet. The 20 s limit turns a tool that never starts into a failed check below.
    while (stubborn.read("tool").isEmpty() && clock.elapsed() < 20'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const qint64 tool = stubborn.read("tool").trimmed().toLongLong();
    const qint64 child = stubborn.read("child").trimmed().toLongLong();
    ASSERT_GT(tool, 0);
    ASSERT_GT(child, 0);
    // Noted while the tool runs and checked to exist, so that its absence at the end means it was
    // removed.
    const QString folder = stubborn.recordedWorkingFolder();
    ASSERT_TRUE(QFileInfo::exists(folder));
    EXPECT_EQ(processes->count(), 1);

    clock.restart();
    // Waits until the work is done: the count, both processes and the folder are checked right
    // after it, with no event loop run in between. The tool ignores the polite request, so the 300
    // ms of grace pass before it is killed.
    processes->endAll(300ms);
    EXPECT_LT(clock.elapsed(), 300 + 2'000);
    EXPECT_EQ(processes->count(), 0);
    EXPECT_TRUE(processGone(tool));
    EXPECT_TRUE(processGone(child));
    EXPECT_FALSE(QFileInfo::exists(folder));
    // The call itself ends as a failure, were anyone still waiting for it.
    EXPECT_THROW(test::await(std::move(running)), EngineAgent::CallError);
}

} // namespace
} // namespace pelko
