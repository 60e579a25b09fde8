/*
 * Shows text broken to the widget's width and limited to a number of lines, in a colour that
 * follows the appearance. ElidedText::layout does the breaking and its result is not stored here,
 * so measuring and painting each run it again with the current font. A new text, line limit or
 * font goes through textChanged, which has the parent layout measure again and repaints; a new
 * colour or alignment only repaints.
 */
#include "design/ElidedLabel.h"

#include "design/ElidedText.h"
#include "design/Theme.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace pelko::design {

ElidedLabel::ElidedLabel(QWidget *parent) : ElidedLabel(QString(), Theme::systemFont(13), Theme::ink(), 0, parent) {}

ElidedLabel::ElidedLabel(const QString &text, const QFont &font, const DynamicColor &color, int maxLines,
                         QWidget *parent)
    : QWidget(parent), m_text(text), m_color(color), m_maxLines(maxLines)
{
    setFont(font);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without this flag layouts would not ask for heightForWidth, and wrapped text would not get
    // its height.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAccessibleName(text);
}

void ElidedLabel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    setAccessibleName(text);
    textChanged();
}

void ElidedLabel::setTextFont(const QFont &font)
{
    // No textChanged here: a font that really changes raises FontChange, and changeEvent does the
    // rest.
    setFont(font);
}

void ElidedLabel::setColor(const DynamicColor &color)
{
    m_color = color;
    update();
}

void ElidedLabel::setMaxLines(int maxLines)
{
    if (maxLines == m_maxLines)
        return;
    m_maxLines = maxLines;
    textChanged();
}

QStringList ElidedLabel::visibleLines() const
{
    return ElidedText::layout(m_text, font(), width(), m_maxLines).lines;
}

bool ElidedLabel::isElided() const
{
    return ElidedText::layout(m_text, font(), width(), m_maxLines).elided;
}

void ElidedLabel::setAlignment(Qt::Alignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    update();
}

void ElidedLabel::setLineSpacing(qreal spacing)
{
    if (spacing == m_lineSpacing)
        return;
    // Spacing alters the height, so the layout must hear of it, unlike an alignment.
    m_lineSpacing = spacing;
    updateGeometry();
    update();
}

int ElidedLabel::heightForWidth(int width) const
{
    const auto lines = ElidedText::layout(m_text, font(), width, m_maxLines).lines.size();
    // The extra spacing goes between lines only: three lines of 17.5 with a spacing of 2 need 52.5
    // + 4 = 56.5, rounded up to 57. The max keeps an empty list from subtracting a spacing.
    return int(
        std::ceil(lines * QFontMetricsF(font()).lineSpacing() + std::max<qsizetype>(lines - 1, 0) * m_lineSpacing));
}

QSize ElidedLabel::sizeHint() const
{
    // One line of the whole text, as wide as it wants; layouts narrow it through heightForWidth.
    const QFontMetricsF metrics(font());
    // The widest of the paragraphs split at line breaks sets the width; widths of 80.3 and 120.6
    // give 121. Rounding up keeps that line from missing a fraction of its room.
    qreal widest = 0;
    for (const QString &line : m_text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int w = int(std::ceil(widest));
    return {w, heightForWidth(w)};
}

QSize ElidedLabel::minimumSizeHint() const
{
    // A width of 0 lets a layout squeeze the label as far as it needs, while text that is not
    // empty still asks for the height of one line.
    return {0, m_text.isEmpty() ? 0 : int(std::ceil(QFontMetricsF(font()).lineSpacing()))};
}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    clearPaintedTexts();
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font());
    painter.setPen(m_color.in(*this));
    const QFontMetricsF metrics(font());
    // y is the baseline, so the first line's box starts at 0.
    qreal y = metrics.ascent();
    // Kept in a const local because the loop knows the last line by its address: an earlier line
    // with equal text is not mistaken for it, and last() does not detach the list.
    const QStringList lines = visibleLines();
    for (const QString &line : lines) {
        qreal x = 0;
        if (m_alignment & (Qt::AlignHCenter | Qt::AlignRight)) {
            // With 200 wide and a line of 140, the free 60 puts the line at 30 when centred and at
            // 60 when right-aligned. Centring wins if both flags are set.
            const qreal free = width() - metrics.horizontalAdvance(line);
            x = m_alignment & Qt::AlignHCenter ? free / 2 : free;
        }
        const QRectF box(x, y - metrics.ascent(), metrics.horizontalAdvance(line) + 1, metrics.height());
        // The last line of a cut text stands for the rest of it.
        drawText(painter, box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, line,
                 &line == &lines.last() && isElided() ? m_text : line);
        // The same step heightForWidth counts with; if the two differed, the last line could fall
        // outside the widget.
        y += metrics.lineSpacing() + m_lineSpacing;
    }
}

void ElidedLabel::changeEvent(QEvent *event)
{
    // Also catches a font inherited from a parent or set directly through setFont.
    if (event->type() == QEvent::FontChange)
        textChanged();
    QWidget::changeEvent(event);
}

void ElidedLabel::textChanged()
{
    updateGeometry();
    update();
}

} // namespace pelko::design
