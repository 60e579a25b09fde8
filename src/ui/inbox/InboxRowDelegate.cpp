/*
 * Paints the inbox rows and the tier headers between them. A header is not a row of its own: it
 * takes extra height at the top of the first row of its tier, and painting cuts that strip off
 * before drawing the topic. The totals come from `recount`, which has to run again after the
 * topics change. Badge and texts are drawn from a cache of pictures that lasts until an entry is
 * forgotten, replaced or cleared with the rest.
 */
#include "ui/inbox/InboxRowDelegate.h"

#include "app/TopicListModel.h"
#include "design/AccentPalette.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "model/AccentTheme.h"
#include "model/DurationText.h"
#include "ui/common/topic/PileRowDelegate.h"

#include <QFontMetricsF>
#include <QPainter>

namespace pelko::ui::inbox {

using namespace design;

InboxRowDelegate::InboxRowDelegate(const Environment &env, const app::TopicListModel &model,
                                   std::function<bool()> hasKeyboard, QAbstractItemView *view)
    : common::TopicRowDelegate(env, model, std::move(hasKeyboard), view)
{
    recount();
}

void InboxRowDelegate::forget(const std::optional<QUuid> &id)
{
    // The cache does not compare the topic's data, so a topic whose texts changed keeps its old
    // picture until it is dropped here.
    if (id)
        m_pictures.remove(*id);
    else
        m_pictures.clear();
}

void InboxRowDelegate::recount()
{
    // Cleared first, or a second count would add to the first. A tier without topics has no entry
    // and reads as zero.
    m_sections.clear();
    for (const Topic &topic : m_model.topics()) {
        Section &section = m_sections[int(topic.tier())];
        ++section.count;
        section.minutes += topic.minutes;
    }
}

std::optional<Tier> InboxRowDelegate::headerAbove(int row) const
{
    const Topic *topic = m_model.topicAt(row);
    if (!topic)
        return std::nullopt;
    // Compares neighbours only, so topics of one tier must stand together; a split tier would get
    // two headers, each with the full count. A null row above, as for row 0, starts a tier.
    const Topic *previous = m_model.topicAt(row - 1);
    if (previous && previous->tier() == topic->tier())
        return std::nullopt;
    return topic->tier();
}

int InboxRowDelegate::headerHeight(int row) const
{
    if (!headerAbove(row))
        return 0;
    // Adds up to 6 + 15 + 6 = 27 for the first row and 14 + 15 + 6 = 35 further down. `paintRow`
    // places the text with the same constants.
    return (row == 0 ? firstHeaderTop : laterHeaderTop) + headerText + headerBottom;
}

QString InboxRowDelegate::headerTitle(Tier tier)
{
    return tierPluralLabel(tier).toUpper();
}

void InboxRowDelegate::paintRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const Topic *topic = m_model.topicAt(index.row());
    if (!topic)
        return;
    const ColorScheme scheme = schemeOf(option.palette);
    QRectF rect = option.rect;
    if (const auto tier = headerAbove(index.row())) {
        const int top = index.row() == 0 ? firstHeaderTop : laterHeaderTop;
        const QRectF line(rect.left() + headerSides, rect.top() + top, rect.width() - 2 * headerSides, headerText);
        const QColor colour = (*tier == Tier::urgent ? Theme::danger() : Theme::inkSecondary()).in(scheme);
        painter->save();
        painter->setRenderHint(QPainter::TextAntialiasing);
        painter->setPen(colour);
        QFont title = design::Type::eyebrow.font();
        title.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
        painter->setFont(title);
        const QString label = headerTitle(*tier);
        painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter, label);
        const Section section = m_sections.value(int(*tier));
        const QFont countFont = design::Type::footnoteStrong.font();
        painter->setFont(countFont);
        // Measured with the title's font, letter spacing included, so the count starts 8 after the
        // last capital.
        const qreal countX = line.left() + QFontMetricsF(title).horizontalAdvance(label) + 8;
        painter->drawText(QRectF(countX, line.top(), 60, line.height()), Qt::AlignLeft | Qt::AlignVCenter,
                          QString::number(section.count));
        painter->setFont(design::Type::caption.font());
        painter->drawText(line, Qt::AlignRight | Qt::AlignVCenter, durationText(section.minutes));
        painter->restore();
        // Moves only the top edge: with a header of 35, a row from 100 to 200 keeps 135 to 200 for
        // its topic.
        rect.setTop(rect.top() + headerHeight(index.row()));
    }
    const common::PileRowDelegate::RowState state = rowState(option, *topic);
    common::PileRowDelegate::paintBackground(*painter, rect, *topic, state, scheme,
                                             AccentPalette::of(m_env.accent.value()).accent.in(scheme));
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(rect.topLeft(), contentPicture(*topic, rect.size().toSize(), scheme, ratio));
}

const QPixmap &InboxRowDelegate::contentPicture(const Topic &topic, const QSize &size, ColorScheme scheme,
                                                qreal ratio) const
{
    constexpr qsizetype kept = 240; // rows kept as pictures: a few screens of them
    auto found = m_pictures.find(topic.id);
    // Sizes are compared after rounding, which fractional ratios need: 301 wide at 1.5 is stored
    // as 452 pixels, reads back as 301.33 and still matches 301.
    if (found != m_pictures.end() && found->scheme == scheme &&
        found->pixmap.deviceIndependentSize().toSize() == size && found->pixmap.devicePixelRatio() == ratio)
        return found->pixmap;
    // A miss on a full cache empties it whole, and rows are drawn again as they are painted.
    // Pictures returned earlier by reference do not outlive this, so callers use them at once.
    if (m_pictures.size() >= kept)
        m_pictures.clear();
    QPixmap pixmap((QSizeF(size) * ratio).toSize());
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is moved into the cache.
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::TextAntialiasing);
        common::PileRowDelegate::paintContent(painter, QRectF(QPointF(), QSizeF(size)), topic, scheme);
    }
    return m_pictures.insert(topic.id, Picture{std::move(pixmap), scheme}).value().pixmap;
}

} // namespace pelko::ui::inbox
