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

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace pelko::design
