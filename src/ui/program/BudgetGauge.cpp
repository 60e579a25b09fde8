/*
 * Shows a week's reading budget as a bar of segments, one per topic where they fit, with a legend
 * beneath. figures() turns the plan, the finished topics and the budget into minutes, on which
 * both the legend and the segments are built. setWeek() stores the week, and the painting and the
 * tooltips then compute the segments again from it, so they share the same rectangles.
 * budgetBelow() decides between one and two legend lines for the height and the painting alike.
 */
#include "ui/program/BudgetGauge.h"

#include "design/AccentPalette.h"
#include "design/PaintedText.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "model/AccentTheme.h"
#include "model/Bounds.h"
#include "model/DurationText.h"
#include "model/ListText.h"
#include "platform/PlainToolTip.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace pelko::ui::program {

using namespace design;

namespace {

qint64 minutesOf(const QList<Topic> &topics)
{
    qint64 sum = 0;
    // The sum stops at the type's limit instead of wrapping round to a negative figure.
    for (const Topic &topic : topics)
        sum = saturatingAdd(sum, topic.minutes);
    return sum;
}

QString tipFor(const Topic &topic)
{
    // Both values are filled in by one call, so a title that itself contains %2 is not taken for a
    // placeholder.
    return BudgetGauge::tr("%1 · %2").arg(topic.title, durationText(topic.minutes));
}

} // namespace

// The span is what the whole bar stands for. With 60 done, 90 planned and a budget of 200, it is
// 200 and 50 are free; with 180 planned, the 240 used exceed the budget, so the span is 240 and
// nothing is free.
BudgetGauge::Figures BudgetGauge::figures(const Plan &plan, const QList<Topic> &done, qint64 budget)
{
    Figures f;
    f.done = minutesOf(done);
    f.planned = plan.thisWeekMinutes;
    const qint64 used = saturatingAdd(f.done, f.planned);
    f.span = std::max(used, budget);
    f.free = std::max<qint64>(saturatingAdd(budget, -used), 0);
    return f;
}

BudgetGauge::Legend BudgetGauge::legend(const Plan &plan, const QList<Topic> &done, qint64 budget)
{
    const Figures f = figures(plan, done, budget);
    Legend legend;
    legend.done = tr("%1 lues").arg(durationText(f.done));
    legend.planned = tr("%1 prévues").arg(durationText(f.planned));
    legend.free = tr("%1 libres").arg(durationText(f.free));
    legend.budget = tr("sur %1").arg(durationText(budget));
    // The number passed for %n also selects the singular or plural form of the translation.
    if (!plan.nextWeek.isEmpty())
        legend.budget += tr(" · %n passent à la semaine prochaine", nullptr, int(plan.nextWeek.size()));
    return legend;
}

// Lays the segments from x = 0, finished topics first, then planned ones, then the free rest. The
// rectangles are relative to the bar, not to the widget.
QList<BudgetGauge::Segment> BudgetGauge::segments(const Plan &plan, const QList<Topic> &done, qint64 budget,
                                                  qreal width)
{
    const Figures f = figures(plan, done, budget);
    // An empty week with a budget of 0 has a span of 0, and the division below needs at least 1.
    const qreal span = qreal(std::max<qint64>(f.span, 1));
    QList<Segment> list;
    qreal x = 0;
    auto add = [&](SegmentKind kind, const Topic &topic) {
        // Short topics raised to the minimum width can use up the bar early; the topics that no
        // longer fit get no segment.
        if (x >= width)
            return;
        // The gap is taken out of the topic's share. At a width of 400 and a span of 200, 60
        // minutes own 120: the segment is 120 less the gap, and x still moves on by 120. A very
        // short topic gets the minimum and pushes the others to the right.
        const qreal w = std::max(width * qreal(topic.minutes) / span - segmentGap, minimumSegment);
        list.append(Segment{kind, QRectF(x, 0, std::min(w, width - x), barHeight), tipFor(topic)});
        x += w + segmentGap;
    };
    for (const Topic &topic : done)
        add(SegmentKind::done, topic);
    for (const Plan::Slot &slot : plan.thisWeek)
        add(SegmentKind::planned, slot.topic);
    // The free part takes whatever width is left, so it absorbs the space lost to minimum widths
    // and may be narrower than its minutes suggest. It carries no tip.
    if (f.free >= 1 && x < width)
        list.append(Segment{SegmentKind::free, QRectF(x, 0, width - x, barHeight), {}});
    return list;
}

BudgetGauge::BudgetGauge(const Environment &env, QWidget *parent) : QWidget(parent), m_env(env)
{
    setObjectName(QStringLiteral("budgetGauge"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMouseTracking(true);
    connect(&env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
}

// The week is stored before the texts are built and the layout is asked again, because the height
// is worked out from the stored values.
void BudgetGauge::setWeek(const Plan &plan, const QList<Topic> &done, qint64 budget)
{
    m_plan = plan;
    m_done = done;
    m_budget = budget;
    // Told only when they change: each arrow shows the week again, and a screen reader works
    // through every change before it says the row the arrow reached.
    if (const QString name = tr("Budget de la semaine"); accessibleName() != name)
        setAccessibleName(name);
    const Legend l = legend();
    if (const QString told = listText({l.done, l.planned, l.free, l.budget}); accessibleDescription() != told)
        setAccessibleDescription(told);
    updateGeometry(); // a longer legend may need a second line
    update();
}

QRectF BudgetGauge::barRect() const
{
    // A widget narrower than its two paddings gets a bar of width 0, not a negative one.
    return QRectF(padding, padding, std::max(0, width() - 2 * padding), barHeight);
}

QList<BudgetGauge::Segment> BudgetGauge::segments() const
{
    const QRectF bar = barRect();
    QList<Segment> list = segments(m_plan, m_done, m_budget, bar.width());
    // Moves the segments into widget coordinates, which both the painting and the mouse position
    // use.
    for (Segment &segment : list)
        segment.rect.translate(bar.topLeft());
    return list;
}

bool BudgetGauge::budgetBelow(int width) const
{
    const Legend l = legend();
    const QFontMetricsF metrics(design::Type::caption.font());
    qreal used = 0;
    // This must add up the same steps as the legend loop in paintEvent(), or the budget would be
    // placed on a line the height did not allow for.
    for (const QString &text : {l.done, l.planned, l.free})
        used += dotSize + dotSpacing + metrics.horizontalAdvance(text) + legendSpacing;
    return used + metrics.horizontalAdvance(l.budget) > width - 2 * padding;
}

QSize BudgetGauge::sizeHint() const
{
    return QSize(480, heightForWidth(480));
}

int BudgetGauge::heightForWidth(int width) const
{
    const QFontMetricsF metrics(design::Type::caption.font());
    // The 2 between the lines is the same offset that paintEvent() adds below the first line.
    const qreal lines = budgetBelow(width) ? 2 * metrics.height() + 2 : metrics.height();
    return int(std::ceil(padding * 2 + barHeight + spacing + lines));
}

QSize BudgetGauge::minimumSizeHint() const
{
    return QSize(200, heightForWidth(200));
}

bool BudgetGauge::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        for (const Segment &segment : segments()) {
            // The hit area reaches 4 above and below the bar, which makes a thin segment easier to
            // point at. The free part has no tip and is passed over.
            if (!segment.tip.isEmpty() && segment.rect.adjusted(0, -4, 0, 4).contains(help->pos())) {
                // With the segment's rectangle given, Qt hides the tip once the pointer leaves
                // that segment.
                QToolTip::showText(help->globalPos(), platform::plainToolTip(segment.tip), this,
                                   segment.rect.toAlignedRect());
                return true;
            }
        }
        // Between segments or outside the bar an earlier tip must not linger. The event is handled
        // here but left unaccepted.
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return QWidget::event(event);
}

void BudgetGauge::paintEvent(QPaintEvent *)
{
    // The record of painted texts starts again with each painting, so that it does not keep those
    // of the one before.
    clearPaintedTexts();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(continuousRoundedRect(rect(), radius), Theme::surfaceLow().in(*this));

    const ColorScheme scheme = schemeOf(*this);
    const QColor accent = AccentPalette::of(m_env.accent.value()).accent.in(scheme);
    QColor planned = accent;
    // Multiplying keeps any transparency the accent already has.
    planned.setAlphaF(accent.alphaF() * plannedOpacity);
    const QColor free = Theme::fill().in(scheme);
    auto colourOf = [&](SegmentKind kind) {
        switch (kind) {
        case SegmentKind::done: return accent;
        case SegmentKind::planned: return planned;
        case SegmentKind::free: return free;
        }
        return free;
    };
    for (const Segment &segment : segments())
        painter.fillPath(capsule(segment.rect), colourOf(segment.kind));

    // The legend: three dotted figures on the left, the budget on the right.
    const Legend l = legend();
    const QFont font = design::Type::caption.font();
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(Theme::inkSecondary().in(scheme));
    const qreal top = padding + barHeight + spacing;
    const QRectF line(padding, top, width() - 2 * padding, metrics.height());
    qreal x = line.left();
    // The dots reuse the segment colours, so the legend explains the bar.
    const QList<std::pair<QString, QColor>> items{{l.done, accent}, {l.planned, planned}, {l.free, free}};
    for (const auto &[text, colour] : items) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(QRectF(x, line.center().y() - dotSize / 2, dotSize, dotSize));
        x += dotSize + dotSpacing;
        painter.setPen(Theme::inkSecondary().in(scheme));
        const qreal w = metrics.horizontalAdvance(text);
        design::drawText(painter, QRectF(x, line.top(), w + 1, line.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
        x += w + legendSpacing;
    }
    // On the first line the budget gets only what lies to the right of the last figure, never less
    // than 0; on a line of its own it has the full width.
    const QRectF budget = budgetBelow(width())
        ? QRectF(line.left(), line.bottom() + 2, line.width(), line.height())
        : QRectF(x, line.top(), std::max<qreal>(0, line.right() - x), line.height());
    // The text is shortened to fit, and the full text is passed along with it.
    design::drawText(painter, budget, Qt::AlignRight | Qt::AlignVCenter,
                     metrics.elidedText(l.budget, Qt::ElideRight, budget.width()), l.budget);
}

} // namespace pelko::ui::program
