#pragma once

#include "design/Color.h"

#include <QWidget>

class QTimer;

namespace pelko::design {

// A small indeterminate busy indicator about one line of text high: an open arc that turns
// while the widget is visible. It turns on a plain timer, not an animation, so waiting for a
// screen's animations to end never waits on it.
class Spinner : public QWidget {
    Q_OBJECT
public:
    static constexpr int side = 16;
    static constexpr int stepMs = 40;
    static constexpr qreal degreesPerStep = 18;

    explicit Spinner(const DynamicColor &color, QWidget *parent = nullptr);

    void setColor(const DynamicColor &color);
    bool isTurning() const;
    QSize sizeHint() const override { return QSize(side, side); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    DynamicColor m_color;
    QTimer *m_timer;
    qreal m_angle = 0;
};

} // namespace pelko::design
