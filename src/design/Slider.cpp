/*
 * Maps between a value and a horizontal position, in both directions, over one stretch: from
 * trackLeft to trackRight, the knob's centre at the two ends of the range. Painting goes from
 * value to position through knobRect; the mouse goes back through valueAt and hands the result to
 * QAbstractSlider, which holds the value and handles the keys. The accessible side reads and sets
 * the same value through callbacks.
 */
#include "design/Slider.h"

#include "design/AccentPalette.h"
#include "design/FocusRing.h"
#include "design/Shadow.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/ValueAccessible.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace pelko::design {

namespace {

constexpr int ringRoom = 3; // room around the knob for the keyboard's ring

// The slider as assistive tools see it: a slider named by its accessible name, with its value.
AccessibleValue sliderValue(Slider *slider)
{
    // The role is settled here, once, while the callbacks ask the slider at each call. That is why
    // setValueText has to drop an interface made earlier: its role and its spoken text would stay
    // as they were.
    AccessibleValue value{.role = slider->hasValueText() ? QAccessible::SpinBox : QAccessible::Slider,
                          .current = [slider] { return slider->value(); },
                          .set = [slider](int to) { slider->setValue(to); },
                          .minimum = [slider] { return slider->minimum(); },
                          .maximum = [slider] { return slider->maximum(); },
                          .step = [slider] { return slider->singleStep(); },
                          .changed = QStringLiteral("valueChanged(int)")};
    if (slider->hasValueText())
        value.spoken = [slider] { return slider->valueText(); };
    return value;
}

} // namespace

SliderStyle SliderStyle::regular()
{
    return {};
}

SliderStyle SliderStyle::stepped()
{
    return {.ticks = true};
}

Slider::Slider(const Environment &env, const SliderStyle &style, QWidget *parent)
    : QAbstractSlider(parent), m_env(env), m_style(style)
{
    installValueAccessible<Slider, sliderValue>();
    setOrientation(Qt::Horizontal);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The default knob of 18 gives a height of 24. Both size hints return this height, so it has
    // to be fixed before a layout asks.
    setFixedHeight(int(std::ceil(style.knob)) + 2 * ringRoom);
    connect(&m_env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
}

void Slider::setValueText(std::function<QString(int)> text)
{
    m_valueText = std::move(text);
    // An interface made before goes: the next one asked tells the value as its text.
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(this))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

QString Slider::valueText() const
{
    return m_valueText ? m_valueText(value()) : QString::number(value());
}

QSize Slider::sizeHint() const
{
    return {200, height()};
}

QSize Slider::minimumSizeHint() const
{
    return {int(std::ceil(m_style.knob * 3)), height()};
}

qreal Slider::trackLeft() const
{
    // Half a knob in from the ring's room, so the knob is not cut off at the minimum: 3 + 9 = 12
    // for a knob of 18.
    return ringRoom + m_style.knob / 2;
}

qreal Slider::trackRight() const
{
    return width() - ringRoom - m_style.knob / 2;
}

QRectF Slider::knobRect() const
{
    // At least 1, so an empty range puts the knob at the left end instead of dividing by zero.
    // With a width of 200, a height of 24 and a range of 0 to 100, value 25 has its centre at 12 +
    // 176 * 0.25 = 56, and the knob starts at 47.
    const qreal span = std::max(maximum() - minimum(), 1);
    const qreal share = (value() - minimum()) / span;
    const qreal x = trackLeft() + (trackRight() - trackLeft()) * share;
    return {x - m_style.knob / 2, (height() - m_style.knob) / 2, m_style.knob, m_style.knob};
}

int Slider::valueAt(qreal x) const
{
    // Keeps the division valid in a slider too narrow to have a track; points beyond either end
    // then count as that end.
    const qreal length = std::max(trackRight() - trackLeft(), 1.0);
    const qreal share = std::clamp((x - trackLeft()) / length, 0.0, 1.0);
    const qreal raw = minimum() + share * (maximum() - minimum());
    const int step = std::max(singleStep(), 1);
    // Steps are counted from the minimum, not from zero. With 0 to 100 by 40, the middle is 50,
    // 1.25 steps, which rounds to 40; the right end is 2.5 steps, which rounds to 120 and is
    // clamped to 100.
    const int stepped = minimum() + int(std::lround((raw - minimum()) / step)) * step;
    return std::clamp(stepped, minimum(), maximum());
}

void Slider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractSlider::mousePressEvent(event);
        return;
    }
    // Down before the move, so that the first jump already counts as part of a drag and emits
    // sliderMoved.
    setSliderDown(true);
    setSliderPosition(valueAt(event->position().x()));
    event->accept();
}

void Slider::mouseMoveEvent(QMouseEvent *event)
{
    // Only a press of the left button taken above starts a drag; other moves go to the base class.
    if (!isSliderDown()) {
        QAbstractSlider::mouseMoveEvent(event);
        return;
    }
    setSliderPosition(valueAt(event->position().x()));
    event->accept();
}

void Slider::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && isSliderDown()) {
        setSliderDown(false);
        event->accept();
        return;
    }
    QAbstractSlider::mouseReleaseEvent(event);
}

void Slider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(0.5);
    const qreal middle = height() / 2.0;
    // Longer than the knob's travel by half a thickness at each end, so the round ends are centred
    // on trackLeft and trackRight.
    const QRectF track(trackLeft() - m_style.track / 2, middle - m_style.track / 2,
                       trackRight() - trackLeft() + m_style.track, m_style.track);
    painter.fillPath(capsule(track), Theme::lineStrong().in(*this));
    const QRectF knob = knobRect();
    const QRectF filled(track.left(), track.top(), knob.center().x() - track.left(), track.height());
    painter.fillPath(capsule(filled), AccentPalette::fixedColor(m_env.accent.value()));
    // A step of zero would never end the loop, and an empty range would divide by zero.
    if (m_style.ticks && singleStep() > 0 && maximum() > minimum()) {
        const QColor tick = Theme::inkTertiary().in(*this);
        for (int v = minimum(); v <= maximum(); v += singleStep()) {
            // The qreal length is multiplied before the division, so the integers are not divided
            // by each other and the fraction is kept.
            const qreal x = trackLeft() + (trackRight() - trackLeft()) * (v - minimum()) / (maximum() - minimum());
            painter.fillRect(QRectF(x - 0.5, track.bottom() + 3, 1, 3), tick);
        }
    }
    QPainterPath knobPath;
    knobPath.addEllipse(knob);
    // From here on the knob goes over the track and the ticks, its shadow first so that the fill
    // covers the middle of it.
    Shadow{QColor(0, 0, 0, 70), 3, QPointF(0, 1)}.paint(painter, knobPath);
    painter.fillPath(knobPath, Theme::onAccent());
    painter.setPen(QPen(Theme::line().in(*this), 0.5));
    painter.drawEllipse(knob.adjusted(0.25, 0.25, -0.25, -0.25));
    // The ring's rectangle is 2 larger than the knob on each side, within the 3 kept by ringRoom.
    FocusRing::paint(painter, *this, m_env, knob.adjusted(-2, -2, 2, 2), FocusRing::capsuleRadius);
}

} // namespace pelko::design
