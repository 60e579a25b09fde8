#pragma once

#include "design/Environment.h"
#include "design/RowHandover.h"
#include "model/Topic.h"
#include "ui/common/topic/PileRowDelegate.h"
#include "ui/common/topic/RowHeights.h"

#include <QHash>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QUuid>

#include <functional>
#include <optional>

class QAbstractItemView;

namespace pelko::app {
class TopicListModel;
}

namespace pelko::design {
class Tween;
}

namespace pelko::ui::common {

// The base of the delegates that paint a section's topic rows (the inbox, the shelves) in a
// TopicListView over a TopicListModel. It holds what every such list does alike:
//
// - The rows change their looks with the quick animation: when the current row changes, the row
//   taking the selection and the one giving it up pass between their two looks; when the pointer
//   moves onto a row it fades into its hovered look while the row it left fades back. Only those
//   rows are repainted while they move.
// - A row that comes in while a motion transaction runs (a decision taken back) comes with that
//   transaction's curve: it grows from nothing to its height as it fades in (with less motion it
//   only fades in, at its height), so that the rows under it make room rather than jump.
// - A row's height is measured (its texts laid out at the list's width) only once it is on show
//   or about to be (TopicListView::measureRowsWhenShown): until then the list places it at a guess,
//   so that a list of thousands of rows lays out in the time of a screenful. A topic changed in
//   place is measured again; the others keep their heights.
//
// A subclass paints the row and says what it adds to the shared topic row: room taken after the
// texts (the library's rating badge) and lines above the row (the inbox's tier headers).
class TopicRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The topic of the current row from now on (animated when asked).
    void setCurrent(const std::optional<QUuid> &id, bool animated);
    // The topic under the pointer from now on (none: no row).
    void setHovered(const std::optional<QUuid> &id);
    // How far a row stands from its plain look (0) to its selected, or hovered, one (1) while it
    // moves; none when it is not moving.
    std::optional<qreal> selectionOf(const QUuid &id) const;
    std::optional<qreal> hoverOf(const QUuid &id) const;
    std::optional<QUuid> hovered() const { return m_hover.holder(); }
    bool isMoving() const;
    // How far a row coming in has come (0 nothing of it, 1 whole); none when it is not coming in.
    std::optional<qreal> arrivalOf(const QUuid &id) const;
    // The moves, to hold a frame: the row arriving in its selected (hovered) look.
    design::Tween *selectionIn() const { return m_selection.arriving(); }
    design::Tween *hoverIn() const { return m_hover.arriving(); }

    // Measures a row at the list's width; true when its height is not the one the list last
    // placed it at (the list then lays out again).
    bool measure(int row);
    // Whether a row's height was measured at the list's width.
    bool isMeasured(int row) const;

    // Placed at the width the row is painted at: the list asks with several widths (none, the
    // viewport's, the row's).
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const final;
    // Paints the row (paintRow), faded and cut to its height while it comes in.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const final;

protected:
    // `hasKeyboard` tells whether the screen has the keyboard (rows then show the keyboard
    // selection). The delegate belongs to `view`, the list that shows `model`.
    TopicRowDelegate(const design::Environment &env, const app::TopicListModel &model,
                     std::function<bool()> hasKeyboard, QAbstractItemView *view);

    // Paints the row in `option.rect`, its whole height.
    virtual void paintRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const = 0;
    // The width the row's texts are laid out at in a row `width` wide (less what the row shows
    // after them).
    virtual qreal textWidth(const Topic &topic, int width) const
    {
        Q_UNUSED(topic);
        return width;
    }
    // The height the row shows above its topic row (none by default).
    virtual int heightAbove(int row) const
    {
        Q_UNUSED(row);
        return 0;
    }
    // A topic changed in place, or every row changed (`id` none): what the subclass keeps of it
    // goes too.
    virtual void forget(const std::optional<QUuid> &id) { Q_UNUSED(id); }

    // The state a row is painted in: its selection, the keyboard, its hover and their moves.
    PileRowDelegate::RowState rowState(const QStyleOptionViewItem &option, const Topic &topic) const;

    bool eventFilter(QObject *watched, QEvent *event) override;

    const design::Environment m_env;
    const app::TopicListModel &m_model;

private:
    void repaintRow(const std::optional<QUuid> &id) const;
    // Rows `first` to `last` came in: under a motion transaction, on its curve.
    void arrive(int first, int last);
    // Paints a row coming in, `whole` its whole height, where only `shown` of it stands yet.
    void paintCutSoftly(QPainter *painter, const QStyleOptionViewItem &whole, const QRect &shown,
                        const QModelIndex &index) const;
    // How far up from its foot a row coming in fades out.
    static constexpr int cutEdgeHeight = 14;
    // Lays the list's rows out again now (a row's height changed) and repaints them.
    void layOutAgain() const;
    // The row's whole height, what stands above it included.
    int wholeHeight(const Topic &topic, int row) const;
    // The width rows are measured at: the list's, less its spacing on both sides.
    int rowWidth() const;
    // The height of the topic row (without what stands above it).
    int measuredHeight(const Topic &topic, int width) const;
    // The height a row not measured is placed at.
    int guessedHeight(const Topic &topic) const;

    QPointer<QAbstractItemView> m_view;
    design::RowHandover m_selection;
    design::RowHandover m_hover;
    std::function<bool()> m_hasKeyboard;
    RowHeights m_heights;
    struct Arrival {
        design::Tween *amount = nullptr; // 0 to 1
        bool grows = true;               // from no height (not with less motion)
    };
    QHash<QUuid, Arrival> m_arrivals;
};

} // namespace pelko::ui::common
