/*
 * Renders widgets, or the ground behind them, into off-screen pictures through QWidget::render().
 * Pictures are sized in device pixels and then given the pixel ratio, so that painting goes on in
 * the widget's own coordinates. BehindPicture keeps its last result and compares what it was drawn
 * from before drawing again.
 */
#include "design/WidgetPicture.h"

#include "design/PictureMemory.h"

#include <QWidget>

namespace pelko::design {

namespace {

// Where the picture behind `widget` is drawn from, and the place it covers there.
QWidget &groundOf(QWidget &widget)
{
    // A widget without a parent is a window in Qt, so parentWidget() is not null in the second
    // case.
    return widget.isWindow() ? widget : *widget.parentWidget();
}

QRect placeOf(const QWidget &widget)
{
    return widget.isWindow() ? widget.rect() : widget.geometry();
}

void drawBehind(QWidget &widget, QPaintDevice &picture)
{
    const QRect place = placeOf(widget);
    // The region's top left corner lands at (0, 0) of the picture: a widget at (30, 40) in its
    // parent has that point drawn first.
    groundOf(widget).render(&picture, QPoint(), QRegion(place), QWidget::DrawWindowBackground);
}

} // namespace

QPixmap pictureOf(QWidget &widget)
{
    const qreal ratio = widget.devicePixelRatioF();
    QPixmap picture(widget.size() * ratio);
    // A 100 x 50 widget at ratio 2 has 200 x 100 pixels here; without the ratio it would fill only
    // a quarter of them.
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    // No window background: only what the widget and its children paint.
    widget.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    return picture;
}

QPixmap pictureBehind(QWidget &widget)
{
    const qreal ratio = widget.devicePixelRatioF();
    QPixmap picture(placeOf(widget).size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    drawBehind(widget, picture);
    return picture;
}

void drawAhead(QWidget &widget)
{
    const qreal ratio = widget.devicePixelRatioF();
    QImage picture((QSizeF(widget.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    // A widget with no width or height gives a null image, which cannot be painted on.
    if (picture.isNull())
        return;
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    widget.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
}

QImage grabbed(QWidget &widget, const QRect &rect, PictureMemory &memory)
{
    const qreal ratio = widget.devicePixelRatioF();
    QImage picture = memory.take((QSizeF(rect.size()) * ratio).toSize(), ratio);
    if (!picture.isNull())
        widget.render(&picture, QPoint(), QRegion(rect), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return picture;
}

// The returned reference is to the member, which a later call may replace. The widget itself is
// not compared, so each instance must serve one widget.
const QImage &BehindPicture::of(QWidget &widget)
{
    const QWidget &ground = groundOf(widget);
    const QRect place = placeOf(widget);
    const qreal ratio = widget.devicePixelRatioF();
    const qint64 palette = ground.palette().cacheKey();
    if (m_picture.isNull() || ground.size() != m_groundSize || place != m_place || ratio != m_ratio ||
        palette != m_palette) {
        // The picture before lets its memory go first (unless a veil still draws it).
        m_picture = QImage();
        m_picture = m_memory.take((QSizeF(place.size()) * ratio).toSize(), ratio);
        if (!m_picture.isNull())
            drawBehind(widget, m_picture);
        // Recorded even when no picture could be taken: the null test above still makes the next
        // call try again.
        m_groundSize = ground.size();
        m_place = place;
        m_ratio = ratio;
        m_palette = palette;
    }
    return m_picture;
}

} // namespace pelko::design
