#pragma once

#include "judging/Learning.h"
#include "model/Bench.h"
#include "model/Judgment.h"

#include <QHash>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <utility>

namespace pelko {
class Clock;
}

namespace pelko::Pipeline {

// The most items one judge call carries, and the most examples it shows.
inline constexpr int kJudgeBatchSize = 15;
inline constexpr int kJudgeExampleLimit = 10;
inline constexpr int kJudgeContentLimit = 3'000;

// What the judge step asks of the agent.
struct JudgeAgent {
    // The judge prompt template; throws when it cannot be had.
    std::function<QString()> loadTemplate;
    // One judge call with a filled prompt: the judgments and the cost in US dollars. Throws the
    // call's error.
    std::function<QCoro::Task<std::pair<QList<Judgment>, double>>(QString prompt)> ask;
};

struct JudgeResult {
    QList<Judgment> judgments;
    double cost = 0;
};

// Judges `items` in batches of at most 15, one call after another, each with at most 10 of the
// person's past decisions that best match the batch (`projects` maps an item identifier to its
// project). Judgments for identifiers outside their batch are dropped. The items left unjudged
// are sent once more. A failed call only leaves its batch unjudged: the step throws the last
// error only when nothing at all was judged. The cost adds up the calls that succeeded.
// With no item, nothing is loaded or asked.
QCoro::Task<JudgeResult> judge(QList<BenchItem> items, BenchProfile profile, QList<Learning::Case> cases,
                               QHash<QString, QString> projects, JudgeAgent agent, const Clock &clock);

} // namespace pelko::Pipeline
