#include "widget/NextSearchLine.h"

#include "design/Icons.h"
#include "design/Theme.h"
#include "design/Type.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace pelko::widget {

namespace {

constexpr qreal kSymbolSize = 9.5;
constexpr qreal kSpacing = 4;

} // namespace

NextSearchLine::NextSearchLine(const QString &text, const QString &symbol, bool centred, QWidget *parent)
    : QWidget(parent), m_text(text), m_symbol(symbol), m_centred(centred)
{
    setFont(design::Type::footnote.font());
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(text);
}

QSize NextSearchLine::sizeHint() const
{
    const QFontMetricsF metrics(font());
    return {int(std::ceil(kSymbolSize + kSpacing + metrics.horizontalAdvance(m_text))),
            int(std::ceil(metrics.height()))};
}

QSize NextSearchLine::minimumSizeHint() const
{
    return {int(std::ceil(kSymbolSize + kSpacing)), sizeHint().height()};
}

void NextSearchLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = design::Theme::inkTertiary().in(*this);
    const QFontMetricsF metrics(font());
    const qreal natural = kSymbolSize + kSpacing + metrics.horizontalAdvance(m_text);
    const qreal x = m_centred ? std::max<qreal>(0, (width() - natural) / 2) : 0;
    const qreal middle = height() / 2.0;
    design::Icons::paint(painter, QRectF(x, middle - kSymbolSize / 2, kSymbolSize, kSymbolSize), m_symbol, ink);
    painter.setPen(ink);
    painter.setFont(font());
    const qreal textX = x + kSymbolSize + kSpacing;
    const QString shown = metrics.elidedText(m_text, Qt::ElideRight, width() - textX);
    painter.drawText(QPointF(textX, middle - metrics.height() / 2 + metrics.ascent()), shown);
}

} // namespace pelko::widget
