#pragma once

#include "model/Topic.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace pelko {

// Writes topic files on a thread of its own, so that the interface never waits for the disk.
//
// A job is the file's path, the encoded fragments of its topics and, for topics without a
// fragment yet, the topics themselves (encoded on the writer's thread). Jobs are written in
// the order they came; a job for the same path as the one still waiting replaces it, since
// each job holds the whole file. Results come back on the thread that owns `receiver`
// (through `onResult`), or at once from flush().
class TopicFileWriter {
public:
    struct Job {
        QString path;
        quint64 sequence = 0;
        QList<QByteArray> fragments; // empty entries are encoded from `topics`
        QList<Topic> topics;         // the list the fragments belong to (only when needed)
        QList<quint64> keys;         // a stable key per topic, to hand encodings back
    };
    struct Result {
        QString path;
        quint64 sequence = 0;
        bool ok = false;
        QString error;
        QList<std::pair<quint64, QByteArray>> encoded; // fragments made on the writer's thread
    };

    TopicFileWriter(QObject *receiver, std::function<void(const Result &)> onResult);
    // Writes what is still waiting, then stops.
    ~TopicFileWriter();
    TopicFileWriter(const TopicFileWriter &) = delete;
    TopicFileWriter &operator=(const TopicFileWriter &) = delete;

    void submit(Job job);
    // Waits until every submitted job is on disk (or failed), then hands over the results.
    void flush();

    // Writes bytes to `path` at once through a temporary file that replaces it. A file the
    // person made read-only is left alone. Gives the error, or an empty text on success.
    static QString writeFile(const QString &path, const QByteArray &bytes);

private:
    void run();
    void deliver();
    static Result perform(Job job);

    QPointer<QObject> m_receiver;
    std::function<void(const Result &)> m_onResult;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Job> m_queue;
    std::deque<Result> m_results;
    bool m_busy = false;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace pelko
