#include "design/Spinner.h"

#include <QPainter>
#include <QTimer>

#include <cmath>

namespace pelko::design {

Spinner::Spinner(const DynamicColor &color, QWidget *parent)
    : QWidget(parent), m_color(color), m_timer(new QTimer(this))
{
    setFixedSize(side, side);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_timer->setInterval(stepMs);
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_angle = std::fmod(m_angle + degreesPerStep, 360.0);
        update();
    });
}

void Spinner::setColor(const DynamicColor &color)
{
    m_color = color;
    update();
}

bool Spinner::isTurning() const
{
    return m_timer->isActive();
}

void Spinner::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_timer->start();
}

void Spinner::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_timer->stop();
}

void Spinner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = m_color.in(*this);
    QColor track = colour;
    track.setAlphaF(colour.alphaF() * 0.2);
    const QRectF ring = QRectF(rect()).adjusted(2, 2, -2, -2);
    painter.setPen(QPen(track, 2));
    painter.drawEllipse(ring);
    painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(ring, int(-m_angle * 16), 100 * 16);
}

} // namespace pelko::design
