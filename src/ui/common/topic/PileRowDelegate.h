#pragma once

#include "design/Color.h"
#include "design/Environment.h"
#include "model/Topic.h"

#include <QMargins>
#include <QRect>
#include <QStyledItemDelegate>
#include <functional>
#include <optional>

namespace pelko::ui::common {

// The topic row painted straight into a list view, for long lists: the same look as PileRow
// (badge, title on two lines, summary, meta line, postponed tag, selection bar and the
// selectable-row fill) without a widget per row. The view's selection, keyboard focus, window
// activity and hovering decide the fill; a list that animates its selection passes the row's
// place between the two looks (RowState::selection).
class PileRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The topic an index shows (null: the row paints nothing).
    using TopicLookup = std::function<const Topic *(const QModelIndex &)>;

    struct RowState {
        bool selected = false;
        bool keyboardInActiveWindow = false;
        bool hovered = false;
        // While the selection moves: how far the row stands from its unselected look (0) to its
        // selected one (1); the fill passes between the two, the shadow and the bar fade. None:
        // the look of `selected`.
        std::optional<qreal> selection = std::nullopt;
        // While the pointer comes onto the row or leaves it: how far the row stands from its
        // plain look (0) to its hovered one (1). None: the look of `hovered`.
        std::optional<qreal> hover = std::nullopt;
    };

    PileRowDelegate(const design::Environment &env, TopicLookup lookup, QObject *parent = nullptr);

    // The height of a row for a topic at a width.
    static qreal rowHeight(const Topic &topic, qreal width);
    // A guess at that height that reads none of the topic's texts (a title on two lines and a
    // summary on one): for the rows of a long list that are not on show yet.
    static qreal estimatedRowHeight(const Topic &topic);
    // Paints a whole row in a rectangle: its background, then its content.
    static void paintRow(QPainter &painter, const QRectF &rect, const Topic &topic, const RowState &state,
                         design::ColorScheme scheme, const QColor &accent);
    // The layer that follows the row's state: the selectable-row fill with its shadow, and the
    // selection bar in the colour of the score.
    static void paintBackground(QPainter &painter, const QRectF &rect, const Topic &topic, const RowState &state,
                                design::ColorScheme scheme, const QColor &accent);
    // The layer that shows the topic (badge, title, summary, meta line, postponed tag): the same
    // in every state, so a list may keep it as a picture between paints.
    static void paintContent(QPainter &painter, const QRectF &rect, const Topic &topic, design::ColorScheme scheme);
    // How far a row paints past its rectangle (the selected row's shadow): a row that changes
    // repaints that much around it, and a part of the list painted again paints the rows that
    // reach into it.
    static QMargins paintedReach();
    static QRect paintedArea(const QRect &row) { return row.marginsAdded(paintedReach()); }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    design::Environment m_env;
    TopicLookup m_lookup;
};

} // namespace pelko::ui::common
