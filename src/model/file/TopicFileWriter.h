#pragma once

#include "model/Topic.h"
#include "model/file/TopicFile.h"
#include "model/file/TopicPrints.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include <sys/stat.h>

namespace pelko {

// Writes topic files on a thread of its own, so that the interface never waits for the disk, and
// keeps watch over them: a file that another program changed since Pelko last read or wrote it is
// never written over.
//
// A write job is the file's path and, for each of its topics, where the topic's fragment stands
// in a file the writer keeps open (the one last read or written: its bytes are copied from there,
// never held in memory) or, for topics without one (new, changed, or laid out otherwise), the
// topic itself, encoded on the writer's thread. A write answers where every topic stands in the
// file it wrote, which it keeps open in turn. Ranges are only read from a file whose bytes have
// not changed since it was opened; on any doubt the write is not done and its result asks for
// the topics themselves (needsTopics). Jobs are done in the order they came; a write for the
// same path as the write still waiting replaces it, since each holds the whole file. Results
// come back on the thread that owns `receiver` (through `onResult`), or at once from flush().
//
// What Pelko knows of a file (its identity, size and dates, and a digest of its bytes) is set by
// an adopt job (after a read) and by each write. A write that finds the file changed since, in
// its bytes and not only its dates, first moves the other version aside
// ("<file>.changed-<UTC time>") and says so in its result; a check job compares the file with
// what Pelko knows and, when another program changed it, hands its topics back, decoded.
// Nothing is checked for a path Pelko knows nothing of.
class TopicFileWriter {
public:
    // How many versions another program wrote are kept aside beside a file at most: identical
    // ones are kept once, and the oldest go first.
    static constexpr int kKeptVersions = 5;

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
    // A file kept open so that its bytes can be read again, even once another file replaced it
    // under its name.
    class OpenFile {
    public:
        // The file at `path`, open for reading, when it is a regular file of the person's own
        // within the topic file's bound (opened without waiting: a FIFO there is refused at once);
        // nothing otherwise, and why in `refusal` (errno: ENOENT when there is nothing).
        static std::shared_ptr<OpenFile> open(const QString &path, QString *refusal = nullptr);
        ~OpenFile();
        OpenFile(const OpenFile &) = delete;
        OpenFile &operator=(const OpenFile &) = delete;
        // The file as it was when opened.
        const Stamp &stamp() const { return m_stamp; }
        // Whether its bytes are still those it had when opened: the same size and modification
        // date, and no other change since but the loss of its name (a file replaced by another
        // can no longer be opened to be written).
        bool unchanged() const;
        // Reads `size` bytes at `offset` into `to`; false when they could not all be read.
        bool read(qint64 offset, qint64 size, char *to) const;
        // Its whole contents; nothing when they could not be read.
        std::optional<QByteArray> readAll() const;

    private:
        OpenFile(int descriptor, const Stamp &stamp) : m_descriptor(descriptor), m_stamp(stamp) {}
        int m_descriptor;
        Stamp m_stamp;
    };

    // Where the file named by a path is written: the path itself, or, when it is a link to a
    // regular file of the person's own (a topic file kept in a synced folder), the file it leads to,
    // so that the link stays. A link to anything else (a device, a FIFO, a folder, another
    // account's file) is itself what stands at the name (`oddLink`): it is kept aside and a
    // plain file takes its place.
    struct Place {
        QString folder;
        QString name;
        bool oddLink = false;
    };

    // What Pelko last read or wrote in a file.
    struct Known {
        Stamp stamp;
        QByteArray digest; // of its bytes
    };

    // The file the list was read from, as its topics stand in it: their ids in order, where each
    // one's fragment is (parallel; none where its bytes are not its encoding) and the topics
    // without one, in order. Enough to print it (TopicPrints) without decoding it again.
    struct OriginIndex {
        QList<QUuid> ids;
        QList<TopicFile::Range> ranges;
        QList<Topic> unranged;
    };

    struct Job {
        // discard: removes the version kept aside at `path` when it still has the `digest`; one
        // changed since (a pruned version's topics joined it) comes back as a result, with the
        // topic file it was kept from (`keptFrom`), for the list to take it in again or say it.
        // print: the prints of `origin`'s topics (see TopicPrints), asked for by the writer itself
        // once a write has put another file in the origin's place, so that it need not stay open.
        // know: the version at `path` (`stamp`, `digest`, open as `file`) is the list's from now
        // on, taken in without a write: no longer another program's, and the base of the next
        // merge (see TopicMerge).
        enum class Kind { write, check, adopt, record, discard, print, know } kind = Kind::write;
        QString path;
        quint64 sequence = 0;
        // write: per topic, where its fragment stands in the open file `source`; topics without
        // a range are encoded from `topics`.
        QList<TopicFile::Range> ranges;
        QList<Topic> topics; // write: the topics without a range, in their order
        // write: the topics this build cannot decode, written after the others as they came
        QList<TopicFile::OddTopic> odd;
        QList<quint64> keys;   // write: a stable key per topic, to hand the new ranges back
        quint64 source = 0;    // write: the open file the ranges point into
        quint64 newSource = 0; // write: the number the written file gets; adopt: the file read
        QDateTime at;          // write: when it was asked for (names a version kept aside)
        Stamp stamp;           // adopt: the file as it was read
        QByteArray bytes;      // adopt: what was read (digested on the writer's thread)
        QByteArray digest;     // adopt: the digest, when already known; discard: the bytes to remove
        QString keptFrom;      // discard: the topic file the version was kept aside from
        // adopt: the file read, kept open (the list's ranges point into it), when it was read;
        // know: the version taken in
        std::shared_ptr<OpenFile> file;
        // adopt: some topics' bytes are not their encoding by this build: the file may hold
        // fields (inside a link, a brief...) that the next write would drop. When it does, it is
        // kept whole beside the file first, once (Result::keptAside).
        bool mayHoldMore = false;
        // adopt: where the file's topics stand in it, to print it later (see Kind::print).
        std::shared_ptr<const OriginIndex> index;
        // write: the file the list was read from, kept open until its topics are printed (see
        // Kind::print); another program's version found in the way is compared with it too.
        // `originNumber` names it (the number it was adopted as).
        std::shared_ptr<OpenFile> origin;
        quint64 originNumber = 0;
        // write, record: the start record to keep beside the file once written (record: of the
        // file as `stamp` has it, its held topics in `topics`), see TopicStartRecord.
        bool startRecord = false;
        bool ourLayout = true; // record: the file read was in this build's layout (see TopicStartRecord)
        // write: the folder that holds `path` as it was when the file was first read (its device
        // and inode): a folder put in its place since (a backup restored, a sync tool's copy) is
        // not written in. Unchecked when it does not exist.
        Stamp folder;
        QList<qsizetype> held;             // write: the indexes of the topics it holds
        std::array<qsizetype, 6> counts{}; // by status
    };
    struct Result {
        Job::Kind kind = Job::Kind::write;
        QString path;
        quint64 sequence = 0;
        bool ok = false;
        QString error;
        // write: where each topic of the job (by key) stands in the file written, open as
        // `source`; none when the file could not be opened again.
        QList<quint64> keys;
        QList<TopicFile::Range> ranges;
        quint64 source = 0;
        // write: not done, since a range could not be trusted: the job must come with every
        // topic that has no fresh range.
        bool needsTopics = false;
        // write: not done, since the folder at the file's place is no longer the one it was read
        // in (moved away, another put there).
        bool folderReplaced = false;
        // write: where another program's version is kept aside (the copy first reported while
        // the conflict lasts), and the copy of this very version.
        QString keptAside;
        QString theirCopy;
        // check: another program changed the file. check and write (with keptAside): its topics
        // (none when they do not decode, with the reason) and what the file is (check) or the
        // digest of its copy (write).
        bool changedElsewhere = false;
        bool gone = false; // check: the file Pelko last read or wrote is no longer at its name
        std::optional<QList<Topic>> theirs;
        QList<TopicFile::OddTopic> theirOdd; // ... and those of their topics this build cannot decode
        // write (with keptAside): their topics hold everything their file said of them (see
        // TopicFile::holdsEverything); otherwise taking them in would lose the rest.
        bool theirsWhole = false;
        QString theirProblem;
        Known theirKnown;
        // check and write, with their topics: the last version Pelko wrote or took in (the base
        // of the merge) and, for a write, the job's origin, when they could still be read.
        std::optional<QList<Topic>> base;
        // check, with their topics: their file, kept open, to be known (Kind::know) once taken in.
        std::shared_ptr<OpenFile> theirFile;
        std::optional<QList<Topic>> origin;
        // print: the prints of the origin numbered `originNumber`; none when it could not be read.
        quint64 originNumber = 0;
        std::shared_ptr<const TopicPrints> prints;
    };

    TopicFileWriter(QObject *receiver, std::function<void(const Result &)> onResult);
    // Writes what is still waiting, then stops; leaves a write that does not end within
    // kQuitWaitMs to its thread.
    ~TopicFileWriter();
    TopicFileWriter(const TopicFileWriter &) = delete;
    TopicFileWriter &operator=(const TopicFileWriter &) = delete;

    // How long quitting (or a flush) waits at most for the jobs still waiting.
    static constexpr int kQuitWaitMs = 20'000;

    void submit(Job job);
    // Waits until every submitted job is done (at most kQuitWaitMs), then hands over the results,
    // and again for the jobs those results submitted. False when the jobs did not all end in time.
    bool flush();

    // Writes bytes to `path` at once through a temporary file that replaces it. A file the
    // person made read-only is left alone. Gives the error, or an empty text on success.
    static QString writeFile(const QString &path, const QByteArray &bytes);
    static QByteArray digest(const QByteArray &bytes);

    // What writes cut short (the process killed) left beside the file at `path`: each write makes
    // the new file whole under a hidden name of its own, then swaps it in, and a write killed on
    // the way leaves that file (or the old one, swapped out) for ever. Such a file is removed only
    // when it holds nothing to lose: a part of a file, the very bytes at the name, or topics all
    // found at the name as they are. One that holds anything else (another whole version, one this
    // build cannot read) is kept beside the file like a version another program wrote
    // ("<file>.changed-<its UTC time>"); when nothing stands at the name, the newest whole version
    // takes its place. A file another process holds locked (a write on its way) is never touched,
    // nor anything but regular files of the person's own, named as the writes of this file name
    // them, beside the file itself (the file a link leads to). Before the process's first write.
    struct Leftovers {
        int removed = 0;
        int recordsRemoved = 0; // start records a write cut short left half made
        QStringList kept;       // where whole versions are kept
        QString restored;       // the file, when nothing stood there and a whole version took its place
    };
    static Leftovers clearInterruptedWrites(const QString &path);

private:
    // The file a write job holds and where each topic stands in it, its ranges read from `source`.
    struct Assembly {
        QByteArray bytes;
        QList<TopicFile::Range> ranges;
        QString error;           // the job cannot be written
        bool unreadable = false; // a range could not be read back: the job needs its topics
    };
    static Assembly assembleFile(const Job &job, const OpenFile *source);
    // Keeps the start record of the file beside it; a failure only costs the next start its speed.
    // `fragments`: the held topics' as the file holds them; `topics`: the topics themselves when
    // at hand (parallel), or none.
    static void writeStartRecord(const Job &job, const Stamp &stamp, const QList<QByteArrayView> &fragments,
                                 const QList<Topic> &topics);

    // What the writer's thread works on, shared with it: a thread that cannot finish (a disk that
    // stopped answering) keeps it on its own once the writer is gone, so that quitting never
    // waits for it without limit.
    struct Core;
    std::shared_ptr<Core> m_core;
    std::thread m_thread;
};

} // namespace pelko
