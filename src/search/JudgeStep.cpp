/*
 * Judges items in batches and gives those left without a judgment a second chance. `judge` runs
 * the same `pass` twice, first over all items and then over the leftovers, which are batched
 * afresh; both passes add to one result and one `lastError`. The calls run one after another, so
 * judgments arrive in call order, not necessarily in item order.
 */
#include "search/JudgeStep.h"

#include "judging/Judge.h"
#include "model/Clock.h"

#include <QSet>

#include <exception>
#include <optional>

namespace pelko::Pipeline {

namespace {

QList<QList<BenchItem>> batchesOf(const QList<BenchItem> &items)
{
    QList<QList<BenchItem>> batches;
    // `mid` stops at the end of the list, so 32 items give batches of 15, 15 and 2.
    for (qsizetype start = 0; start < items.size(); start += kJudgeBatchSize)
        batches.append(items.mid(start, kJudgeBatchSize));
    return batches;
}

} // namespace

QCoro::Task<JudgeResult> judge(QList<BenchItem> items, BenchProfile profile, QList<Learning::Case> cases,
                               QHash<QString, QString> projects, JudgeAgent agent, const Clock &clock)
{
    JudgeResult result;
    if (items.isEmpty())
        co_return result;

    // Loaded outside the `try`, so a missing template ends the step at once instead of counting as
    // a failed batch.
    const QString templateText = agent.loadTemplate();
    std::exception_ptr lastError;

    // One pass over `toJudge`, batch after batch.
    auto pass = [&](QList<BenchItem> toJudge) -> QCoro::Task<void> {
        for (const QList<BenchItem> &batch : batchesOf(toJudge)) {
            QList<std::optional<QString>> batchProjects;
            QSet<QString> ids;
            for (const BenchItem &item : batch) {
                const auto found = projects.constFind(item.id);
                // An item without a project still adds an entry, which keeps `batchProjects`
                // aligned with `batch` by position.
                batchProjects.append(found == projects.constEnd() ? std::nullopt : std::optional<QString>(*found));
                ids.insert(item.id);
            }
            const QList<Learning::Case> chosen = Learning::examples(batch, batchProjects, cases, kJudgeExampleLimit);
            const QString prompt = Judge::prompt(templateText, profile, batch, Learning::judgeExamples(chosen),
                                                 clock.now(), kJudgeContentLimit);
            try {
                const auto [judgments, cost] = co_await agent.ask(prompt);
                for (const Judgment &judgment : judgments) {
                    if (ids.contains(judgment.id))
                        result.judgments.append(judgment);
                }
                result.cost += cost;
            } catch (...) {
                // The error is kept, not thrown, so the following batches still run.
                lastError = std::current_exception();
            }
        }
    };

    co_await pass(items);

    QSet<QString> judged;
    for (const Judgment &judgment : result.judgments)
        judged.insert(judgment.id);
    // If only the second of three batches failed, this holds its 15 items and the second pass
    // makes one call.
    QList<BenchItem> left;
    for (const BenchItem &item : items) {
        if (!judged.contains(item.id))
            left.append(item);
    }
    if (!left.isEmpty())
        co_await pass(left);

    // Calls that succeed without a usable judgment leave `lastError` unset, and the empty result
    // is returned with its cost.
    if (result.judgments.isEmpty() && lastError)
        std::rethrow_exception(lastError);
    co_return result;
}

} // namespace pelko::Pipeline
