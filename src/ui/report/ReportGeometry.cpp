/*
 * Turns report figures into display texts and into the numbers the cards draw from: row counts,
 * weekday rankings, petal shapes, hour cells. Nothing is kept between calls. HourCells::of cuts a
 * row once; fill and markX then read its hoursPerCell and cellWidth, so marks and fills share one
 * scale.
 */
#include "ui/report/ReportGeometry.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace pelko::ui::report {

QString percentText(double share, bool spaced)
{
    const auto value = qint64(std::round(share * 100.0));
    return spaced ? QStringLiteral("%1 %").arg(value) : QStringLiteral("%1%").arg(value);
}

namespace {

QString oneDecimal(double value)
{
    return QLocale().toString(value, 'f', 1);
}

} // namespace

QString pointsText(double points)
{
    // The form follows the whole part of the figure shown, as French does for decimals: "1,5 pt",
    // "2,0 pts" (1.96 shows as 2,0).
    const int whole = int(std::floor(std::round(points * 10.0) / 10.0));
    return QCoreApplication::translate("ReportGeometry", "%1 pts", nullptr, whole).arg(oneDecimal(points));
}

// The digits come from the absolute value and the sign is put in front: 1.5 falling to 1.2 gives
// "−0,3" in French, and closer.
GapChange gapChange(double points, double previousPoints)
{
    const double delta = points - previousPoints;
    GapChange out;
    out.closer = delta < 0;
    out.text = (delta < 0 ? QStringLiteral("\u2212") : QStringLiteral("+")) + oneDecimal(std::abs(delta));
    out.visible = std::abs(delta) >= 0.05;
    return out;
}

int gemRowsThatFit(qreal height)
{
    // n rows and their n − 1 dividers take 56n − 1 points: 111 holds 2 rows, 110 only 1.
    return std::max(0, int(std::floor((height + 1) / (gemRowHeight + 1))));
}

DayRanking rankDays(const QMap<int, qint64> &average)
{
    QList<int> active;
    for (int day : mondayFirst) {
        if (average.value(day, 0) > 0)
            active << day;
    }
    // A stable sort keeps equal means in Monday-first order; days without minutes were left out,
    // so top can hold fewer than two.
    std::stable_sort(active.begin(), active.end(),
                     [&average](int a, int b) { return average.value(a) > average.value(b); });
    DayRanking out;
    out.top = active.mid(0, 2);
    qint64 sum = 0;
    for (int day : mondayFirst) {
        if (!out.top.contains(day)) {
            out.others << day;
            sum += average.value(day, 0);
        }
    }
    // Days at zero count in this mean, and the division drops the remainder: 52 minutes over 5
    // days give 10.
    out.othersMean = out.others.isEmpty() ? 0 : sum / out.others.size();
    return out;
}

Rosette Rosette::of(const QMap<int, qint64> &average, qreal width, qreal height)
{
    Rosette out;
    const qreal r = innerRadius;
    // A small frame would put the outer radius inside the inner one: the petals keep a span.
    out.outer = std::max(std::min(width, height) / 2 - 36, r + minimumSpan);
    qint64 largest = 0;
    for (auto it = average.begin(); it != average.end(); ++it)
        largest = std::max(largest, it.value());
    // The floor of 30 keeps the divisions below away from zero; when no day reaches 30, no petal
    // is highlighted.
    out.maximum = qreal(std::max<qint64>(largest, 30));
    // Where a 60-minute petal ends: outer 84 and maximum 120 give 30 + 54 × 0.5 = 57.
    out.guideRadius = r + (out.outer - r) * std::min(60.0 / out.maximum, 1.0);
    for (int i = 0; i < 7; ++i) {
        Petal &p = out.petals[i];
        p.minutes = average.value(mondayFirst[i], 0);
        p.centreAngle = i * 360.0 / 7.0 - 90.0;
        p.startAngle = p.centreAngle - 21;
        p.endAngle = p.centreAngle + 21;
        p.inner = r + 2;
        p.outer = std::max(r + 4, r + (out.outer - r) * qreal(p.minutes) / out.maximum);
        p.highlighted = qreal(p.minutes) == out.maximum;
        p.alpha = p.highlighted ? 1.0 : p.minutes == 0 ? 0.12 : 0.45;
    }
    return out;
}

HourCells HourCells::of(qint64 longestMinutes, qreal width)
{
    HourCells out;
    out.width = width;
    const int hours = std::max(minimumCells, int(std::ceil(double(longestMinutes) / 60.0)));
    // The most cells that still leave each one a pixel: n + gap × (n − 1) ≤ W.
    const int most = std::max(1, int(std::floor((width + gap) / (1 + gap))));
    // For 25 hours in a width of 100, at most 20 cells fit, so each stands for 2 hours and 13
    // cells of width 4 remain.
    out.hoursPerCell = hours <= most ? 1 : int(std::ceil(double(hours) / double(most)));
    out.cells = out.hoursPerCell == 1 ? hours : int(std::ceil(double(hours) / double(out.hoursPerCell)));
    out.cellWidth = std::max<qreal>(0, (width - gap * (out.cells - 1)) / out.cells);
    return out;
}

qreal HourCells::fill(qint64 doneMinutes, int cell) const
{
    const double span = 60.0 * hoursPerCell;
    // Cells count from 0: 150 minutes in one-hour cells fill cells 0 and 1, and half of cell 2.
    return std::clamp((double(doneMinutes) - span * cell) / span, 0.0, 1.0);
}

qreal HourCells::markX(qint64 plannedMinutes) const
{
    const qreal x = qreal(plannedMinutes) / (60.0 * hoursPerCell) * (cellWidth + gap) - 2;
    return std::min(width - 2, std::max<qreal>(0, x));
}

} // namespace pelko::ui::report
