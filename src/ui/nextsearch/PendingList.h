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

namespace pelko::design {
class Tween;
}

namespace pelko::ui::nextsearch {

struct PendingItem;
class PendingItems;
class PendingRow;

// The pending items of the next-search panel, from their model, at any count: only the rows in
// sight (and a row that holds the keyboard) are live `PendingRow`s, placed over the list's
// scrolled height; the others are a height each, measured once per kind of row. A row being
// edited keeps its field while the list changes around it, even scrolled out of sight.
//
// The change that follows `animateNextChange` (an item added from the field, one removed from its
// row) moves with the quick animation: a row arriving fades in as a picture of itself, a row
// leaving fades out as its picture, and the rows around slide to their new places. Other changes
// (a drop, a study, another screen) show at once.
class PendingList final : public QAbstractScrollArea {
    Q_OBJECT

public:
    PendingList(const app::AppContext &context, const PendingItems &items, QWidget *parent = nullptr);

    // The live rows, in the list's order.
    QList<PendingRow *> rows() const;
    // The list's whole height (every item, spacing and the bottom margin).
    int contentHeight() const { return m_tops.isEmpty() ? 0 : m_tops.back(); }
    // At least its first row whole, once the list knows its width: a panel lower than that
    // scrolls rather than squeeze the list further.
    QSize minimumSizeHint() const override;
    // Brings this item's row into sight; false when it is not in the list.
    bool scrollTo(const QUuid &id);
    void setStudyEnabled(bool enabled);
    // The next change of the items, made in this same event, is animated.
    void animateNextChange();
    // The rows sliding to their new places: 0 where they were, 1 where they belong.
    design::Tween *slide() const { return m_slide; }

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
    int shownTop(int row) const;

    const app::AppContext &m_context;
    const PendingItems &m_items;
    PendingRow *m_measure = nullptr; // hidden: measures a kind of row at the list's width
    int m_measuredWidth = -1;
    int m_firstHeight = 0;              // the first row's height at that width (0: none, or no width yet)
    QHash<QString, int> m_heightByHost; // by the item's host ("" for an idea)
    QVector<int> m_tops;                // where each row starts; last: the whole height
    QHash<QUuid, PendingRow *> m_live;
    bool m_studyEnabled = true;
    QVector<QUuid> m_ids; // the items' ids, in order, as last measured
    bool m_animateNext = false;
    QHash<QUuid, int> m_fromTops; // where the rows stood before the animated change
    design::Tween *m_slide;
};

} // namespace pelko::ui::nextsearch
