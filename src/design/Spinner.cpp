/*
 * Turns an arc by adding a fixed angle at each tick of a timer that runs between showEvent and
 * hideEvent. Each tick repaints: the widget draws the optional ring, then the static paint draws
 * the arc over it. That function uses only its arguments, so another widget can call it with an
 * angle of its own.
 */
#include "design/Spinner.h"

#include "design/Theme.h"
#include "platform/Motion.h"

#include <QPainter>
#include <QTimer>

#include <cmath>

namespace pelko::design {

namespace {

constexpr qreal kTrackAlpha = 0.2;

} // namespace

SpinnerStyle SpinnerStyle::line()
{
    return {};
}

SpinnerStyle SpinnerStyle::small()
{
    return {.side = 12,
            .inset = 1.5,
            .track = Theme::lineStrong(),
            .startDegrees = 90,
            .clockwise = true,
            .degreesPerStep = 24,
            .stillWhenReduced = true};
}

SpinnerStyle SpinnerStyle::fine()
{
    return {.side = 12,
            .stroke = 1.5,
            .inset = 0.75,
            .track = Theme::lineStrong(),
            .startDegrees = 90,
            .clockwise = true,
            .degreesPerStep = 16,
            .stillWhenReduced = true};
}

SpinnerStyle SpinnerStyle::open()
{
    // With no inset, half the stroke, 0.8, falls outside the box, so the caller needs room around
    // it.
    return {.side = 12, .stroke = 1.6, .inset = 0, .ring = false, .sweep = 270};
}

Spinner::Spinner(const DynamicColor &color, QWidget *parent) : Spinner(SpinnerStyle::line(), color, nullptr, parent) {}

// The motion object is not owned and is read at each show, so it must outlive the spinner.
Spinner::Spinner(const SpinnerStyle &style, const DynamicColor &color, const platform::Motion *motion, QWidget *parent)
    : QWidget(parent), m_style(style), m_color(color), m_motion(motion), m_timer(new QTimer(this))
{
    setFixedSize(style.side, style.side);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_timer->setInterval(stepMs);
    connect(m_timer, &QTimer::timeout, this, [this] {
        // Wraps to keep the angle below 360: 352 + 16 becomes 8. At 18 degrees every 40 ms a turn
        // takes 20 steps, 800 ms.
        m_angle = std::fmod(m_angle + m_style.degreesPerStep, 360.0);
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
    // Asked only on showing, so a changed setting counts from the next show. Without a motion
    // object the arc turns even if the style would stand still.
    if (!(m_style.stillWhenReduced && m_motion && m_motion->reduceMotion()))
        m_timer->start();
}

void Spinner::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // No ticks while hidden; the angle is kept, so the arc resumes where it stopped.
    m_timer->stop();
}

void Spinner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor track = m_color.in(*this);
    if (m_style.track)
        track = m_style.track->in(*this);
    else
        track.setAlphaF(track.alphaF() * kTrackAlpha);
    if (m_style.ring) {
        const qreal inset = m_style.inset;
        painter.setPen(QPen(track, m_style.stroke));
        painter.drawEllipse(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
    }
    paint(painter, rect(), m_style, m_color.in(*this), m_angle);
}

void Spinner::paint(QPainter &painter, const QRectF &box, const SpinnerStyle &style, const QColor &colour, qreal angle)
{
    // The caller gets its pen and brush back. Antialiasing is left as the caller set it.
    painter.save();
    painter.setPen(QPen(colour, style.stroke, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const qreal inset = style.inset;
    // The arc turns clockwise; it reaches from its start the way the style says.
    const qreal span = style.clockwise ? -style.sweep : style.sweep;
    // Qt counts arcs in sixteenths of a degree, counter-clockwise, so subtracting the angle turns
    // clockwise. In the small style, one step of 24 from the top starts at (90 - 24) * 16 = 1056
    // and spans -100 * 16 = -1600.
    painter.drawArc(box.adjusted(inset, inset, -inset, -inset), int((style.startDegrees - angle) * 16), int(span * 16));
    painter.restore();
}

} // namespace pelko::design
