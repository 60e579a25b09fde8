#include "app/TopicListModel.h"

#include "model/TopicStore.h"

#include <QSet>

namespace pelko::app {

namespace {

// The query's topics with a repeated id dropped (a row is a topic id).
QList<Topic> distinct(QList<Topic> topics)
{
    QSet<QUuid> seen;
    seen.reserve(topics.size());
    topics.removeIf([&seen](const Topic &topic) {
        if (seen.contains(topic.id))
            return true;
        seen.insert(topic.id);
        return false;
    });
    return topics;
}

} // namespace

TopicListModel::TopicListModel(const TopicStore &store, Query query, QObject *parent)
    : QAbstractListModel(parent), m_store(store), m_query(std::move(query)), m_topics(distinct(m_query(store)))
{
    rebuildIndex();
    connect(&store, &TopicStore::topicsUpdated, this, &TopicListModel::onStoreChange);
}

TopicListModel::Query TopicListModel::inbox()
{
    return [](const TopicStore &store) { return store.inbox(); };
}

TopicListModel::Query TopicListModel::program()
{
    return [](const TopicStore &store) { return store.program(); };
}

TopicListModel::Query TopicListModel::reserve()
{
    return [](const TopicStore &store) { return store.reserve(); };
}

TopicListModel::Query TopicListModel::library()
{
    return [](const TopicStore &store) { return store.library(); };
}

TopicListModel::Query TopicListModel::withStatus(TopicStatus status)
{
    return [status](const TopicStore &store) { return store.topicsIn(status); };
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
    case Qt::AccessibleTextRole: return topic->title;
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

void TopicListModel::onStoreChange(const TopicChange &change)
{
    refresh(change.changed, change.reloaded);
}

void TopicListModel::rebuildIndex()
{
    m_rows.clear();
    m_rows.reserve(m_topics.size());
    for (int row = 0; row < m_topics.size(); ++row)
        m_rows.insert(m_topics[row].id, row);
}

void TopicListModel::refresh(const QList<QUuid> &changed, bool allChanged)
{
    const QList<Topic> next = distinct(m_query(m_store));
    QHash<QUuid, int> nextRows;
    nextRows.reserve(next.size());
    for (int row = 0; row < next.size(); ++row)
        nextRows.insert(next[row].id, row);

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
}

} // namespace pelko::app
