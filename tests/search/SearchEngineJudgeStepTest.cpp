/*
 * Checks how the judging step splits items into batches, retries what got no judgment and reports
 * cost and errors, then how a profile is derived from the settings. The scripted judge reads the
 * item identifiers back out of each prompt, so a test can assert which items went into which call.
 * runJudge drives the coroutine to its end on a fixed clock and rethrows its error, which lets a
 * test see a plain result or a plain exception. The profile test needs no agent: it fills
 * memory-backed preferences and compares the derived fields.
 */
#include "base/KeyValueStore.h"
#include "model/AccentTheme.h"
#include "model/Clock.h"
#include "model/Preferences.h"
#include "search/JudgeStep.h"
#include "search/Profile.h"
#include "support/TempHome.h"

#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>

using namespace pelko;

namespace {

// Identifiers count from zero, so 31 items end at item-30. Level full with non-empty content makes
// them readable pages.
QList<BenchItem> itemsNumbered(int count)
{
    QList<BenchItem> items;
    for (int i = 0; i < count; ++i) {
        BenchItem item;
        item.id = QStringLiteral("item-%1").arg(i);
        item.title = QStringLiteral("Item %1").arg(i);
        item.readLevel = ReadLevel::full;
        item.content = QStringLiteral("text");
        items.append(item);
    }
    return items;
}

Judgment judgmentFor(const QString &id)
{
    Judgment judgment;
    judgment.id = id;
    judgment.relevance = 7;
    return judgment;
}

// A scripted judge: records each batch's item identifiers (read back from the prompt) and answers
// with what `answer` gives for the call's number.
struct ScriptedJudge {
    QList<QStringList> calls;
    std::function<std::optional<QStringList>(int call, const QStringList &ids)> answer;

    // The second callback keeps a pointer to this object, so the judge must outlive the agent made
    // from it.
    Pipeline::JudgeAgent agent()
    {
        return {[] { return QStringLiteral("@ITEMS"); },
                [this](QString prompt) -> QCoro::Task<std::pair<QList<Judgment>, double>> {
                    QStringList ids;
                    for (const QString &line : prompt.split('\n')) {
                        // The marker is eight characters long, so "### id: item-3" gives "item-3".
                        if (line.startsWith(QStringLiteral("### id: ")))
                            ids.append(line.mid(8));
                    }
                    // The number is taken before the append, so the first call is 0. The call is
                    // recorded before the answer is asked for, so a failing call counts too.
                    const int number = int(calls.size());
                    calls.append(ids);
                    const std::optional<QStringList> judged = answer(number, ids);
                    if (!judged)
                        throw std::runtime_error("failure " + std::to_string(number));
                    QList<Judgment> judgments;
                    for (const QString &id : *judged)
                        judgments.append(judgmentFor(id));
                    // A quarter has an exact binary form, so sums of it stay exact. A call that
                    // threw above adds no cost.
                    co_return std::pair{judgments, 0.25};
                }};
    }
};

// waitFor does not carry an exception out of the task: catch it inside.
QCoro::Task<std::pair<Pipeline::JudgeResult, std::exception_ptr>> judgeCatching(QList<BenchItem> items,
                                                                                Pipeline::JudgeAgent agent,
                                                                                const Clock &clock)
{
    std::pair<Pipeline::JudgeResult, std::exception_ptr> outcome;
    try {
        outcome.first = co_await Pipeline::judge(items, BenchProfile{}, {}, {}, agent, clock);
    } catch (...) {
        outcome.second = std::current_exception();
    }
    co_return outcome;
}

Pipeline::JudgeResult runJudge(const QList<BenchItem> &items, ScriptedJudge &judge)
{
    // The task holds the clock by reference; the local outlives it because waitFor returns once
    // the task has ended.
    const FixedClock clock(test::utc("2026-10-26T08:00:00Z"));
    auto [result, error] = QCoro::waitFor(judgeCatching(items, judge.agent(), clock));
    if (error)
        std::rethrow_exception(error);
    return result;
}

} // namespace

// 31 items make batches of 15, 15 and 1. The one item left unanswered is then sent alone, which
// makes a fourth call.
TEST(SearchEngineJudgeStep, BatchesOfFifteenAndOneSecondPass)
{
    // Every call answers for all of its items except item-3 on the first pass.
    ScriptedJudge judge;
    judge.answer = [](int call, QStringList ids) -> std::optional<QStringList> {
        if (call == 0)
            ids.removeAll(QStringLiteral("item-3"));
        return ids;
    };
    const Pipeline::JudgeResult result = runJudge(itemsNumbered(31), judge);
    ASSERT_EQ(judge.calls.size(), 4);
    EXPECT_EQ(judge.calls[0].size(), 15);
    EXPECT_EQ(judge.calls[1].size(), 15);
    EXPECT_EQ(judge.calls[2], QStringList({"item-30"}));
    EXPECT_EQ(judge.calls[3], QStringList({"item-3"}));
    EXPECT_EQ(result.judgments.size(), 31);
    // Four successful calls at 0.25.
    EXPECT_DOUBLE_EQ(result.cost, 1.0);
}

// Three judges cover a batch that recovers on its second try, one that fails twice, and a run
// where no batch succeeds.
TEST(SearchEngineJudgeStep, AFailedBatchIsTriedOnceMoreAndOnlyNothingJudgedIsAnError)
{
    // The second batch fails on the first pass and succeeds on the second.
    ScriptedJudge judge;
    judge.answer = [](int call, QStringList ids) -> std::optional<QStringList> {
        if (call == 1)
            return std::nullopt;
        return ids;
    };
    Pipeline::JudgeResult result = runJudge(itemsNumbered(20), judge);
    ASSERT_EQ(judge.calls.size(), 3);
    // 20 items split into 15 and 5, so the retry carries the five items of the failed batch and
    // not the fifteen already judged.
    EXPECT_EQ(judge.calls[2].size(), 5);
    EXPECT_EQ(result.judgments.size(), 20);
    EXPECT_DOUBLE_EQ(result.cost, 0.5); // only the calls that succeeded

    // A batch that never succeeds only loses its items.
    ScriptedJudge partly;
    // Call 1 is the first try of the five-item batch and call 2 its retry. Call 3 would succeed,
    // so ending with 15 judgments also shows that there is no third try.
    partly.answer = [](int call, QStringList ids) -> std::optional<QStringList> {
        if (call == 1 || call == 2)
            return std::nullopt;
        return ids;
    };
    result = runJudge(itemsNumbered(20), partly);
    EXPECT_EQ(result.judgments.size(), 15);

    // Nothing judged at all: the last error surfaces.
    ScriptedJudge never;
    // 16 items give two batches, each tried twice: calls 0 to 3. The surfacing error is therefore
    // number 3.
    never.answer = [](int, const QStringList &) -> std::optional<QStringList> { return std::nullopt; };
    try {
        runJudge(itemsNumbered(16), never);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "failure 3");
    }
    EXPECT_EQ(never.calls.size(), 4);
}

TEST(SearchEngineJudgeStep, StrayJudgmentsAndEmptyInput)
{
    // The answer names the first item of the batch plus one that was not sent. The stray must be
    // dropped, and item-1, left unjudged, leads the second call and is judged there.
    ScriptedJudge judge;
    judge.answer = [](int, QStringList ids) -> std::optional<QStringList> {
        return QStringList{ids.first(), QStringLiteral("item-99")};
    };
    const Pipeline::JudgeResult result = runJudge(itemsNumbered(2), judge);
    ASSERT_EQ(judge.calls.size(), 2); // item-1 is offered again
    ASSERT_EQ(result.judgments.size(), 2);
    EXPECT_EQ(result.judgments[0].id, QStringLiteral("item-0"));
    EXPECT_EQ(result.judgments[1].id, QStringLiteral("item-1"));

    ScriptedJudge idle;
    bool loaded = false;
    Pipeline::JudgeAgent agent = idle.agent();
    // The loader is replaced to show that empty input returns before the template is loaded.
    // runJudge would not do here, as it builds its own agent.
    agent.loadTemplate = [&] {
        loaded = true;
        return QString();
    };
    const FixedClock clock(test::utc("2026-10-26T08:00:00Z"));
    const Pipeline::JudgeResult none = QCoro::waitFor(Pipeline::judge({}, BenchProfile{}, {}, {}, agent, clock));
    EXPECT_TRUE(none.judgments.isEmpty());
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(idle.calls.isEmpty());
}

TEST(SearchEngineProfile, FromTheSettings)
{
    base::MemoryKeyValueStore store;
    AccentState accent;
    Preferences prefs(store, accent);
    // Three kinds of project: Atlas has a folder and a description, Bare only a folder, and Blog,
    // set below, only a description.
    prefs.setProjects({{"Atlas", QUrl::fromLocalFile("/tmp/atlas")}, {"Bare", QUrl::fromLocalFile("/tmp/bare")}});
    prefs.setProjectDescriptions({{"Atlas", "maps for hikers"}, {"Blog", "my blog"}});
    prefs.setInterests({"Rust", "Vélo"});
    prefs.setInterestWeights({{"Vélo", 5}});
    prefs.setAddedTools({"Docker"});

    BenchProfile profile = Pipeline::profile(prefs, {{"Atlas", {"react", "vite"}}, {"Bare", {"serde"}}}, {"Prefer X."},
                                             {"Firefox", "Docker"}, "fr");
    EXPECT_EQ(profile.id, QStringLiteral("me"));
    EXPECT_EQ(profile.job, QStringLiteral("not given"));
    EXPECT_EQ(profile.language, QStringLiteral("fr"));
    ASSERT_EQ(profile.projects.size(), 3);
    EXPECT_EQ(profile.projects[0].description, QStringLiteral("maps for hikers; uses react, vite"));
    EXPECT_EQ(profile.projects[1].description, QStringLiteral("a project; uses serde"));
    EXPECT_EQ(profile.projects[2].description, QStringLiteral("my blog"));
    ASSERT_EQ(profile.interests.size(), 2);
    // Rust was given no weight and falls back to 3.
    EXPECT_EQ(profile.interests[0].weight, 3);
    EXPECT_EQ(profile.interests[1].weight, 5);
    EXPECT_EQ(profile.reflexes, QStringList({"Prefer X."}));
    // The tool added by hand comes first, then the visible apps in their order. A name present in
    // both lists stays twice.
    EXPECT_EQ(profile.tools, QStringList({"Docker", "Firefox", "Docker"}));

    prefs.setJob("  ");
    profile = Pipeline::profile(prefs, {}, {}, {}, "fr");
    // A job of blanks is kept as it is; "not given" above came from a job that was not set.
    EXPECT_EQ(profile.job, QStringLiteral("  "));
    // Without a known stack the "; uses" part is left out.
    EXPECT_EQ(profile.projects[1].description, QStringLiteral("a project"));
}
