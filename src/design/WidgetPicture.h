#pragma once

#include <QPixmap>

class QWidget;

namespace pelko::design {

// A picture of a widget and its children as they are drawn, on a transparent ground: what the
// widget leaves unpainted (the corners of a rounded card, a see-through viewport) stays
// transparent, where QWidget::grab() would fill it with the window colour.
QPixmap pictureOf(QWidget &widget);
// A picture of what lies behind a widget: what its parent paints of itself under the widget's
// place, without any of the parent's children (the widget and its siblings); a window's own
// background for a window. A parent that paints nothing leaves it transparent.
QPixmap pictureBehind(QWidget &widget);

} // namespace pelko::design
