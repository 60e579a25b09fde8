#pragma once

#include "design/Environment.h"
#include "design/RowHandover.h"
#include "model/Topic.h"
#include "ui/common/topic/RowHeights.h"
#include "ui/program/ProgramActions.h"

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

namespace pelko::ui::program {

// A shelf's row painted in its list: the shared topic row and, in the library, the rating the
// topic got ("Bof", "Utile", "Pépite") as a small capsule after it. The screen says whether it has
// the keyboard.
//
// The rows change their looks with the quick animation: when the current row changes, the row
// taking the selection and the one giving it up pass between their two looks; when the pointer
// moves onto a row it fades into its hovered look while the row it left fades back. Only those
// rows are repainted while they move.
class ShelfRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr qreal badgeHeight = 20;
    static constexpr qreal badgePadding = 8;
    static constexpr qreal spacing = 10;
    static constexpr qreal trailing = 10;

    // The delegate belongs to `view`, the list that shows `model` (it follows the pointer over it).
    ShelfRowDelegate(const design::Environment &env, ShelfKind kind, const app::TopicListModel &model,
                     std::function<bool()> hasKeyboard, QAbstractItemView *view);

    // The topic of the current row from now on (animated when asked).
    void setCurrent(const std::optional<QUuid> &id, bool animated);
    // The topic under the pointer from now on.
    void setHovered(const std::optional<QUuid> &id);
    // How far a row stands from its plain look (0) to its selected, or hovered, one (1) while it
    // moves; none when it is not moving.
    std::optional<qreal> selectionOf(const QUuid &id) const;
    std::optional<qreal> hoverOf(const QUuid &id) const;
    std::optional<QUuid> hovered() const { return m_hover.holder(); }
    bool isMoving() const;
    // The moves, to hold a frame: the row arriving in its selected (hovered) look, and the row leaving it.
    design::Tween *selectionIn() const { return m_selection.arriving(); }
    design::Tween *hoverIn() const { return m_hover.arriving(); }

    // The width the rating badge takes after the row (badge and margins), 0 when none shows.
    static qreal badgeRoom(ShelfKind kind, const Topic &topic);
    // The badge's text: the rating's label, none outside the library or without a rating.
    static std::optional<QString> badgeText(ShelfKind kind, const Topic &topic);

    // A row's height is measured (its texts laid out at the list's width) only once it is on show
    // or about to be: until then the list places it at a guess, so that a shelf of thousands of
    // rows lays out in the time of a screenful. Measures a row; true when its height is not the
    // one the list last placed it at (the list then lays out again).
    bool measure(int row);
    // Whether a row's height was measured at the list's width.
    bool isMeasured(int row) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void repaintRow(const std::optional<QUuid> &id) const;
    // The width rows are measured at: the list's, less its spacing on both sides.
    int rowWidth() const;
    // The height a row not measured is placed at.
    int guessedHeight(const Topic &topic) const;

    design::Environment m_env;
    QPointer<QAbstractItemView> m_view;
    design::RowHandover m_selection;
    design::RowHandover m_hover;
    ShelfKind m_kind;
    const app::TopicListModel &m_model;
    std::function<bool()> m_hasKeyboard;
    common::RowHeights m_heights;
};

} // namespace pelko::ui::program
