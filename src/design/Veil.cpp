/*
 * Paints one or two pictures over a host widget in paintEvent(). The setters store their value and
 * ask for a repaint with update(), which Qt runs later, so several changes in one turn end in one
 * paint. Whether m_still is null selects which of the two ways of painting is used.
 */
#include "design/Veil.h"

#include <QPainter>

#include <algorithm>

namespace pelko::design {

Veil::Veil(QWidget *host, const QImage &backdrop) : QWidget(host), m_backdrop(backdrop)
{
    setObjectName(QStringLiteral("veil"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void Veil::setOpacity(qreal opacity)
{
    opacity = std::clamp(opacity, 0.0, 1.0);
    if (opacity == m_opacity)
        return;
    m_opacity = opacity;
    update();
}

void Veil::setPicture(const QImage &backdrop)
{
    m_backdrop = backdrop;
    update();
}

void Veil::setStill(const QImage &still)
{
    if (still.isNull() && m_still.isNull())
        return;
    m_still = still;
    // Holding a picture of the view, it draws every pixel: the widgets under it are not drawn.
    setAttribute(Qt::WA_OpaquePaintEvent, !m_still.isNull());
    update();
}

void Veil::setStillOffset(QPoint offset)
{
    if (offset == m_stillOffset)
        return;
    // Kept even while no still is held, so that a later setStill() is drawn at the right place at
    // once.
    m_stillOffset = offset;
    if (!m_still.isNull())
        update();
}

void Veil::setOrigin(QPoint origin)
{
    if (origin == m_origin)
        return;
    m_origin = origin;
    update();
}

void Veil::paintEvent(QPaintEvent *)
{
    // The view's whole rectangle, of which the veil may show a part.
    const QRect view(m_origin, size() - QSize(m_origin.x(), m_origin.y()));
    // A 400 x 300 veil with its origin at (50, 20) gives a view of 350 x 280.
    if (!m_still.isNull()) {
        QPainter painter(this);
        painter.drawImage(view, m_backdrop);
        // At opacity 0.25 the still is laid over the backdrop at 0.75.
        painter.setOpacity(1.0 - m_opacity);
        painter.drawImage(m_origin + m_stillOffset, m_still);
        return;
    }
    if (m_opacity <= 0 || m_backdrop.isNull())
        return;
    QPainter painter(this);
    painter.setOpacity(m_opacity);
    painter.drawImage(view, m_backdrop);
}

} // namespace pelko::design
