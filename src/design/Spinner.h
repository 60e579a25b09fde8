#pragma once

#include "design/Color.h"

#include <QWidget>

#include <optional>

class QPainter;
class QTimer;

namespace pelko::platform {
class Motion;
}

namespace pelko::design {

// The look of a busy indicator: an open arc turning, on a ring or alone.
struct SpinnerStyle {
    int side = 16;
    qreal stroke = 2;
    qreal inset = 2; // from the edge to the middle of the stroke
    // The ring under the arc: a theme colour, or (none) the arc's colour at 20 %.
    std::optional<DynamicColor> track;
    bool ring = true;  // whether the ring is drawn at all
    qreal sweep = 100; // the arc's length in degrees
    // Where the arc starts at rest (degrees, counter-clockwise from three o'clock) and whether it
    // reaches clockwise from there; it always turns clockwise.
    qreal startDegrees = 0;
    bool clockwise = false;
    qreal degreesPerStep = 18; // one step every 40 ms
    // Whether it stands still when the desktop asks for less motion.
    bool stillWhenReduced = false;

    // About one line of text high, in the colour given (a brief being written, a site being read).
    static SpinnerStyle line();
    // Small, on a faint ring, from the top and clockwise (an update installing).
    static SpinnerStyle small();
    // Small and fine (a search under way in the menu-bar panel).
    static SpinnerStyle fine();
    // Three quarters of a fine ring with no track, drawn into a tile (an agent being looked for).
    static SpinnerStyle open();
};

// A small indeterminate busy indicator: an open arc that turns while the widget is visible. It
// turns on a plain timer, not an animation, so waiting for a screen's animations to end never
// waits on it.
class Spinner : public QWidget {
    Q_OBJECT
public:
    static constexpr int stepMs = 40;

    // The line style in `color`; it turns whatever the desktop's motion setting.
    explicit Spinner(const DynamicColor &color, QWidget *parent = nullptr);
    // A style in `color`; a style that stands still under reduced motion asks `motion`.
    Spinner(const SpinnerStyle &style, const DynamicColor &color, const platform::Motion *motion = nullptr,
            QWidget *parent = nullptr);

    void setColor(const DynamicColor &color);
    bool isTurning() const;
    const SpinnerStyle &style() const { return m_style; }
    // Draws `style` in `box` (its side square) turned by `angle` degrees: for a widget that
    // paints a busy indicator among its own content and turns it with its own clock.
    static void paint(QPainter &painter, const QRectF &box, const SpinnerStyle &style, const QColor &colour,
                      qreal angle);
    QSize sizeHint() const override { return QSize(m_style.side, m_style.side); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    SpinnerStyle m_style;
    DynamicColor m_color;
    const platform::Motion *m_motion;
    QTimer *m_timer;
    qreal m_angle = 0;
};

} // namespace pelko::design
