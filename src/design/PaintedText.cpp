#include "design/PaintedText.h"

#include <QFontMetricsF>
#include <QPainter>

namespace pelko::design {

void notePainted(QPainter &painter, const QRectF &box, int flags, const QString &text, const QString &shown)
{
    auto *record = dynamic_cast<PaintedTexts *>(painter.device());
    if (!record || shown.isEmpty())
        return;
    // The glyphs' own rectangle, not the box they were aligned in.
    const QRectF glyphs = QFontMetricsF(painter.font()).boundingRect(box, flags, shown);
    record->m_painted.append({text, shown, painter.worldTransform().mapRect(glyphs)});
}

void drawText(QPainter &painter, const QRectF &box, int flags, const QString &shown, const QString &text)
{
    painter.drawText(box, flags, shown);
    notePainted(painter, box, flags, text.isNull() ? shown : text, shown);
}

} // namespace pelko::design
