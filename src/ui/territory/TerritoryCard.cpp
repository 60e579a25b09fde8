/*
 * Paints a rounded surface behind a single column layout that holds a card's content, and lends
 * the same drawing to widgets that paint themselves.
 */
#include "ui/territory/TerritoryCard.h"

#include "design/Shapes.h"
#include "design/Theme.h"

#include <QPainter>
#include <QVBoxLayout>

namespace pelko::ui::territory {

TerritoryCard::TerritoryCard(QWidget *parent) : QWidget(parent), m_body(new QVBoxLayout(this))
{
    m_body->setContentsMargins(padding, padding, padding, padding);
    m_body->setSpacing(0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TerritoryCard::paintSurface(QPainter &painter, const QRectF &rect, const QWidget &widget)
{
    // Saved and restored so the antialiasing hint does not stay on in the painter of a caller.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(design::continuousRoundedRect(rect, cornerRadius), design::Theme::surface().in(widget));
    painter.restore();
}

void TerritoryCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintSurface(painter, rect(), *this);
}

} // namespace pelko::ui::territory
