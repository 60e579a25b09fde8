/*
 * Common ground of the report cards: it holds the insights, paints the rounded surface and leaves
 * the inside to the subclass's paintContent. New data comes in through setInsights, which lets the
 * subclass react, renews the accessible description and asks for layout and repaint. The static
 * text helpers come in measuring and drawing pairs built on the same metrics, so a card can work
 * out its height before it paints.
 */
#include "ui/report/ReportCard.h"

#include "design/ElidedText.h"
#include "design/GalleryColors.h"
#include "design/PaintedText.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "model/AccentTheme.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace pelko::ui::report {

using design::Theme;

// Starts with empty insights, so that a card can be measured and painted before setInsights is
// called.
ReportCard::ReportCard(const design::Environment &env, QWidget *parent)
    : QWidget(parent), m_env(env), m_insights(std::make_shared<Insights>())
{
    connect(&m_env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
}

// A null pointer is replaced by empty insights, so m_insights can be dereferenced without a check.
// The order matters: insightsChanged() runs with the new data in place, and describe() after it,
// so it sees what the subclass updated. The geometry is renewed because the natural height can
// depend on the data.
void ReportCard::setInsights(std::shared_ptr<const Insights> insights)
{
    m_insights = insights ? std::move(insights) : std::make_shared<Insights>();
    insightsChanged();
    setAccessibleDescription(describe());
    updateGeometry();
    update();
}

QString ReportCard::summary() const
{
    return describe();
}

void ReportCard::paintEvent(QPaintEvent *)
{
    clearPaintedTexts();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillPath(design::continuousRoundedRect(QRectF(rect()), radius), color(Theme::surface()));
    paintContent(painter, contentRect());
}

QRectF ReportCard::contentRect() const
{
    return QRectF(rect()).adjusted(padding, padding, -padding, -padding);
}

QColor ReportCard::color(const DynamicColor &c) const
{
    return c.in(*this);
}

AccentPalette ReportCard::palette() const
{
    return AccentPalette::of(m_env.accent.value());
}

// Puts the stack gallery's dot, foreground and background in the places of an accent's colours,
// independent of the accent that is set.
AccentPalette ReportCard::green()
{
    const design::GalleryColors stack = design::GalleryColors::of(Gallery::stack);
    return AccentPalette{stack.dot, stack.foreground, stack.background};
}

// Rounded up to a whole unit, so 15.2 becomes 16. Heights and drawing steps both use it, which
// keeps them equal over many lines.
qreal ReportCard::lineHeight(const QFont &font)
{
    return std::ceil(QFontMetricsF(font).height());
}

qreal ReportCard::textWidth(const QString &text, const QFont &font)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

// A width above zero cuts the text with an ellipsis and is the box that align works in; otherwise
// the box is as wide as the text. Returns the width of the text as shown, not of the box, so a
// caller can place something right after it.
qreal ReportCard::drawLine(QPainter &painter, const QPointF &at, const QString &text, const QFont &font,
                           const QColor &color, qreal width, Qt::Alignment align)
{
    const QFontMetricsF metrics(font);
    const QString shown = width > 0 ? metrics.elidedText(text, Qt::ElideRight, width) : text;
    const qreal used = metrics.horizontalAdvance(shown);
    const qreal box = width > 0 ? width : used;
    painter.setFont(font);
    painter.setPen(color);
    design::drawText(painter, QRectF(at.x(), at.y(), box, lineHeight(font)),
                     int(align | Qt::AlignVCenter) | Qt::TextSingleLine, shown, text);
    return used;
}

// Returns the height taken, equal to wrappedHeight() for the same text, font, width and maxLines.
qreal ReportCard::drawWrapped(QPainter &painter, const QPointF &at, const QString &text, const QFont &font,
                              const QColor &color, qreal width, int maxLines, Qt::Alignment align)
{
    const design::ElidedText layout = design::ElidedText::layout(text, font, width, maxLines);
    const qreal line = lineHeight(font);
    painter.setFont(font);
    painter.setPen(color);
    qreal y = at.y();
    for (qsizetype i = 0; i < layout.lines.size(); ++i) {
        // The last line of a cut text stands for the rest of it.
        const bool cut = layout.elided && i == layout.lines.size() - 1;
        design::drawText(painter, QRectF(at.x(), y, width, line), int(align | Qt::AlignVCenter) | Qt::TextSingleLine,
                         layout.lines[i], cut ? text : layout.lines[i]);
        y += line;
    }
    return y - at.y();
}

// Runs the same layout as drawWrapped, so a cut text counts just the lines that are drawn.
qreal ReportCard::wrappedHeight(const QString &text, const QFont &font, qreal width, int maxLines)
{
    return design::ElidedText::layout(text, font, width, maxLines).lines.size() * lineHeight(font);
}

} // namespace pelko::ui::report
