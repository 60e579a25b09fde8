/*
 * Sizes and paints a text button whose fill and ink come from two callbacks asked at paint time,
 * and keeps its cursor in step with whether it is enabled.
 */
#include "share/SheetButton.h"

#include "design/Shapes.h"
#include "design/Theme.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace pelko::share {

SheetButton::SheetButton(const design::Environment &env, const QString &text, qreal padding,
                         std::function<QColor(const QWidget &)> fill, std::function<QColor(const QWidget &)> ink,
                         QWidget *parent)
    : ActionButton(env, Shape::rounded(cornerRadius), parent), m_padding(padding), m_fill(std::move(fill)),
      m_ink(std::move(ink))
{
    setText(text);
    setAccessibleName(text);
    setFont(design::Theme::systemFont(13, QFont::DemiBold));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize SheetButton::sizeHint() const
{
    // The label's width plus the padding on both sides, rounded up so that a fraction of a point
    // does not clip the text: a label 50.2 wide with a padding of 14 gives 78.2, hence 79.
    const qreal label = QFontMetricsF(font()).horizontalAdvance(text());
    return QSize(int(std::ceil(label + 2 * m_padding)), int(height));
}

void SheetButton::paintContent(QPainter &painter, const QRectF &rect)
{
    if (!isEnabled())
        painter.setOpacity(disabledOpacity);
    painter.fillPath(design::continuousRoundedRect(rect, cornerRadius), m_fill(*this));
    painter.setFont(font());
    painter.setPen(m_ink(*this));
    painter.drawText(rect, Qt::AlignCenter, text());
    // The painter belongs to the caller, so the fading must not outlast this call.
    painter.setOpacity(1.0);
}

void SheetButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange) {
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
    ActionButton::changeEvent(event);
}

} // namespace pelko::share
