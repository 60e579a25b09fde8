#pragma once

#include <QGraphicsEffect>
#include <QPointF>

class QWidget;

namespace pelko::design {

// Draws a widget (with its children) faded, scaled about its centre and shifted, for the short
// transitions of views coming and going. Meant to be set only while a transition runs.
class TransitionEffect : public QGraphicsEffect {
    Q_OBJECT

public:
    explicit TransitionEffect(QObject *parent = nullptr);

    // Draws `view` on its way in or out at `progress` (0 away, 1 in place): faded by `progress`,
    // grown from `hiddenScale` to 1. The view carries the effect only while progress is below 1.
    static void arrive(QWidget &view, qreal progress, qreal hiddenScale);
    // The effect `view` carries for such a move, if any.
    static TransitionEffect *of(const QWidget &view);

    qreal opacity() const { return m_opacity; }
    qreal scale() const { return m_scale; }
    QPointF offset() const { return m_offset; }
    void setOpacity(qreal opacity);
    void setScale(qreal scale);
    void setOffset(QPointF offset);

protected:
    void draw(QPainter *painter) override;
    QRectF boundingRectFor(const QRectF &rect) const override;

private:
    qreal m_opacity = 1;
    qreal m_scale = 1;
    QPointF m_offset;
};

} // namespace pelko::design
