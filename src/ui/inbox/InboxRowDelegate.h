#pragma once

#include "design/Color.h"
#include "design/Environment.h"
#include "model/Tier.h"
#include "model/Topic.h"
#include "ui/common/topic/TopicRowDelegate.h"

#include <QHash>
#include <QPixmap>
#include <QUuid>

#include <functional>
#include <optional>

class QAbstractItemView;

namespace pelko::app {
class TopicListModel;
}

namespace pelko::ui::inbox {

// The inbox's rows: the design system's topic row, and above the first row of each tier its
// section header (the tier's plural label in capitals, the count, and the total time on the
// right; the urgent tier in the urgent colour). The selection and hover moves and the rows'
// heights measured when they show are TopicRowDelegate's.
class InboxRowDelegate : public common::TopicRowDelegate {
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

    // The header above a row, when it starts a tier.
    std::optional<Tier> headerAbove(int row) const;
    int headerHeight(int row) const;
    Section section(Tier tier) const { return m_sections.value(int(tier)); }
    // The tier's plural label in capitals ("TRÈS PERTINENTS").
    static QString headerTitle(Tier tier);
    // Recounts the sections (after any change of the rows).
    void recount();

protected:
    void paintRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    int heightAbove(int row) const override { return headerHeight(row); }
    void forget(const std::optional<QUuid> &id) override;

private:
    QHash<int, Section> m_sections;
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
