#include "ui/inbox/InboxRowDelegate.h"

#include "app/TopicListModel.h"
#include "design/AccentPalette.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "model/AccentTheme.h"
#include "model/DurationText.h"
#include "platform/Motion.h"
#include "ui/common/topic/PileRowDelegate.h"
#include "ui/common/topic/RowHover.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QListView>
#include <QPainter>
#include <cmath>

namespace pelko::ui::inbox {

using namespace design;

InboxRowDelegate::InboxRowDelegate(const Environment &env, const app::TopicListModel &model,
                                   std::function<bool()> hasKeyboard, QAbstractItemView *view)
    : QStyledItemDelegate(view), m_env(env), m_view(view),
      m_selection(this, [this](const std::optional<QUuid> &row) { repaintRow(row); }),
      m_hover(this, [this](const std::optional<QUuid> &row) { repaintRow(row); }), m_model(model),
      m_hasKeyboard(std::move(hasKeyboard))
{
    if (view) {
        view->viewport()->setMouseTracking(true);
        view->viewport()->installEventFilter(this);
    }
    recount();
    // A topic changed in place may need another height; the others keep theirs.
    connect(&model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &from, const QModelIndex &to) {
        for (int row = from.row(); row <= to.row(); ++row) {
            if (const Topic *topic = m_model.topicAt(row)) {
                m_heights.forget(topic->id);
                m_pictures.remove(topic->id);
            }
        }
    });
    connect(&model, &QAbstractItemModel::modelReset, this, [this] {
        m_heights.clear();
        m_pictures.clear();
    });
}

void InboxRowDelegate::setCurrent(const std::optional<QUuid> &id, bool animated)
{
    m_selection.pass(id, animated ? m_env.motion.control() : platform::MotionCurve{});
}

std::optional<qreal> InboxRowDelegate::selectionOf(const QUuid &id) const
{
    return m_selection.amountOf(id);
}

void InboxRowDelegate::setHovered(const std::optional<QUuid> &id)
{
    m_hover.pass(id, m_env.motion.control());
}

std::optional<qreal> InboxRowDelegate::hoverOf(const QUuid &id) const
{
    return m_hover.amountOf(id);
}

bool InboxRowDelegate::isMoving() const
{
    return m_selection.isMoving() || m_hover.isMoving();
}

bool InboxRowDelegate::eventFilter(QObject *watched, QEvent *event)
{
    if (m_view && watched == m_view->viewport()) {
        if (const auto hovered = common::hoveredTopic(*m_view, m_model, *event))
            setHovered(*hovered);
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

void InboxRowDelegate::repaintRow(const std::optional<QUuid> &id) const
{
    if (!id || !m_view)
        return;
    const int row = m_model.rowOf(*id);
    if (row >= 0)
        m_view->viewport()->update(common::PileRowDelegate::paintedArea(m_view->visualRect(m_model.index(row))));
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
        QFont title = design::Type::eyebrow.font();
        title.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
        painter->setFont(title);
        const QString label = headerTitle(*tier);
        painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter, label);
        const Section section = m_sections.value(int(*tier));
        const QFont countFont = design::Type::footnoteStrong.font();
        painter->setFont(countFont);
        const qreal countX = line.left() + QFontMetricsF(title).horizontalAdvance(label) + 8;
        painter->drawText(QRectF(countX, line.top(), 60, line.height()), Qt::AlignLeft | Qt::AlignVCenter,
                          QString::number(section.count));
        painter->setFont(design::Type::caption.font());
        painter->drawText(line, Qt::AlignRight | Qt::AlignVCenter, durationText(section.minutes));
        painter->restore();
        rect.setTop(rect.top() + headerHeight(index.row()));
    }
    const bool keyboard = m_hasKeyboard && m_hasKeyboard();
    const common::PileRowDelegate::RowState state{
        bool(option.state & QStyle::State_Selected), keyboard && bool(option.state & QStyle::State_Active),
        m_hover.holder() == topic->id, selectionOf(topic->id), hoverOf(topic->id)};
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
    if (found != m_pictures.end() && found->scheme == scheme &&
        found->pixmap.deviceIndependentSize().toSize() == size && found->pixmap.devicePixelRatio() == ratio)
        return found->pixmap;
    if (m_pictures.size() >= kept)
        m_pictures.clear();
    QPixmap pixmap((QSizeF(size) * ratio).toSize());
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::TextAntialiasing);
        common::PileRowDelegate::paintContent(painter, QRectF(QPointF(), QSizeF(size)), topic, scheme);
    }
    return m_pictures.insert(topic.id, Picture{std::move(pixmap), scheme}).value().pixmap;
}

int InboxRowDelegate::rowWidth() const
{
    const auto *list = qobject_cast<const QListView *>(m_view.data());
    return list ? list->viewport()->width() - 2 * list->spacing() : 0;
}

bool InboxRowDelegate::isMeasured(int row) const
{
    const Topic *topic = m_model.topicAt(row);
    return topic && m_heights.at(topic->id, rowWidth());
}

bool InboxRowDelegate::measure(int row)
{
    const Topic *topic = m_model.topicAt(row);
    if (!topic || isMeasured(row))
        return false;
    const int width = rowWidth();
    const int height = int(std::ceil(common::PileRowDelegate::rowHeight(*topic, width)));
    m_heights.keep(topic->id, width, height);
    return height != guessedHeight(*topic);
}

int InboxRowDelegate::guessedHeight(const Topic &topic) const
{
    return m_heights.guess(
        topic, [](const Topic &t) { return int(std::ceil(common::PileRowDelegate::estimatedRowHeight(t))); });
}

QSize InboxRowDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const Topic *topic = m_model.topicAt(index.row());
    if (!topic)
        return {};
    // Placed at the width the row is painted at: the list asks with several widths (none, the
    // viewport's, the row's).
    const int width = rowWidth();
    const int height = m_heights.at(topic->id, width).value_or(guessedHeight(*topic));
    return {width, height + headerHeight(index.row())};
}

} // namespace pelko::ui::inbox
