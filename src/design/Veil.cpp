#include "design/Veil.h"

#include <QPainter>

#include <algorithm>

namespace pelko::design {

Veil::Veil(QWidget *host, const QPixmap &behind) : QWidget(host), m_behind(behind)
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

void Veil::setPicture(const QPixmap &behind)
{
    m_behind = behind;
    update();
}

void Veil::paintEvent(QPaintEvent *)
{
    if (m_opacity <= 0 || m_behind.isNull())
        return;
    QPainter painter(this);
    painter.setOpacity(m_opacity);
    painter.drawPixmap(rect(), m_behind);
}

} // namespace pelko::design
