#include "design/WidgetPicture.h"

#include <QWidget>

namespace pelko::design {

QPixmap pictureOf(QWidget &widget)
{
    const qreal ratio = widget.devicePixelRatioF();
    QPixmap picture(widget.size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    // No window background: only what the widget and its children paint.
    widget.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    return picture;
}

QPixmap pictureBehind(QWidget &widget)
{
    QWidget *ground = widget.isWindow() ? &widget : widget.parentWidget();
    const QRect place = widget.isWindow() ? widget.rect() : widget.geometry();
    const qreal ratio = widget.devicePixelRatioF();
    QPixmap picture(place.size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    ground->render(&picture, QPoint(), QRegion(place), QWidget::DrawWindowBackground);
    return picture;
}

const QPixmap &BehindPicture::of(QWidget &widget)
{
    const QWidget *ground = widget.isWindow() ? &widget : widget.parentWidget();
    const QRect place = widget.isWindow() ? widget.rect() : widget.geometry();
    const qreal ratio = widget.devicePixelRatioF();
    const qint64 palette = ground->palette().cacheKey();
    if (m_picture.isNull() || ground->size() != m_groundSize || place != m_place || ratio != m_ratio ||
        palette != m_palette) {
        m_picture = pictureBehind(widget);
        m_groundSize = ground->size();
        m_place = place;
        m_ratio = ratio;
        m_palette = palette;
    }
    return m_picture;
}

} // namespace pelko::design
