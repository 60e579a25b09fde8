#include "FakeServices.h"
#include "support/TempHome.h"

#include "search/PipelineRecords.h"
#include "search/StepRunner.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>

#include "support/Await.h"
#include "support/TestNetwork.h"

#include <gtest/gtest.h>

using namespace pelko;

namespace {

// A stand-in `claude`: run N writes its arguments to "args.N" (NUL-separated) and plays the
// envelope and exit status of its turn ("out.N", "exit.N"), or never answers ("hang.N").
const char *fakeClaude = R"(#!/bin/sh
dir=$(dirname "$0")
n=$(cat "$dir/count" 2>/dev/null || echo 0)
n=$((n + 1))
echo "$n" > "$dir/count"
for a in "$@"; do printf '%s\0' "$a" >> "$dir/args.$n"; done
cat > /dev/null
if [ -f "$dir/hang.$n" ]; then sleep 60; fi
cat "$dir/out.$n"
exit $(cat "$dir/exit.$n")
)";

struct FakeClaude {
    test::TempHome home;
    QString tool;

    FakeClaude()
    {
        tool = home.write(QStringLiteral("tool/claude"), fakeClaude);
        QFile::setPermissions(tool, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        home.setEnv("PELKO_CLAUDE_BIN", tool.toUtf8());
        home.setEnv("PELKO_AGENT", "claude");
    }
    void signIn() { home.write(QStringLiteral(".claude.json"), R"({"oauthAccount":{}})"); }
    void hang(int n) { home.write(QStringLiteral("tool/hang.%1").arg(n), ""); }
    void turn(int n, const QByteArray &out, int exit)
    {
        home.write(QStringLiteral("tool/out.%1").arg(n), out);
        home.write(QStringLiteral("tool/exit.%1").arg(n), QByteArray::number(exit));
    }
    QList<QStringList> calls() const
    {
        QList<QStringList> runs;
        for (int n = 1;; ++n) {
            QFile file(home.filePath(QStringLiteral("tool/args.%1").arg(n)));
            if (!file.open(QIODevice::ReadOnly))
                return runs;
            QStringList args;
            for (const QByteArray &arg : file.readAll().split('\0'))
                args.append(QString::fromUtf8(arg));
            args.removeLast(); // after the last separator
            runs.append(args);
        }
    }
};

Pipeline::Services liveServices(const AgentEngine &engine, QNetworkAccessManager *network)
{
    Pipeline::Services services = Pipeline::Services::live(engine, RunContext{}, network);
    services.retryPause = std::chrono::milliseconds(20);
    return services;
}

// Through the real agent engine and a fake `claude`: an error envelope is retried once, both
// runs ask for the "sonnet" model, and the second answer comes back with its cost.
TEST(StepRunnerWithAgentTool, RetriesAnErrorEnvelopeWithTheSameModel)
{
    FakeClaude fake;
    fake.signIn();
    fake.turn(1, R"({"type":"result","is_error":true,"result":"Overloaded"})", 1);
    fake.turn(2, R"({"type":"result","is_error":false,"total_cost_usd":0.0123,
                    "structured_output":{"results":[{"id":"a","found":false}]}})",
              0);
    AgentEngine engine;
    pelko::test::LoopbackNetwork network;
    const auto [output, cost] = test::await(Pipeline::runStep<Pipeline::DigOutput>(
        liveServices(engine, &network), QStringLiteral("find it"), QStringLiteral("dig-schema"), true));
    ASSERT_EQ(output.results.size(), 1);
    EXPECT_EQ(output.results.first().id, QStringLiteral("a"));
    EXPECT_DOUBLE_EQ(cost, 0.0123);
    const QList<QStringList> calls = fake.calls();
    ASSERT_EQ(calls.size(), 2);
    for (const QStringList &args : calls) {
        const qsizetype model = args.indexOf(QStringLiteral("--model"));
        ASSERT_GE(model, 0);
        EXPECT_EQ(args.value(model + 1), QStringLiteral("sonnet"));
    }
}

TEST(StepRunnerWithAgentTool, NotSignedInMakesNoCall)
{
    FakeClaude fake;
    fake.turn(1, R"({"structured_output":{"results":[]}})", 0);
    AgentEngine engine;
    pelko::test::LoopbackNetwork network;
    try {
        test::await(Pipeline::runStep<Pipeline::DigOutput>(liveServices(engine, &network), QStringLiteral("p"),
                                                           QStringLiteral("dig-schema"), true));
        FAIL() << "no error";
    } catch (const EngineAgent::CallError &error) {
        EXPECT_EQ(error.kind(), EngineAgent::CallError::Kind::NotSignedIn);
        EXPECT_EQ(error.description(), QStringLiteral("Claude Code n’est plus connecté."));
    }
    EXPECT_TRUE(fake.calls().isEmpty());
}

// A call that ran out of time is not made again: a service that does not answer costs one
// time-out per step, not two.
TEST(StepRunnerWithAgentTool, ATimedOutCallIsNotTriedAgain)
{
    FakeClaude fake;
    fake.signIn();
    fake.hang(1);
    fake.turn(2, R"({"structured_output":{"results":[]}})", 0);
    AgentEngineOptions options;
    options.timeout = std::chrono::milliseconds(700);
    options.grace = std::chrono::milliseconds(200);
    AgentEngine engine({}, options);
    pelko::test::LoopbackNetwork network;
    test::LogCapture log;
    try {
        test::await(Pipeline::runStep<Pipeline::DigOutput>(liveServices(engine, &network), QStringLiteral("p"),
                                                           QStringLiteral("dig-schema"), true));
        FAIL() << "no error";
    } catch (const EngineAgent::CallError &error) {
        EXPECT_EQ(error.kind(), EngineAgent::CallError::Kind::TimedOut);
        EXPECT_EQ(error.description(), QStringLiteral("Claude Code n’a pas répondu à temps."));
    }
    EXPECT_EQ(fake.calls().size(), 1);
    EXPECT_TRUE(log.lines().isEmpty());
}

} // namespace
