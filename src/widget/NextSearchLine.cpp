#include "widget/NextSearchLine.h"

#include "design/FontSize.h"
#include "design/Icons.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "widget/FitText.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace pelko::widget {

namespace {

constexpr qreal kSymbolSize = 9.5;
constexpr qreal kSpacing = 4;
// The smallest the text is made to fit its width, as a fraction of its size.
constexpr qreal kMinScale = 0.8;

} // namespace

NextSearchLine::NextSearchLine(const QString &text, const QString &symbol, bool centred, QWidget *parent)
    : QWidget(parent), m_text(text), m_symbol(symbol), m_centred(centred)
{
    setFont(design::Type::footnote.font());
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(text);
}

// The height of the text's line as drawn: a fallback face (Japanese, Chinese, Korean) sets its
// glyphs on a taller line than the widget's own font.
qreal NextSearchLine::lineHeight() const
{
    const QFontMetricsF metrics(font());
    const QRectF laidOut = metrics.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::TextSingleLine, m_text);
    return std::max(metrics.height(), laidOut.height());
}

QFont NextSearchLine::fittedFont(qreal room) const
{
    for (qreal scale = 1.0; scale > kMinScale; scale -= 0.02) {
        const QFont candidate = design::scaledFont(font(), scale);
        if (QFontMetricsF(candidate).horizontalAdvance(m_text) <= room)
            return candidate;
    }
    return design::scaledFont(font(), kMinScale);
}

QSize NextSearchLine::sizeHint() const
{
    const QFontMetricsF metrics(font());
    return {int(std::ceil(kSymbolSize + kSpacing + metrics.horizontalAdvance(m_text))), int(std::ceil(lineHeight()))};
}

QSize NextSearchLine::minimumSizeHint() const
{
    return {int(std::ceil(kSymbolSize + kSpacing)), sizeHint().height()};
}

void NextSearchLine::paintEvent(QPaintEvent *)
{
    clearPaintedTexts();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = design::Theme::inkTertiary().in(*this);
    // A line too long for its width is made a little smaller first: the time is never cut
    // unless it does not fit even then.
    const QFont font = fittedFont(width() - kSymbolSize - kSpacing);
    const QFontMetricsF metrics(font);
    const qreal natural = kSymbolSize + kSpacing + metrics.horizontalAdvance(m_text);
    const qreal x = m_centred ? std::max<qreal>(0, (width() - natural) / 2) : 0;
    const qreal middle = height() / 2.0;
    design::Icons::paint(painter, QRectF(x, middle - kSymbolSize / 2, kSymbolSize, kSymbolSize), m_symbol, ink);
    painter.setPen(ink);
    painter.setFont(font);
    const qreal textX = x + kSymbolSize + kSpacing;
    const QString shown = metrics.elidedText(m_text, Qt::ElideRight, width() - textX);
    design::drawText(painter, QRectF(textX, 0, metrics.horizontalAdvance(shown) + 1, height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown, m_text);
}

} // namespace pelko::widget
