#pragma once

#include "design/Color.h"

#include <QColor>

class QPainter;
class QRectF;
class QWidget;

namespace pelko::ui::common {

// The backdrop of a topic card (the triage card, the topic inspector): a continuous rounded
// rectangle of radius 24, a translucent white fill, and a soft shadow falling 20 below.
struct CardBackground {
    static constexpr qreal cornerRadius = 24;

    // The translucent fill: light rgba(255,255,255,0.72), dark rgba(255,255,255,0.055).
    static const design::DynamicColor &fill();
    // The fill as laid over the window colour, opaque: scroll areas inside the card paint it, so
    // their fading edges fade into the card itself.
    static QColor opaqueFill(const QWidget &widget);
    // Paints the rounded fill over the widget's rectangle.
    static void paint(QPainter &painter, const QWidget &widget);
    // Gives the widget its shadow (a sibling that follows it; see design::ShadowHalo).
    static void attachShadow(QWidget *widget);
    // How far that shadow reaches beyond the card's edges: a parent holding the card gives it
    // this room where it can, or the shadow is cut square.
    static int shadowReach();
    // Paints the widget's viewport (a scroll area's) with the opaque fill.
    static void fillViewport(QWidget *viewport, const QWidget &card);
};

} // namespace pelko::ui::common
