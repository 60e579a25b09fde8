#pragma once

#include "design/Environment.h"
#include "model/Topic.h"
#include "ui/program/ProgramActions.h"

#include <QStyledItemDelegate>

#include <functional>

namespace pelko::app {
class TopicListModel;
}

namespace pelko::ui::program {

// A shelf's row painted in its list: the shared topic row and, in the library, the rating the
// topic got ("Bof", "Utile", "Pépite") as a small capsule after it. The screen says whether it has
// the keyboard.
class ShelfRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr qreal badgeHeight = 20;
    static constexpr qreal badgePadding = 8;
    static constexpr qreal spacing = 10;
    static constexpr qreal trailing = 10;

    ShelfRowDelegate(const design::Environment &env, ShelfKind kind, const app::TopicListModel &model,
                     std::function<bool()> hasKeyboard, QObject *parent = nullptr);

    // The width the rating badge takes after the row (badge and margins), 0 when none shows.
    static qreal badgeRoom(ShelfKind kind, const Topic &topic);
    // The badge's text: the rating's label, none outside the library or without a rating.
    static std::optional<QString> badgeText(ShelfKind kind, const Topic &topic);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    design::Environment m_env;
    ShelfKind m_kind;
    const app::TopicListModel &m_model;
    std::function<bool()> m_hasKeyboard;
};

} // namespace pelko::ui::program
