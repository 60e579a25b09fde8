/*
 * Sizes, paints and animates the topic rows of a list, leaving their look to the subclass's
 * paintRow. Heights are kept in m_heights by topic and width: measure fills them, and sizeHint and
 * paint read them through wholeHeight, which falls back on a guess. An inserted row may get an
 * entry in m_arrivals, whose tween runs from 0 to 1; sizeHint and paint read it to grow and fade
 * the row until the tween finishes and the entry goes. Selection, hover and arrivals are keyed by
 * topic id, not by row, so they hold when rows shift.
 */
#include "ui/common/topic/TopicRowDelegate.h"
#include "ui/common/topic/PileRowDelegate.h"

#include "app/TopicListModel.h"
#include "design/Tween.h"
#include "platform/Motion.h"
#include "ui/common/topic/RowHover.h"

#include <QEvent>
#include <QImage>
#include <QLinearGradient>
#include <QListView>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace pelko::ui::common {

TopicRowDelegate::TopicRowDelegate(const design::Environment &env, const app::TopicListModel &model,
                                   std::function<bool()> hasKeyboard, QAbstractItemView *view)
    : QStyledItemDelegate(view), m_env(env), m_model(model), m_view(view),
      m_selection(this, [this](const std::optional<QUuid> &row) { repaintRow(row); }),
      m_hover(this, [this](const std::optional<QUuid> &row) { repaintRow(row); }), m_hasKeyboard(std::move(hasKeyboard))
{
    // A list's mouse events reach its viewport rather than the view, so the filter sits there.
    // Tracking brings moves with no button held, which hover needs.
    if (view) {
        view->viewport()->setMouseTracking(true);
        view->viewport()->installEventFilter(this);
    }
    // A topic changed in place may need another height; the others keep theirs.
    connect(&model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &from, const QModelIndex &to) {
        // Both ends belong to the range. Once its height is forgotten, a topic is placed at a
        // guess until measure runs for it again.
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
        // The tweens are children of the delegate: dropping the entries alone would leave them
        // alive until the delegate goes.
        for (const Arrival &arrival : std::as_const(m_arrivals))
            arrival.amount->deleteLater();
        m_arrivals.clear();
    });
    connect(&model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) { arrive(first, last); });
}

void TopicRowDelegate::arrive(int first, int last)
{
    // Only rows a person sees come in with motion, and only those a transaction brings (an undo):
    // a search's new rows, or a list following the topics out of sight, take their place at once.
    const std::optional<platform::MotionCurve> curve = m_env.motion.transaction();
    // Without an entry in m_arrivals, sizeHint and paint take the row as whole from the start.
    if (!curve || !curve->animates() || !m_view || !m_view->isVisible())
        return;
    // With reduced motion the row stands at its full height at once and its steps need a repaint,
    // not a new layout.
    const bool grows = !m_env.motion.reduceMotion();
    for (int row = first; row <= last; ++row) {
        const Topic *topic = m_model.topicAt(row);
        if (!topic)
            continue;
        const QUuid id = topic->id;
        // A topic that comes in again while still arriving starts over: its former tween is let
        // go, and the insert below replaces the entry.
        if (const auto before = m_arrivals.constFind(id); before != m_arrivals.constEnd())
            before->amount->deleteLater();
        auto *amount = new design::Tween(
            0.0,
            [this, id] {
                // Looked up at each step, since rows may have come or gone since the tween began;
                // a topic no longer in the model has nothing to move.
                const int at = m_model.rowOf(id);
                if (at < 0)
                    return;
                if (m_arrivals.value(id).grows)
                    layOutAgain();
                else
                    repaintRow(id);
            },
            this);
        // Stored before the tween starts, so that its steps and the layouts they cause find the
        // entry.
        m_arrivals.insert(id, Arrival{amount, grows});
        connect(amount, &design::Tween::finished, this, [this, id, amount] {
            // A tween that was replaced, or whose entry a model reset cleared, must not end the
            // arrival that now holds this id.
            if (m_arrivals.value(id).amount != amount)
                return;
            // Taken out before the last layout or repaint, so that these see a row that is no
            // longer arriving. The tween goes by deleteLater because this runs inside its own
            // signal.
            const bool grew = m_arrivals.take(id).grows;
            amount->deleteLater();
            if (grew)
                layOutAgain();
            else
                repaintRow(id);
        });
        amount->animateTo(1.0, *curve);
    }
}

void TopicRowDelegate::layOutAgain() const
{
    // At once rather than on a later turn: the rows under the one growing move in the same frame
    // as it grows, never a frame apart.
    if (!m_view)
        return;
    m_view->doItemsLayout();
    m_view->viewport()->update();
}

std::optional<qreal> TopicRowDelegate::arrivalOf(const QUuid &id) const
{
    const auto found = m_arrivals.constFind(id);
    if (found == m_arrivals.constEnd())
        return std::nullopt;
    return std::clamp(found->amount->real(), 0.0, 1.0); // the spring may overshoot
}

void TopicRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const Topic *topic = m_model.topicAt(index.row());
    const std::optional<qreal> arriving = topic ? arrivalOf(topic->id) : std::nullopt;
    if (!arriving) {
        paintRow(painter, option, index);
        return;
    }
    // Coming in: the whole row, faded, shown down to the height it reached.
    painter->save();
    // Multiplied rather than set, so that an opacity already on the painter still counts.
    painter->setOpacity(painter->opacity() * *arriving);
    QStyleOptionViewItem whole(option);
    // option.rect has the shrunken height sizeHint gave. A row 90 high that is halfway in gets a
    // rectangle of 45; its whole height is put back here so that its texts are laid out as they
    // will stand, and the part below 45 is cut off.
    if (m_arrivals.value(topic->id).grows) {
        whole.rect.setHeight(wholeHeight(*topic, index.row()));
        // An empty rectangle would make an empty image, so it takes the plain path below, where
        // the clip lets nothing through.
        if (whole.rect.height() > option.rect.height() && !option.rect.isEmpty()) {
            paintCutSoftly(painter, whole, option.rect, index);
            painter->restore();
            return;
        }
        painter->setClipRect(option.rect, Qt::IntersectClip);
    }
    paintRow(painter, whole, index);
    painter->restore();
}

void TopicRowDelegate::paintCutSoftly(QPainter *painter, const QStyleOptionViewItem &whole, const QRect &shown,
                                      const QModelIndex &index) const
{
    // The row is drawn apart, its foot fading out over a line's height: cut straight where it
    // meets the row below, its last line stood sliced through its letters.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // Sized in device pixels and rounded up, so that the last part pixel is covered: 45 high at a
    // ratio of 1.5 is 67.5, hence 68. With the ratio set on the image, drawing goes on in the
    // view's units.
    QImage layer(QSize(int(std::ceil(shown.width() * ratio)), int(std::ceil(shown.height() * ratio))),
                 QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    {
        // A new painter starts with its own hints and font, so both are copied over. The block
        // ends this painter before the layer is drawn.
        QPainter row(&layer);
        row.setRenderHints(painter->renderHints());
        row.setFont(painter->font());
        // Moves the row's corner to the image's origin, so that paintRow and the foot below keep
        // using the view's coordinates.
        row.translate(-shown.topLeft());
        paintRow(&row, whole, index);
        const int edge = std::min(cutEdgeHeight, shown.height());
        // QRect::bottom() is the last row of pixels inside, hence the + 1: for a top of 100 and a
        // height of 45 it is 144, and a foot of 14 starts at 131.
        const QRect foot(shown.left(), shown.bottom() + 1 - edge, shown.width(), edge);
        QLinearGradient fade(foot.topLeft(), foot.bottomLeft() + QPoint(0, 1));
        fade.setColorAt(0, Qt::black);
        fade.setColorAt(1, Qt::transparent);
        // Keeps what is drawn in proportion to the gradient's alpha; its colour does not show.
        row.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        row.fillRect(foot, fade);
    }
    // The opacity set in paint applies here, to the finished layer as one picture.
    painter->drawImage(shown.topLeft(), layer);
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
    // The keyboard look needs both the screen's keyboard and an active window. The two amounts are
    // none while the row is still.
    return {bool(option.state & QStyle::State_Selected), keyboard && bool(option.state & QStyle::State_Active),
            m_hover.holder() == topic.id, selectionOf(topic.id), hoverOf(topic.id)};
}

bool TopicRowDelegate::eventFilter(QObject *watched, QEvent *event)
{
    // The event is only watched: whatever the hover does, the base class gives the answer.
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
    // The area is wider than the row's rectangle because a selected row's shadow falls outside it.
    if (row >= 0)
        m_view->viewport()->update(PileRowDelegate::paintedArea(m_view->visualRect(m_model.index(row))));
}

int TopicRowDelegate::rowWidth() const
{
    const auto *list = qobject_cast<const QListView *>(m_view.data());
    // A viewport 800 wide with a spacing of 2 gives 796. A view that is gone, or is not a
    // QListView, gives 0.
    return list ? list->viewport()->width() - 2 * list->spacing() : 0;
}

bool TopicRowDelegate::isMeasured(int row) const
{
    const Topic *topic = m_model.topicAt(row);
    // Asked with the present width, so a height kept at another width does not count and a resized
    // list measures its rows again.
    return topic && m_heights.at(topic->id, rowWidth());
}

bool TopicRowDelegate::measure(int row)
{
    const Topic *topic = m_model.topicAt(row);
    // False for a row already measured, which lets the list's passes of measuring and laying out
    // come to an end.
    if (!topic || isMeasured(row))
        return false;
    const int width = rowWidth();
    const int height = measuredHeight(*topic, width);
    m_heights.keep(topic->id, width, height);
    // With a guess of 80 and a measured height of 96 the list must lay out again. What stands
    // above the row is left out on both sides, as sizeHint adds it either way.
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

int TopicRowDelegate::wholeHeight(const Topic &topic, int row) const
{
    // heightAbove is asked afresh and not kept with the height, so a change above a row needs no
    // new measuring.
    return m_heights.at(topic.id, rowWidth()).value_or(guessedHeight(topic)) + heightAbove(row);
}

QSize TopicRowDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const Topic *topic = m_model.topicAt(index.row());
    if (!topic)
        return {};
    // A whole height of 90 at an arrival of 0.4 gives 36; a row that arrives without growing keeps
    // its 90.
    int height = wholeHeight(*topic, index.row());
    // A row coming in stands as high as it has come.
    if (const std::optional<qreal> arriving = arrivalOf(topic->id); arriving && m_arrivals.value(topic->id).grows)
        height = int(std::lround(height * *arriving));
    return {rowWidth(), height};
}

} // namespace pelko::ui::common
