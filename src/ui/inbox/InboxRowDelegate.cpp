#include "ui/inbox/InboxRowDelegate.h"

#include "app/TopicListModel.h"
#include "design/AccentPalette.h"
#include "design/PileRowDelegate.h"
#include "design/Theme.h"
#include "model/AccentTheme.h"
#include "model/DurationText.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace pelko::ui::inbox {

using namespace design;

InboxRowDelegate::InboxRowDelegate(const Environment &env, const app::TopicListModel &model, std::function<bool()> hasKeyboard,
                                   QObject *parent)
    : QStyledItemDelegate(parent), m_env(env), m_model(model), m_hasKeyboard(std::move(hasKeyboard))
{
    recount();
    // A topic changed in place may need another height; the others keep theirs.
    connect(&model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &from, const QModelIndex &to) {
        for (int row = from.row(); row <= to.row(); ++row) {
            if (const Topic *topic = m_model.topicAt(row))
                m_heights.remove(topic->id);
        }
    });
    connect(&model, &QAbstractItemModel::modelReset, this, [this] { m_heights.clear(); });
}

void InboxRowDelegate::recount()
{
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
    const Topic *previous = m_model.topicAt(row - 1);
    if (previous && previous->tier() == topic->tier())
        return std::nullopt;
    return topic->tier();
}

int InboxRowDelegate::headerHeight(int row) const
{
    if (!headerAbove(row))
        return 0;
    return (row == 0 ? firstHeaderTop : laterHeaderTop) + headerText + headerBottom;
}

QString InboxRowDelegate::headerTitle(Tier tier)
{
    return tierPluralLabel(tier).toUpper();
}

void InboxRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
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
        QFont title = Theme::systemFont(11, QFont::Black);
        title.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
        painter->setFont(title);
        const QString label = headerTitle(*tier);
        painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter, label);
        const Section section = m_sections.value(int(*tier));
        const QFont countFont = Theme::systemFont(11, QFont::DemiBold);
        painter->setFont(countFont);
        const qreal countX = line.left() + QFontMetricsF(title).horizontalAdvance(label) + 8;
        painter->drawText(QRectF(countX, line.top(), 60, line.height()), Qt::AlignLeft | Qt::AlignVCenter,
                          QString::number(section.count));
        painter->setFont(Theme::systemFont(12));
        painter->drawText(line, Qt::AlignRight | Qt::AlignVCenter, durationText(section.minutes));
        painter->restore();
        rect.setTop(rect.top() + headerHeight(index.row()));
    }
    const bool keyboard = m_hasKeyboard && m_hasKeyboard();
    const PileRowDelegate::RowState state{bool(option.state & QStyle::State_Selected),
                                          keyboard && bool(option.state & QStyle::State_Active),
                                          bool(option.state & QStyle::State_MouseOver)};
    PileRowDelegate::paintRow(*painter, rect, *topic, state, scheme, AccentPalette::of(m_env.accent.value()).accent.in(scheme));
}

QSize InboxRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const Topic *topic = m_model.topicAt(index.row());
    if (!topic)
        return {};
    qreal width = option.rect.width();
    if (width <= 0) {
        if (const auto *view = qobject_cast<const QAbstractItemView *>(option.widget))
            width = view->viewport()->width();
    }
    const int w = int(width);
    auto found = m_heights.find(topic->id);
    if (found == m_heights.end() || found->width != w)
        found = m_heights.insert(topic->id, Measured{w, int(std::ceil(PileRowDelegate::rowHeight(*topic, width)))});
    return {w, found->height + headerHeight(index.row())};
}

} // namespace pelko::ui::inbox
