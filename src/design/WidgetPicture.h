#pragma once

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSize>

class QWidget;

namespace pelko::design {

class PictureMemory;

// A picture of a widget and its children as they are drawn, on a transparent ground: what the
// widget leaves unpainted (the corners of a rounded card, a see-through viewport) stays
// transparent, where QWidget::grab() would fill it with the window colour.
QPixmap pictureOf(QWidget &widget);
// A picture of what lies behind a widget: what its parent paints of itself under the widget's
// place, without any of the parent's children (the widget and its siblings); a window's own
// background for a window. A parent that paints nothing leaves it transparent.
QPixmap pictureBehind(QWidget &widget);
// What `widget` shows of `rect` (in its coordinates), as QWidget::grab() draws it, in `memory`.
QImage grabbed(QWidget &widget, const QRect &rect, PictureMemory &memory);

// Draws `widget` and its children once, at its window's pixel ratio, into a picture thrown away:
// what their first paint on screen would make first (their fonts' glyphs, their shapes; about a
// frame's worth for a control of a few labels) is made now. For a widget hidden until a moment
// that must stay cheap, drawn ahead on a quiet turn.
void drawAhead(QWidget &widget);

// pictureBehind() kept for the next time, in `memory`: drawn again only once the parent's size, the
// widget's place in it, the pixel ratio or the parent's palette changed. The parent's backdrop may
// take several milliseconds to draw.
class BehindPicture {
public:
    explicit BehindPicture(PictureMemory &memory) : m_memory(memory) {}
    const QImage &of(QWidget &widget);

private:
    PictureMemory &m_memory;
    QImage m_picture;
    QSize m_groundSize;
    QRect m_place;
    qreal m_ratio = 0;
    qint64 m_palette = 0;
};

} // namespace pelko::design
