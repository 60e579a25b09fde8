#include "ui/common/topic/TopicRowDelegate.h"
#include "ui/common/topic/PileRowDelegate.h"

#include "app/TopicListModel.h"
#include "platform/Motion.h"
#include "ui/common/topic/RowHover.h"

#include <QEvent>
#include <QListView>

#include <cmath>

namespace pelko::ui::common {

TopicRowDelegate::TopicRowDelegate(const design::Environment &env, const app::TopicListModel &model,
                                   std::function<bool()> hasKeyboard, QAbstractItemView *view)
    : QStyledItemDelegate(view), m_env(env), m_model(model), m_view(view),
      m_selection(this, [this](const std::optional<QUuid> &row) { repaintRow(row); }),
      m_hover(this, [this](const std::optional<QUuid> &row) { repaintRow(row); }), m_hasKeyboard(std::move(hasKeyboard))
{
    if (view) {
        view->viewport()->setMouseTracking(true);
        view->viewport()->installEventFilter(this);
    }
    // A topic changed in place may need another height; the others keep theirs.
    connect(&model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &from, const QModelIndex &to) {
        for (int row = from.row(); row <= to.row(); ++row) {
            if (const Topic *topic = m_model.topicAt(row)) {
                m_heights.forget(topic->id);
                forget(topic->id);
            }
        }
    });
    connect(&model, &QAbstractItemModel::modelReset, this, [this] {
        m_heights.clear();
        forget(std::nullopt);
    });
}

void TopicRowDelegate::setCurrent(const std::optional<QUuid> &id, bool animated)
{
    m_selection.pass(id, animated ? m_env.motion.control() : platform::MotionCurve{});
}

void TopicRowDelegate::setHovered(const std::optional<QUuid> &id)
{
    m_hover.pass(id, m_env.motion.control());
}

std::optional<qreal> TopicRowDelegate::selectionOf(const QUuid &id) const
{
    return m_selection.amountOf(id);
}

std::optional<qreal> TopicRowDelegate::hoverOf(const QUuid &id) const
{
    return m_hover.amountOf(id);
}

bool TopicRowDelegate::isMoving() const
{
    return m_selection.isMoving() || m_hover.isMoving();
}

PileRowDelegate::RowState TopicRowDelegate::rowState(const QStyleOptionViewItem &option, const Topic &topic) const
{
    const bool keyboard = m_hasKeyboard && m_hasKeyboard();
    return {bool(option.state & QStyle::State_Selected), keyboard && bool(option.state & QStyle::State_Active),
            m_hover.holder() == topic.id, selectionOf(topic.id), hoverOf(topic.id)};
}

bool TopicRowDelegate::eventFilter(QObject *watched, QEvent *event)
{
    if (m_view && watched == m_view->viewport()) {
        if (const auto hovered = hoveredTopic(*m_view, m_model, *event))
            setHovered(*hovered);
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

void TopicRowDelegate::repaintRow(const std::optional<QUuid> &id) const
{
    if (!id || !m_view)
        return;
    const int row = m_model.rowOf(*id);
    if (row >= 0)
        m_view->viewport()->update(PileRowDelegate::paintedArea(m_view->visualRect(m_model.index(row))));
}

int TopicRowDelegate::rowWidth() const
{
    const auto *list = qobject_cast<const QListView *>(m_view.data());
    return list ? list->viewport()->width() - 2 * list->spacing() : 0;
}

bool TopicRowDelegate::isMeasured(int row) const
{
    const Topic *topic = m_model.topicAt(row);
    return topic && m_heights.at(topic->id, rowWidth());
}

bool TopicRowDelegate::measure(int row)
{
    const Topic *topic = m_model.topicAt(row);
    if (!topic || isMeasured(row))
        return false;
    const int width = rowWidth();
    const int height = measuredHeight(*topic, width);
    m_heights.keep(topic->id, width, height);
    return height != guessedHeight(*topic);
}

int TopicRowDelegate::measuredHeight(const Topic &topic, int width) const
{
    // Whole pixels that hold the whole row: a height cut down would clip its last line.
    return int(std::ceil(PileRowDelegate::rowHeight(topic, textWidth(topic, width))));
}

int TopicRowDelegate::guessedHeight(const Topic &topic) const
{
    return m_heights.guess(topic,
                           [](const Topic &t) { return int(std::ceil(PileRowDelegate::estimatedRowHeight(t))); });
}

QSize TopicRowDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const Topic *topic = m_model.topicAt(index.row());
    if (!topic)
        return {};
    const int width = rowWidth();
    const int height = m_heights.at(topic->id, width).value_or(guessedHeight(*topic));
    return {width, height + heightAbove(index.row())};
}

} // namespace pelko::ui::common
