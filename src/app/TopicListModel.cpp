#include "app/TopicListModel.h"

#include "model/TopicList.h"
#include "model/WholeListWait.h"

#include <QSet>

#include <algorithm>

namespace pelko::app {

TopicListModel::TopicListModel(const TopicList &topics, Query query, QObject *parent,
                               std::optional<qsizetype> inPlaceLimit)
    : QAbstractListModel(parent), m_topicList(topics), m_query(std::move(query)), m_inPlaceLimit(inPlaceLimit)
{
    // A status a start's part of the list does not hold keeps no rows until the whole list is in,
    // then takes them in one insert (put in order on another thread over the in-place limit). A
    // status it holds keeps its rows (a whole list that differs from the part is told as a
    // reload): the query is not run again over thousands of topics when the file is in. A query
    // over every topic runs again once the rest came.
    m_waitingForWhole = m_query.status && WholeListWait::lacks(topics, m_query.status);
    if (!m_waitingForWhole)
        fill();
    connect(&topics, &TopicList::topicsUpdated, this, &TopicListModel::onTopicsUpdated);
    WholeListWait::onArrival(topics, m_query.status, this, [this] {
        if (std::exchange(m_waitingForWhole, false))
            fill();
        else if (!m_query.status)
            refresh();
    });
}

TopicListModel::~TopicListModel() = default;

TopicListModel::Query TopicListModel::Query::sorted(TopicStatus status, bool (*order)(const Topic &, const Topic &))
{
    Query query([status, order](const TopicList &topics) {
        QList<Topic> rows = topics.topicsIn(status);
        if (order)
            std::stable_sort(rows.begin(), rows.end(), order);
        return rows;
    });
    query.status = status;
    query.order = order;
    return query;
}

namespace {

// A sorted query whose full run is the topic list's own (the same order, computed once by the list).
TopicListModel::Query presortedQuery(TopicStatus status, bool (*order)(const Topic &, const Topic &),
                                     QList<Topic> (TopicList::*run)() const)
{
    TopicListModel::Query query = TopicListModel::Query::sorted(status, order);
    query.run = [run](const TopicList &topics) { return (topics.*run)(); };
    return query;
}

} // namespace

TopicListModel::Query TopicListModel::inbox()
{
    return presortedQuery(TopicStatus::inbox, &TopicList::inboxOrder, &TopicList::inbox);
}

TopicListModel::Query TopicListModel::program()
{
    return presortedQuery(TopicStatus::program, &TopicList::programOrder, &TopicList::program);
}

TopicListModel::Query TopicListModel::reserve()
{
    return presortedQuery(TopicStatus::reserve, &TopicList::recentlyTriagedFirst, &TopicList::reserve);
}

TopicListModel::Query TopicListModel::library()
{
    return presortedQuery(TopicStatus::done, &TopicList::recentlyDoneFirst, &TopicList::library);
}

TopicListModel::Query TopicListModel::withStatus(TopicStatus status)
{
    Query query = Query::sorted(status, nullptr);
    query.run = [status](const TopicList &topics) { return topics.topicsIn(status); };
    return query;
}

int TopicListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_topics.size());
}

QVariant TopicListModel::data(const QModelIndex &index, int role) const
{
    const Topic *topic = topicAt(index.row());
    if (!topic || index.parent().isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return topic->title.toString();
    case TopicIdRole: return topic->id;
    case ScoreRole: return topic->score;
    case StatusRole: return int(topic->status);
    default: return {};
    }
}

QHash<int, QByteArray> TopicListModel::roleNames() const
{
    auto names = QAbstractListModel::roleNames();
    names.insert(TopicIdRole, "topicId");
    names.insert(ScoreRole, "score");
    names.insert(StatusRole, "status");
    return names;
}

const Topic *TopicListModel::topicAt(int row) const
{
    return row >= 0 && row < m_topics.size() ? &m_topics[row] : nullptr;
}

int TopicListModel::rowOf(const QUuid &id) const
{
    return m_rows.value(id, -1);
}

void TopicListModel::fill()
{
    if (m_inPlaceLimit && m_query.status && m_topicList.count(*m_query.status) > *m_inPlaceLimit) {
        fillOffThread();
        return;
    }
    QList<Topic> rows = m_query.run(m_topicList);
    if (rows.isEmpty())
        return;
    beginInsertRows({}, 0, int(rows.size()) - 1);
    m_topics = std::move(rows);
    rebuildIndex();
    endInsertRows();
}

void TopicListModel::fillOffThread()
{
    // A copy of the list as it stands (shared, not copied topic by topic): the topic list's edits
    // meanwhile go to a list of its own.
    const QList<Topic> all = m_topicList.topics();
    const TopicStatus status = *m_query.status;
    const auto order = m_query.order;
    m_fill.start(
        [all, status, order] {
            Filled made{TopicList::ordered(all, status, order), {}};
            made.index = indexOf(made.rows);
            return made;
        },
        [this](Filled made) { land(std::move(made)); });
}

void TopicListModel::land(Filled made)
{
    if (!made.rows.isEmpty()) {
        beginInsertRows({}, 0, int(made.rows.size()) - 1);
        m_topics = std::move(made.rows);
        m_rows = std::move(made.index);
        endInsertRows();
    }
    // The rows are those of the list as it stood: the changes since place the topics they name.
    const QList<TopicChange> missed = std::exchange(m_missed, {});
    for (const TopicChange &change : missed)
        onTopicsUpdated(change);
    emit filled();
}

void TopicListModel::onTopicsUpdated(const TopicChange &change)
{
    if (m_waitingForWhole)
        return; // the whole list's rows will hold it
    if (m_fill.isRunning()) {
        m_missed.append(change);
        return;
    }
    if (!place(change))
        refresh(change.changed, change.reloaded);
}

QHash<QUuid, int> TopicListModel::indexOf(const QList<Topic> &rows)
{
    QHash<QUuid, int> index;
    index.reserve(rows.size());
    for (int row = 0; row < rows.size(); ++row)
        index.insert(rows[row].id, row);
    return index;
}

void TopicListModel::rebuildIndex()
{
    m_rows = indexOf(m_topics);
}

void TopicListModel::reindex(int from, int to)
{
    for (int row = std::max(from, 0); row <= to && row < m_topics.size(); ++row)
        m_rows.insert(m_topics[row].id, row);
}

void TopicListModel::shiftRows(int from, int to, int by)
{
    if (from > to)
        return;
    // A few rows are found by their ids; many (a row leaving the top of a long list) are moved
    // in one walk over the index rather than looked up one by one.
    if (qsizetype(to - from + 1) * 4 < m_rows.size()) {
        reindex(from, to);
        return;
    }
    const int oldFrom = from - by;
    const int oldTo = to - by;
    for (auto it = m_rows.begin(); it != m_rows.end(); ++it) {
        if (*it >= oldFrom && *it <= oldTo)
            *it += by;
    }
}

bool TopicListModel::before(const Topic &a, const Topic &b) const
{
    return m_query.order && m_query.order(a, b);
}

bool TopicListModel::place(const TopicChange &change)
{
    if (!m_query.status || change.reloaded)
        return false;
    QList<QUuid> named;
    for (const QList<QUuid> *ids : {&change.removed, &change.changed, &change.added}) {
        for (const QUuid &id : *ids) {
            if (!named.contains(id))
                named.append(id);
        }
    }
    if (named.size() > maxPlacedTopics)
        return false;
    // Rows are placed one after the other, each among rows that are in order: at most one of the
    // named topics may already have a row (it goes first), the others are new to the list.
    int withRow = 0;
    for (int k = 0; k < named.size(); ++k) {
        if (m_rows.contains(named[k])) {
            ++withRow;
            named.move(k, 0);
        }
    }
    if (withRow > 1)
        return false;

    // Where each named topic stands in the list (an id is the list's only once). A copy of the
    // list as it stands (shared, not copied topic by topic): the rows' signals below reach views
    // that may change the list, and nothing here points into the list itself.
    const QList<Topic> stored = m_topicList.topics();
    QList<qsizetype> at(named.size(), -1);
    for (int k = 0; k < named.size(); ++k)
        at[k] = m_topicList.indexOf(named[k]);

    for (int k = 0; k < named.size(); ++k) {
        const int row = rowOf(named[k]);
        const bool wanted = at[k] >= 0 && stored[at[k]].status == *m_query.status;
        if (!wanted) {
            if (row >= 0) {
                beginRemoveRows({}, row, row);
                m_topics.remove(row);
                m_rows.remove(named[k]);
                endRemoveRows();
                shiftRows(row, int(m_topics.size()) - 1, -1);
            }
            continue;
        }
        const Topic &topic = stored[at[k]];
        // Its place among the other rows: after those before it in the order, and among those
        // equal to it, after the ones stored before it (the rows keep ties in stored order).
        const int others = int(m_topics.size()) - (row >= 0 ? 1 : 0);
        const auto other = [this, row](int i) -> const Topic & { return m_topics[row >= 0 && i >= row ? i + 1 : i]; };
        int low = 0, high = others;
        while (low < high) { // the first row not before the topic
            const int mid = (low + high) / 2;
            if (before(other(mid), topic))
                low = mid + 1;
            else
                high = mid;
        }
        int end = low;
        for (high = others; end < high;) { // the first row after the topic
            const int mid = (end + high) / 2;
            if (!before(topic, other(mid)))
                end = mid + 1;
            else
                high = mid;
        }
        int place = low;
        if (end > low) {
            for (qsizetype i = 0; i < at[k]; ++i) {
                const Topic &earlier = stored[i];
                if (earlier.status == *m_query.status && !before(earlier, topic) && !before(topic, earlier) &&
                    m_rows.contains(earlier.id))
                    ++place;
            }
        }
        if (row < 0) {
            beginInsertRows({}, place, place);
            m_topics.insert(place, topic);
            endInsertRows();
            shiftRows(place + 1, int(m_topics.size()) - 1, 1);
            m_rows.insert(topic.id, place);
            continue;
        }
        if (place != row) {
            beginMoveRows({}, row, row, {}, place > row ? place + 1 : place);
            m_topics.move(row, place);
            endMoveRows();
            if (place > row)
                shiftRows(row, place - 1, -1);
            else
                shiftRows(place + 1, row, 1);
            m_rows.insert(named[k], place);
        }
        if (!(m_topics[place] == topic)) {
            m_topics[place] = topic;
            emit dataChanged(index(place), index(place));
        }
    }
    return true;
}

void TopicListModel::refresh(const QList<QUuid> &changed, bool allChanged)
{
    if (m_waitingForWhole)
        return;
    // Asked for the rows now: those on their way would be older.
    const bool wasFilling = m_fill.isRunning();
    if (wasFilling) {
        m_fill.drop();
        m_missed.clear();
    }
    const QList<Topic> next = m_query.run(m_topicList);
    const QHash<QUuid, int> nextRows = indexOf(next);

    // 1. Rows whose topic left the query, in runs from the bottom up.
    for (int row = int(m_topics.size()) - 1; row >= 0;) {
        if (nextRows.contains(m_topics[row].id)) {
            --row;
            continue;
        }
        int first = row;
        while (first > 0 && !nextRows.contains(m_topics[first - 1].id))
            --first;
        beginRemoveRows({}, first, row);
        m_topics.remove(first, row - first + 1);
        endRemoveRows();
        row = first - 1;
    }
    rebuildIndex();

    // 2. Survivors out of place: moved one by one, or in one layout change when many moved.
    QList<QUuid> survivors;
    survivors.reserve(next.size());
    for (const Topic &topic : next) {
        if (m_rows.contains(topic.id))
            survivors.append(topic.id);
    }
    int outOfPlace = 0;
    for (int i = 0; i < survivors.size(); ++i)
        outOfPlace += m_topics[i].id != survivors[i];
    if (outOfPlace > maxSingleMoves) {
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        const QModelIndexList before = persistentIndexList();
        QList<Topic> reordered;
        reordered.reserve(survivors.size());
        for (const QUuid &id : survivors)
            reordered.append(m_topics[m_rows.value(id)]);
        QHash<QUuid, int> newRows;
        for (int row = 0; row < survivors.size(); ++row)
            newRows.insert(survivors[row], row);
        QModelIndexList after;
        after.reserve(before.size());
        for (const QModelIndex &index : before) {
            const int row = index.row() < m_topics.size() ? newRows.value(m_topics[index.row()].id, -1) : -1;
            after.append(row >= 0 ? this->index(row) : QModelIndex());
        }
        m_topics = std::move(reordered);
        changePersistentIndexList(before, after);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    } else {
        for (int i = 0; i < survivors.size(); ++i) {
            if (m_topics[i].id == survivors[i])
                continue;
            int from = i + 1;
            while (m_topics[from].id != survivors[i])
                ++from;
            beginMoveRows({}, from, from, {}, i);
            m_topics.move(from, i);
            endMoveRows();
        }
    }

    // 3. New topics, inserted in runs at their places (the survivors now stand in the query's order).
    const QSet<QUuid> kept(survivors.cbegin(), survivors.cend());
    for (int row = 0; row < next.size();) {
        if (kept.contains(next[row].id)) {
            ++row;
            continue;
        }
        int last = row;
        while (last + 1 < next.size() && !kept.contains(next[last + 1].id))
            ++last;
        beginInsertRows({}, row, last);
        for (int k = row; k <= last; ++k)
            m_topics.insert(k, next[k]);
        endInsertRows();
        row = last + 1;
    }
    rebuildIndex();

    // 4. Rows whose topic changed in place take its new fields.
    const auto refreshRow = [this, &next](int row) {
        if (row < 0 || m_topics[row] == next[row])
            return;
        m_topics[row] = next[row];
        emit dataChanged(index(row), index(row));
    };
    if (allChanged) {
        for (int row = 0; row < m_topics.size(); ++row)
            refreshRow(row);
    } else {
        for (const QUuid &id : changed)
            refreshRow(rowOf(id));
    }
    if (wasFilling)
        emit filled();
}

} // namespace pelko::app
