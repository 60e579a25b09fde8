#pragma once

#include <QGraphicsEffect>
#include <QPointF>

namespace pelko::design {

// Draws a widget (with its children) faded, scaled about its centre and shifted, for the short
// transitions of views coming and going. Meant to be set only while a transition runs.
class TransitionEffect : public QGraphicsEffect {
    Q_OBJECT

public:
    explicit TransitionEffect(QObject *parent = nullptr);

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
