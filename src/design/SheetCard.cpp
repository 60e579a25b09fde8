/*
 * Fills and outlines a card over a widget with a painter opened on it, so it belongs inside that
 * widget's paint event.
 */
#include "design/SheetCard.h"

#include "design/Shapes.h"
#include "design/Theme.h"

#include <QPainter>
#include <QWidget>

namespace pelko::design {

void paintSheetCard(QWidget &sheet)
{
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a point in, so the border's outer half is not clipped.
    const QRectF area = QRectF(sheet.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPainterPath card = continuousRoundedRect(area, 16);
    p.fillPath(card, Theme::windowColor(schemeOf(sheet)));
    p.setPen(QPen(Theme::line().in(sheet), 1));
    p.drawPath(card);
}

} // namespace pelko::design
