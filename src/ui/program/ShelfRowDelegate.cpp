#include "ui/program/ShelfRowDelegate.h"

#include "app/TopicListModel.h"
#include "design/AccentPalette.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "model/AccentTheme.h"
#include "platform/Motion.h"
#include "ui/common/topic/PileRowDelegate.h"
#include "ui/common/topic/RowHover.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QListView>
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
    : QStyledItemDelegate(view), m_env(env), m_view(view),
      m_selection(this, [this](const std::optional<QUuid> &row) { repaintRow(row); }),
      m_hover(this, [this](const std::optional<QUuid> &row) { repaintRow(row); }), m_kind(kind), m_model(model),
      m_hasKeyboard(std::move(hasKeyboard))
{
    if (view) {
        view->viewport()->setMouseTracking(true);
        view->viewport()->installEventFilter(this);
    }
    // A topic changed in place may need another height (its texts, its rating); the others keep theirs.
    connect(&model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &from, const QModelIndex &to) {
        for (int row = from.row(); row <= to.row(); ++row) {
            if (const Topic *topic = m_model.topicAt(row))
                m_heights.forget(topic->id);
        }
    });
    connect(&model, &QAbstractItemModel::modelReset, this, [this] { m_heights.clear(); });
}

void ShelfRowDelegate::setCurrent(const std::optional<QUuid> &id, bool animated)
{
    m_selection.pass(id, animated ? m_env.motion.control() : platform::MotionCurve{});
}

void ShelfRowDelegate::setHovered(const std::optional<QUuid> &id)
{
    m_hover.pass(id, m_env.motion.control());
}

std::optional<qreal> ShelfRowDelegate::selectionOf(const QUuid &id) const
{
    return m_selection.amountOf(id);
}

std::optional<qreal> ShelfRowDelegate::hoverOf(const QUuid &id) const
{
    return m_hover.amountOf(id);
}

bool ShelfRowDelegate::isMoving() const
{
    return m_selection.isMoving() || m_hover.isMoving();
}

void ShelfRowDelegate::repaintRow(const std::optional<QUuid> &id) const
{
    if (!id || !m_view)
        return;
    const int row = m_model.rowOf(*id);
    if (row >= 0)
        m_view->viewport()->update(common::PileRowDelegate::paintedArea(m_view->visualRect(m_model.index(row))));
}

bool ShelfRowDelegate::eventFilter(QObject *watched, QEvent *event)
{
    if (m_view && watched == m_view->viewport()) {
        if (const auto hovered = common::hoveredTopic(*m_view, m_model, *event))
            setHovered(*hovered);
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

std::optional<QString> ShelfRowDelegate::badgeText(ShelfKind kind, const Topic &topic)
{
    if (kind != ShelfKind::library || !topic.worth)
        return std::nullopt;
    return worthLabel(*topic.worth);
}

qreal ShelfRowDelegate::badgeRoom(ShelfKind kind, const Topic &topic)
{
    const auto text = badgeText(kind, topic);
    return text ? spacing + badgeWidth(*text) + trailing : 0;
}

void ShelfRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const Topic *topic = m_model.topicAt(index.row());
    if (!topic)
        return;
    const ColorScheme scheme = schemeOf(option.palette);
    const common::PileRowDelegate::RowState state{
        bool(option.state & QStyle::State_Selected), m_hasKeyboard() && bool(option.state & QStyle::State_Active),
        m_hover.holder() == topic->id, selectionOf(topic->id), hoverOf(topic->id)};
    const qreal room = badgeRoom(m_kind, *topic);
    const QRectF row = QRectF(option.rect).adjusted(0, 0, -room, 0);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The row's card (its selection, its hover) spans the rating chip too; the text gives it room.
    common::PileRowDelegate::paintBackground(*painter, QRectF(option.rect), *topic, state, scheme,
                                             AccentPalette::of(m_env.accent.value()).accent.in(scheme));
    common::PileRowDelegate::paintContent(*painter, row, *topic, scheme);
    if (const auto text = badgeText(m_kind, *topic)) {
        const bool gem = *topic->worth == Worth::gem;
        const QRectF badge(row.right() + spacing, row.center().y() - badgeHeight / 2, badgeWidth(*text), badgeHeight);
        painter->fillPath(capsule(badge), (gem ? Theme::goldSoft() : Theme::fill()).in(scheme));
        painter->setFont(design::Type::footnoteBold.font());
        painter->setPen((gem ? Theme::goldDeep() : Theme::inkSecondary()).in(scheme));
        painter->drawText(badge, Qt::AlignCenter, *text);
    }
    painter->restore();
}

int ShelfRowDelegate::rowWidth() const
{
    const auto *list = qobject_cast<const QListView *>(m_view.data());
    return list ? list->viewport()->width() - 2 * list->spacing() : 0;
}

bool ShelfRowDelegate::isMeasured(int row) const
{
    const Topic *topic = m_model.topicAt(row);
    return topic && m_heights.at(topic->id, rowWidth());
}

bool ShelfRowDelegate::measure(int row)
{
    const Topic *topic = m_model.topicAt(row);
    if (!topic || isMeasured(row))
        return false;
    // Measured at the width the row is painted at (the list's), less the rating's badge.
    const int width = rowWidth();
    const int height = int(common::PileRowDelegate::rowHeight(*topic, width - badgeRoom(m_kind, *topic)));
    m_heights.keep(topic->id, width, height);
    return height != guessedHeight(*topic);
}

int ShelfRowDelegate::guessedHeight(const Topic &topic) const
{
    return m_heights.guess(topic, [](const Topic &t) { return int(common::PileRowDelegate::estimatedRowHeight(t)); });
}

QSize ShelfRowDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const Topic *topic = m_model.topicAt(index.row());
    if (!topic)
        return {};
    // Placed at the width the row is painted at: the list asks with several widths (none, the
    // viewport's, the row's).
    const int width = rowWidth();
    return {width, m_heights.at(topic->id, width).value_or(guessedHeight(*topic))};
}

} // namespace pelko::ui::program
