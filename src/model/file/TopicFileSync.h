#pragma once

#include "model/Clock.h"
#include "model/TopicList.h"
#include "model/file/TopicFile.h"
#include "model/file/TopicFileLoad.h"
#include "model/file/TopicFileWriter.h"
#include "model/file/TopicMerge.h"
#include "model/file/TopicStartRead.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <QUuid>

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <optional>

class QFileSystemWatcher;

namespace pelko {

// Keeps a TopicList in step with the file that holds it ("topics.json"): reads it into the list,
// and writes the whole list after each of its edits. The changed topic is encoded at once, the
// file is assembled and written on a writer thread (TopicFileWriter), writes stay in order, and
// flush() (also run on destruction) waits for the last one.
//
// The file is never lost: a file that cannot be read or decoded is kept aside as
// "topics.json.broken-<UTC time>" (topicFileSetAside) and the list starts empty. A topic file that is
// a link to a file of the person's own (kept in a synced folder) keeps its link: the file it
// leads to is kept aside beside itself, and the next write makes it anew there. A failed
// write is logged and reported (saveFailed, saveError) and simply happens again at the next
// edit.
//
// Nor is a file another program changed while Pelko runs (another Pelko's version brought by a sync
// program, a backup restored): the sync watches its folder and merges such a version into the list
// topic by topic against the base, the last version it wrote or took in (TopicMerge): what only
// they added, changed or removed is taken; what both changed takes the later change, and that is
// said (topicFileSetAside, changedOnBothSides); an old version never undoes a decision. The file is
// written only when the merged list differs from their version. A version a write of Pelko's finds
// in its way is kept aside as "topics.json.changed-<UTC time>" while it is merged, and the copy goes
// once merged; one that cannot be merged (it does not decode, or holds fields this build cannot
// keep) stays, and that is said (setAsideReason() changedElsewhere). Pelko's own writes are never
// taken for another program's: the comparison is made on the writer's thread, after them.
// A topic file removed while Pelko runs is written again from the list (writtenBack), at once and
// at the latest by the last flush. A topic of the file this build cannot decode is kept as it came
// (TopicFile::OddTopic) and written back after the others; the rest is read.
// A file whose topics repeat an id is written again at once with the new ids the list gave.
//
// A start does not wait on reading every topic: after each of its writes the sync keeps a start
// record beside the file (TopicStartRecord: the counts by status and the topics of the first
// screens). When the record matches the file, the list starts from it (TopicList::startWith) and
// the whole file is read and decoded on another thread, then handed to the list in one queued
// call on this one (TopicList::complete). Nothing is written before the whole list is in: a write
// asked for meanwhile is made then, with a new record. Without a record, or with one that does
// not match, a large file is scanned for what a record would hold (TopicFileScan) and the start
// goes on as from a record, the record written once the whole file is in; a small one, or one the
// scan cannot read, is read at once. Only load(), flush() and the destructor wait for a read.
//
// Another program may be writing the file just as Pelko starts (`cp` over it, an editor, a sync
// tool: a half file for a moment, or none). A read at the start that fails on a file that is not at
// rest, or finds nothing where the start saw a file, is not taken as the file's last word: the list
// waits as for a read on its way (with what the start had of it, or empty) while the reading thread
// waits for the file to settle (FileSettling) and reads it again. A file that reads then is taken;
// one that is gone leaves the list empty, as without a file; only one still unreadable once at rest
// is kept aside.
// Main thread only.
class TopicFileSync final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString saveError READ saveError NOTIFY saveErrorChanged)

public:
    // What a load that found no file may fill the list with (the sample data); its result is
    // then saved as the file. Not called when a file exists but cannot be decoded.
    using Fallback = std::function<std::optional<QList<Topic>>()>;
    // Run on the reading thread before a start from the record reads the whole file (a test holds
    // the read there to act while it is still on its way).
    // It also runs before each read again of a file that was being written.
    using BeforeRead = std::function<void()>;

    // The default file, loaded at once; without a file, the sample topics fill the list when
    // PELKO_SAMPLE_DATA is set. `ahead`: what was begun reading for the start (TopicStartRead), taken
    // when it reads the same file.
    TopicFileSync(TopicList &list, const Clock &clock, QObject *parent = nullptr,
                  std::unique_ptr<TopicStartRead> ahead = {});
    // `filePath`, loaded at once. `list` must outlive the sync.
    TopicFileSync(TopicList &list, const QString &filePath, const Clock &clock, QObject *parent = nullptr,
                  Fallback fallback = {}, BeforeRead beforeRead = {}, std::unique_ptr<TopicStartRead> ahead = {});
    ~TopicFileSync() override;

    // PELKO_STORE when set, else "topics.json" in the data folder (created on the way).
    static QString defaultFilePath();

    QString filePath() const { return m_filePath; }
    // Whether the whole file is still being read after a start from the record.
    bool isReading() const { return m_load.isReading(); }
    bool isDemo() const { return m_isDemo; }
    bool isPreview() const { return m_isPreview; }
    void setPreview(bool preview);
    // Demo mode: the list moves onto the demo file (Paths::demoTopicsFile()), first rebuilt
    // from the demo history with its dates moved up to now, or back onto the person's own
    // file, which demo mode never touches. Each switch clears the undo history and reloads.
    // While it is on, the automatic search and the share drain wait (they read isDemo()).
    void setDemo(bool on);
    // Why the last write failed; empty once a later write succeeded.
    QString saveError() const { return m_saveError; }
    // Why a topic file was last kept aside.
    enum class SetAside {
        unreadable,         // it could not be read or decoded
        changedElsewhere,   // another program's version changed or removed topics of the list
        changedWhileIdle,   // ... found while no change of Pelko's waited to be written
        leftByACutSave,     // a whole version a save cut short left beside the file
        putBack,            // no file stood at its name: the whole version a save left took its place
        fieldsNotHeld,      // it holds fields this build cannot keep (another build wrote them): kept whole
        writtenBack,        // another program removed it: written again from the list, at its own name
        changedOnBothSides, // another version was merged in, some topics changed on both sides
    };
    // The reason in a few words, for the log.
    static const char *describe(SetAside reason);
    // Where a topic file was last kept aside; empty when none was.
    QString setAsidePath() const { return m_setAsidePath; }
    // The titles of the topics the last merge found changed on both sides (changedOnBothSides): the
    // later change was kept.
    QStringList conflictTitles() const { return m_conflictTitles; }
    SetAside setAsideReason() const { return m_setAsideReason; }
    // Another program has been writing the topic file for longer than a start waits
    // (FileSettling::longestWaitMs): the list is taken once the file settles; nothing is
    // written meanwhile.
    bool isFileBeingWritten() const { return m_fileBeingWritten; }

    // Says what the start's cleanup of writes cut short (TopicFileWriter::clearInterruptedWrites)
    // kept aside or put back, once, as a file kept aside is said.
    void tellLeftovers(const TopicFileWriter::Leftovers &leftovers);
    // Reads the file into the list (see the class comment for unreadable files); waits for a read
    // still on its way first.
    void load();
    // How long the folder must stay quiet after a change before the file is compared with what
    // Pelko last wrote (another program may write it in several steps).
    static constexpr int settleMs = 300;
    // Writes the whole list (the list's edits ask for it themselves); while it is still being
    // read, once it is in.
    void save();
    // Waits until every write has reached the disk or failed (and for the whole list first when
    // a write waits for it); true when the last one succeeded.
    bool flush();
    // Compares the file with what Pelko last read or wrote, on the writer's thread (the sync does
    // it itself once a change in the file's folder has settled); fileChecked tells the outcome.
    // Another program's version is then met by a write of the list (see the class comment), which
    // flush() waits for.
    void checkFile();
    // The number of the latest write asked for: once saved() reports this number or a higher
    // one, everything changed until now is on disk.
    quint64 lastSaveRequest() const { return m_sequence; }

signals:
    // The write numbered `sequence` (see lastSaveRequest) reached the disk; writes land in order.
    void saved(quint64 sequence);
    void filePathChanged();
    void isDemoChanged();
    void isPreviewChanged();
    // A write failed: logged, reported here, tried again at the next edit.
    void saveFailed(const QString &error);
    void saveErrorChanged();
    // A topic file was kept aside under `keptAs` (see setAsideReason): unreadable, the list
    // started empty; or another program's version holding more than topics it added.
    void topicFileSetAside(const QString &keptAs);
    // The file was compared with what Pelko last read or wrote, after a change in its folder;
    // `changedElsewhere` when another program had changed it.
    void fileChecked(bool changedElsewhere);
    // isFileBeingWritten() changed.
    void fileBeingWrittenChanged();

private:
    // A whole file read (off the main thread after a start from the record), kept open, with
    // where each topic's fragment stands in it.
    struct FileRead {
        TopicFileWriter::Stamp stamp;
        std::shared_ptr<TopicFileWriter::OpenFile> file;
        QByteArray bytes;
        TopicList::Whole whole;
        QList<TopicFile::Range> ranges; // parallel to the topics; none for a renumbered one
        QList<TopicFile::OddTopic> odd; // the topics this build cannot decode, kept as they came
        bool asWritten = false;         // vouched for as written by this build
        QString problem;
        bool missing = false; // the read found nothing at the file's name
        bool gone = false;    // nothing stood there either once it had settled
        // The file was opened but its bytes could not all be read as they stood when it was
        // opened: a read shorter than its size then (another program cut it and writes it
        // anew), the file changed while read, or the system refused the read.
        bool cutShort = false;
        bool refused = false; // ... the system refused the read (a disk error), not its decoding
    };
    // Reads and decodes the file. When it still has the `vouched` stamp (TopicStartRecord::
    // vouchedStamp) before and after the read, its topics' own bytes are taken as their fragments;
    // otherwise they are compared with their encoding, on the decoding threads. The list made
    // ready to be taken whole (TopicList::prepare). A topic equal to one of `held` (the part shown
    // meanwhile) is that one (see TopicFile::decode).
    static FileRead readFile(const QString &path, const std::optional<TopicFileWriter::Stamp> &vouched,
                             const QList<Topic> &held = {});
    // Whether a read that failed may have met the file while another program wrote it: nothing
    // was found at its name, or the file read is not at rest. Not for what is refused as it is
    // (a FIFO, a device, another account's file).
    static bool mayBeWritten(const QString &path, const FileRead &read);
    // After `read`, reads the file again each time it has settled while a read fails and it may
    // have been written meanwhile (`before` runs before each read), a few times at most or until
    // `stop` is set; the last read.
    // `longWait` runs once, on the reading thread, when the file has not settled within
    // FileSettling::longestWaitMs; the wait goes on until `stop`.
    static FileRead readSettled(const QString &path, FileRead read, const QList<Topic> &held, const BeforeRead &before,
                                const std::atomic<bool> &stop, const std::function<void()> &longWait = {});
    // Takes a read that failed once the file was at rest (or no longer waited for): an undecodable
    // file is kept aside; one the system would not let be read is left where it is and never
    // written over.
    void takeFailedRead(const FileRead &read);
    // Starts the list from the start record when it matches the file (or the scan of a file no
    // record names), reading the whole file on another thread; false when there is no usable
    // record. Takes what `ahead` read when it read this file.
    bool startFromRecord(std::unique_ptr<TopicStartRead> ahead);
    // The read of the whole file on another thread (first `first` when it was made already, read
    // again once the file settles when it failed), handed over by finishLoad; `recordOnceIn`: the
    // start record is written once it is in (the start had none that matched the file).
    void readInBackground(std::optional<FileRead> first, std::optional<TopicFileWriter::Stamp> vouched,
                          bool recordOnceIn);
    // The start's read when no record started the list: at once, as load() does, unless it
    // failed on a file another program may be writing; the list then waits for it, empty.
    void loadAtStart();
    // Takes what a read gave: the whole list, or the file kept aside when it could not be read.
    void takeRead(FileRead read);
    // Takes the file's going: the list empty, as without a file.
    void takeGone();
    // The file Pelko last read or wrote was removed while it runs: the list is written again (said
    // once it is).
    void writeBack();
    // The whole file read off the main thread is in (queued from the reading thread): compared
    // with the part shown, off this thread too, then handed to the list.
    void finishLoad();
    // Moves the load on `event` (see TopicFileLoad) and does what the move says of the read on its
    // way: compares it, takes it (waiting for it), or drops it.
    void moveLoad(TopicFileLoad::Event event);
    // Compares the read on its way with the part shown, on another thread.
    void compareInBackground();
    // Hands the whole file read off the main thread to the list now (waits for it when not yet
    // read), then makes the write that waited for it when `writeOwed`.
    void takeOnItsWay(bool writeOwed);
    // Takes a file that could not be read or decoded: kept aside, the list empty.
    void setAsideUnreadable(const QString &problem);
    // Hands a whole list to the list, its topics standing in the file last adopted at `ranges`
    // (parallel; none for topics to encode). Writes it when ids were renumbered.
    void takeWhole(TopicList::Whole whole, QList<TopicFile::Range> ranges);
    // Follows a change of the list in the rows kept for the writer.
    void follow(const TopicChange &change);
    // Gives every topic of the list a row without a range.
    void resetRows();
    // Reads each row's facts from the list (the rows follow it).
    void takeRowFacts();
    void planStartRecord(TopicFileWriter::Job &job);
    // Writes the start record of the file as just read (the writer checks it is still that file).
    // `ourLayout`: the file's bytes were taken as this build's fragments (FileRead::asWritten).
    void recordStart(const TopicFileWriter::Stamp &stamp, bool ourLayout);
    void watchFile();
    // Tells the writer what the file is now (`file`: the one just read, which the ranges of the
    // list taken next point into).
    // `mayHoldMore`: see TopicFileWriter::Job::mayHoldMore.
    void adopt(const TopicFileWriter::Stamp &stamp, const QByteArray &bytes, const QByteArray &digest = {},
               std::shared_ptr<TopicFileWriter::OpenFile> file = {}, bool mayHoldMore = false,
               std::shared_ptr<const TopicFileWriter::OriginIndex> index = {});
    // Where the topics of a read file stand in it (see TopicFileWriter::OriginIndex).
    static std::shared_ptr<const TopicFileWriter::OriginIndex> indexOf(const FileRead &read);
    // Whether a read file may hold fields this build does not encode (some topic's bytes are not
    // its encoding).
    static bool mayHoldMore(const FileRead &read);
    // Takes where a write put each topic, for the topics unchanged since it was asked for.
    void takeRanges(const TopicFileWriter::Result &result);
    void setSaveError(const QString &error);
    // Keeps the topics of the file just taken that this build cannot decode, to write them back.
    void keepOdd(QList<TopicFile::OddTopic> odd);
    void applyResult(const TopicFileWriter::Result &result);
    void applyCheck(const TopicFileWriter::Result &result);
    // Merges another program's version (a check's or one a write kept aside) into the list
    // (TopicMerge); true when nothing of it is left that the list and its file do not account
    // for. `written`: whether the merged list must be written (it differs from their version).
    bool mergeTheirs(const TopicFileWriter::Result &result, bool *written = nullptr);
    // What the merge knows of the base: the last version Pelko wrote or took in when it could be
    // read, else the file the list was read from and the states the list gave its topics.
    TopicMerge::Base mergeBase(const TopicFileWriter::Result &result) const;
    // Tells the writer that their version (a check's) is the list's own now.
    void know(const TopicFileWriter::Result &result);
    // Another program's version kept aside (`result.theirCopy`): the list takes it in and the copy
    // goes, or it stays and is said (topicFileSetAside with `result.keptAside`).
    void takeInOrKeep(const TopicFileWriter::Result &result);
    // Follows, for the merge of other programs' versions, which topics Pelko changed.
    void remember(const TopicChange &change);
    QDateTime now() const;

    TopicList &m_list;
    const Clock &m_clock;
    Fallback m_fallback;
    QString m_filePath;
    bool m_isDemo = false;
    bool m_isPreview = false;

    // One row per topic of the (whole) list, in its order: its id, where its fragment stands in
    // the file the writer keeps open as m_source (none until written, or once changed: the writer
    // encodes it), the write number after which it last changed (a write asked for before then
    // does not hold it as it is), and a key that stays with the topic while it is in the list. A
    // loaded file gives every topic its range, so that a save only encodes what changed, and no
    // topic's bytes are kept.
    QList<QUuid> m_rowIds;
    QList<TopicFile::Range> m_ranges;
    QList<quint64> m_changedAfter;
    QList<quint64> m_keys;
    // What the start record asks of each row's topic, side by side: each save reads every row's,
    // and reading them from the topics themselves would go through the whole list's memory. Empty
    // until a save reads them from the list; they then follow the rows.
    struct RowFacts {
        qint64 finished = 0; // TopicStartRecord::finishedAt
        TopicStatus status = TopicStatus::inbox;
        static RowFacts of(const Topic &topic);
    };
    QList<RowFacts> m_rowFacts;
    qsizetype m_heldBefore = 0; // the topics the last record asked for held
    quint64 m_nextKey = 1;
    quint64 m_source = 0;
    quint64 m_nextSource = 0;
    // The write number when the rows were last made anew: earlier writes' ranges are not theirs.
    quint64 m_resetAt = 0;
    // Where the load stands (reading the whole file, comparing it, handing it to the list) and
    // whether a write waits for it; every move goes through m_load.move().
    TopicFileLoad m_load;
    // What the list told while the sync handed it a whole list: followed once the rows are made.
    QList<TopicChange> m_toldWhileHanding;
    // The topics of the file this build cannot decode (a newer build's, another program's): not in
    // the list, written back after its topics as they came.
    QList<TopicFile::OddTopic> m_odd;

    // Since the list was taken whole: the topics Pelko changed or added, the ones it removed, and
    // the states the list gave each changed topic (the last few), to tell another program's
    // change from a version read before Pelko's; and the file the list was read from, kept open
    // until a write replaced it and its topics were printed (none after a reload of another
    // program's version), numbered as it was adopted.
    QSet<QUuid> m_touched;
    QSet<QUuid> m_gone;
    QHash<QUuid, QList<Topic>> m_versions;
    std::shared_ptr<TopicFileWriter::OpenFile> m_origin;
    quint64 m_originNumber = 0;
    std::shared_ptr<const TopicPrints> m_originPrints;
    bool m_merging = false;

    std::unique_ptr<TopicFileWriter> m_writer;
    quint64 m_sequence = 0;
    // The write made only to meet another program's version a check found (no edit waited).
    quint64 m_writeForCheck = 0;
    // The write that puts back a file another program removed, said once it succeeded.
    quint64 m_writeBack = 0;
    QString m_saveError;
    QString m_setAsidePath;
    QStringList m_conflictTitles;
    bool m_fileBeingWritten = false;
    void setFileBeingWritten(bool on);
    SetAside m_setAsideReason = SetAside::unreadable;
    QFileSystemWatcher *m_watcher = nullptr;
    QTimer m_settle;
    // Set when a file that could not be read was left where it is (it could not be kept aside, the
    // disk refused to read it, or another program was still writing it): writing would destroy it.
    // Why, in the person's words.
    QString m_protectedFile;
    QString m_protectedError;
    // The folder that held the file when it was read (see TopicFileWriter::Job::folder), and
    // whether a write found another in its place: nothing is written any more.
    TopicFileWriter::Stamp m_folder;
    QString m_folderFor; // the file whose folder m_folder is
    bool m_folderReplaced = false;
    // The read of the whole file on its way (while m_load is reading or comparing): its result, the
    // flag that ends its wait for a file being written, and whether the start record is written
    // once it is in (the start came from a scan of the file, or had nothing to start from).
    struct OnItsWay {
        std::future<FileRead> result;
        std::shared_ptr<std::atomic<bool>> stop;
        bool recordOnceIn = false;
    };
    OnItsWay m_onItsWay;
    BeforeRead m_beforeRead;
};

} // namespace pelko
