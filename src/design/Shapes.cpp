/*
 * Builds paths and rectangles for other code to fill and stroke, without keeping state or touching
 * a painter. A rounded rectangle is made in one of three ways: square corners for a radius of zero
 * or less, circular ones where the sides are too short, otherwise an outline of lines and cubic
 * curves. That outline runs clockwise from the top edge, corner by corner, and closes where it
 * began.
 */
#include "design/Shapes.h"

#include <algorithm>

namespace pelko::design {

namespace {

// A continuous corner of radius r starts this far from the corner along each edge; the control
// points below draw it as three cubic curves (a smooth approximation of a superellipse).
constexpr qreal kReach = 1.52866483;
// Fractions of the radius, measured inwards from a corner. Each corner uses them once as (x, y)
// and once swapped, which mirrors it about its diagonal; changing one use alone makes it lopsided.
constexpr qreal kA = 1.08849323, kB = 0.86840689, kC = 0.02272796, kD = 0.66993427, kE = 0.06549600;
constexpr qreal kF = 0.63149399, kG = 0.07491100, kH = 0.37282392, kI = 0.16905899;

} // namespace

QPainterPath continuousRoundedRect(const QRectF &rect, qreal radius)
{
    QPainterPath path;
    const qreal shortest = std::min(rect.width(), rect.height());
    if (radius <= 0) {
        path.addRect(rect);
        return path;
    }
    // Two corners share each side, so one may use at most half of it. In a 34 by 34 square, radius
    // 10 reaches 15.3 of the 17 available and stays continuous, 12 reaches 18.3 and turns
    // circular, and 20 is also cut to 17.
    if (radius * kReach > shortest / 2) {
        const qreal r = std::min(radius, shortest / 2);
        path.addRoundedRect(rect, r, r);
        return path;
    }
    const qreal r = radius;
    const qreal l = rect.left(), t = rect.top(), ri = rect.right(), b = rect.bottom();

    path.moveTo(l + kReach * r, t);
    // Top-right corner.
    path.lineTo(ri - kReach * r, t);
    path.cubicTo(ri - kA * r, t, ri - kB * r, t + kC * r, ri - kD * r, t + kE * r);
    path.lineTo(ri - kF * r, t + kG * r);
    path.cubicTo(ri - kH * r, t + kI * r, ri - kI * r, t + kH * r, ri - kG * r, t + kF * r);
    path.lineTo(ri - kE * r, t + kD * r);
    path.cubicTo(ri - kC * r, t + kB * r, ri, t + kA * r, ri, t + kReach * r);
    // Bottom-right corner.
    path.lineTo(ri, b - kReach * r);
    path.cubicTo(ri, b - kA * r, ri - kC * r, b - kB * r, ri - kE * r, b - kD * r);
    path.lineTo(ri - kG * r, b - kF * r);
    path.cubicTo(ri - kI * r, b - kH * r, ri - kH * r, b - kI * r, ri - kF * r, b - kG * r);
    path.lineTo(ri - kD * r, b - kE * r);
    path.cubicTo(ri - kB * r, b - kC * r, ri - kA * r, b, ri - kReach * r, b);
    // Bottom-left corner.
    path.lineTo(l + kReach * r, b);
    path.cubicTo(l + kA * r, b, l + kB * r, b - kC * r, l + kD * r, b - kE * r);
    path.lineTo(l + kF * r, b - kG * r);
    path.cubicTo(l + kH * r, b - kI * r, l + kI * r, b - kH * r, l + kG * r, b - kF * r);
    path.lineTo(l + kE * r, b - kD * r);
    path.cubicTo(l + kC * r, b - kB * r, l, b - kA * r, l, b - kReach * r);
    // Top-left corner.
    path.lineTo(l, t + kReach * r);
    path.cubicTo(l, t + kA * r, l + kC * r, t + kB * r, l + kE * r, t + kD * r);
    path.lineTo(l + kG * r, t + kF * r);
    path.cubicTo(l + kI * r, t + kH * r, l + kH * r, t + kI * r, l + kF * r, t + kG * r);
    path.lineTo(l + kD * r, t + kE * r);
    path.cubicTo(l + kB * r, t + kC * r, l + kA * r, t, l + kReach * r, t);
    path.closeSubpath();
    return path;
}

QPainterPath capsule(const QRectF &rect)
{
    QPainterPath path;
    const qreal r = std::min(rect.width(), rect.height()) / 2;
    path.addRoundedRect(rect, r, r);
    return path;
}

QRectF insetForStroke(const QRectF &rect, qreal penWidth)
{
    // A stroke lies half on each side of its path: a pen of 1 turns 10 by 10 into 9 by 9.
    const qreal half = penWidth / 2;
    return rect.adjusted(half, half, -half, -half);
}

} // namespace pelko::design
