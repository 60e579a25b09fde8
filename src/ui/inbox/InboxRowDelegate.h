#pragma once

#include "design/Color.h"
#include "design/Environment.h"
#include "design/RowHandover.h"
#include "model/Tier.h"
#include "model/Topic.h"
#include "ui/common/topic/RowHeights.h"

#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QUuid>

#include <functional>

class QAbstractItemView;

namespace pelko::app {
class TopicListModel;
}

namespace pelko::ui::inbox {

// The inbox's rows: the design system's topic row, and above the first row of each tier its
// section header (the tier's plural label in capitals, the count, and the total time on the
// right; the urgent tier in the urgent colour). When the current row changes, the row taking the
// selection and the row giving it up pass between their two looks with the selection animation;
// the hover passes the same way as the pointer moves from row to row. Only the rows that move are
// repainted while they move.
class InboxRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    struct Section {
        qsizetype count = 0;
        qint64 minutes = 0;
    };

    static constexpr int headerSides = 14;
    static constexpr int headerBottom = 6;
    static constexpr int firstHeaderTop = 6;
    static constexpr int laterHeaderTop = 14;
    static constexpr int headerText = 15;

    // `hasKeyboard` tells whether the inbox has the keyboard (rows then show the keyboard selection).
    // The delegate belongs to `view`, the list that shows `model`.
    InboxRowDelegate(const design::Environment &env, const app::TopicListModel &model,
                     std::function<bool()> hasKeyboard, QAbstractItemView *view);

    // The topic of the current row from now on: its row takes the selection (animated when asked)
    // and the previous one gives it up.
    void setCurrent(const std::optional<QUuid> &id, bool animated);
    // How far a row stands from its unselected look (0) to its selected one (1) while the
    // selection moves; none when it is not moving.
    std::optional<qreal> selectionOf(const QUuid &id) const;
    // The row under the pointer from now on (none: no row): it fades into its hovered look while
    // the one it left fades back.
    void setHovered(const std::optional<QUuid> &id);
    std::optional<QUuid> hovered() const { return m_hover.holder(); }
    // How far a row stands from its plain look (0) to its hovered one (1) while it moves.
    std::optional<qreal> hoverOf(const QUuid &id) const;
    design::Tween *hoverIn() const { return m_hover.arriving(); }
    bool isMoving() const;

    // The header above a row, when it starts a tier.
    std::optional<Tier> headerAbove(int row) const;
    int headerHeight(int row) const;
    Section section(Tier tier) const { return m_sections.value(int(tier)); }
    // The tier's plural label in capitals ("TRÈS PERTINENTS").
    static QString headerTitle(Tier tier);
    // Recounts the sections (after any change of the rows).
    void recount();

    // A row's height is measured (its texts laid out at the list's width) only once it is on show
    // or about to be: until then the list places it at a guess, so that a list of thousands of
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
    const app::TopicListModel &m_model;
    std::function<bool()> m_hasKeyboard;
    QHash<int, Section> m_sections;
    common::RowHeights m_heights;
    // Each row's content (badge and texts) as a picture, drawn over its live background: rows
    // shift at every decision, and laying out and shaping their texts again is most of a paint.
    struct Picture {
        QPixmap pixmap;
        design::ColorScheme scheme = design::ColorScheme::Light;
    };
    const QPixmap &contentPicture(const Topic &topic, const QSize &size, design::ColorScheme scheme, qreal ratio) const;
    mutable QHash<QUuid, Picture> m_pictures;
};

} // namespace pelko::ui::inbox
