/*
 * Draws a checkable button whose knob position lives in a tween, 0 for off and 1 for on, apart
 * from the checked state. A person's change comes through nextCheckState() and animates the tween;
 * a setChecked() from code comes through checkStateSet() and makes it jump. paintEvent() derives
 * both the knob's place and the track's colour from the tween's value.
 */
#include "design/Switch.h"

#include "design/AccentPalette.h"
#include "design/Color.h"
#include "design/FocusRing.h"
#include "design/Shadow.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Tween.h"
#include "platform/Motion.h"

#include <QKeyEvent>
#include <QPainter>

namespace pelko::design {

Switch::Switch(const Environment &env, QWidget *parent)
    : QAbstractButton(parent), m_env(env), m_knob(new Tween(
                                               0.0, [this] { update(); }, this))
{
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(width, height);
    connect(&m_env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
}

void Switch::setOn(bool on)
{
    const QSignalBlocker block(this);
    setChecked(on);
    m_knob->setNow(on ? 1.0 : 0.0);
}

QSize Switch::sizeHint() const
{
    return {width, height};
}

void Switch::checkStateSet()
{
    QAbstractButton::checkStateSet();
    m_knob->setNow(isChecked() ? 1.0 : 0.0);
}

void Switch::nextCheckState()
{
    // Qt does not call checkStateSet() for a toggle made in here, so the knob is still at its old
    // place when the animation starts.
    QAbstractButton::nextCheckState();
    m_knob->animateTo(isChecked() ? 1.0 : 0.0, m_env.motion.control());
}

bool Switch::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

void Switch::keyPressEvent(QKeyEvent *event)
{
    // Right only turns on and Left only turns off; click() sends the change down the same path as
    // the mouse.
    if ((event->key() == Qt::Key_Right && !isChecked()) || (event->key() == Qt::Key_Left && isChecked())) {
        click();
        event->accept();
        return;
    }
    // An arrow towards the side the knob is already on is swallowed, since the base class would
    // move the focus with it.
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void Switch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal t = m_knob->real();
    const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QColor off = Theme::lineStrong().in(*this);
    const QColor on = AccentPalette::fixedColor(m_env.accent.value());
    // The knob may swing past its end with the spring; the track's colour stops at it.
    const QColor fill = mixed(off, on, t);
    if (!isEnabled())
        painter.setOpacity(0.5);
    painter.fillPath(capsule(track), fill);

    const qreal inset = 2;
    const qreal diameter = track.height() - 2 * inset;
    // The track is 33 by 19, so the knob is 15 wide and travels 33 - 15 - 4 = 14: x goes from 2.5
    // to 16.5.
    const qreal x = track.left() + inset + (track.width() - diameter - 2 * inset) * t;
    const QRectF knob(x, track.top() + inset, diameter, diameter);
    QPainterPath knobPath;
    knobPath.addEllipse(knob);
    Shadow{QColor(0, 0, 0, 60), 2, QPointF(0, 0.5)}.paint(painter, knobPath);
    painter.fillPath(knobPath, Theme::onAccent());

    FocusRing::paint(painter, *this, m_env, rect(), FocusRing::capsuleRadius);
}

} // namespace pelko::design
