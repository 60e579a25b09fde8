/*
 * Draws single lines of text at a baseline worked out from the font, and records them on widgets
 * that keep a PaintedTexts. drawText() takes the baseline from baselineIn(), paints there and
 * passes the same point to notePainted(), so the record matches the drawing.
 */
#include "design/PaintedText.h"

#include <QFontMetricsF>
#include <QPainter>

namespace pelko::design {

void notePainted(QPainter &painter, const QPointF &baseline, const QString &text, const QString &shown)
{
    // A cross cast: the widget inherits QPaintDevice and PaintedTexts as separate bases, so a
    // static cast could not get from one to the other.
    auto *record = dynamic_cast<PaintedTexts *>(painter.device());
    if (!record || shown.isEmpty())
        return;
    // The line's own box: its advance, from the font's ascent to its descent.
    const QFontMetricsF metrics(painter.font());
    const QRectF line(baseline.x(), baseline.y() - metrics.ascent(), metrics.horizontalAdvance(shown),
                      metrics.ascent() + metrics.descent());
    record->m_painted.append(
        {text, shown, painter.worldTransform().mapRect(line), painter.font(), baseline, painter.worldTransform()});
}

QPointF baselineIn(const QFont &font, const QRectF &box, int flags, const QString &line)
{
    const QFontMetricsF metrics(font);
    const qreal advance = metrics.horizontalAdvance(line);
    // Right is tested before centre, and no horizontal flag means left. A 40 wide line centred in
    // a 100 wide box at 0 starts at 30; a line wider than the box starts left of it.
    const qreal x = flags & Qt::AlignRight ? box.right() - advance
        : flags & Qt::AlignHCenter         ? box.left() + (box.width() - advance) / 2
                                           : box.left();
    const qreal height = metrics.ascent() + metrics.descent();
    const qreal top = flags & Qt::AlignBottom ? box.bottom() - height
        : flags & Qt::AlignVCenter            ? box.top() + (box.height() - height) / 2
                                              : box.top();
    return {x, top + metrics.ascent()};
}

void drawText(QPainter &painter, const QRectF &box, int flags, const QString &shown, const QString &text)
{
    const QPointF baseline = baselineIn(painter.font(), box, flags, shown);
    painter.drawText(baseline, shown);
    notePainted(painter, baseline, text.isNull() ? shown : text, shown);
}

} // namespace pelko::design
