#pragma once

#include "model/Topic.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <memory>
#include <optional>
#include <vector>

namespace pelko {

class TopicList;
struct TopicChange;

// The one reading of the search text of the main window, shared by everything that shows a
// search (the header's count, the results, whether a search is shown at all), so that they can
// never disagree about what was asked.
//
// The text is trimmed of horizontal white space at both ends (spaces, tabs, no-break and the
// other Unicode spaces; line breaks are text) and cut into words at the same characters. A topic
// matches when every word occurs somewhere in its title, summary, why, project, dependency or
// note, ignoring letter case and diacritics: both sides are decomposed (compatibility form), their
// combining marks dropped and their case folded ("ecole" finds "École", "ÉCOLE" finds "ecole").
struct TopicQuery {
    QString text;      // the trimmed text, as typed inside ("cache  réseau")
    QStringList words; // folded words, empty pieces dropped

    static TopicQuery parse(const QString &raw);
    // Whether a text holds nothing but horizontal white space (no search).
    static bool isBlank(QStringView raw);
    // Nothing to search: the text is empty once trimmed.
    bool isEmpty() const { return text.isEmpty(); }
    // Whether every word occurs in a folded haystack (always, without words).
    bool matches(const QString &foldedHaystack) const;
    bool matches(const Topic &topic) const;
};

namespace topicSearch {

// The text folded for comparison: compatibility decomposition, combining marks dropped, case folded.
QString fold(QStringView text);
// Title, summary, why, project, dependency and note, joined with one space (absent ones empty).
QString haystack(const Topic &topic);
// fold(haystack(topic)) in UTF-8, as the index keeps it.
QByteArray foldedHaystack(const Topic &topic);
// Horizontal white space: what trims the text and separates the words.
bool isSeparator(QChar c);

} // namespace topicSearch

// The topics a search finds, grouped by where they live, and their count, over a topic list of
// thousands of topics: each topic's folded text is kept between keystrokes and refreshed from
// the topic list's change signal for the topics a change touched (all of them after a reload).
// Dismissed topics are never searched. A keystroke that only narrows the last search (every
// word of the last one is inside a word of the new one) looks only among the last hits; a
// search of the whole list shares it out among a few threads.
//
// The texts are folded when a search first needs them, or ahead of it once prepare() asked (the
// search field takes the keyboard): the topics are then copied a slice at a time on this thread
// and folded on a thread of the index's own, so that the first keystroke only looks. A topic
// that changes while its copy is folded keeps no folded text of its older self. A search that
// must stay within a frame asks isReady() first: while many texts are still to be folded (right
// after a start, or the whole list coming in) it waits for ready() instead of folding them on
// this thread. Main thread only.
class TopicSearchIndex final : public QObject {
    Q_OBJECT

public:
    // The places searched, in display order; pending topics are listed apart from the inbox.
    struct Group {
        TopicStatus status;
        QList<const Topic *> topics; // hits in stored order; valid until the topics change
    };
    static const QList<TopicStatus> &searchedStatuses();

    explicit TopicSearchIndex(const TopicList &topics, QObject *parent = nullptr);

    // The groups with at least one hit, in the order of searchedStatuses().
    QList<Group> results(const TopicQuery &query) const;
    // The number of topics (any status but dismissed) a query finds.
    qsizetype count(const TopicQuery &query) const;
    // How many topics' folded texts are kept: the next search folds only the others.
    qsizetype preparedCount() const { return m_folded.size(); }
    // Folds ahead, off this thread, the texts of every searched topic, now and after each reload
    // (the whole list coming in, another program's version taken). A search meanwhile folds
    // itself what is not folded yet.
    void prepare();
    // Whether topics copied ahead are still being folded, or the entries made ahead.
    bool isPreparing() const { return isFolding() || m_buildQueued; }
    // Whether a search now only looks, or folds no more than a few texts: otherwise prepare() and
    // wait for ready().
    bool isReady() const;
    // How many searched topics may be left unfolded for a search to fold them itself and still
    // fit in a frame.
    static constexpr qsizetype foldedBySearch = 256;

signals:
    // Folding ahead is over and a search only looks (isReady()).
    void ready();

public:
    ~TopicSearchIndex() override;

private:
    // Topics copied ahead, and their folded texts once the preparing thread is done: taken when
    // the list has not been reloaded since (`generation`) and the topic has not changed since it
    // was copied (`serial`).
    struct Batch {
        quint64 generation = 0;
        quint64 serial = 0;
        std::vector<Topic> topics; // let go once folded
        std::vector<QUuid> ids;
        std::vector<QByteArray> folded;
    };
    class Preparer;
    bool isFolding() const { return m_inFlight > 0 || m_sliceQueued; }
    // Copies the next slice of the list for the preparing thread, and asks for the next one.
    void prepareSlice();
    void takePrepared(Batch batch);
    // Starts copying the list from its first topic again (when asked to prepare).
    void prepareFromStart();
    // Once every text is folded ahead, the entries are made ahead too, a slice at a time, and
    // taken when the list did not change meanwhile (made again from its start otherwise).
    void buildEntriesFromStart();
    void buildEntriesSlice();

    // A searched topic of the topic list as it stands: its place among the searched
    // statuses and its folded text, in UTF-8 (a word found in it is found at a character).
    struct Entry {
        const Topic *topic;
        qsizetype slot;
        QByteArray folded;
    };
    const std::vector<Entry> &entries() const;
    // Whether the entries made are those of the list as it stands.
    bool entriesCurrent() const;
    // Says ready() once folding ahead is over.
    void tellIfReady();
    void onChange(const TopicChange &change);

    struct Last {
        QStringList words;
        std::vector<qsizetype> hits; // indexes in the entries, in stored order
        QList<Group> groups;
    };

    const TopicList &m_topics;
    mutable QHash<QUuid, QByteArray> m_folded;
    // The entries of the list as it stands, made again after a change (the list they were
    // made from: a list that moved in memory is read again too).
    mutable std::vector<Entry> m_entries;
    mutable const Topic *m_entriesOf = nullptr;
    mutable bool m_entriesValid = false;
    mutable std::optional<Last> m_last; // until the topics change

    // Folding ahead: asked for, where the next slice starts, whether it is queued, the batches
    // on their way, the list's reloads and changes counted, and the changes made while batches
    // are on their way (by id: the count at the last one).
    bool m_prepareWanted = false;
    qsizetype m_prepareFrom = 0;
    bool m_sliceQueued = false;
    bool m_movedWhileSliced = false;
    int m_inFlight = 0;
    quint64 m_generation = 0;
    quint64 m_serial = 0;
    QHash<QUuid, quint64> m_changedAt;
    std::unique_ptr<Preparer> m_preparer;
    // The entries made ahead so far, where the next slice starts, and the list they are made of.
    std::vector<Entry> m_building;
    qsizetype m_buildFrom = 0;
    const Topic *m_buildOf = nullptr;
    quint64 m_buildSerial = 0;
    quint64 m_buildGeneration = 0;
    bool m_buildQueued = false;
};

} // namespace pelko
