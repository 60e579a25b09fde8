#include "design/SlimScrollBar.h"

#include "design/Shapes.h"
#include "design/Theme.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

namespace pelko::design {

SlimScrollBar::SlimScrollBar(QWidget *parent) : QScrollBar(Qt::Vertical, parent)
{
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

QSize SlimScrollBar::sizeHint() const
{
    const QSize usual = QScrollBar::sizeHint();
    return orientation() == Qt::Vertical ? QSize(width, usual.height()) : QSize(usual.width(), width);
}

QRectF SlimScrollBar::thumbRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect slider = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    if (slider.isEmpty())
        return {};
    if (orientation() == Qt::Horizontal)
        return QRectF(slider.left() + 2, rect().center().y() + 0.5 - thumbWidth / 2, std::max(slider.width() - 4, 12),
                      thumbWidth);
    return QRectF(rect().center().x() + 0.5 - thumbWidth / 2, slider.top() + 2, thumbWidth,
                  std::max(slider.height() - 4, 12));
}

void SlimScrollBar::paintEvent(QPaintEvent *)
{
    if (maximum() <= minimum())
        return;
    const QRectF thumb = thumbRect();
    if (thumb.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor ink = Theme::ink().in(*this);
    ink.setAlphaF(float((underMouse() || isSliderDown()) ? activeOpacity : restOpacity));
    painter.fillPath(capsule(thumb), ink);
}

} // namespace pelko::design
