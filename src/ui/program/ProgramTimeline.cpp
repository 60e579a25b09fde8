/*
 * Shows a plan as a column of rows joined by a painted line, and slides the rows when the plan
 * changes. setPlan notes where the widgets stand, rebuilds them all, and matches old and new
 * through the names given by keyed(). The tween then runs from 0 to 1 and placeSliding moves each
 * matched widget between its two heights. The line is not a widget: paintEvent derives it from the
 * current positions, so it follows the slide. Rebuilt rows need a new setCurrent call to carry the
 * selection.
 */
#include "ui/program/ProgramTimeline.h"

#include "design/AccessibleList.h"
#include "design/PictureFade.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Tween.h"
#include "design/Type.h"
#include "model/DurationText.h"
#include "ui/program/InkText.h"
#include "ui/program/NextWeekRow.h"
#include "ui/program/TimelineRow.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace pelko::ui::program {

using namespace design;

namespace {

// The hollow ring at the end of this week's line.
class EndRing : public QWidget {
public:
    explicit EndRing(QWidget *parent) : QWidget(parent)
    {
        setFixedSize(int(ProgramTimeline::ringSize), int(ProgramTimeline::ringSize));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Theme::inkTertiary().in(*this), 1.5));
        painter.setBrush(Qt::NoBrush);
        // A 1.5 pen reaches 0.75 to either side of its path, and the widget clips what falls
        // outside it, hence the inset rectangle.
        painter.drawEllipse(insetForStroke(QRectF(rect()), 1.5));
    }
};

QFont headerFont()
{
    QFont font = design::Type::eyebrow.font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    return font;
}

} // namespace

QString ProgramTimeline::totalLabel(qint64 minutes)
{
    // Shares the rows' formatter, so the total reads like the times above it.
    return TimelineRow::timeLabel(minutes);
}

QString ProgramTimeline::marginSentence(qint64 budget, qint64 planned)
{
    // Never negative: a budget of 120 with 90 planned leaves 30, and with 150 planned leaves 0.
    const qint64 left = budget > planned ? budget - planned : 0;
    return tr("Fin du programme · %1 de marge").arg(durationText(left));
}

ProgramTimeline::ProgramTimeline(const Environment &env, QWidget *parent)
    : QWidget(parent), m_env(env), m_slide(new design::Tween(
                                       1.0, [this] { placeSliding(); }, this))
{
    setObjectName(QStringLiteral("programTimeline"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, trailingMargin, bottomMargin);
    layout->setSpacing(spacing);
    layout->setAlignment(Qt::AlignTop);
    // A list of the topics alone, this week's then next week's: the end of the week's line and
    // the next week's heading are no topics a reader counts.
    design::tellAsItemList(this, [this] {
        // The list is gathered anew at each call, so it follows a rebuild without being registered
        // again.
        QList<QWidget *> rows;
        rows.reserve(m_rows.size() + m_nextRows.size());
        for (TimelineRow *row : m_rows)
            rows.append(row);
        for (NextWeekRow *row : m_nextRows)
            rows.append(row);
        return rows;
    });
}

void ProgramTimeline::clearRows()
{
    QLayout *layout = this->layout();
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            // Deletion waits for the event loop, so the old row is hidden now or it would show
            // over its replacement. It cannot be deleted at once: a row's own click can lead back
            // here through topicClicked.
            widget->hide();
            widget->deleteLater();
        }
        // takeAt gives up the layout item, which is separate from the widget and has to be freed
        // here.
        delete item;
    }
    // Bubbles of hovered dots live in the column too.
    for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->objectName() == QStringLiteral("timelineDotTip"))
            child->deleteLater();
    }
    m_rows.clear();
    m_nextRows.clear();
    // Null is what keyed, lineEnd, endText and showsNextWeek test for, so no pointer to a dying
    // widget may stay behind.
    m_endLine = m_ring = m_header = nullptr;
    m_total = m_margin = nullptr;
}

QHash<QString, QWidget *> ProgramTimeline::keyed() const
{
    QHash<QString, QWidget *> widgets;
    for (TimelineRow *row : m_rows)
        widgets.insert(row->topic().id.toString(), row);
    // The prefix makes a topic that changes week a different widget: it fades out of one part and
    // into the other instead of sliding. The wrapper is stored, not the row, because the wrapper
    // is what the column places.
    for (NextWeekRow *row : m_nextRows)
        widgets.insert(QStringLiteral("next ") + row->topic().id.toString(), row->parentWidget());
    if (m_endLine)
        widgets.insert(QStringLiteral("end"), m_endLine);
    if (m_header)
        widgets.insert(QStringLiteral("header"), m_header);
    return widgets;
}

void ProgramTimeline::placeSliding()
{
    const qreal progress = m_slide->real();
    const QHash<QString, QWidget *> widgets = keyed();
    for (auto it = m_to.cbegin(); it != m_to.cend(); ++it) {
        QWidget *widget = widgets.value(it.key());
        const auto from = m_from.constFind(it.key());
        // Both ends are needed to slide; a widget lacking one stays where the layout put it.
        if (!widget || from == m_from.cend())
            continue;
        // From 100 to 160 at progress 0.25 gives 100 + 15 = 115. Only the height changes.
        widget->move(widget->x(), *from + int(std::round((it.value() - *from) * progress)));
    }
    // The line depends on the rows' positions, so it is repainted at each step.
    update();
}

void ProgramTimeline::setPlan(const Plan &plan, qint64 budget, const platform::MotionCurve &curve)
{
    // Where everything stands now, and the rows that leave, as pictures fading where they stood.
    const bool animate = curve.animates() && isVisible();
    QHash<QString, int> before;
    if (animate) {
        // The end of the line is rebuilt for every plan, even an empty one, so it always slides
        // and never fades.
        QSet<QString> staying{QStringLiteral("end")};
        for (const Plan::Slot &slot : plan.thisWeek)
            staying.insert(slot.topic.id.toString());
        for (const Topic &topic : plan.nextWeek)
            staying.insert(QStringLiteral("next ") + topic.id.toString());
        if (!plan.nextWeek.isEmpty())
            staying.insert(QStringLiteral("header"));
        const QHash<QString, QWidget *> widgets = keyed();
        for (auto it = widgets.cbegin(); it != widgets.cend(); ++it) {
            // The present height, even in the middle of a slide, so a second change carries on
            // from what is on screen.
            before.insert(it.key(), it.value()->y());
            // The picture has to be taken here, while the widget still exists; clearRows below
            // removes it.
            if (!staying.contains(it.key()))
                design::PictureFade::out(it.value(), this, curve);
        }
    }
    // The earlier slide is put at its end only after the heights were read, and its tables are
    // emptied before the new rows appear under the same names.
    m_slide->setNow(1.0);
    m_from.clear();
    m_to.clear();
    clearRows();
    auto *layout = static_cast<QVBoxLayout *>(this->layout());

    for (const Plan::Slot &slot : plan.thisWeek) {
        auto *row = new TimelineRow(m_env, slot, this);
        // The click handler keeps its own copy of the id, since the slot belongs to the caller's
        // plan and may be gone by then.
        const QUuid id = slot.topic.id;
        connect(row, &TimelineRow::clicked, this, [this, id] { emit topicClicked(id); });
        layout->addWidget(row);
        m_rows.append(row);
    }

    m_endLine = new QWidget(this);
    m_endLine->setObjectName(QStringLiteral("timelineEnd"));
    auto *end = new QHBoxLayout(m_endLine);
    end->setContentsMargins(0, 0, 0, 0);
    end->setSpacing(endSpacing);
    m_total = new InkText(totalLabel(plan.thisWeekMinutes), design::Type::bodyStrong.font(), Theme::inkSecondary(),
                          Qt::AlignRight | Qt::AlignVCenter, m_endLine);
    // The same width as the rows' time column, so the total lines up with the times.
    m_total->setFixedWidth(TimelineRow::timeWidth);
    end->addWidget(m_total);
    m_ring = new EndRing(m_endLine);
    end->addWidget(m_ring);
    m_margin = new InkText(marginSentence(budget, plan.thisWeekMinutes), Theme::captionFont(), Theme::inkSecondary(),
                           Qt::AlignLeft | Qt::AlignVCenter, m_endLine);
    end->addWidget(m_margin, 1);
    layout->addWidget(m_endLine);

    if (!plan.nextWeek.isEmpty()) {
        m_header = new QWidget(this);
        auto *header = new QHBoxLayout(m_header);
        header->setContentsMargins(nextWeekInset, headerTop, 0, 0);
        auto *title = new InkText(tr("SEMAINE PROCHAINE"), headerFont(), Theme::inkSecondary(),
                                  Qt::AlignLeft | Qt::AlignVCenter, m_header);
        title->setObjectName(QStringLiteral("nextWeekHeader"));
        header->addWidget(title);
        layout->addWidget(m_header);
        for (const Topic &topic : plan.nextWeek) {
            auto *row = new NextWeekRow(m_env, topic, this);
            const QUuid id = topic.id;
            connect(row, &NextWeekRow::clicked, this, [this, id] { emit topicClicked(id); });
            // The wrapper carries the left inset. keyed and lineTail reach it through the row's
            // parentWidget(), so the row must sit directly inside it.
            auto *inset = new QWidget(this);
            auto *insetLayout = new QHBoxLayout(inset);
            insetLayout->setContentsMargins(nextWeekInset, 0, 0, 0);
            row->setParent(inset);
            insetLayout->addWidget(row);
            layout->addWidget(inset);
            m_nextRows.append(row);
        }
    }
    if (animate) {
        // Everything in its new place first, then back where it stood, sliding from there.
        layout->activate();
        const QHash<QString, QWidget *> widgets = keyed();
        for (auto it = widgets.cbegin(); it != widgets.cend(); ++it) {
            if (!before.contains(it.key())) {
                // A newcomer keeps its room while its picture comes in.
                QSizePolicy policy = it.value()->sizePolicy();
                policy.setRetainSizeWhenHidden(true);
                it.value()->setSizePolicy(policy);
                design::PictureFade::in(it.value(), this, curve);
                continue;
            }
            m_to.insert(it.key(), it.value()->y());
        }
        // This still holds rows that left, which does no harm because placeSliding walks m_to.
        m_from = before;
        m_slide->setNow(0.0);
        m_slide->animateTo(1.0, curve);
    }
    update();
}

void ProgramTimeline::setCurrent(const std::optional<QUuid> &current, bool keyboard)
{
    for (TimelineRow *row : m_rows) {
        // Without a current topic the test stops before the dereference and every row is
        // deselected.
        row->setSelected(current && row->topic().id == *current);
        // Every row is told about the keyboard, not just the selected one.
        row->setKeyboard(keyboard);
    }
    for (NextWeekRow *row : m_nextRows) {
        row->setSelected(current && row->topic().id == *current);
        row->setKeyboard(keyboard);
    }
}

qreal ProgramTimeline::lineTop() const
{
    // With no topic this week the line starts at the very top and runs down to the ring.
    if (m_rows.isEmpty())
        return 0;
    const TimelineRow *first = m_rows.first();
    return first->y() + first->dotCentrePoint().y();
}

qreal ProgramTimeline::lineEnd() const
{
    if (!m_ring)
        return 0;
    // Converted to QRectF before taking the centre, which keeps the half pixel: a height of 9
    // gives 4.5, where QRect would give 4.
    return m_endLine->y() + QRectF(m_ring->geometry()).center().y();
}

std::optional<qreal> ProgramTimeline::lineTail() const
{
    if (m_nextRows.isEmpty())
        return std::nullopt;
    const NextWeekRow *last = m_nextRows.last();
    // The row's geometry is relative to its wrapper, so the wrapper's own height in the column is
    // added.
    return last->parentWidget()->y() + QRectF(last->geometry()).center().y();
}

QString ProgramTimeline::endText() const
{
    return m_margin ? m_margin->text() : QString();
}

bool ProgramTimeline::showsNextWeek() const
{
    return m_header != nullptr;
}

QWidget *ProgramTimeline::rowOf(const QUuid &id) const
{
    for (TimelineRow *row : m_rows) {
        if (row->topic().id == id)
            return row;
    }
    for (NextWeekRow *row : m_nextRows) {
        if (row->topic().id == id)
            return row;
    }
    // Null for a topic not laid out. A row returned above is valid only until the next setPlan.
    return nullptr;
}

void ProgramTimeline::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor ink = Theme::inkTertiary().in(*this);

    const qreal top = lineTop();
    const qreal end = lineEnd();
    QColor solid = ink;
    solid.setAlphaF(ink.alphaF() * 0.45);
    // The height is held at 0 or more, in case the ring stands above the first dot.
    painter.fillRect(QRectF(lineX - lineWidth / 2, top, lineWidth, std::max<qreal>(end - top, 0)), solid);

    // The dashed tail starts at the bottom of the ring.
    if (const auto tail = lineTail(); tail && end < *tail) {
        QColor dashed = ink;
        dashed.setAlphaF(ink.alphaF() * 0.4);
        QPen pen(dashed, lineWidth, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
        pen.setMiterLimit(10);
        // Dash lengths are counted in pen widths, so the division yields 3 pixels drawn and 4
        // skipped: at a width of 2 the pattern is 1.5 and 2.
        pen.setDashPattern({3 / lineWidth, 4 / lineWidth});
        painter.setPen(pen);
        const qreal from = end + ringSize / 2;
        // The last row can lie below the ring's centre and still above its bottom edge, and then
        // there is no tail to draw.
        if (*tail > from)
            painter.drawLine(QPointF(lineX, from), QPointF(lineX, *tail));
    }
}

} // namespace pelko::ui::program
