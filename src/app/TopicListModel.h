#pragma once

#include "app/LatestResult.h"
#include "model/Topic.h"

#include <QAbstractListModel>
#include <QHash>
#include <QUuid>

#include <functional>
#include <optional>
#include <type_traits>

namespace pelko {
class TopicList;
struct TopicChange;
} // namespace pelko

namespace pelko::app {

// The rows of one query of the topic list (the inbox, the program…), kept up to date with the list change by
// change, by topic id: topics that leave are removed, new ones inserted, moved ones moved and
// changed ones refreshed, never a reset, so the selection and the scroll position of a view
// survive a triage, an undo or a search adding topics.
class TopicListModel final : public QAbstractListModel {
    Q_OBJECT

public:
    // What the rows are: a function of the topic list; for the lists of one status in an order (ties
    // keep the stored order), also that status and order, so that a change naming a few topics is
    // applied by placing only those topics instead of running the query again over thousands.
    struct Query {
        std::function<QList<Topic>(const TopicList &)> run;
        std::optional<TopicStatus> status;
        bool (*order)(const Topic &, const Topic &) = nullptr; // none: stored order

        Query() = default;
        template <typename F>
        requires std::is_invocable_r_v < QList<Topic>, F,
        const TopicList & > Query(F function) : run(std::move(function)) {}
        static Query sorted(TopicStatus status, bool (*order)(const Topic &, const Topic &));
    };

    enum Role { TopicIdRole = Qt::UserRole + 1, ScoreRole, StatusRole };

    // `topics` must outlive the model. With `inPlaceLimit`, a query of one status whose status
    // holds more topics than that has its rows put in order on another thread: the model starts
    // empty and they come in one insert (filled()), the list's changes meanwhile applied after
    // them. Otherwise, and without a limit, the rows are there at once.
    //
    // A query of one status that a start's part of the list lacks (TopicList::holds) has no rows
    // until the whole list is in: they come then, in one insert, put in order the same way (on
    // another thread past the limit), so that the whole list's arrival never sorts thousands of
    // rows for every model in its own turn. isFilled() is false from then until they are in.
    TopicListModel(const TopicList &topics, Query query, QObject *parent = nullptr,
                   std::optional<qsizetype> inPlaceLimit = std::nullopt);
    ~TopicListModel() override;

    // The query's topics as the topic list holds them (for example the inbox, in its order).
    static Query inbox();
    static Query program();
    static Query reserve();
    static Query library();
    static Query withStatus(TopicStatus status);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The topic of a row; null outside the rows.
    const Topic *topicAt(int row) const;
    // The row of a topic, or -1.
    int rowOf(const QUuid &id) const;
    QModelIndex indexOf(const QUuid &id) const { return index(rowOf(id)); }
    const QList<Topic> &topics() const { return m_topics; }
    // The rows are in (false while they are put in order on another thread).
    bool isFilled() const { return !m_fill.isRunning(); }

    // Runs the query again and applies the difference (the list's changes do it themselves).
    void refresh(const QList<QUuid> &changed = {}, bool allChanged = false);

    // Above this many rows out of place, a change is applied as one layout change (persistent
    // indexes, and so the selection, still follow their topics).
    static constexpr int maxSingleMoves = 64;
    // A change naming more topics than this runs the query again.
    static constexpr int maxPlacedTopics = 16;

signals:
    // The rows put in order on another thread came in, with the list's changes since.
    void filled();

private:
    // Puts the query's rows in order over a copy of the topic list on another thread.
    void fillOffThread();
    // The rows of an empty model: at once, or on another thread past the limit.
    void fill();
    // Rows put in order on another thread, with the index of their ids made there too (at tens of
    // thousands of rows the index alone is a frame's work).
    struct Filled {
        QList<Topic> rows;
        QHash<QUuid, int> index;
    };
    static QHash<QUuid, int> indexOf(const QList<Topic> &rows);
    void land(Filled made);
    void onTopicsUpdated(const TopicChange &change);
    // Applies a change by placing the topics it names; false when it cannot (the query is not
    // of one status, the list was reloaded, or the change is too broad), and nothing was done.
    bool place(const TopicChange &change);
    // Whether topic `a` comes before `b` in the query's order (ties: neither).
    bool before(const Topic &a, const Topic &b) const;
    void rebuildIndex();
    void reindex(int from, int to);
    // Indexes the rows from `from` to `to`, each `by` rows from the row it had (the others keep
    // theirs).
    void shiftRows(int from, int to, int by);

    const TopicList &m_topicList;
    Query m_query;
    std::optional<qsizetype> m_inPlaceLimit;
    // The query's status is not all in yet: no rows, no changes followed until the whole list.
    bool m_waitingForWhole = false;
    QList<Topic> m_topics;
    QHash<QUuid, int> m_rows;
    LatestResult<Filled> m_fill{this};
    // The list's changes while the rows are put in order, applied once they are in.
    QList<TopicChange> m_missed;
};

} // namespace pelko::app
