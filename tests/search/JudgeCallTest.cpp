/*
 * Runs the judge agent against one scripted answer and checks both directions: the request that
 * goes out, and the judgments and cost that come back.
 */
#include "FakeServices.h"

#include "search/JudgeCall.h"
#include "support/Await.h"

#include <gtest/gtest.h>

using namespace pelko;
using pelko::test::FakeWorld;

namespace {

TEST(JudgeCall, RunsTheJudgeSchemaWithoutWebSearch)
{
    auto world = std::make_shared<FakeWorld>();
    // The answer fills in the judgment's keys, with null for the urgency fields that do not apply,
    // because it is decoded into records before ask returns.
    world->answers = {[](const AgentRequest &) {
        return test::answer(R"({"judgments":[{"id":"a","kind":"tool",
            "criteria":{"impact":3,"actionability":3,"novelty":3,"reliability":3,"effort_minutes":20},
            "relevance":7,"urgency":{"level":"none","date":null,"reason":null},
            "tldr":"t","summary":"s","why":"w","changes":[],"first_step":"f"}]})",
                            0.5);
    }};
    const Pipeline::JudgeAgent agent = Pipeline::judgeAgent(test::fakeServices(world));
    EXPECT_TRUE(agent.loadTemplate().contains(QStringLiteral("@ITEMS")));
    const auto [judgments, cost] = test::await(agent.ask(QStringLiteral("filled judge prompt")));
    ASSERT_EQ(judgments.size(), 1);
    EXPECT_EQ(judgments.first().relevance, 7);
    EXPECT_DOUBLE_EQ(cost, 0.5);
    ASSERT_EQ(world->requests.size(), 1);
    EXPECT_FALSE(world->requests.first().search);
    // The prompt arrives unchanged: ask does not fill the template, so the caller has to replace
    // @ITEMS first.
    EXPECT_EQ(world->requests.first().prompt, QStringLiteral("filled judge prompt"));
    EXPECT_TRUE(world->requests.first().schema.contains(QStringLiteral("\"judgments\"")));
}

} // namespace
