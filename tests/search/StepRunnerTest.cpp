/*
 * Drives Pipeline::runStep against a scripted FakeWorld and checks its retry policy: which
 * failures earn a second attempt, which end the step at once, and what reaches the caller, the log
 * and the list of pauses. A test queues callables in world->answers in the order the step should
 * use them, runs the step to its end through runCandidates or test::await, then reads back
 * world->requests and world->pauses. The last test leaves the runner aside and checks how prompts
 * and schemas are looked up by name and extension.
 */
#include "FakeServices.h"

#include "agent/PipelineResource.h"
#include "search/StepRunner.h"

#include "support/Await.h"

#include <gtest/gtest.h>

using namespace pelko;
using pelko::test::answer;
using pelko::test::FakeWorld;

namespace {

// A well-formed answer with a single candidate. It plays the attempt that succeeds, or, in the
// tests that expect no call or no retry, the answer that must stay unused.
const QByteArray oneCandidate =
    R"({"candidates":[{"title":"Kotlin 2.3","url":"https://example.org/k","kind":"article","about":"Kotlin"}]})";

using CandidatesStep = std::pair<Pipeline::CandidatesOutput, double>;

// Waits for the step and gives back the decoded output with its cost. An exception of the step
// comes out of the await, which the failure tests rely on. The world is shared, so its recorded
// requests and pauses can still be read afterwards.
CandidatesStep runCandidates(const std::shared_ptr<FakeWorld> &world, bool search = true,
                             const QString &schema = QStringLiteral("candidates-schema"))
{
    return test::await(Pipeline::runStep<Pipeline::CandidatesOutput>(test::fakeServices(world),
                                                                     QStringLiteral("the prompt"), schema, search));
}

// The error is captured by copy, so the callable outlives the temporary it is often built from.
// The return type is spelled out because a body that only throws would be deduced as void.
auto throwing(const EngineAgent::CallError &error)
{
    return [error](const AgentRequest &) -> AgentAnswer { throw error; };
}

// Without a cost the answer carries std::nullopt, which the step is expected to count as 0.0.
auto giving(const QByteArray &json, std::optional<double> cost = std::nullopt)
{
    return [json, cost](const AgentRequest &) { return answer(json, cost); };
}

TEST(StepRunner, FirstAnswerIsDecodedWithTheModelOfTheAgent)
{
    struct Case {
        EngineAgent agent;
        bool search;
        std::optional<QString> model;
    };
    // Claude is expected to be asked for the model sonnet and Codex for no model at all. The
    // search flag differs between the two cases, so both of its values are seen to reach the
    // request.
    const Case cases[] = {
        {EngineAgent::Claude, true, QStringLiteral("sonnet")},
        {EngineAgent::Codex, false, std::nullopt},
    };
    for (const Case &c : cases) {
        auto world = std::make_shared<FakeWorld>();
        world->agent = c.agent;
        world->answers = {giving(oneCandidate, 0.25)};
        test::LogCapture log;
        const auto [output, cost] = runCandidates(world, c.search);
        ASSERT_EQ(output.candidates.size(), 1);
        EXPECT_EQ(output.candidates.first().about, QStringLiteral("Kotlin"));
        EXPECT_DOUBLE_EQ(cost, 0.25);
        ASSERT_EQ(world->requests.size(), 1);
        const AgentRequest &request = world->requests.first();
        EXPECT_EQ(request.prompt, QStringLiteral("the prompt"));
        // The request carries the text of the schema resource, not the name given to the step.
        EXPECT_EQ(request.schema, Pipeline::resource(QStringLiteral("candidates-schema"), QStringLiteral("json")));
        EXPECT_EQ(request.search, c.search);
        EXPECT_EQ(request.model, c.model);
        EXPECT_EQ(request.agent, c.agent);
        EXPECT_TRUE(world->pauses.isEmpty());
        EXPECT_TRUE(log.lines().isEmpty());
    }
}

TEST(StepRunner, PinnedAgentIsUsed)
{
    auto world = std::make_shared<FakeWorld>();
    world->agent = EngineAgent::Claude;
    // An empty list of candidates is a valid answer: it decodes at the first attempt, as the
    // single request below shows.
    world->answers = {giving(R"({"candidates":[]})")};
    Pipeline::Services services = test::fakeServices(world);
    // The world reports Claude while the context pins Codex, so Codex in the request shows that
    // the pin wins. The model follows the pinned agent too and is therefore absent.
    services.context.pinnedAgent = EngineAgent::Codex;
    const auto [output, cost] = test::await(Pipeline::runStep<Pipeline::CandidatesOutput>(
        services, QStringLiteral("p"), QStringLiteral("candidates-schema"), false));
    EXPECT_TRUE(output.candidates.isEmpty());
    EXPECT_DOUBLE_EQ(cost, 0.0);
    ASSERT_EQ(world->requests.size(), 1);
    EXPECT_EQ(world->requests.first().agent, EngineAgent(EngineAgent::Codex));
    EXPECT_EQ(world->requests.first().model, std::nullopt);
}

// A failed first attempt is retried once after the pause, with one log line naming the schema;
// the model stays the same on both attempts; costs of every attempt add up.
TEST(StepRunner, RetriesOnceAfterThePause)
{
    struct Case {
        const char *name;
        std::function<AgentAnswer(const AgentRequest &)> first;
        QString logDetail;
        double cost;
    };
    // The second attempt costs 0.5 in each case. A first attempt that throws brings no cost, so
    // the total stays 0.5; one that answered but could not be decoded still counts, hence 0.125 +
    // 0.5 = 0.625.
    const Case cases[] = {
        {"agent error", throwing(EngineAgent::CallError::agent(QStringLiteral("erreur de l’agent"))),
         QStringLiteral("erreur de l’agent"), 0.5},
        {"process failed", throwing(EngineAgent::CallError::failed(2, QStringLiteral("boom"))),
         QStringLiteral("L’IA s’est arrêtée (code 2). boom"), 0.5},
        {"missing output key", giving(R"({"results":[]})", 0.125), QStringLiteral("réponse du moteur illisible"),
         0.625},
        {"element without about",
         giving(R"({"candidates":[{"title":"t","url":"https://a.b/","kind":"article"}]})", 0.125),
         QStringLiteral("about"), 0.625},
    };
    for (const Case &c : cases) {
        auto world = std::make_shared<FakeWorld>();
        world->answers = {c.first, giving(oneCandidate, 0.5)};
        test::LogCapture log;
        const auto [output, cost] = runCandidates(world);
        EXPECT_EQ(output.candidates.size(), 1) << c.name;
        EXPECT_DOUBLE_EQ(cost, c.cost) << c.name;
        ASSERT_EQ(world->requests.size(), 2) << c.name;
        EXPECT_EQ(world->requests.at(0).model, QStringLiteral("sonnet")) << c.name;
        EXPECT_EQ(world->requests.at(1).model, QStringLiteral("sonnet")) << c.name;
        // The retry sends the same prompt again, with nothing about the failure added to it.
        EXPECT_EQ(world->requests.at(1).prompt, world->requests.at(0).prompt) << c.name;
        // Comparing the whole list fixes both the length and the number of pauses: one of 5000 ms,
        // and none after the second attempt.
        EXPECT_EQ(world->pauses, QList<std::chrono::milliseconds>{std::chrono::milliseconds(5000)}) << c.name;
        ASSERT_EQ(log.lines().size(), 1) << c.name;
        EXPECT_TRUE(log.lines().first().startsWith(QStringLiteral("pelko: candidates-schema failed, trying again: ")))
            << c.name << " " << qPrintable(log.lines().first());
        EXPECT_TRUE(log.lines().first().contains(c.logDetail)) << c.name << " " << qPrintable(log.lines().first());
    }
}

TEST(StepRunner, SecondFailureIsThrownUnchanged)
{
    auto world = std::make_shared<FakeWorld>();
    // The two failures differ in kind, so Failed with status 3 can only come from the second
    // attempt.
    world->answers = {throwing(EngineAgent::CallError::agent(QStringLiteral("API Error: 529 Overloaded"))),
                      throwing(EngineAgent::CallError::failed(3, QStringLiteral("second")))};
    test::LogCapture log;
    try {
        runCandidates(world);
        FAIL() << "no error";
    } catch (const EngineAgent::CallError &error) {
        EXPECT_EQ(error.kind(), EngineAgent::CallError::Kind::Failed);
        EXPECT_EQ(error.exitStatus(), 3);
    }
    EXPECT_EQ(world->requests.size(), 2);
    // Only the first failure is logged; the second goes to the caller as the exception.
    EXPECT_EQ(log.lines().size(), 1);

    // Two answers that do not decode: the second decoding error comes out.
    world->answers = {giving("{}"), giving(R"({"candidates":[{"title":"t","url":12,"kind":"k","about":"a"}]})")};
    // The world is used again, so the two earlier requests must go before the count of 2 below can
    // mean this run.
    world->requests.clear();
    try {
        runCandidates(world);
        FAIL() << "no error";
    } catch (const Pipeline::AnswerError &error) {
        EXPECT_TRUE(error.error().path.contains(QStringLiteral("url"))) << qPrintable(error.error().path);
        // The person reads French only; where the answer went wrong is kept for the log.
        EXPECT_EQ(error.description(), QStringLiteral("réponse du moteur illisible"));
        EXPECT_EQ(QString::fromUtf8(error.what()), QStringLiteral("réponse du moteur illisible"));
        EXPECT_TRUE(error.logDetail().startsWith(QStringLiteral("réponse du moteur illisible (")));
        EXPECT_TRUE(error.logDetail().contains(QStringLiteral("url"))) << qPrintable(error.logDetail());
    }
    EXPECT_EQ(world->requests.size(), 2);

    // The same for an answer that is no JSON at all.
    const AgentSystemError notJson(AgentSystemError::Kind::Json, QStringLiteral("illegal value at offset 0"));
    EXPECT_EQ(notJson.description(), QStringLiteral("Réponse du moteur illisible"));
    // The parser's own detail shows up here alone; the exact comparison of the description above
    // leaves no room for it.
    EXPECT_TRUE(notJson.logDetail().contains(QStringLiteral("illegal value at offset 0")));
}

// No retry, no pause and no log line when the agent is not installed or not signed in, whether
// the readiness check or the call itself says so, nor when the call timed out.
TEST(StepRunner, NoRetryWhenTheAgentIsNotReadyOrTimedOut)
{
    const EngineAgent::CallError errors[] = {EngineAgent::CallError::notInstalled(QStringLiteral("Claude Code")),
                                             EngineAgent::CallError::notSignedIn(QStringLiteral("Claude Code")),
                                             EngineAgent::CallError::timedOut(QStringLiteral("Claude Code"))};
    for (const EngineAgent::CallError &error : errors) {
        // With fromCall false the readiness check throws the error, with true the first call does.
        // In the second case a good answer is queued behind it, so a wrong retry would succeed and
        // be noticed.
        for (const bool fromCall : {false, true}) {
            if (!fromCall && error.kind() == EngineAgent::CallError::Kind::TimedOut)
                continue; // only a call can time out
            auto world = std::make_shared<FakeWorld>();
            if (fromCall)
                world->answers = {throwing(error), giving(oneCandidate)};
            else
                world->notReady = [error] { throw error; };
            test::LogCapture log;
            try {
                runCandidates(world);
                FAIL() << "no error";
            } catch (const EngineAgent::CallError &thrown) {
                EXPECT_EQ(thrown.kind(), error.kind());
            }
            // The readiness check comes before the request, so its failure records none, while a
            // call that fails has already been recorded.
            EXPECT_EQ(world->requests.size(), fromCall ? 1 : 0);
            EXPECT_TRUE(world->pauses.isEmpty());
            EXPECT_TRUE(log.lines().isEmpty());
        }
    }
}

TEST(StepRunner, MissingSchemaMakesNoCall)
{
    auto world = std::make_shared<FakeWorld>();
    world->answers = {giving(oneCandidate)};
    test::LogCapture log;
    try {
        // The schema is looked up before the agent is asked, so the queued answer stays unused.
        // The error has the kind Agent, which is otherwise retried, yet here no pause and no log
        // line follow.
        runCandidates(world, true, QStringLiteral("no-such-schema"));
        FAIL() << "no error";
    } catch (const EngineAgent::CallError &error) {
        EXPECT_EQ(error.kind(), EngineAgent::CallError::Kind::Agent);
        EXPECT_EQ(error.description(), QStringLiteral("Consigne du moteur absente de l’app."));
    }
    EXPECT_TRUE(world->requests.isEmpty());
    EXPECT_TRUE(world->pauses.isEmpty());
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST(PipelineResource, LoadsByNameAndExtension)
{
    EXPECT_TRUE(
        Pipeline::resource(QStringLiteral("dig-prompt"), QStringLiteral("md")).contains(QStringLiteral("@ITEMS")));
    EXPECT_TRUE(Pipeline::resource(QStringLiteral("dig-schema"), QStringLiteral("json"))
                    .contains(QStringLiteral("\"results\"")));
    // Name and extension must match as a pair: dig-prompt and dig-schema both exist, but not with
    // these extensions. The last two pairs check that a name holding a path and an empty name are
    // refused as well.
    for (const auto &[name, extension] : {std::pair{"dig-prompt", "json"}, std::pair{"dig-schema", "md"},
                                          std::pair{"../prompts/dig-prompt", "md"}, std::pair{"", "md"}}) {
        try {
            Pipeline::resource(QLatin1String(name), QLatin1String(extension));
            // ADD_FAILURE records the failure and goes on, so the remaining pairs are still tried.
            ADD_FAILURE() << name << "." << extension << " loaded";
        } catch (const EngineAgent::CallError &error) {
            EXPECT_EQ(error.description(), QStringLiteral("Consigne du moteur absente de l’app."));
        }
    }
}

} // namespace
