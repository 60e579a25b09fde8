/*
 * Draws a labelled two-state button whose check mark fades in and out. A change of state moves a
 * tween between 0 and 1, each step of the tween asks for a repaint, and paintEvent blends the
 * fill, border and mark from the tween's value, not from isChecked(). State set by code jumps the
 * tween to its end, while a click animates it. sizeHint, boxRect and paintEvent share the same
 * measures, so a change to one has to be carried into the others.
 */
#include "design/CheckBox.h"

#include "design/AccentPalette.h"
#include "design/Color.h"
#include "design/FocusRing.h"
#include "design/Icons.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Tween.h"
#include "platform/Motion.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace pelko::design {

namespace {
constexpr int ringRoom = 3; // room around the box for the keyboard's ring
}

CheckBoxStyle CheckBoxStyle::regular()
{
    return {};
}

CheckBox::CheckBox(const Environment &env, const QString &label, const CheckBoxStyle &style, QWidget *parent)
    : QAbstractButton(parent), m_env(env), m_style(style), m_mark(new Tween(
                                                               0.0, [this] { update(); }, this))
{
    setText(label);
    setAccessibleName(label);
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // update() is overloaded, so the empty qOverload picks the version without arguments.
    connect(&m_env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
}

QRectF CheckBox::boxRect() const
{
    // Centred in height: at the regular style's least height of 22 the box sits at (3, 3), with 3
    // units free above, below and to its left.
    return {qreal(ringRoom), (height() - m_style.box) / 2, m_style.box, m_style.box};
}

QSize CheckBox::sizeHint() const
{
    const QFontMetricsF metrics(m_style.text.font());
    const qreal label = metrics.horizontalAdvance(text());
    // The ring needs room on both sides of the box, 16 + 2 * 3 = 22, unless the font is taller.
    // Across, a label 60.2 wide gives 3 + 16 + 8 + 60.2 = 87.2, rounded up to 88.
    const qreal height = std::max(m_style.box + 2 * ringRoom, metrics.height());
    return {int(std::ceil(ringRoom + m_style.box + m_style.gap + label)), int(std::ceil(height))};
}

void CheckBox::checkStateSet()
{
    QAbstractButton::checkStateSet();
    // Reached through setChecked(). During a click Qt holds this hook back, so the tween still has
    // its old value when nextCheckState animates it.
    m_mark->setNow(isChecked() ? 1.0 : 0.0);
}

void CheckBox::nextCheckState()
{
    QAbstractButton::nextCheckState();
    // The base call has already flipped the state, so isChecked() gives the new target.
    m_mark->animateTo(isChecked() ? 1.0 : 0.0, m_env.motion.control());
}

bool CheckBox::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

void CheckBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(0.5);
    // t serves as an opacity factor below, so it has to stay within 0 to 1.
    const qreal t = std::clamp(m_mark->real(), 0.0, 1.0);
    const QRectF box = boxRect();
    const QPainterPath shape = continuousRoundedRect(box, m_style.radius);
    const QColor accent = AccentPalette::fixedColor(m_env.accent.value());
    painter.fillPath(shape, mixed(Theme::fill().in(*this), accent, t));
    if (t < 1) {
        QColor border = Theme::lineStrong().in(*this);
        // Fades against the border's own opacity: at t = 0.25 it keeps three quarters of it.
        border.setAlphaF(border.alphaF() * (1 - t));
        painter.strokePath(continuousRoundedRect(insetForStroke(box, 1), m_style.radius - 0.5), QPen(border, 1));
    }
    if (t > 0) {
        painter.save();
        // setOpacity replaces the current value, so the product keeps the dimming of a disabled
        // box: 0.5 at t = 0.5 gives 0.25.
        painter.setOpacity(painter.opacity() * t);
        const qreal mark = m_style.box * 0.68;
        Icons::paint(painter, QRectF(box.center().x() - mark / 2, box.center().y() - mark / 2, mark, mark),
                     QStringLiteral("checkmark"), Theme::onAccent());
        painter.restore();
    }
    painter.setFont(m_style.text.font());
    painter.setPen(Theme::ink().in(*this));
    // Starts at 3 + 16 + 8 = 27 in the regular style, the same offset sizeHint adds to the label's
    // width.
    painter.drawText(QRectF(box.right() + m_style.gap, 0, width() - box.right() - m_style.gap, height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text());
    // The ring's rectangle stands 2 outside the box, inside the 3 kept by ringRoom; the radius
    // grows by the same 2 to stay concentric.
    FocusRing::paint(painter, *this, m_env, box.adjusted(-2, -2, 2, 2), m_style.radius + 2);
}

} // namespace pelko::design
