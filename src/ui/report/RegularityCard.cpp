/*
 * Paints two columns: a legend of fixed width on the left and a rosette of weekday petals beside
 * it. Both draw on the same weekday averages: rankDays picks the days the legend names, and
 * Rosette::of turns the averages into petals for the rectangle from rosetteRect. The rosette is
 * painted from back to front, with the dashed guide first, then the petals and their labels, then
 * the central disk and the weekly figure. legendHeight repeats the legend's vertical steps without
 * painting, so a change to one has to be made in the other.
 */
#include "ui/report/RegularityCard.h"

#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "model/DurationText.h"
#include "ui/report/ReportGeometry.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace pelko::ui::report {

using design::Theme;
using design::Type;

namespace {

constexpr qreal kColumns = 8;
constexpr qreal kLegendSpacing = 6;
constexpr qreal kLegendRow = 16;

QFont legendValueFont()
{
    QFont font = Type::detailBold.font();
    return font;
}
// The week's average at the centre, shrunk by `factor` to fit the ring.
QFont centreFont(qreal factor = 1)
{
    return Type::ringFigure.scaled(factor).font();
}

// Starts in mid-sentence because it continues the "%n semaines" line: painted below it in the
// legend, joined to it by a space in describe().
QString explanation()
{
    return ReportCard::tr("d’affilée. Un pétale par jour : sa longueur = ton temps moyen ce jour-là, sur 4 semaines.");
}

// A ring sector between two radii, angles in degrees growing clockwise on screen.
QPainterPath wedge(const QPointF &c, qreal start, qreal end, qreal inner, qreal outer)
{
    QPainterPath path;
    const QRectF outerRect(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer);
    const QRectF innerRect(c.x() - inner, c.y() - inner, 2 * inner, 2 * inner);
    // Qt's angles grow counter-clockwise on screen: negate.
    path.arcMoveTo(outerRect, -start);
    // The outer arc runs clockwise, hence the negative sweep: a petal from 0 to 50 degrees starts
    // at 0 and sweeps -50.
    path.arcTo(outerRect, -start, -(end - start));
    // The inner arc runs back, from -50 by +50 in that example. arcTo joins it to the outer arc
    // with one straight side, and closing the path draws the other.
    path.arcTo(innerRect, -end, end - start);
    path.closeSubpath();
    return path;
}

} // namespace

RegularityCard::RegularityCard(const design::Environment &env, const QLocale &locale, QWidget *parent)
    : ReportCard(env, parent), m_locale(locale)
{
    setAccessibleName(tr("Régularité"));
}

// Sunday 1 becomes 7, Monday 2 becomes 1 and Saturday 7 becomes 6. The name comes from the card's
// own locale, in the form used outside a date.
QString RegularityCard::dayName(int weekday, bool full) const
{
    // The calendar numbers Sunday 1; Qt numbers Monday 1 … Sunday 7.
    const int qtDay = weekday == 1 ? 7 : weekday - 1;
    return m_locale.standaloneDayName(qtDay, full ? QLocale::LongFormat : QLocale::ShortFormat);
}

// Depends on the insights through the number of top days, but not on the card's width, since the
// explanation wraps at the fixed legendWidth. The last 5 are the separator's share: 2 above it,
// then the step of 3 that covers its own 1 and 2 below.
qreal RegularityCard::legendHeight() const
{
    const DayRanking ranking = rankDays(insights().weekdayAverage);
    qreal h = lineHeight(Type::headingBold.font()) + kLegendSpacing + lineHeight(Type::heroTitle.font()) +
        kLegendSpacing + wrappedHeight(explanation(), Type::caption.font(), legendWidth) + kLegendSpacing + 5;
    // One row per top day plus the one for the other days: two top days give 3 * (6 + 16) = 66.
    h += (ranking.top.size() + 1) * (kLegendSpacing + kLegendRow);
    return h;
}

// The columns stand side by side, so the taller one decides. The width is ignored because neither
// column's height depends on it.
qreal RegularityCard::naturalHeight(qreal) const
{
    return std::ceil(std::max(rosetteHeight, legendHeight()) + 2 * padding);
}

// Takes the width the legend leaves: content 400 wide gives 400 - 168 - 8 = 224. A card narrower
// than the legend yields a width of zero, not a negative one. The height stays fixed however tall
// the card is.
QRectF RegularityCard::rosetteRect() const
{
    const QRectF content = contentRect();
    return {content.left() + legendWidth + kColumns, content.top(),
            std::max<qreal>(content.width() - legendWidth - kColumns, 0), rosetteHeight};
}

void RegularityCard::paintContent(QPainter &painter, const QRectF &content)
{
    const Insights &in = insights();
    const AccentPalette accent = palette();
    const DayRanking ranking = rankDays(in.weekdayAverage);

    // Legend.
    qreal y = content.top();
    const qreal x = content.left();
    drawLine(painter, {x, y}, tr("Régularité"), Type::headingBold.font(), color(Theme::ink()), legendWidth);
    y += lineHeight(Type::headingBold.font()) + kLegendSpacing;
    drawLine(painter, {x, y}, tr("%n semaines", nullptr, in.streakWeeks), Type::heroTitle.font(), color(Theme::ink()),
             legendWidth);
    y += lineHeight(Type::heroTitle.font()) + kLegendSpacing;
    y += drawWrapped(painter, {x, y}, explanation(), Type::caption.font(), color(Theme::inkSecondary()), legendWidth);
    y += kLegendSpacing + 2;
    painter.fillRect(QRectF(x, y, legendWidth, 1), color(Theme::line()));
    y += 3;
    // Moves y past the gap before drawing and past the row afterwards, so calls stack downwards in
    // the order they are made. The value is measured first and drawn whole; the label is cut to
    // the rest, so a value of 40 leaves it 168 - 17 - 40 - 4 = 107.
    const auto legendRow = [&](const QColor &swatch, const QString &label, qint64 minutes) {
        y += kLegendSpacing;
        const QRectF row(x, y, legendWidth, kLegendRow);
        painter.fillPath(design::continuousRoundedRect(QRectF(row.left(), row.center().y() - 4.5, 9, 9), 2), swatch);
        const QString value = durationText(minutes);
        const qreal valueW = textWidth(value, legendValueFont());
        drawLine(painter, {row.left() + 17, row.center().y() - lineHeight(Type::detail.font()) / 2}, label,
                 Type::detail.font(), color(Theme::ink()), std::max<qreal>(legendWidth - 17 - valueW - 4, 10));
        drawLine(painter, {row.right() - valueW, row.center().y() - lineHeight(legendValueFont()) / 2}, value,
                 legendValueFont(), color(Theme::ink()));
        y += kLegendRow;
    };
    for (int day : ranking.top)
        legendRow(color(accent.accent), dayName(day, true), in.weekdayAverage.value(day));
    // Scales the accent's own alpha instead of replacing it, so an accent that is already
    // translucent stays in proportion. The petals and the ring do the same.
    QColor faint = color(accent.accent);
    faint.setAlphaF(faint.alphaF() * 0.4);
    legendRow(faint, tr("autres jours"), ranking.othersMean);

    // Rosette.
    const QRectF frame = rosetteRect();
    const Rosette rosette = Rosette::of(in.weekdayAverage, frame.width(), frame.height());
    const QPointF c = frame.center();
    const qreal r = Rosette::innerRadius;

    QPen guide(color(Theme::lineStrong()), 1, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    guide.setDashPattern({2, 3});
    painter.setPen(guide);
    painter.setBrush(Qt::NoBrush);
    // The pen is 1 wide and centred on the outline, so half of it is taken off to put the outer
    // edge on guideRadius.
    painter.drawEllipse(c, rosette.guideRadius - 0.5, rosette.guideRadius - 0.5);

    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 7; ++i) {
        const Rosette::Petal &p = rosette.petals[i];
        QColor fill = color(accent.accent);
        fill.setAlphaF(fill.alphaF() * p.alpha);
        painter.fillPath(wedge(c, p.startAngle, p.endAngle, p.inner, p.outer), fill);
        const qreal angle = qDegreesToRadians(p.centreAngle);
        // Labels sit 20 beyond the rosette's outer radius, whatever the length of their petal.
        // Screen y grows downwards, so clockwise angles need no negation here, unlike in wedge:
        // -90 degrees gives (0, -1), straight above the centre.
        const QPointF label(c.x() + std::cos(angle) * (rosette.outer + 20),
                            c.y() + std::sin(angle) * (rosette.outer + 20));
        // Petal i is named after mondayFirst[i], so both have to keep the same order of days.
        const QString name = dayName(mondayFirst[i], false);
        const QString value = durationText(p.minutes);
        const qreal w = std::max(textWidth(name, Type::footnoteStrong.font()), textWidth(value, Type::fine.font())) + 2;
        const qreal h = lineHeight(Type::footnoteStrong.font()) + lineHeight(Type::fine.font());
        drawLine(painter, {label.x() - w / 2, label.y() - h / 2}, name, Type::footnoteStrong.font(),
                 color(p.highlighted ? Theme::ink() : Theme::inkSecondary()), w, Qt::AlignHCenter);
        drawLine(painter, {label.x() - w / 2, label.y() - h / 2 + lineHeight(Type::footnoteStrong.font())}, value,
                 Type::fine.font(), color(p.highlighted ? accent.deep : Theme::inkTertiary()), w, Qt::AlignHCenter);
    }

    const qreal disk = r - 2;
    painter.setBrush(color(Theme::canvas()));
    painter.drawEllipse(c, disk, disk);
    QColor ring = color(accent.accent);
    ring.setAlphaF(ring.alphaF() * 0.5);
    painter.setPen(QPen(ring, 3));
    painter.setBrush(Qt::NoBrush);
    // The stroke of 3 is centred 1.5 inside the disk's edge, so it covers the outermost 3 of the
    // disk and does not reach out to the petals.
    painter.drawEllipse(c, disk - 1.5, disk - 1.5);

    const QString weekly = durationText(in.weeklyAverage);
    // The disk's radius is r - 2 and the ring takes 3 of it, which leaves 2r - 10 clear across; 14
    // keeps a further 2 free on either side.
    const qreal maxW = 2 * r - 14;
    // Shrunk until it fits: a figure is never cut.
    qreal factor = 1;
    QFont font = centreFont();
    // The bound on the factor ends the loop after at most 24 steps, near 0.29, even for a text
    // that hardly narrows.
    while (textWidth(weekly, font) > maxW && factor > 0.3) {
        factor *= 0.95;
        font = centreFont(factor);
    }
    // Measured after the shrinking, so the figure and its unit stay centred together at the final
    // size.
    const qreal h = lineHeight(font) + lineHeight(Type::axis.font());
    drawLine(painter, {c.x() - maxW / 2, c.y() - h / 2}, weekly, font, color(Theme::ink()), maxW, Qt::AlignHCenter);
    drawLine(painter, {c.x() - maxW / 2, c.y() - h / 2 + lineHeight(font)}, tr("/ sem."), Type::axis.font(),
             color(Theme::inkTertiary()), maxW, Qt::AlignHCenter);
}

// Gives the painted legend and weekly figure as lines of text; from the petals it takes just the
// top days, the others being merged in their mean.
QString RegularityCard::describe() const
{
    const Insights &in = insights();
    const DayRanking ranking = rankDays(in.weekdayAverage);
    QStringList parts{tr("Régularité"), tr("%n semaines", nullptr, in.streakWeeks) + QLatin1Char(' ') + explanation()};
    for (int day : ranking.top)
        parts << dayName(day, true) + QLatin1Char(' ') + durationText(in.weekdayAverage.value(day));
    parts << tr("autres jours") + QLatin1Char(' ') + durationText(ranking.othersMean);
    parts << durationText(in.weeklyAverage) + QLatin1Char(' ') + tr("/ sem.");
    return parts.join(QLatin1Char('\n'));
}

} // namespace pelko::ui::report
