#pragma once

#include "design/Environment.h"

#include <QRectF>

class QPainter;
class QWidget;

namespace pelko::design {

// The one look of keyboard focus on the controls the design system draws (buttons, text actions,
// switches, segmented controls, chips, sliders, tiles): a ring of the accent colour, `width` wide,
// along the inside of the control's shape, with a hairline of the surface colour inside it so that
// it also stands out on an accent fill. It shows while the control holds the keyboard and the
// window's last focus move came from the keyboard (Tab, a key, or the application giving the
// keyboard to what came to the front), not while a click put it there.
namespace FocusRing {

constexpr qreal width = 2;
// A capsule's radius: half the shape's height.
constexpr qreal capsuleRadius = -1;

// Whether `control` shows its ring now.
bool shown(const QWidget &control);
// Paints the ring along the rounded rectangle `rect` of corner `radius` (`capsuleRadius` for a
// capsule), in the control's coordinates, when `control` shows it.
void paint(QPainter &painter, const QWidget &control, const Environment &env, const QRectF &rect, qreal radius);
// Gives the keyboard to `control` as the application does for something that came to the front:
// its ring shows at once, as after Tab.
void giveFocus(QWidget *control);

} // namespace FocusRing

} // namespace pelko::design
