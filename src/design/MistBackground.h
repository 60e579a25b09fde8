#pragma once

#include <QWidget>

namespace pelko::design {

// The soft backdrop of the settings window and the extensions: a base colour with three
// large blurred blobs of colour (peach top-left, lilac right, sky bottom), per appearance.
class MistBackground : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal blobRadius = 900;

    explicit MistBackground(QWidget *parent = nullptr);
    // Paints the backdrop into a rectangle (for windows that draw it themselves).
    static void paint(QPainter &painter, const QRectF &rect, bool dark);
    // The chrome of a floating panel inside a window: the window's own backdrop (base colour and
    // mist, lined up with the window behind the panel, so nothing under the panel shows through)
    // clipped to a rounded card of `radius`, and a hairline inside its edge.
    static void paintPanel(QPainter &painter, const QWidget &panel, qreal radius);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace pelko::design
