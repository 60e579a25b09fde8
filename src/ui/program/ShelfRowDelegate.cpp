/*
 * Paints a shelf's row as the shared topic card and content, with the rating in a small capsule
 * after it when the shelf is the library. badgeText decides whether there is a capsule, badgeRoom
 * turns that into a width, and paintRow narrows the content by it. The header's textWidth
 * subtracts the same badgeRoom, so the text is measured at the width it is painted at; the two
 * must keep using one formula.
 */
#include "ui/program/ShelfRowDelegate.h"

#include "app/TopicListModel.h"
#include "design/AccentPalette.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "model/AccentTheme.h"
#include "ui/common/topic/PileRowDelegate.h"

#include <QFontMetricsF>
#include <QPainter>

namespace pelko::ui::program {

using namespace design;

namespace {

qreal badgeWidth(const QString &text)
{
    return QFontMetricsF(design::Type::footnoteBold.font()).horizontalAdvance(text) +
        2 * ShelfRowDelegate::badgePadding;
}

} // namespace

ShelfRowDelegate::ShelfRowDelegate(const Environment &env, ShelfKind kind, const app::TopicListModel &model,
                                   std::function<bool()> hasKeyboard, QAbstractItemView *view)
    : common::TopicRowDelegate(env, model, std::move(hasKeyboard), view), m_kind(kind)
{}

std::optional<QString> ShelfRowDelegate::badgeText(ShelfKind kind, const Topic &topic)
{
    // A rating on a topic of the reserve is ignored, so the kind alone can rule the badge out.
    if (kind != ShelfKind::library || !topic.worth)
        return std::nullopt;
    return worthLabel(*topic.worth);
}

qreal ShelfRowDelegate::badgeRoom(ShelfKind kind, const Topic &topic)
{
    const auto text = badgeText(kind, topic);
    // For a label 30 wide: 10 of spacing, 30 + 2 × 8 of capsule and 10 of trailing margin, 66 in
    // all.
    return text ? spacing + badgeWidth(*text) + trailing : 0;
}

void ShelfRowDelegate::paintRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const Topic *topic = m_model.topicAt(index.row());
    // Returning here comes before painter->save(), so save and restore stay paired.
    if (!topic)
        return;
    const ColorScheme scheme = schemeOf(option.palette);
    const common::PileRowDelegate::RowState state = rowState(option, *topic);
    const qreal room = badgeRoom(m_kind, *topic);
    const QRectF row = QRectF(option.rect).adjusted(0, 0, -room, 0);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The row's card (its selection, its hover) spans the rating chip too; the text gives it room.
    common::PileRowDelegate::paintBackground(*painter, QRectF(option.rect), *topic, state, scheme,
                                             AccentPalette::of(m_env.accent.value()).accent.in(scheme));
    common::PileRowDelegate::paintContent(*painter, row, *topic, scheme);
    // A text is returned only for a rated topic, which is what lets worth be dereferenced below.
    if (const auto text = badgeText(m_kind, *topic)) {
        const bool gem = *topic->worth == Worth::gem;
        // The content already ends short by badgeRoom. In a row 400 wide with a label of 30 it
        // ends at 334, so the capsule runs from 344 to 390 and leaves the trailing 10.
        const QRectF badge(row.right() + spacing, row.center().y() - badgeHeight / 2, badgeWidth(*text), badgeHeight);
        painter->fillPath(capsule(badge), (gem ? Theme::goldSoft() : Theme::fill()).in(scheme));
        painter->setFont(design::Type::footnoteBold.font());
        painter->setPen((gem ? Theme::goldDeep() : Theme::inkSecondary()).in(scheme));
        painter->drawText(badge, Qt::AlignCenter, *text);
    }
    painter->restore();
}

} // namespace pelko::ui::program
