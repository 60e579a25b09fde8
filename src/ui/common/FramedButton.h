#pragma once

#include "design/ActionButton.h"
#include "design/Environment.h"

namespace pelko::ui::common {

// A quiet framed button: a semibold label on the fill colour, radius `radius`, `height` high.
class FramedButton final : public design::ActionButton {
    Q_OBJECT
public:
    FramedButton(const design::Environment &env, const QString &title, qreal fontSize = 12, int height = 26,
                 qreal radius = 7, QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintContent(QPainter &painter, const QRectF &rect) override;

private:
    qreal m_fontSize;
    qreal m_radius;
};

} // namespace pelko::ui::common
