#pragma once

#include <QPixmap>

class QWidget;

namespace pelko::design {

// A picture of a widget and its children as they are drawn, on a transparent ground: what the
// widget leaves unpainted (the corners of a rounded card, a see-through viewport) stays
// transparent, where QWidget::grab() would fill it with the window colour.
QPixmap pictureOf(QWidget &widget);

} // namespace pelko::design
