/*
 * Turns a row's selection, keyboard, hover and rest colour into one background fill, and fades
 * between fills. The setters and event handlers that affect the colour store their flag and call
 * refresh(), which gets the new colour from targetFill() and sends the tween towards it. The
 * tween's callback asks for a repaint, and paintEvent() draws the tween's current colour, not the
 * target. refresh() also decides whether the row casts its shadow.
 */
#include "design/SelectableRow.h"

#include "design/AccentPalette.h"
#include "design/Color.h"
#include "design/ShadowHalo.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Tween.h"
#include "model/AccentTheme.h"
#include "platform/Motion.h"

#include <QMouseEvent>
#include <QPainter>

namespace pelko::design {

namespace {

constexpr qreal kShadowOpacity = 0.08;
constexpr qreal kShadowRadius = 8;
constexpr QPointF kShadowOffset{0, 4};

} // namespace

std::optional<QColor> SelectableRow::fill(const State &state, ColorScheme scheme, const QColor &accent)
{
    // The order of the tests is the precedence: selection beats hover, and hover beats the rest
    // colour, so a selected row looks the same under the pointer.
    if (state.selected && state.keyboardInActiveWindow)
        return withOpacity(accent,
                           scheme == ColorScheme::Dark ? selectedAccentOpacityDark : selectedAccentOpacityLight);
    if (state.selected)
        return Theme::surfaceRaised().in(scheme);
    // In light, 0.95 times 0.5 gives white at 0.475.
    if (state.hovered && !state.rest)
        return withOpacity(Theme::surfaceRaised().in(scheme), hoverWithoutRestFactor);
    if (state.hovered)
        return Theme::surfaceStrong().in(scheme);
    if (state.rest)
        return state.rest->in(scheme);
    return std::nullopt;
}

SelectableRow::SelectableRow(const Environment &env, QWidget *parent)
    : QWidget(parent), m_env(env), m_fill(new Tween(
                                       QColor(Qt::transparent), [this] { update(); }, this))
{
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    connect(&m_env.accent, &AccentState::valueChanged, this, [this] { refresh(); });
}

void SelectableRow::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    refresh();
}

void SelectableRow::setKeyboard(bool keyboard)
{
    if (keyboard == m_keyboard)
        return;
    m_keyboard = keyboard;
    refresh();
}

void SelectableRow::setCornerRadius(qreal radius)
{
    m_cornerRadius = radius;
    update();
}

void SelectableRow::setRest(std::optional<DynamicColor> rest)
{
    m_rest = rest;
    refresh();
}

void SelectableRow::setLifted(bool lifted)
{
    m_lifted = lifted;
    refresh();
}

SelectableRow::State SelectableRow::state() const
{
    const bool active = window() && window()->isActiveWindow();
    // The keyboard flag counts only while the window is active. It stays set meanwhile, so the
    // accent fill returns on reactivation without another setKeyboard().
    return {m_selected, m_keyboard && active, m_hovered, m_rest};
}

std::optional<QColor> SelectableRow::targetFill() const
{
    return fill(state(), schemeOf(*this), AccentPalette::of(m_env.accent.value()).accent.in(*this));
}

void SelectableRow::refresh(bool animated)
{
    const std::optional<QColor> target = targetFill();
    // No fill fades out to a clear version of the colour shown, so the fade keeps its hue.
    QColor to = target.value_or(m_fill->color());
    if (!target)
        to.setAlpha(0);
    m_fill->animateTo(to, animated && isVisible() ? m_env.motion.control() : platform::MotionCurve{});

    // The halo is made the first time a shadow is due and then kept, with an empty shadow when
    // none is wanted. Without a parent widget none is made, and the next refresh tries again. The
    // black's alpha is 0.08 * 255 = 20.4, rounded to 20.
    const bool castsShadow = m_selected && m_lifted && target.has_value();
    if (castsShadow && !m_halo && parentWidget())
        m_halo =
            new ShadowHalo(this, [this](const QRectF &rect) { return continuousRoundedRect(rect, m_cornerRadius); });
    if (m_halo)
        m_halo->setShadow(castsShadow
                              ? Shadow{QColor(0, 0, 0, qRound(kShadowOpacity * 255)), kShadowRadius, kShadowOffset}
                              : Shadow{});
}

void SelectableRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    const QColor color = m_fill->color();
    if (color.isValid() && color.alpha() > 0)
        painter.fillPath(continuousRoundedRect(bounds, m_cornerRadius), color);
    paintDecoration(painter, bounds);
}

void SelectableRow::paintDecoration(QPainter &, const QRectF &) {}

void SelectableRow::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    refresh();
    QWidget::enterEvent(event);
}

void SelectableRow::leaveEvent(QEvent *event)
{
    m_hovered = false;
    refresh();
    QWidget::leaveEvent(event);
}

void SelectableRow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // Remembers that the press began here, so a release counts as a click only after it.
        m_pressed = true;
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void SelectableRow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_pressed) {
        m_pressed = false;
        event->accept();
        // Dragging off the row before letting go cancels the click. The test uses the whole
        // rectangle, corners included.
        if (rect().contains(event->position().toPoint()))
            emit clicked();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void SelectableRow::changeEvent(QEvent *event)
{
    // Activation changes state(), and a palette change can change the colour scheme, so both need
    // a new fill.
    if (event->type() == QEvent::ActivationChange || event->type() == QEvent::PaletteChange)
        refresh();
    QWidget::changeEvent(event);
}

void SelectableRow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The row already counts as visible here, so only the false keeps it from fading in from an
    // outdated colour.
    refresh(false);
}

} // namespace pelko::design
