#pragma once

#include "design/Environment.h"
#include "model/Topic.h"
#include "ui/common/topic/TopicRowDelegate.h"
#include "ui/program/ProgramActions.h"

#include <functional>
#include <optional>

class QAbstractItemView;

namespace pelko::app {
class TopicListModel;
}

namespace pelko::ui::program {

// A shelf's row painted in its list: the shared topic row and, in the library, the rating the
// topic got ("Bof", "Utile", "Pépite") as a small capsule after it. The screen says whether it has
// the keyboard. The selection and hover moves and the rows' heights measured when they show are
// TopicRowDelegate's.
class ShelfRowDelegate : public common::TopicRowDelegate {
    Q_OBJECT
public:
    static constexpr qreal badgeHeight = 20;
    static constexpr qreal badgePadding = 8;
    static constexpr qreal spacing = 10;
    static constexpr qreal trailing = 10;

    // The delegate belongs to `view`, the list that shows `model` (it follows the pointer over it).
    ShelfRowDelegate(const design::Environment &env, ShelfKind kind, const app::TopicListModel &model,
                     std::function<bool()> hasKeyboard, QAbstractItemView *view);

    // The width the rating badge takes after the row (badge and margins), 0 when none shows.
    static qreal badgeRoom(ShelfKind kind, const Topic &topic);
    // The badge's text: the rating's label, none outside the library or without a rating.
    static std::optional<QString> badgeText(ShelfKind kind, const Topic &topic);

protected:
    void paintRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // Measured at the width the row is painted at (the list's), less the rating's badge.
    qreal textWidth(const Topic &topic, int width) const override { return width - badgeRoom(m_kind, topic); }

private:
    ShelfKind m_kind;
};

} // namespace pelko::ui::program
