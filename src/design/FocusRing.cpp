/*
 * Decides from the focus and window state whether a control shows its ring, and draws it as two
 * strokes, one inside the other.
 */
#include "design/FocusRing.h"

#include "design/AccentPalette.h"
#include "design/Shapes.h"
#include "design/Theme.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace pelko::design::FocusRing {

namespace {

QPainterPath shapeOf(const QRectF &rect, qreal radius)
{
    if (radius < 0)
        return capsule(rect);
    return continuousRoundedRect(rect, std::max<qreal>(0, radius));
}

} // namespace

bool shown(const QWidget &control)
{
    const QWidget *window = control.window();
    return control.hasFocus() && window && window->isActiveWindow() &&
        window->testAttribute(Qt::WA_KeyboardFocusChange);
}

void paint(QPainter &painter, const QWidget &control, const Environment &env, const QRectF &rect, qreal radius)
{
    if (!shown(control))
        return;
    painter.save();
    // The rectangle is in the control's own coordinates, so a transform or opacity the caller has
    // set must not apply to the ring; restore gives them back.
    painter.resetTransform();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(1.0);
    painter.setBrush(Qt::NoBrush);
    const QRectF outer = insetForStroke(rect, width);
    painter.setPen(QPen(AccentPalette::of(env.accent.value()).accent.in(control), width));
    // Corners shrink along with the inset so that the curves stay parallel: radius 7 gives 6 here
    // and 4.5 for the inner line. A negative radius is passed on unchanged, as it marks a capsule.
    painter.drawPath(shapeOf(outer, radius < 0 ? radius : radius - width / 2));
    const qreal gap = width / 2 + 0.5;
    const QRectF inner = outer.adjusted(gap, gap, -gap, -gap);
    painter.setPen(QPen(Theme::surface().in(control), 1));
    painter.drawPath(shapeOf(inner, radius < 0 ? radius : radius - width - 0.5));
    painter.restore();
}

void giveFocus(QWidget *control)
{
    if (!control)
        return;
    // Set before the focus moves, so that whoever asks shown during the focus event already sees
    // the keyboard mark.
    if (QWidget *window = control->window())
        window->setAttribute(Qt::WA_KeyboardFocusChange);
    control->setFocus(Qt::OtherFocusReason);
    // A control that already holds the focus gets no focus event, so its repaint is asked for
    // here.
    control->update();
}

} // namespace pelko::design::FocusRing
