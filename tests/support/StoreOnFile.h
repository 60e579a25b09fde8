#pragma once

#include "model/Clock.h"
#include "model/TopicFileSync.h"
#include "model/TopicList.h"

#include <QString>
#include <QTest>

#include <utility>

namespace pelko::test {

// A topic list and the sync that keeps it in its file, as the application pairs them: `store` is
// the list (queries, edits, undo), `file` the file side (flush, saves, demo, files kept aside).
// The list starts as the sync reads `path` (from its start record when one matches).
struct StoreOnFile {
    StoreOnFile(const QString &path, const Clock &clock, TopicFileSync::Fallback fallback = {},
                TopicFileSync::BeforeRead beforeRead = {})
        : store(clock), file(store, path, clock, nullptr, std::move(fallback), std::move(beforeRead))
    {}
    // On the default file (TopicFileSync::defaultFilePath), the sample data as its fallback.
    explicit StoreOnFile(const Clock &clock) : store(clock), file(store, clock) {}
    StoreOnFile(const StoreOnFile &) = delete;
    StoreOnFile &operator=(const StoreOnFile &) = delete;

    // The list once every topic is in (a start from the record reads the rest on another thread).
    TopicList &whole()
    {
        (void)QTest::qWaitFor([this] { return store.isComplete(); }, 20000); // the test then finds what is in
        return store;
    }

    TopicList store;
    TopicFileSync file;
};

} // namespace pelko::test
