#include "widget/FitText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>
#include <memory>

namespace pelko::widget {

namespace {

constexpr qreal kScaleStep = 0.02;

} // namespace

QFont scaledFont(QFont font, qreal scale)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, int(std::round(font.pixelSize() * scale))));
    else
        font.setPointSizeF(font.pointSizeF() * scale);
    return font;
}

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

void FitText::setEmphasis(const QString &text, const design::DynamicColor &color)
{
    m_emphasis = text;
    m_emphasisColor = color;
    setAccessibleName(this->text());
    updateGeometry();
    update();
}

FitText::Shape FitText::shape(qreal width, const QColor &emphasis) const
{
    const QString all = text();
    auto layoutAt = [&](qreal scale) {
        Shape s;
        s.scale = scale;
        const QFont sized = scaledFont(font(), scale);
        s.font = sized;
        s.layout = std::make_shared<QTextLayout>(all, sized);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        s.layout->setTextOption(option);
        if (!m_emphasis.isEmpty()) {
            QTextLayout::FormatRange range;
            range.start = int(m_text.size());
            range.length = int(m_emphasis.size());
            QFont bold = sized;
            bold.setWeight(QFont::Bold);
            range.format.setFont(bold);
            if (emphasis.isValid())
                range.format.setForeground(emphasis);
            s.layout->setFormats({range});
        }
        s.layout->beginLayout();
        qreal y = 0;
        while (true) {
            QTextLine line = s.layout->createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(std::max<qreal>(width, 1));
            line.setPosition(QPointF(0, y));
            y += line.height() + m_lineGap;
            ++s.lines;
        }
        s.layout->endLayout();
        return s;
    };

    auto fits = [&](const Shape &candidate) {
        if (m_maxLines != 0 && candidate.lines > m_maxLines)
            return false;
        for (int i = 0; i < candidate.layout->lineCount(); ++i) {
            if (candidate.layout->lineAt(i).naturalTextWidth() > width + 0.5)
                return false;
        }
        return true;
    };
    Shape fitted = layoutAt(1.0);
    if (!fits(fitted) && m_minScale < 1.0) {
        for (qreal scale = 1.0 - kScaleStep;; scale -= kScaleStep) {
            scale = std::max(scale, m_minScale);
            fitted = layoutAt(scale);
            if (fits(fitted) || scale <= m_minScale)
                break;
        }
    }

    const int kept = m_maxLines == 0 ? fitted.lines : std::min(fitted.lines, m_maxLines);
    const QFontMetricsF metrics(fitted.font);
    if (kept > 0) {
        const QTextLine last = fitted.layout->lineAt(kept - 1);
        const bool moreText = kept < fitted.lines;
        const bool tooWide = last.naturalTextWidth() > width + 0.5;
        if (moreText || tooWide) {
            fitted.elided = true;
            fitted.lastLine = metrics.elidedText(all.mid(last.textStart()).simplified() +
                                                     (moreText ? QStringLiteral("…") : QString()),
                                                 Qt::ElideRight, width);
        }
    }
    fitted.lines = kept;
    fitted.height = kept * metrics.lineSpacing() + std::max(0, kept - 1) * m_lineGap;
    if (kept > 0)
        fitted.height = std::max(fitted.height, fitted.layout->lineAt(kept - 1).rect().bottom());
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
    if (text().isEmpty())
        return 0;
    return int(std::ceil(shape(width).height));
}

QSize FitText::sizeHint() const
{
    const QFontMetricsF metrics(font());
    const int w = int(std::ceil(metrics.horizontalAdvance(text()))) + 1;
    return {w, heightForWidth(w)};
}

QSize FitText::minimumSizeHint() const
{
    return {0, text().isEmpty() ? 0 : int(std::ceil(QFontMetricsF(font()).lineSpacing()))};
}

void FitText::paintEvent(QPaintEvent *)
{
    const Shape s = shape(width(), m_emphasisColor.in(*this));
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(m_color.in(*this));
    const QFontMetricsF metrics(s.font);
    for (int i = 0; i < s.lines; ++i) {
        const QTextLine line = s.layout->lineAt(i);
        const bool cut = s.elided && i == s.lines - 1;
        const qreal lineWidth = cut ? metrics.horizontalAdvance(s.lastLine) : line.naturalTextWidth();
        const qreal x = m_alignment.testFlag(Qt::AlignRight) ? width() - lineWidth
            : m_alignment.testFlag(Qt::AlignHCenter)         ? (width() - lineWidth) / 2
                                                             : 0;
        if (cut) {
            painter.setFont(s.font);
            painter.setPen(m_color.in(*this));
            painter.drawText(QPointF(x, line.y() + line.ascent()), s.lastLine);
        } else {
            line.draw(&painter, QPointF(x - line.x(), 0));
        }
    }
}

} // namespace pelko::widget
