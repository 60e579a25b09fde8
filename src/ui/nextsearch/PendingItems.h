#pragma once

#include "model/Topic.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QUrl>
#include <QUuid>

#include <optional>

namespace pelko {
class TopicList;
}

namespace pelko::ui::nextsearch {

// What the pending list shows of one item: a few fields, cheap to copy by the thousand (the topic list
// keeps the whole topic).
struct PendingItem {
    QUuid id;
    QString title;
    std::optional<QUrl> link;
    QDateTime foundAt;
    std::optional<QString> note;
    std::optional<QString> project;
    QString host; // of the link, as the row shows it ("" for an idea)

    bool operator==(const PendingItem &) const = default;
    static PendingItem of(const Topic &topic);
    // A pending topic with these fields, for a row's texts.
    Topic topic() const;
};

// The items waiting for the next search, newest first, as a list model: the panel's list shows
// from it whatever the count. `setItems` keeps what it can: the same items in the same order
// only announce the rows that changed; any other change resets the list (cheap at any count:
// nothing is built per item).
class PendingItems final : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { ItemRole = Qt::UserRole + 1, IdRole };

    explicit PendingItems(QObject *parent = nullptr);

    // The topic list's pending items, newest first (the same order as the search studies them).
    static QList<PendingItem> of(const TopicList &topics);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setItems(const QList<PendingItem> &items);
    const PendingItem &at(int row) const { return m_items.at(row); }
    const QList<PendingItem> &items() const { return m_items; }
    // The row of this item, or -1.
    int rowOf(const QUuid &id) const { return m_rows.value(id, -1); }

private:
    QList<PendingItem> m_items;
    QHash<QUuid, int> m_rows;
};

} // namespace pelko::ui::nextsearch
