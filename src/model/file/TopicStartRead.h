#pragma once

#include "model/Clock.h"
#include "model/file/TopicStartRecord.h"

#include <QDateTime>
#include <QString>

#include <atomic>
#include <functional>
#include <future>
#include <optional>

namespace pelko {

// What a start of the topic list needs of its file before the list can be shown, read on a thread of its
// own from the moment it is made: the start record beside the file when it names it, otherwise the
// scan of a large file (TopicFileScan). The application begins it first thing, so that it is read
// while the rest of the application is made; the topic file's sync made on the same file then takes it
// (TopicFileSync), waiting only for what is left of it.
class TopicStartRead {
public:
    struct Result {
        std::optional<TopicStartRecord> record;
        bool scanned = false; // the record was made by a scan of the file (none named it)
    };

    // Run by a scan once it has read the file's bytes, before it checks them (TopicFileScan::read).
    using WhileScanned = std::function<void()>;

    // Begins reading for a start of the file at `filePath` now (the clock's whole second: the done
    // topics a scan keeps are the recent ones then).
    TopicStartRead(const QString &filePath, const Clock &clock, WhileScanned whileScanned = {});
    // Waits for the part on its way (anything not begun yet is not read).
    ~TopicStartRead();
    TopicStartRead(const TopicStartRead &) = delete;
    TopicStartRead &operator=(const TopicStartRead &) = delete;

    QString filePath() const { return m_filePath; }
    // Whether the reading is over (take() then does not wait).
    bool isDone() const;
    // Stops reading as soon as the part on its way is done (a process that hands its start to the
    // one already running): take() then gives nothing.
    void giveUp();
    // What was read, waiting for it; nothing after a first take() or giveUp().
    Result take();

    // The same reading, on the calling thread.
    static Result readNow(const QString &filePath, const QDateTime &at);

private:
    static Result read(const QString &filePath, const QDateTime &at, const std::atomic<bool> *givenUp,
                       const WhileScanned &whileScanned = {});

    QString m_filePath;
    std::atomic<bool> m_givenUp = false;
    std::future<Result> m_result;
};

} // namespace pelko
