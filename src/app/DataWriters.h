#pragma once

namespace pelko {
class BriefWriter;
class SearchEngine;
class TopicFileSync;
class TopicList;
} // namespace pelko

namespace pelko::app {

// The objects that hold the application's data, writable. Only the application layer keeps
// them: `Commands` (the one road of the person's actions) and the application's own lasting
// work (the share import, the automatic search, the briefs). Screens read the same objects
// through the const references of `AppContext`; `tools/check-writes.sh` keeps it that way.
struct DataWriters {
    TopicList &topics;
    TopicFileSync &topicFile;
    SearchEngine &engine;
    BriefWriter &briefs;
};

} // namespace pelko::app
