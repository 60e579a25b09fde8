/*
 * Paints a line edit's frame and optional symbol itself, then lets QLineEdit draw the text on top.
 * One tween value, 0 to 1, drives both the border's width and its colour; focus events and
 * setFocusedLook() meet in focusLookChanged(), which picks the tween's target, and the tween's
 * steps repaint the field.
 */
#include "design/PanelField.h"

#include "design/AccentPalette.h"
#include "design/FocusFirst.h"
#include "design/Icons.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Tween.h"
#include "model/AccentTheme.h"

#include <QPainter>

namespace pelko::design {

PanelField::PanelField(const Environment &env, QWidget *parent)
    : QLineEdit(parent), m_env(env), m_focus(new Tween(
                                         0.0, [this] { update(); }, this))
{
    setFrame(false);
    setFont(Theme::systemFont(13));
    setTextMargins(horizontalPadding, verticalPadding, horizontalPadding, verticalPadding);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    // QLineEdit fills its background with Base when it paints; left opaque, it would cover the
    // fill drawn just before.
    QPalette clear = palette();
    clear.setColor(QPalette::Base, Qt::transparent);
    setPalette(clear);
    setBackgroundRole(QPalette::NoRole);
    tellFocusFirst(this);
    connect(&m_env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
}

// An empty optional hands the decision back to hasFocus(), and the look moves to match at once.
void PanelField::setFocusedLook(std::optional<bool> focused)
{
    m_focusedLook = focused;
    focusLookChanged();
}

void PanelField::setLeadingSymbol(const QString &symbol)
{
    m_symbol = symbol;
    // With a symbol the text starts at 10 + 11 + 8 = 29 pixels, without one at 10.
    const int leading = horizontalPadding + (symbol.isEmpty() ? 0 : int(symbolSide) + symbolGap);
    setTextMargins(leading, verticalPadding, horizontalPadding, verticalPadding);
    update();
}

bool PanelField::showsFocused() const
{
    return m_focusedLook.value_or(hasFocus());
}

QColor PanelField::borderColor() const
{
    return borderColor(m_focus->real(), m_env.accent.value(), *this);
}

QColor PanelField::borderColor(qreal focus, AccentTheme accent, const QWidget &widget)
{
    const QColor rest = Theme::line().in(widget);
    const QColor focused = AccentPalette::of(accent).accent.in(widget);
    return mixed(rest, focused, focus);
}

void PanelField::paintFrame(QPainter &painter, const QRectF &rect, qreal focus, AccentTheme accent,
                            const QWidget &widget)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Halfway to focus the border is 1.25 wide.
    const qreal width = restBorderWidth + (focusedBorderWidth - restBorderWidth) * focus;
    painter.fillPath(continuousRoundedRect(rect, cornerRadius), Theme::fill().in(widget));
    // The stroke is centred on its path, so the path moves in by half the width to keep the border
    // inside rect, and the radius shrinks as much: 8 - 0.75 = 7.25 when focused.
    painter.strokePath(continuousRoundedRect(insetForStroke(rect, width), cornerRadius - width / 2),
                       QPen(borderColor(focus, accent, widget), width));
    painter.restore();
}

void PanelField::paintEvent(QPaintEvent *event)
{
    {
        // This painter lives in its own block because it must end before QLineEdit::paintEvent()
        // opens another on the same widget.
        QPainter painter(this);
        paintFrame(painter, rect(), m_focus->real(), m_env.accent.value(), *this);
        if (!m_symbol.isEmpty()) {
            painter.setRenderHint(QPainter::Antialiasing);
            const QRectF box(horizontalPadding, (height() - symbolSide) / 2, symbolSide, symbolSide);
            Icons::paint(painter, box, m_symbol, Theme::inkTertiary().in(*this));
        }
    }
    QLineEdit::paintEvent(event);
}

void PanelField::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    focusLookChanged();
}

void PanelField::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    focusLookChanged();
}

void PanelField::focusLookChanged()
{
    const qreal target = showsFocused() ? 1.0 : 0.0;
    // The control curve is used just while the field is visible; otherwise a default curve is
    // passed, as nobody would see the movement.
    m_focus->animateTo(target, isVisible() ? m_env.motion.control() : platform::MotionCurve{});
}

} // namespace pelko::design
