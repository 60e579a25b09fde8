#pragma once

#include "model/Clock.h"
#include "model/Topic.h"
#include "model/TopicFile.h"
#include "model/TopicFileWriter.h"

#include <QHash>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QSet>
#include <QTimeZone>
#include <QTimer>
#include <QUuid>

#include <array>
#include <functional>
#include <future>
#include <memory>
#include <optional>

class QFileSystemWatcher;

namespace pelko {

// What one change of the store's list did, by topic id: topics that came in, went out, or
// changed in place; `reloaded` when the whole list was replaced (a load, a demo switch).
struct TopicChange {
    QList<QUuid> added;
    QList<QUuid> removed;
    QList<QUuid> changed;
    bool reloaded = false;

    static TopicChange of(const QUuid &id) { return {{}, {}, {id}, false}; }
};

// The one authoritative list of topics of the running application, the file that keeps it
// ("topics.json"), and an undo history of triage decisions.
//
// Every mutation changes the list in memory, tells the readers (topicsChanged, only when the
// list really changed), and writes the whole file: the changed topic is encoded at once, the
// file is assembled and written on a writer thread, writes stay in order, and flush() (also
// run on destruction) waits for the last one.
//
// The file is never lost: a file that cannot be read or decoded is kept aside as
// "topics.json.broken-<UTC time>" (topicFileSetAside) and the store starts empty. A failed
// write is logged and reported (saveFailed, saveError) and simply happens again at the next
// mutation. Undo reverts what the undone decision changed and nothing else: topics added or
// changed since by other work stay.
//
// Nor is a file another program changed while Pelko runs: the store watches its folder and,
// when the file no longer holds what Pelko last read or wrote, takes the other version in if
// nothing of Pelko's is waiting to be written (a reload, which clears the undo history), or
// else keeps it aside as "topics.json.changed-<UTC time>" before writing its own list, and says
// so (topicFileSetAside, with setAsideReason() changedElsewhere). Pelko's own writes are never
// taken for another program's: the comparison is made on the writer's thread, after them.
//
// Every topic has an id of its own in the store: a file, an addition or an undo that would
// repeat an id gives the repeat a new one (kept, not dropped; said in the log).
//
// A start does not wait on reading every topic: after each of its writes the store keeps a
// start record beside the file (TopicStartRecord: the counts by status and the topics of the
// first screens). When the record matches the file, the store starts from it and reads the
// whole file on another thread (isLoaded() false until then, loaded() once in). Meanwhile what
// the record answers is answered from it (the counts, the topics to sort, pending or in the
// program, the done ones of the week), and a decision on one of its topics (move, correction,
// rating, and their undo) is made at once on the record's copy and told as usual: the interface
// never waits for the file. Such a decision is done again on the whole list when it comes in, in
// order, touching only what the decision sets (a topic another program changed meanwhile keeps
// its other changes; one it deleted takes the decision with it), and the whole list is then
// written, with a new record: nothing is ever written before the whole list is in. Anything else
// (topics(), another mutation) first waits for the whole list. Without a record, or with one that
// does not match, the file is read at once.
// Main thread only.
class TopicStore final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString saveError READ saveError NOTIFY saveErrorChanged)

public:
    // What a load that found no file may fill the store with (the sample data); its result is
    // then saved as the store's file. Not called when a file exists but cannot be decoded.
    using Fallback = std::function<std::optional<QList<Topic>>()>;
    // Run on the reading thread before a start from the record reads the whole file (a test holds
    // the read there to act while it is still on its way).
    using BeforeRead = std::function<void()>;

    // A store on the default file, loaded at once; without a file, the sample topics fill it
    // when PELKO_SAMPLE_DATA is set.
    explicit TopicStore(const Clock &clock, QObject *parent = nullptr);
    // A store on `filePath`, loaded at once.
    TopicStore(const QString &filePath, const Clock &clock, QObject *parent = nullptr, Fallback fallback = {},
               BeforeRead beforeRead = {});
    ~TopicStore() override;

    // PELKO_STORE when set, else "topics.json" in the data folder (created on the way).
    static QString defaultFilePath();

    // ---- State ---------------------------------------------------------------------------------

    // The whole list (waits for it while it is still being read).
    const QList<Topic> &topics() const;
    // The list as far as it holds every topic with that status, in stored order: while the whole
    // list is still being read, the record's topics (and those decided meanwhile) when the record
    // answers for that status, without waiting; else the whole list.
    const QList<Topic> &topicsHolding(TopicStatus status) const;
    // Whether the whole list is in memory (false only while a start from the record reads it).
    bool isLoaded() const { return !m_pendingLoad.valid(); }
    // Waits until the whole list is in memory.
    void waitUntilLoaded() const;
    // How many topics have that status; how many topics there are.
    qsizetype count(TopicStatus status) const;
    qsizetype size() const;
    QString filePath() const { return m_filePath; }
    bool isDemo() const { return m_isDemo; }
    bool isPreview() const { return m_isPreview; }
    void setPreview(bool preview);
    // Demo mode: the store moves onto the demo file (Paths::demoTopicsFile()), first rebuilt
    // from the demo history with its dates moved up to now, or back onto the person's own
    // file, which demo mode never touches. Each switch clears the undo history and reloads.
    // While it is on, the automatic search and the share drain wait (they read isDemo()).
    void setDemo(bool on);
    // How many decisions can be undone.
    qsizetype historySize() const { return m_history.size(); }
    bool canUndo() const { return !m_history.isEmpty(); }
    // Why the last write failed; empty once a later write succeeded.
    QString saveError() const { return m_saveError; }
    // Why a topic file was last kept aside.
    enum class SetAside {
        unreadable,       // it could not be read or decoded
        changedElsewhere, // another program changed it while Pelko had changes of its own to write
    };
    // Where a topic file was last kept aside; empty when none was.
    QString setAsidePath() const { return m_setAsidePath; }
    SetAside setAsideReason() const { return m_setAsideReason; }

    // ---- Loading and saving -------------------------------------------------------------------

    // Reads the file into the list (see the class comment for unreadable files).
    void load();
    // How long the folder must stay quiet after a change before the file is compared with what
    // Pelko last wrote (another program may write it in several steps).
    static constexpr int settleMs = 300;
    // Writes the whole list (mutations do it themselves); while it is still being read, once it
    // is in.
    void save();
    // Waits until every write has reached the disk or failed (and for the whole list first when
    // a write waits for it); true when the last one succeeded.
    bool flush();
    // Compares the file with what Pelko last read or wrote, on the writer's thread (the store
    // does it itself once a change in the file's folder has settled); fileChecked tells the
    // outcome.
    void checkFile();
    // The number of the latest write asked for: once saved() reports this number or a higher
    // one, everything changed until now is on disk.
    quint64 lastSaveRequest() const { return m_sequence; }

    // ---- Mutations --------------------------------------------------------------------------

    // Appends the topics; saves even for an empty list.
    void add(const QList<Topic> &topics);
    // Replaces the stored topic with the same id, all fields.
    void update(const Topic &topic);
    // Changes the status and its dates: triagedAt is now; reserve counts one more
    // postponement; done sets doneAt; keptAt records the decision to keep (see Topic). Undoable.
    void move(const QUuid &id, TopicStatus status);
    // Sets or clears the person's correction. Undoable.
    void setCorrection(const QUuid &id, const std::optional<Correction> &correction);
    // Sets or clears the rating. Undoable.
    void setWorth(const QUuid &id, const std::optional<Worth> &worth);
    // Deletes the topic with that id. Undoable, even when none matches.
    void remove(const QUuid &id);
    // Replaces a captured link by the topic a search made of it (keeps the capture's id,
    // link, note and date; gallery list; status inbox; the captured link first among the
    // sources when the study lacks it).
    void resolvePending(const Topic &pending, const Topic &studied);
    // Reverts the last undoable decision.
    void undo();

    // Field-level changes of the topic as it is stored now (a caller's older copy is not
    // written back). Like update: nothing happens when no topic has the id; not undoable.
    void setTitle(const QUuid &id, const QString &title);
    void setNote(const QUuid &id, const std::optional<QString> &note);
    void setProject(const QUuid &id, const std::optional<QString> &project);
    void setInterest(const QUuid &id, const std::optional<QString> &interest);
    void setBrief(const QUuid &id, const std::optional<Brief> &brief);
    void setSeenText(const QUuid &id, const std::optional<QString> &seenText);
    // Any change of one stored topic, under the same rules.
    void modify(const QUuid &id, const std::function<void(Topic &)> &change);

    // ---- Queries (computed at each call) -----------------------------------------------------

    std::optional<Topic> topic(const QUuid &id) const;
    // The topics with that status, in stored order.
    QList<Topic> topicsIn(TopicStatus status) const;
    qsizetype programCount() const;
    // The done topics finished in the week that holds `date` (the week starts on `firstDay`,
    // at midnight in `zone`).
    QList<Topic> doneThisWeek(const QDateTime &date, Qt::DayOfWeek firstDay = QLocale().firstDayOfWeek(),
                              const QTimeZone &zone = QTimeZone::systemTimeZone()) const;
    qint64 doneMinutes(const QDateTime &date, Qt::DayOfWeek firstDay = QLocale().firstDayOfWeek(),
                       const QTimeZone &zone = QTimeZone::systemTimeZone()) const;

    // Inbox: tier first (urgent … toDig), then higher score.
    QList<Topic> inbox() const;
    // Program: urgent first, then higher score, then earlier triage (none counts as earliest).
    QList<Topic> program() const;
    // Reserve: latest triage first, none last.
    QList<Topic> reserve() const;
    // Library: latest finish first, none last.
    QList<Topic> library() const;

    static bool inboxOrder(const Topic &a, const Topic &b);
    static bool programOrder(const Topic &a, const Topic &b);
    static bool recentlyTriagedFirst(const Topic &a, const Topic &b);
    static bool recentlyDoneFirst(const Topic &a, const Topic &b);

signals:
    // Every change of the list: first what changed, by id, then the plain notice.
    void topicsUpdated(const pelko::TopicChange &change);
    void topicsChanged();
    // The write numbered `sequence` (see lastSaveRequest) reached the disk; writes land in order.
    void saved(quint64 sequence);
    void historyChanged();
    void filePathChanged();
    void isDemoChanged();
    void isPreviewChanged();
    // A write failed: logged, reported here, tried again at the next mutation.
    void saveFailed(const QString &error);
    void saveErrorChanged();
    // A topic file was kept aside under `keptAs` (see setAsideReason): unreadable, the store
    // started empty; changed by another program while Pelko had its own changes to write.
    void topicFileSetAside(const QString &keptAs);
    // The file was compared with what Pelko last read or wrote, after a change in its folder;
    // `changedElsewhere` when another program had changed it.
    void fileChecked(bool changedElsewhere);
    // The whole list came in after a start from the record (the topics already answered from
    // the record are the same ones; a change is told by topicsUpdated as usual).
    void loaded();

private:
    // One undoable decision: what it changed, so that undo puts back exactly that.
    struct UndoStep {
        enum class Kind { move, correction, worth, remove } kind;
        QUuid id;
        Topic before;                               // move, correction, worth
        QList<std::pair<qsizetype, Topic>> removed; // remove: positions and topics
    };

    // A whole file read (off the main thread after a start from the record), kept open, with
    // where each topic's fragment stands in it.
    struct FileRead {
        TopicFileWriter::Stamp stamp;
        std::shared_ptr<TopicFileWriter::OpenFile> file;
        QByteArray bytes;
        QList<Topic> topics;
        QList<TopicFile::Range> ranges;
        bool asWritten = false; // vouched for as written by this build
        QString problem;
        // After a start from the record, made on the reading thread so that taking the list in
        // costs the interface little: the topics by status, where each id first stands, the ids.
        std::array<qsizetype, 6> counts{};
        QHash<QUuid, qsizetype> firstAt;
        QSet<QUuid> ids;
    };
    // Reads and decodes the file. When it still has the `vouched` stamp (TopicStartRecord::
    // vouchedStamp) before and after the read, its topics' own bytes are taken as their fragments;
    // otherwise they are compared with their encoding, on the decoding threads. Summaries cleaned
    // (see takeFileList).
    static FileRead readFile(const QString &path, const std::optional<TopicFileWriter::Stamp> &vouched);
    // Starts from the start record when it matches the file, reading the whole file on another
    // thread; false when there is no usable record.
    bool startFromRecord();
    // Takes the whole file read off the main thread (waits for it when not yet read).
    void finishLoad();
    // Takes a file that could not be read or decoded: kept aside, the store empty.
    void setAsideUnreadable(const QString &problem);
    // Whether the record the store started from answers for topics of that status.
    bool recordHolds(TopicStatus status) const;
    // The index of the topic with that id for a decision: while the whole list is read, among
    // the record's topics when it is there (else the whole list is waited for); -1 when none.
    qsizetype decisionIndex(const QUuid &id);
    // Makes `decision` on topic `index`, tells it and saves. While the whole list is read, the
    // decision is kept to be made again on it once it is in (see the class comment).
    void decide(qsizetype index, std::function<void(Topic &)> decision);
    // Makes the decisions kept while the list was read on `topics` (the whole file's, `ranges`
    // parallel); how many found no topic.
    qsizetype replayDecisions(QList<Topic> &topics, QList<TopicFile::Range> &ranges) const;
    // The change of a move to `status` at `at`, an undo's revert to `before`.
    static void applyMove(Topic &topic, TopicStatus status, const QDateTime &at);
    static void revert(Topic &topic, const UndoStep &step);
    // The record's share of a write: the counts and the topics it holds.
    void planStartRecord(TopicFileWriter::Job &job) const;
    // Writes the start record of the file as just read (the writer checks it is still that file).
    // `ourLayout`: the file's bytes were taken as this build's fragments (FileRead::asWritten).
    void recordStart(const TopicFileWriter::Stamp &stamp, bool ourLayout);

    qsizetype indexOf(const QUuid &id) const;
    // Gives every topic repeating the id of an earlier one (in the list, or among `taken`) a new
    // id; the number of topics that got one.
    static qsizetype renumberRepeats(QList<Topic> &topics, QSet<QUuid> &taken);
    // Takes a list read from the file, with its ranges in it (from readFile): repeated ids
    // renumbered.
    void takeFileList(QList<Topic> topics, QList<TopicFile::Range> ranges);
    void watchFile();
    // Tells the writer what the file is now (`file`: the one just read, which the ranges of the
    // list taken next point into).
    void adopt(const TopicFileWriter::Stamp &stamp, const QByteArray &bytes, const QByteArray &digest = {},
               std::shared_ptr<TopicFileWriter::OpenFile> file = {});
    // Sets topic `index` to `value` (its range dropped); returns whether it changed.
    bool replaceAt(qsizetype index, const Topic &value);
    // Inserts the topic (under a new id when its own is taken); the id it has in the store.
    QUuid insertAt(qsizetype index, const Topic &topic);
    // Replaces the whole list (repeated ids renumbered); how many were. `ranges`, when parallel to
    // the topics, are where they stand in the file last adopted (a renumbered topic has none).
    qsizetype resetList(QList<Topic> topics, QList<TopicFile::Range> ranges = {});
    // Takes where a write put each topic, for the topics unchanged since it was asked for.
    void takeRanges(const TopicFileWriter::Result &result);
    void notify(const TopicChange &change);
    void pushHistory(UndoStep step);
    void setSaveError(const QString &error);
    void applyResult(const TopicFileWriter::Result &result);
    void applyCheck(const TopicFileWriter::Result &result);
    QList<Topic> sorted(TopicStatus status, bool (*order)(const Topic &, const Topic &)) const;
    QDateTime now() const;

    const Clock &m_clock;
    Fallback m_fallback;
    QList<Topic> m_topics;
    // Parallel to m_topics: where each topic's fragment stands in the file the writer keeps
    // open as m_source (none until written, or once changed: the writer encodes it), the write
    // number after which it last changed (a write asked for before then does not hold it as it
    // is), and a key that stays with the topic while it is stored. A loaded file gives every
    // topic its range, so that a save only encodes what changed, and no topic's bytes are kept.
    QList<TopicFile::Range> m_ranges;
    QList<quint64> m_changedAfter;
    QList<quint64> m_keys;
    quint64 m_nextKey = 1;
    quint64 m_source = 0;
    quint64 m_nextSource = 0;
    // The write number when the list was last replaced whole: earlier writes' ranges are not its.
    quint64 m_resetAt = 0;
    QSet<QUuid> m_ids;
    QList<UndoStep> m_history;
    QString m_filePath;
    bool m_isDemo = false;
    bool m_isPreview = false;

    std::unique_ptr<TopicFileWriter> m_writer;
    quint64 m_sequence = 0;
    QString m_saveError;
    QString m_setAsidePath;
    SetAside m_setAsideReason = SetAside::unreadable;
    QFileSystemWatcher *m_watcher = nullptr;
    QTimer m_settle;
    // Set when an unreadable file could not be kept aside: writing would destroy it.
    QString m_protectedFile;
    // While the whole file is read after a start from the record: the read, the record's counts
    // (and as the decisions made meanwhile changed them), its topics as it gave them, and when it
    // was made.
    std::future<FileRead> m_pendingLoad;
    std::array<qsizetype, 6> m_recordCounts{};
    std::array<qsizetype, 6> m_startCounts{};
    QList<Topic> m_recordTopics;
    QDateTime m_startAt;
    // The decisions made on the record's topics meanwhile, in order, by topic id; whether a save
    // waits for the whole list.
    QList<std::pair<QUuid, std::function<void(Topic &)>>> m_heldDecisions;
    bool m_saveWhenLoaded = false;
    BeforeRead m_beforeRead;
};

} // namespace pelko
