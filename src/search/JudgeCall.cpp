/*
 * Connects the judge step's two callbacks to the bundled template and the step runner, passing on
 * only the judgments and the cost.
 */
#include "search/JudgeCall.h"

#include "agent/PipelineResource.h"
#include "search/PipelineRecords.h"
#include "search/StepRunner.h"

namespace pelko::Pipeline {

namespace {

QCoro::Task<std::pair<QList<Judgment>, double>> askJudge(Services services, QString prompt)
{
    auto [output, cost] =
        co_await runStep<JudgeOutput>(std::move(services), std::move(prompt), QStringLiteral("judge-schema"), false);
    co_return std::pair<QList<Judgment>, double>(std::move(output.judgments), cost);
}

} // namespace

JudgeAgent judgeAgent(const Services &services)
{
    JudgeAgent agent;
    agent.loadTemplate = [] { return resource(QStringLiteral("judge-prompt"), QStringLiteral("md")); };
    // Captures a copy of `services`, so the agent does not depend on the caller's reference. Each
    // call passes a further copy into the coroutine's own frame.
    agent.ask = [services](QString prompt) { return askJudge(services, std::move(prompt)); };
    return agent;
}

} // namespace pelko::Pipeline
