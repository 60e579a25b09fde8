#pragma once

#include "model/Clock.h"
#include "model/TopicList.h"
#include "model/file/TopicFile.h"
#include "model/file/TopicFileSync.h"
#include "support/TempHome.h"

#include <QFile>
#include <QString>
#include <QTest>

#include <utility>

namespace pelko::test {

// A bare topic as the file tests write it: a title, score 5, ten minutes, found on 20 October 2026,
// no id (the list gives one).
inline Topic bareTopic(const QString &title, TopicStatus status = TopicStatus::inbox)
{
    Topic t;
    t.title = title;
    t.score = 5;
    t.status = status;
    t.minutes = 10;
    t.foundAt = utc("2026-10-20T10:00:00Z");
    return t;
}

// The bytes of the file at `path`; none when it cannot be read.
inline QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes `bytes` as the whole file at `path`; whether it could.
inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The topic as it was before the list stamped its last change (changedAt): an undo is a change too.
inline Topic unstamped(Topic topic)
{
    topic.changedAt.reset();
    return topic;
}
inline QList<Topic> unstamped(QList<Topic> topics)
{
    for (Topic &topic : topics)
        topic.changedAt.reset();
    return topics;
}

// The topics the file at `path` holds as the decoder reads it; none when it cannot be read.
inline QList<Topic> topicsInFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    auto decoded = TopicFile::decode(f.readAll());
    return decoded ? decoded.value() : QList<Topic>();
}

// A topic list and the sync that keeps it in its file, as the application pairs them: `topics` is
// the list (queries, edits, undo), `file` the file side (flush, saves, demo, files kept aside).
// The list starts as the sync reads `path` (from its start record when one matches).
struct TopicListOnFile {
    TopicListOnFile(const QString &path, const Clock &clock, TopicFileSync::Fallback fallback = {},
                    TopicFileSync::BeforeRead beforeRead = {}, std::unique_ptr<TopicStartRead> ahead = {})
        : topics(clock),
          file(topics, path, clock, nullptr, std::move(fallback), std::move(beforeRead), std::move(ahead))
    {}
    // On the default file (TopicFileSync::defaultFilePath), the sample data as its fallback.
    explicit TopicListOnFile(const Clock &clock) : topics(clock), file(topics, clock) {}
    TopicListOnFile(const TopicListOnFile &) = delete;
    TopicListOnFile &operator=(const TopicListOnFile &) = delete;

    // The list once every topic is in (a start from the record reads the rest on another thread).
    TopicList &whole()
    {
        (void)QTest::qWaitFor([this] { return topics.isComplete(); }, 20000); // the test then finds what is in
        return topics;
    }

    TopicList topics;
    TopicFileSync file;
};

} // namespace pelko::test
