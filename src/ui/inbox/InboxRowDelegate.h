#pragma once

#include "design/Environment.h"
#include "model/Tier.h"
#include "model/Topic.h"

#include <QHash>
#include <QUuid>
#include <QStyledItemDelegate>

#include <functional>

namespace pelko::app {
class TopicListModel;
}

namespace pelko::ui::inbox {

// The inbox's rows: the design system's topic row, and above the first row of each tier its
// section header (the tier's plural label in capitals, the count, and the total time on the
// right; the urgent tier in the urgent colour).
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
    InboxRowDelegate(const design::Environment &env, const app::TopicListModel &model, std::function<bool()> hasKeyboard,
                     QObject *parent = nullptr);

    // The header above a row, when it starts a tier.
    std::optional<Tier> headerAbove(int row) const;
    int headerHeight(int row) const;
    Section section(Tier tier) const { return m_sections.value(int(tier)); }
    // The tier's plural label in capitals ("TRÈS PERTINENTS").
    static QString headerTitle(Tier tier);
    // Recounts the sections (after any change of the rows).
    void recount();

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    design::Environment m_env;
    const app::TopicListModel &m_model;
    std::function<bool()> m_hasKeyboard;
    QHash<int, Section> m_sections;
    // Row heights by topic at the width they were measured for: a list of thousands of rows asks
    // for every row's height at each change, and measuring means laying out its text.
    struct Measured {
        int width = 0;
        int height = 0;
    };
    mutable QHash<QUuid, Measured> m_heights;
};

} // namespace pelko::ui::inbox
