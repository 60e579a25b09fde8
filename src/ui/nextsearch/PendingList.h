#pragma once

#include <QAbstractScrollArea>
#include <QHash>
#include <QList>
#include <QUuid>
#include <QVector>

namespace pelko::app {
struct AppContext;
}

namespace pelko {
struct Topic;
}

namespace pelko::ui {

struct PendingItem;
class PendingItems;
class PendingRow;

// The pending items of the next-search panel, from their model, at any count: only the rows in
// sight (and a row that holds the keyboard) are live `PendingRow`s, placed over the list's
// scrolled height; the others are a height each, measured once per kind of row. A row being
// edited keeps its field while the list changes around it, even scrolled out of sight.
class PendingList final : public QAbstractScrollArea {
    Q_OBJECT

public:
    PendingList(const app::AppContext &context, const PendingItems &items, QWidget *parent = nullptr);

    // The live rows, in the list's order.
    QList<PendingRow *> rows() const;
    // The list's whole height (every item, spacing and the bottom margin).
    int contentHeight() const { return m_tops.isEmpty() ? 0 : m_tops.back(); }
    // Brings this item's row into sight; false when it is not in the list.
    bool scrollTo(const QUuid &id);
    void setStudyEnabled(bool enabled);

signals:
    void studyRequested(const pelko::Topic &topic);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent *event) override;

private:
    int heightOf(const PendingItem &item);
    void remeasure();
    void place();
    PendingRow *liveRow(const PendingItem &item);
    void changed(int first, int last);
    void followFocus(QWidget *now);

    const app::AppContext &m_context;
    const PendingItems &m_items;
    PendingRow *m_measure = nullptr; // hidden: measures a kind of row at the list's width
    int m_measuredWidth = -1;
    QHash<QString, int> m_heightByHost; // by the item's host ("" for an idea)
    QVector<int> m_tops;                // where each row starts; last: the whole height
    QHash<QUuid, PendingRow *> m_live;
    bool m_studyEnabled = true;
};

} // namespace pelko::ui
