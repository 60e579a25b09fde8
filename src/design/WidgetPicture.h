#pragma once

#include <QPixmap>
#include <QRect>
#include <QSize>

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

// pictureBehind() kept for the next time: drawn again only once the parent's size, the widget's
// place in it, the pixel ratio or the parent's palette changed. The parent's backdrop may take
// several milliseconds to draw, and a new picture the size of a window as many again to fill its
// fresh memory.
class BehindPicture {
public:
    const QPixmap &of(QWidget &widget);

private:
    QPixmap m_picture;
    QSize m_groundSize;
    QRect m_place;
    qreal m_ratio = 0;
    qint64 m_palette = 0;
};

} // namespace pelko::design
