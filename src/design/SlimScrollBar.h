#pragma once

#include <QScrollBar>

namespace pelko::design {

// The scroll bar of long lists: only a thin capsule for the thumb, a little stronger under the
// pointer or while dragged, no groove and no arrows. It keeps the behaviour of a scroll bar
// (drag, click beside the thumb, wheel) and paints in a fraction of a styled one's time, which
// matters for lists that change at each keystroke.
class SlimScrollBar : public QScrollBar {
    Q_OBJECT
public:
    static constexpr int width = 10;
    static constexpr qreal thumbWidth = 6;
    static constexpr qreal restOpacity = 0.28;
    static constexpr qreal activeOpacity = 0.48;

    // Vertical; a scroll area given it as its horizontal bar turns it, and it draws across.
    explicit SlimScrollBar(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    // Where the thumb is drawn, in the bar's coordinates.
    QRectF thumbRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace pelko::design
