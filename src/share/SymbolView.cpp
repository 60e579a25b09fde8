/*
 * Paints an icon in the middle of a fixed square, over an optional tile, with its colours resolved
 * against the widget at each paint.
 */
#include "share/SymbolView.h"

#include "design/Icons.h"
#include "design/Shapes.h"

#include <QPainter>

namespace pelko::share {

SymbolView::SymbolView(const QString &symbol, qreal symbolSize, int side, const design::DynamicColor &color,
                       std::optional<Tile> tile, QWidget *parent)
    : QWidget(parent), m_symbol(symbol), m_symbolSize(symbolSize), m_color(color), m_tile(tile)
{
    setFixedSize(side, side);
}

void SymbolView::setSymbol(const QString &symbol)
{
    // The same symbol again costs no repaint.
    if (symbol == m_symbol)
        return;
    m_symbol = symbol;
    update();
}

void SymbolView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_tile)
        painter.fillPath(design::continuousRoundedRect(rect(), m_tile->radius), m_tile->fill.in(*this));
    QRectF square(0, 0, m_symbolSize, m_symbolSize);
    // Centred whatever the two sizes are: a 16 point symbol in a 30 point square starts 7 points
    // from each edge.
    square.moveCenter(QRectF(rect()).center());
    design::Icons::paint(painter, square, m_symbol, m_color.in(*this));
}

} // namespace pelko::share
