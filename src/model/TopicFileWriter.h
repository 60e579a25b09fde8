#pragma once

#include "model/Topic.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace pelko {

// Writes topic files on a thread of its own, so that the interface never waits for the disk, and
// keeps watch over them: a file that another program changed since Pelko last read or wrote it is
// never written over.
//
// A write job is the file's path, the encoded fragments of its topics and, for topics without a
// fragment yet, the topics themselves (encoded on the writer's thread). Jobs are done in the
// order they came; a write for the same path as the write still waiting replaces it, since each
// holds the whole file. Results come back on the thread that owns `receiver` (through
// `onResult`), or at once from flush().
//
// What Pelko knows of a file (its identity, size and dates, and a digest of its bytes) is set by
// an adopt job (after a read) and by each write. A write that finds the file changed since, in
// its bytes and not only its dates, first moves the other version aside
// ("<file>.changed-<UTC time>") and says so in its result; a check job compares the file with
// what Pelko knows and, when another program changed it, hands its topics back, decoded.
// Nothing is checked for a path Pelko knows nothing of.
class TopicFileWriter {
public:
    // A file as the system describes it: its identity, size and dates (nanoseconds). The status
    // change date moves with any write, even one that puts the modification date back.
    struct Stamp {
        bool exists = false;
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = 0;
        qint64 modified = 0;
        qint64 changed = 0;
        bool operator==(const Stamp &) const = default;
        static Stamp of(const QString &path);
    };
    // What Pelko last read or wrote in a file.
    struct Known {
        Stamp stamp;
        QByteArray digest; // of its bytes
    };

    struct Job {
        enum class Kind { write, check, adopt, record } kind = Kind::write;
        QString path;
        quint64 sequence = 0;
        QList<QByteArray> fragments; // write: null entries are encoded from `topics`
        QList<Topic> topics;         // write: the topics of the null fragments, in their order
        QList<quint64> keys;         // write: a stable key per topic of `topics`, to hand encodings back
        QDateTime at;                // write: when it was asked for (names a version kept aside)
        Stamp stamp;                 // adopt: the file as it was read
        QByteArray bytes;            // adopt: what was read (digested on the writer's thread)
        QByteArray digest;           // adopt: the digest, when already known
        // write, record: the start record to keep beside the file once written (record: of the
        // file as `stamp` has it, its held topics in `topics`), see TopicStartRecord.
        bool startRecord = false;
        bool ourLayout = true;             // record: the file read was in this build's layout (see TopicStartRecord)
        QList<qsizetype> held;             // write: the indexes of the topics it holds
        std::array<qsizetype, 6> counts{}; // by status
    };
    struct Result {
        Job::Kind kind = Job::Kind::write;
        QString path;
        quint64 sequence = 0;
        bool ok = false;
        QString error;
        QList<std::pair<quint64, QByteArray>> encoded; // write: fragments made on the writer's thread
        QString keptAside; // write: where another program's version was moved before writing
        // check: another program changed the file; its topics (none when they do not decode, with
        // the reason) and what the file is now, to adopt once they are taken.
        bool changedElsewhere = false;
        std::optional<QList<Topic>> theirs;
        QList<QByteArray> theirFragments; // parallel to `theirs`, encoded in this build's layout
        QString theirProblem;
        Known theirKnown;
    };

    TopicFileWriter(QObject *receiver, std::function<void(const Result &)> onResult);
    // Writes what is still waiting, then stops.
    ~TopicFileWriter();
    TopicFileWriter(const TopicFileWriter &) = delete;
    TopicFileWriter &operator=(const TopicFileWriter &) = delete;

    void submit(Job job);
    // Waits until every submitted job is done, then hands over the results.
    void flush();

    // Writes bytes to `path` at once through a temporary file that replaces it. A file the
    // person made read-only is left alone. Gives the error, or an empty text on success.
    static QString writeFile(const QString &path, const QByteArray &bytes);
    static QByteArray digest(const QByteArray &bytes);

private:
    void run();
    void deliver();
    Result perform(Job job);
    Result write(Job job);
    Result check(const Job &job);
    // Keeps the start record of the file beside it; a failure only costs the next start its speed.
    static void writeStartRecord(const Job &job, const Stamp &stamp, const QList<QByteArray> &fragments);

    QPointer<QObject> m_receiver;
    std::function<void(const Result &)> m_onResult;
    // Touched on the writer's thread only.
    std::map<QString, Known> m_known;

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
