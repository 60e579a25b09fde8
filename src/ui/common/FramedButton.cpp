/*
 * Draws a semibold label on a rounded fill and takes its width from that label. The colours are
 * resolved against the widget at each paint.
 */
#include "ui/common/FramedButton.h"

#include "design/Shapes.h"
#include "design/Theme.h"

#include <QPainter>

namespace pelko::ui::common {

using design::Theme;

FramedButton::FramedButton(const design::Environment &env, const QString &title, qreal fontSize, int height,
                           qreal radius, QWidget *parent)
    : ActionButton(env, Shape::rounded(radius), parent), m_fontSize(fontSize), m_radius(radius)
{
    setText(title);
    setAccessibleName(title);
    setFixedHeight(height);
    // Tab reaches the button, but a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
}

QSize FramedButton::sizeHint() const
{
    // Measured in the font that paints the label: 50 wide gives 76, 13 spare on each side.
    const QFontMetrics metrics(Theme::systemFont(m_fontSize, QFont::DemiBold));
    return {metrics.horizontalAdvance(text()) + 26, height()};
}

void FramedButton::paintContent(QPainter &painter, const QRectF &rect)
{
    painter.fillPath(design::continuousRoundedRect(rect, m_radius), Theme::fill().in(*this));
    painter.setFont(Theme::systemFont(m_fontSize, QFont::DemiBold));
    painter.setPen(Theme::ink().in(*this));
    painter.drawText(rect, Qt::AlignCenter, text());
}

} // namespace pelko::ui::common
