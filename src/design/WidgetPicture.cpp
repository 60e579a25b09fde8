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

} // namespace pelko::design
