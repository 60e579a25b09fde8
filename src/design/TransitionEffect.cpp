/*
 * Renders a widget through a pixmap with opacity, scale and offset applied. arrive() drives a
 * whole transition from one progress value, installing the effect when first needed and removing
 * it at the end; the setters ask for a repaint only on a real change, and draw() combines the
 * three values.
 */
#include "design/TransitionEffect.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace pelko::design {

TransitionEffect::TransitionEffect(QObject *parent) : QGraphicsEffect(parent) {}

TransitionEffect *TransitionEffect::of(const QWidget &view)
{
    return qobject_cast<TransitionEffect *>(view.graphicsEffect());
}

// With a hiddenScale of 0.9, progress 0.5 gives opacity 0.5 and scale 0.95. The widget owns the
// effect: setting nullptr deletes it, so `effect` must not be used after that.
void TransitionEffect::arrive(QWidget &view, qreal progress, qreal hiddenScale)
{
    progress = std::clamp(progress, 0.0, 1.0);
    TransitionEffect *effect = of(view);
    if (progress >= 1.0) {
        // In place: the view draws directly again.
        if (effect)
            view.setGraphicsEffect(nullptr);
        return;
    }
    if (!effect) {
        effect = new TransitionEffect;
        view.setGraphicsEffect(effect);
    }
    effect->setOpacity(progress);
    effect->setScale(hiddenScale + (1.0 - hiddenScale) * progress);
}

void TransitionEffect::setOpacity(qreal opacity)
{
    opacity = std::clamp(opacity, 0.0, 1.0);
    if (qFuzzyCompare(opacity, m_opacity))
        return;
    m_opacity = opacity;
    update();
}

void TransitionEffect::setScale(qreal scale)
{
    if (qFuzzyCompare(scale, m_scale))
        return;
    m_scale = scale;
    update();
}

void TransitionEffect::setOffset(QPointF offset)
{
    if (offset == m_offset)
        return;
    m_offset = offset;
    // The bounds depend on the offset, so Qt has to recompute them before the repaint.
    updateBoundingRect();
    update();
}

QRectF TransitionEffect::boundingRectFor(const QRectF &rect) const
{
    return rect.united(rect.translated(m_offset));
}

void TransitionEffect::draw(QPainter *painter)
{
    if (m_opacity <= 0)
        return;
    if (qFuzzyCompare(m_opacity, 1.0) && qFuzzyCompare(m_scale, 1.0) && m_offset.isNull()) {
        drawSource(painter);
        return;
    }
    QPoint origin;
    const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &origin, QGraphicsEffect::PadToEffectiveBoundingRect);
    if (pixmap.isNull())
        return;
    // Taken from the unpadded source, so the room added for the offset does not shift the centre
    // of scaling.
    const QPointF centre = sourceBoundingRect(Qt::LogicalCoordinates).center();
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setOpacity(painter->opacity() * m_opacity);
    // Points go through these in reverse: centre to the origin, scale, back, then offset, which
    // therefore stays unscaled.
    painter->translate(m_offset);
    painter->translate(centre);
    painter->scale(m_scale, m_scale);
    painter->translate(-centre);
    painter->drawPixmap(origin, pixmap);
    painter->restore();
}

} // namespace pelko::design
