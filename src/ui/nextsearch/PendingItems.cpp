/*
 * Reduces the waiting topics to light items, sorts them and serves them as a flat list model. The
 * static `of` builds the list and setItems takes it in, comparing ids to choose between announcing
 * changed rows and a full reset. The id-to-row hash is rebuilt only on a reset, which is enough
 * because updates in place never move an id.
 */
#include "ui/nextsearch/PendingItems.h"

#include "model/TopicList.h"
#include "ui/nextsearch/PendingSource.h"

#include <algorithm>

namespace pelko::ui::nextsearch {

PendingItem PendingItem::of(const Topic &topic)
{
    return {topic.id,
            topic.title,
            topic.capturedURL,
            topic.foundAt,
            topic.note,
            topic.project,
            topic.capturedURL ? PendingSource::host(*topic.capturedURL) : QString()};
}

// Fields not copied here keep Topic's defaults, so the result must not replace the stored topic.
Topic PendingItem::topic() const
{
    Topic topic;
    topic.id = id;
    topic.title = title;
    topic.status = TopicStatus::pending;
    topic.capturedURL = link;
    topic.foundAt = foundAt;
    topic.note = note;
    topic.project = project;
    return topic;
}

PendingItems::PendingItems(QObject *parent) : QAbstractListModel(parent) {}

QList<PendingItem> PendingItems::of(const TopicList &topics)
{
    // Read from the topic list's own QList (no topic is copied whole), sorted on the dates' numbers.
    const QList<Topic> &all = topics.topics();
    std::vector<std::pair<qint64, qsizetype>> order;
    for (qsizetype index = 0; index < all.size(); ++index)
        if (all[index].status == TopicStatus::pending)
            order.emplace_back(all[index].foundAt.toMSecsSinceEpoch(), index);
    // Only the dates are compared: times 5, 9, 5 at indexes 0, 1, 2 come out as 1, 0, 2.
    std::stable_sort(order.begin(), order.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QList<PendingItem> items;
    items.reserve(qsizetype(order.size()));
    for (const auto &[when, index] : order)
        items.append(PendingItem::of(all[index]));
    return items;
}

int PendingItems::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant PendingItems::data(const QModelIndex &index, int role) const
{
    // Keeps at() within range: an index past the end or from another model gives an empty value.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const PendingItem &item = m_items.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return item.title;
    case ItemRole: return QVariant::fromValue(item);
    case IdRole: return item.id;
    default: return {};
    }
}

QHash<int, QByteArray> PendingItems::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(ItemRole, "item");
    names.insert(IdRole, "id");
    return names;
}

void PendingItems::setItems(const QList<PendingItem> &items)
{
    // Sizes are compared first because std::equal reads as many held items as there are new ones.
    const bool sameRows = items.size() == m_items.size() &&
        std::equal(items.cbegin(), items.cend(), m_items.cbegin(),
                   [](const PendingItem &a, const PendingItem &b) { return a.id == b.id; });
    if (sameRows) {
        // Changed rows are announced in runs, so a change of many neighbours is one signal.
        int first = -1;
        // Runs one step past the last row to close a run that reaches the end: with rows 1 to 3 of
        // 4 changed, step 4 emits (1, 3).
        for (int row = 0; row <= int(items.size()); ++row) {
            const bool changed = row < int(items.size()) && !(items.at(row) == m_items.at(row));
            if (changed) {
                m_items[row] = items.at(row);
                if (first < 0)
                    first = row;
            } else if (first >= 0) {
                // The run's new values are already stored, since PendingList reads them back while
                // handling the signal.
                emit dataChanged(index(first), index(row - 1));
                first = -1;
            }
        }
        return;
    }
    beginResetModel();
    m_items = items;
    m_rows.clear();
    m_rows.reserve(m_items.size());
    // The hash must be complete before endResetModel, because PendingList answers the reset by
    // calling rowOf to find the rows that left.
    for (int row = 0; row < int(m_items.size()); ++row)
        m_rows.insert(m_items.at(row).id, row);
    endResetModel();
}

} // namespace pelko::ui::nextsearch
