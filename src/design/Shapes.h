#pragma once

#include <QPainterPath>
#include <QRectF>

namespace pelko::design {

// The rounded shapes of the interface. Corners are "continuous": the curve eases out of the
// straight edge instead of meeting it with a circular arc, which reads softer at small sizes.
// A radius too large for the rectangle falls back to the largest circular corner that fits.
QPainterPath continuousRoundedRect(const QRectF &rect, qreal radius);
// A pill whose ends are half circles (radius = half the shorter side).
QPainterPath capsule(const QRectF &rect);
// The rectangle shrunk by half a pen width, so a stroke of that width stays inside it.
QRectF insetForStroke(const QRectF &rect, qreal penWidth);

} // namespace pelko::design
