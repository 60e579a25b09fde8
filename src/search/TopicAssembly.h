#pragma once

#include "model/Bench.h"
#include "model/Gallery.h"
#include "model/Judgment.h"
#include "model/Topic.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace pelko::Pipeline {

// The inbox topic made of one read item. With a judgment, the judge's verdict fills it; its score
// is the relevance raised to 0 and capped at 10, or at 6 when the item could only be read at
// level meta or none. Without one, it is the topic of an unreadable page: score 0, 15 minutes and
// an invitation to look at the link. The gallery and the project are kept as given. Never fails.
Topic makeTopic(const BenchItem &item, const std::optional<Judgment> &judgment, Gallery gallery,
                const std::optional<QString> &project, const QDateTime &now);

} // namespace pelko::Pipeline
