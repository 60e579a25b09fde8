#pragma once

#include <QString>

namespace pelko {
struct Topic;
}

namespace pelko::ui::common {

// The one-line summaries the rows show. A topic's summary is packed with its other texts, whose
// decoding costs microseconds: the first time a row measures or draws a topic, its texts are
// decoded and its line kept, for the topics shown last (many screenfuls), as long as the topic
// holds the same packed texts (a change of them packs a new block, and the line is read anew).
// Interface thread only.
class RowSummaries {
public:
    static QString of(const Topic &topic);
    // How many topics the lines are kept for: those shown last.
    static constexpr int kept = 256;
};

} // namespace pelko::ui::common
