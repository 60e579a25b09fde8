/*
 * Draws a wrapped text as large as its width and line limit allow. `shape` does the work in a
 * fixed order: it shrinks the font, then grants the spare lines, then breaks inside words, and
 * cuts the last line when nothing else helped. It stores nothing; the size hints, the state
 * queries and `paintEvent` each call it again, so what is measured and what is painted follow the
 * same rules. The setters therefore only store a value and ask for a new layout or a repaint.
 */
#include "widget/FitText.h"

#include "design/FontSize.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>
#include <memory>

namespace pelko::widget {

namespace {

// From 1.0 the sizes tried are 0.98, 0.96 and so on down to the smallest scale.
constexpr qreal kScaleStep = 0.02;

} // namespace

// The layout sits behind a shared pointer because a QTextLayout cannot be copied, while a Shape is
// returned and assigned. Lines taken from the layout are only handles into it, so the Shape must
// outlive them.
struct FitText::Shape {
    qreal scale = 1;
    QFont font;
    std::shared_ptr<QTextLayout> layout;
    int lines = 0;       // lines drawn
    bool elided = false; // the last drawn line is cut
    QString lastLine;    // the cut last line
    qreal height = 0;
};

FitText::FitText(const QString &text, const QFont &font, const design::DynamicColor &color, int maxLines,
                 qreal minScale, QWidget *parent)
    : QWidget(parent), m_text(text), m_color(color), m_maxLines(maxLines), m_minScale(minScale)
{
    setFont(font);
    // Not fixed: a fixed height would be the one-line height of the size hint, not the wrapped one.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAccessibleName(text);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Alignment moves lines sideways without changing any size, so a repaint is enough.
void FitText::setHorizontalAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void FitText::setLineGap(qreal gap)
{
    m_lineGap = gap;
    updateGeometry();
}

void FitText::setSpareLines(int lines)
{
    m_spareLines = std::max(lines, 0);
    updateGeometry();
}

void FitText::setEmphasis(const QString &text, const design::DynamicColor &color)
{
    m_emphasis = text;
    m_emphasisColor = color;
    // Written with `this->` because the parameter hides the method, and called after the emphasis
    // is stored.
    setAccessibleName(this->text());
    updateGeometry();
    update();
}

// Only `paintEvent` passes the emphasis colour. The measuring calls leave it out, as a colour
// changes no width.
FitText::Shape FitText::shape(qreal width, const QColor &emphasis) const
{
    const QString all = text();
    auto layoutAt = [&](qreal scale, QTextOption::WrapMode wrap = QTextOption::WordWrap) {
        Shape s;
        s.scale = scale;
        const QFont sized = design::scaledFont(font(), scale);
        s.font = sized;
        s.layout = std::make_shared<QTextLayout>(all, sized);
        QTextOption option;
        option.setWrapMode(wrap);
        s.layout->setTextOption(option);
        if (!m_emphasis.isEmpty()) {
            QTextLayout::FormatRange range;
            // The range starts where `m_text` ends, so the emphasis must follow it directly in
            // `text()`: after a text of 3 characters, an emphasis of 4 covers positions 3 to 6.
            range.start = int(m_text.size());
            range.length = int(m_emphasis.size());
            QFont bold = sized;
            bold.setWeight(QFont::Bold);
            range.format.setFont(bold);
            if (emphasis.isValid())
                range.format.setForeground(emphasis);
            // Set before the lines are made, because bold letters are wider and change where the
            // text wraps.
            s.layout->setFormats({range});
        }
        s.layout->beginLayout();
        // Lines follow each other at the font's own line spacing: a line of a fallback face
        // (Japanese, Chinese, Korean) is drawn on the same baselines, not on its taller line box.
        const qreal spacing = QFontMetricsF(sized).lineSpacing();
        qreal y = 0;
        while (true) {
            QTextLine line = s.layout->createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(std::max<qreal>(width, 1));
            line.setPosition(QPointF(0, y));
            y += spacing + m_lineGap;
            ++s.lines;
        }
        s.layout->endLayout();
        return s;
    };

    int maxLines = m_maxLines;
    // A limit of 0 means any number of lines. `maxLines` is captured by reference, so the raised
    // limit further down counts here too. The half pixel allows for rounding: at a width of 100, a
    // line of 100.4 fits and one of 100.6 does not.
    auto fits = [&](const Shape &candidate) {
        if (maxLines != 0 && candidate.lines > maxLines)
            return false;
        for (int i = 0; i < candidate.layout->lineCount(); ++i) {
            if (candidate.layout->lineAt(i).naturalTextWidth() > width + 0.5)
                return false;
        }
        return true;
    };
    const auto fitIn = [&] {
        Shape shaped = layoutAt(1.0);
        if (!fits(shaped) && m_minScale < 1.0) {
            // With a smallest scale of 0.75 the steps reach 0.76, and the next, 0.74, is lifted to
            // 0.75 and is the last. That shape is returned even if it does not fit.
            for (qreal scale = 1.0 - kScaleStep;; scale -= kScaleStep) {
                scale = std::max(scale, m_minScale);
                shaped = layoutAt(scale);
                if (fits(shaped) || scale <= m_minScale)
                    break;
            }
        }
        return shaped;
    };
    Shape fitted = fitIn();
    // Spare lines are granted only after the smallest scale has failed. The search then starts
    // again at full size, so the text may come out larger on more lines.
    if (!fits(fitted) && maxLines != 0 && m_spareLines > 0) {
        maxLines += m_spareLines;
        fitted = fitIn();
    }
    // A word wider than the whole line, even at the smallest size, is broken where it reaches the
    // edge rather than drawn past it.
    const auto overflows = [&](const Shape &candidate) {
        for (int i = 0; i < candidate.layout->lineCount(); ++i)
            if (candidate.layout->lineAt(i).naturalTextWidth() > width + 0.5)
                return true;
        return false;
    };
    // Breaking inside words can add lines; those past the limit are cut below.
    if (overflows(fitted))
        fitted = layoutAt(fitted.scale, QTextOption::WrapAtWordBoundaryOrAnywhere);

    const int kept = maxLines == 0 ? fitted.lines : std::min(fitted.lines, maxLines);
    const QFontMetricsF metrics(fitted.font);
    if (kept > 0) {
        const QTextLine last = fitted.layout->lineAt(kept - 1);
        const bool moreText = kept < fitted.lines;
        const bool tooWide = last.naturalTextWidth() > width + 0.5;
        if (moreText || tooWide) {
            fitted.elided = true;
            // The cut line takes the whole rest of the text, with line breaks turned into spaces.
            // The ellipsis is added by hand when text follows, since `elidedText` adds none to a
            // string that fits the width.
            fitted.lastLine = metrics.elidedText(all.mid(last.textStart()).simplified() +
                                                     (moreText ? QStringLiteral("…") : QString()),
                                                 Qt::ElideRight, width);
        }
    }
    fitted.lines = kept;
    // The gap counts only between lines: 3 lines at a spacing of 20 with a gap of 4 make 68.
    fitted.height = kept * metrics.lineSpacing() + std::max(0, kept - 1) * m_lineGap;
    return fitted;
}

qreal FitText::shownScale() const
{
    return shape(width()).scale;
}

bool FitText::isElided() const
{
    return shape(width()).elided;
}

int FitText::heightForWidth(int width) const
{
    // Asked first, because even an empty text is laid out as one line and would claim its height.
    if (text().isEmpty())
        return 0;
    return int(std::ceil(shape(width).height));
}

QSize FitText::sizeHint() const
{
    const QFontMetricsF metrics(font());
    // Rounded up with one pixel more, so rounding does not wrap a text given exactly the width it
    // asked for.
    const int w = int(std::ceil(metrics.horizontalAdvance(text()))) + 1;
    return {w, heightForWidth(w)};
}

QSize FitText::minimumSizeHint() const
{
    return {0, text().isEmpty() ? 0 : int(std::ceil(QFontMetricsF(font()).lineSpacing()))};
}

void FitText::paintEvent(QPaintEvent *)
{
    clearPaintedTexts();
    const Shape s = shape(width(), m_emphasisColor.in(*this));
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(m_color.in(*this));
    painter.setFont(s.font);
    const QFontMetricsF metrics(s.font);
    const QString all = text();
    for (int i = 0; i < s.lines; ++i) {
        const QTextLine line = s.layout->lineAt(i);
        const bool cut = s.elided && i == s.lines - 1;
        // The layout still holds the uncut line, so a cut one is measured from the string that
        // replaces it.
        const qreal lineWidth = cut ? metrics.horizontalAdvance(s.lastLine) : line.naturalTextWidth();
        const qreal x = m_alignment.testFlag(Qt::AlignRight) ? width() - lineWidth
            : m_alignment.testFlag(Qt::AlignHCenter)         ? (width() - lineWidth) / 2
                                                             : 0;
        // Each line on the font's own baseline (a fallback face's line sets it lower).
        const QPointF baseline(x, line.y() + metrics.ascent());
        if (cut) {
            painter.setPen(m_color.in(*this));
            painter.drawText(baseline, s.lastLine);
        } else {
            // `draw` adds the line's own position and ascent, so the offset takes them back: with
            // a font ascent of 12 and a line ascent of 15 the line moves up by 3 and lands on the
            // shared baseline.
            line.draw(&painter, QPointF(x - line.x(), metrics.ascent() - line.ascent()));
        }
        // The line as drawn, without the space it broke at; a cut last line stands for the whole text.
        const QString shown = cut ? s.lastLine : all.mid(line.textStart(), line.textLength()).trimmed();
        design::notePainted(painter, baseline, cut ? all : shown, shown);
    }
}

} // namespace pelko::widget
