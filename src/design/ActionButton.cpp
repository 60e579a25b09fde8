/*
 * Draws a button in layers: the subclass's content, then the hover wash, then the focus ring, all
 * under one transform that shrinks the button while it is pressed. Pointer and press events only
 * give two tweens new targets; the tweens' callbacks ask for a repaint, and paintEvent() reads the
 * values they have reached. Return goes through the same press and release as a click.
 */
#include "design/ActionButton.h"

#include "design/FocusRing.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Tween.h"

#include <QKeyEvent>
#include <QPainter>

namespace pelko::design {

QPainterPath ActionButton::Shape::path(const QRectF &rect) const
{
    return kind == Kind::Capsule ? design::capsule(rect) : continuousRoundedRect(rect, radius);
}

ActionButton::ActionButton(const Environment &env, Shape shape, QWidget *parent)
    : QAbstractButton(parent), m_env(env), m_shape(shape), m_wash(new Tween(
                                                               0.0, [this] { update(); }, this)),
      m_scale(new Tween(
          1.0, [this] { update(); }, this))
{
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QAbstractButton::pressed, this, &ActionButton::pressChanged);
    connect(this, &QAbstractButton::released, this, &ActionButton::pressChanged);
}

void ActionButton::setShape(Shape shape)
{
    m_shape = shape;
    update();
}

// Only the painting of the wash stops: its tween still follows hover and press, so washLevel()
// keeps moving.
void ActionButton::setWashShown(bool shown)
{
    m_washShown = shown;
    update();
}

qreal ActionButton::washLevel() const
{
    return m_wash->real();
}

void ActionButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    const qreal scale = m_scale->real();
    // Moving the centre to the origin and back makes the scale act about the centre: at 0.97 a
    // button 100 wide is drawn 97 wide, with 1.5 left at each side.
    if (scale != 1.0) {
        painter.translate(bounds.center());
        painter.scale(scale, scale);
        painter.translate(-bounds.center());
    }
    paintContent(painter, bounds);
    const qreal wash = m_wash->real();
    if (wash > 0 && m_washShown) {
        painter.setOpacity(wash);
        painter.fillPath(m_shape.path(bounds), Theme::hover().in(*this));
    }
    FocusRing::paint(painter, *this, m_env, bounds,
                     m_shape.kind == Shape::Kind::Capsule ? FocusRing::capsuleRadius : m_shape.radius);
}

bool pressesOnReturn(const QKeyEvent &event)
{
    // Enter on the number pad carries KeypadModifier, which would otherwise count as a held
    // modifier.
    const Qt::KeyboardModifiers held = event.modifiers() & ~Qt::KeypadModifier;
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) && held == Qt::NoModifier &&
        !event.isAutoRepeat();
}

void ActionButton::keyPressEvent(QKeyEvent *event)
{
    if (pressesOnReturn(*event) && isEnabled()) {
        // animateClick() goes down and comes up a moment later, so pressed and released both fire
        // and pressChanged() plays the press.
        animateClick();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void ActionButton::setInert(bool inert)
{
    setEnabled(!inert);
    setCursor(inert ? Qt::ArrowCursor : Qt::PointingHandCursor);
    if (inert) {
        m_hovered = false;
        m_wash->animateTo(0.0, m_env.motion.control());
    }
}

void ActionButton::enterEvent(QEnterEvent *event)
{
    // While inert, the pointer coming in is not recorded, so m_hovered stays false and the wash
    // stays out.
    if (!isEnabled()) {
        QAbstractButton::enterEvent(event);
        return;
    }
    m_hovered = true;
    m_wash->animateTo(washOpacity(true, isDown()), m_env.motion.control());
    QAbstractButton::enterEvent(event);
}

void ActionButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    m_wash->animateTo(washOpacity(false, isDown()), m_env.motion.control());
    QAbstractButton::leaveEvent(event);
}

// The wash depends on m_hovered too, so a release with the pointer still over the button leaves
// the wash in while the scale returns to 1.
void ActionButton::pressChanged()
{
    const platform::Motion &motion = m_env.motion;
    m_wash->animateTo(washOpacity(m_hovered, isDown()), motion.control());
    m_scale->animateTo(scaleFor(isDown()), motion.press());
}

} // namespace pelko::design
