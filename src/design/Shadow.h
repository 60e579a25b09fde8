#pragma once

#include <QColor>
#include <QMargins>
#include <QPainterPath>
#include <QPointF>

class QPainter;

namespace pelko::design {

// A soft drop shadow under a shape, painted from a blurred picture of the shape that is kept
// for reuse (shapes of the same size and blur share one picture), so long lists and animated
// views pay for the blur once.
struct Shadow {
    QColor color;     // colour and opacity of the shadow
    qreal radius = 0; // blur radius in logical pixels
    QPointF offset;   // where the shadow falls, relative to the shape

    bool visible() const { return color.isValid() && color.alpha() > 0 && radius >= 0; }
    // Paints the shadow of the shape (in the painter's current coordinates).
    void paint(QPainter &painter, const QPainterPath &shape) const;
    // How far the painted shadow reaches past the shape's bounds on each side, whole pixels.
    QMargins reach() const;
    // The bytes of the shadow pictures kept for reuse, all shadows together.
    static qsizetype keptBytes();
};

} // namespace pelko::design
