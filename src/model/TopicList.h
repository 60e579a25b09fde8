#pragma once

#include "model/Clock.h"
#include "model/Topic.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QSet>
#include <QTimeZone>
#include <QUuid>

#include <array>
#include <functional>
#include <optional>

namespace pelko {

// What one change of the topic list did, by topic id: topics that came in, went out, or
// changed in place; `reloaded` when the whole list was replaced (a load, a demo switch).
struct TopicChange {
    QList<QUuid> added;
    QList<QUuid> removed;
    QList<QUuid> changed;
    bool reloaded = false;

    static TopicChange of(const QUuid &id) { return {{}, {}, {id}, false}; }
    bool isEmpty() const { return added.isEmpty() && removed.isEmpty() && changed.isEmpty() && !reloaded; }
};

// The one authoritative list of topics of the running application, in memory, and an undo
// history of triage decisions. It reads and writes no file: TopicFileSync keeps it in step with
// "topics.json" (it hands the list what it read, and writes it after each edit).
//
// Every edit takes one road: it is made on the list, told to the readers (topicsUpdated then
// topicsChanged, only when the list really changed), then announced by edited() for what keeps
// the list (also after an edit that left the list as it was). Undo reverts what the undone
// decision changed and nothing else: topics added or changed since by other work stay. Every
// topic has an id of its own: an addition or an undo that would repeat an id gives the repeat a
// new one (kept, not dropped; said in the log).
//
// A start may give the list only a part of the topics (startWith: the topics of the first
// screens and the counts of all), while the whole list is still read elsewhere. The list is then
// not complete (isComplete() false); holds() says which statuses are all in. Queries answer from
// what is in, at once, and never wait: a screen that needs every topic shows its waiting state
// and refreshes once it came in, asking WholeListWait (readers outside model ask it, not the
// list). Edits meanwhile are made at once on the part and told as usual;
// each is kept and made again, in order, on the whole list when it comes in (complete()): a
// decision touches only what it sets, and an edit of a topic not yet in the part is applied then.
// Getters never emit. Main thread only.
class TopicList final : public QObject {
    Q_OBJECT

public:
    static constexpr int statusCount = 6;
    using Counts = std::array<qsizetype, statusCount>;

    // The part of the topics a start has at once: every topic whose status is held (to sort,
    // pending, in the program) and the done ones finished since `doneSince`, in stored order, and
    // how many topics of each status the whole list holds.
    struct Part {
        QList<Topic> topics;
        Counts counts{};
        QDateTime doneSince;
    };
    // A whole list made ready for complete() off the interface thread (prepare): every topic that
    // repeated the id of an earlier one given a new id, the ids, and where each one stands.
    // When compared with the part shown meanwhile (compareWith), the ids of the part's topics
    // that the whole list holds otherwise or not at all: the only ones the hand-over looks at
    // again, with the ones edited since.
    struct Whole {
        QList<Topic> topics;
        QList<QUuid> order; // the ids in stored order
        QHash<QUuid, qsizetype> at;
        Counts counts{};
        QList<qsizetype> renumbered; // the indexes of the topics given a new id
        std::optional<QSet<QUuid>> differing;
    };

    explicit TopicList(const Clock &clock, QObject *parent = nullptr);

    // ---- The list as a whole ------------------------------------------------------------------

    // Makes `topics` ready to be taken whole; safe on any thread.
    static Whole prepare(QList<Topic> topics);
    // Notes which topics of `shown` (the part as the list holds it, a copy taken on the interface
    // thread) the whole list does not hold as they are, so that complete() compares only those
    // and the ones edited since; safe on any thread.
    static void compareWith(Whole &whole, const QList<Topic> &shown);
    // Holds only a start's part of the topics until complete(); the history is cleared.
    void startWith(Part part);
    // Takes the whole list: the edits made on a part meanwhile are made again on it, in order, and
    // the history becomes theirs; replacing a complete list clears the history. Readers are told
    // a reload only when the list differs from what they were shown; completed() follows. Returns
    // the topics those edits touched in `whole`.
    TopicChange complete(Whole whole);
    // Whether every topic is in (false while only a start's part is).
    bool isComplete() const { return !m_part; }
    // Whether every topic with that status is in.
    bool holds(TopicStatus status) const;
    // Whether every done topic finished at `since` or later is in.
    bool holdsDoneSince(const QDateTime &since) const;

    // ---- State --------------------------------------------------------------------------------

    // The topics in, in stored order (while the list is not complete: the part).
    const QList<Topic> &topics() const { return m_topics; }
    // How many topics have that status; how many there are (counted whole, also from a part).
    qsizetype count(TopicStatus status) const;
    qsizetype size() const;
    qsizetype historySize() const { return m_history.size(); }
    bool canUndo() const { return !m_history.isEmpty(); }
    // The topic the next undo brings back or changes back (the first of a deletion's), if any.
    std::optional<QUuid> nextUndone() const;

    // ---- Edits --------------------------------------------------------------------------------

    // Appends the topics (edited() even for an empty list).
    void add(const QList<Topic> &topics);
    // Replaces the topic with the same id, all fields.
    void update(const Topic &topic);
    // Changes the status and its dates: triagedAt is now; reserve counts one more
    // postponement; done sets doneAt; keptAt records the decision to keep (see Topic). Undoable.
    void move(const QUuid &id, TopicStatus status);
    // Sets or clears the person's correction. Undoable.
    void setCorrection(const QUuid &id, const std::optional<Correction> &correction);
    // Sets or clears the rating. Undoable.
    void setWorth(const QUuid &id, const std::optional<Worth> &worth);
    // Deletes the topic with that id. Undoable, even when none matches; undone, it goes back to
    // its place.
    void remove(const QUuid &id);
    // Replaces a captured link by the topic a search made of it (keeps the capture's id,
    // link, note and date; gallery list; status inbox; the captured link first among the
    // sources when the study lacks it).
    void resolvePending(const Topic &pending, const Topic &studied);
    // Reverts the last undoable decision.
    void undo();
    // Takes in what another version of the file brought (see TopicMerge): topics replaced by id,
    // added at the end, removed by id, as they came (their changedAt included). Neither undoable
    // nor an edit (no edited()): what keeps the list decides whether to write.
    void takeIn(const QList<Topic> &changed, const QList<Topic> &added, const QList<QUuid> &removed);

    // Field-level changes of the topic as it is now (a caller's older copy is not written
    // back). Like update: nothing happens when no topic has the id; not undoable.
    void setTitle(const QUuid &id, const QString &title);
    void setNote(const QUuid &id, const std::optional<QString> &note);
    void setProject(const QUuid &id, const std::optional<QString> &project);
    void setInterest(const QUuid &id, const std::optional<QString> &interest);
    void setBrief(const QUuid &id, const std::optional<Brief> &brief);
    void setSeenText(const QUuid &id, const std::optional<QString> &seenText);
    // Any change of one topic, under the same rules.
    void modify(const QUuid &id, const std::function<void(Topic &)> &change);

    // ---- Queries (computed at each call, from the topics in) ----------------------------------

    std::optional<Topic> topic(const QUuid &id) const;
    qsizetype indexOf(const QUuid &id) const;
    // The topics with that status, in stored order.
    QList<Topic> topicsIn(TopicStatus status) const;
    qsizetype programCount() const { return count(TopicStatus::program); }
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
    // The topics of `status` among `topics` in the order of `order`, ties in their order in
    // `topics`: the same list as a stable sort with `order`, each topic's key read once (the
    // shelves hold thousands of topics). `order` is one of the four above.
    static QList<Topic> ordered(const QList<Topic> &topics, TopicStatus status,
                                bool (*order)(const Topic &, const Topic &));

signals:
    // Every change of the list: first what changed, by id, then the plain notice.
    void topicsUpdated(const pelko::TopicChange &change);
    void topicsChanged();
    void historyChanged();
    // An edit went through (told after the change it made, if any): what keeps the list writes it.
    void edited();
    // The whole list is in (after complete()).
    void completed();

private:
    // One undoable decision: what it changed, so that undo puts back exactly that.
    struct UndoStep {
        enum class Kind { move, correction, worth, remove } kind;
        QUuid id;
        Topic before;                               // move, correction, worth
        QList<std::pair<qsizetype, Topic>> removed; // remove: positions and topics
    };
    // What an edit did: the change to tell, and whether it went through (edited()).
    struct Outcome {
        TopicChange change;
        bool edited = true;
    };
    using Edit = std::function<Outcome()>;

    // The one road of every edit: made now, told, and kept while the list is only a part.
    void run(Edit edit);
    // A decision on the topic with that id (undoable when `kind` is set): the change, pushed with
    // what it changes.
    void decide(const QUuid &id, std::optional<UndoStep::Kind> kind, const std::function<void(Topic &)> &decision);
    // `at`: when the change was asked for, the topic's changedAt when it changes anything (an
    // undo too: another Pelko takes it as the later change).
    Outcome decideNow(const QUuid &id, std::optional<UndoStep::Kind> kind, const std::function<void(Topic &)> &decision,
                      const QDateTime &at);
    Outcome undoNow(const QDateTime &at);
    static void applyMove(Topic &topic, TopicStatus status, const QDateTime &at);
    static void revert(Topic &topic, const UndoStep &step);
    // Inserts the topic (under a new id when its own is taken); the id it has in the list.
    QUuid insertAt(qsizetype index, const Topic &topic);
    void notify(const TopicChange &change);
    void pushHistory(UndoStep step);
    QDateTime now() const;

    // While only a start's part is in: how many topics of each status are not, and the done ones
    // it holds.
    struct PartState {
        Counts missing{};
        QDateTime doneSince;
    };

    // The position of the topic with that id, from the index while it is right.
    qsizetype positionOf(const QUuid &id) const;
    // Whether a topic with that id is in.
    bool has(const QUuid &id) const { return m_at.contains(id); }

    const Clock &m_clock;
    QList<Topic> m_topics;
    // Every id in, with its position; the positions are made again when a topic came in or went
    // out before the end of the list.
    mutable QHash<QUuid, qsizetype> m_at;
    mutable bool m_placed = true;
    // While only a part is in: the ids its edits touched, and what the edits made again on the
    // whole list change in the counts.
    QSet<QUuid> m_partTouched;
    Counts m_replayedCounts{};
    QList<UndoStep> m_history;
    std::optional<PartState> m_part;
    // The edits made on the part, to make again on the whole list; set while they are.
    QList<Edit> m_held;
    bool m_replaying = false;
};

} // namespace pelko
