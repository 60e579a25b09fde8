/*
 * Turns a style value into a button's size, colours and drawing. The house styles are built by
 * chaining small overrides, each of which returns a changed copy, so a change to a base style
 * reaches the styles derived from it. A button keeps its own copy of the style: shape, focus
 * policy and height are pushed into the widget when the style is set, while colours are looked up
 * at each paint. The size hint and the painting add up the same paddings, symbol side and gap, and
 * have to be changed together.
 */
#include "design/Button.h"

#include "design/AccentPalette.h"
#include "design/Icons.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "model/AccentTheme.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace pelko::design {

using Plate = ButtonStyle::Plate;
using Ink = ButtonStyle::Ink;
using Shape = ActionButton::Shape;

ButtonStyle ButtonStyle::in(TextStyle role) const
{
    ButtonStyle style = *this;
    style.text = role;
    return style;
}

ButtonStyle ButtonStyle::on(Plate fill, Ink label) const
{
    ButtonStyle style = *this;
    style.plate = fill;
    style.ink = label;
    return style;
}

ButtonStyle ButtonStyle::onAccent() const
{
    return on(Plate::accent, Ink::onAccent);
}

ButtonStyle ButtonStyle::tinted(qreal share) const
{
    // Sets plate and ink together with the share, because `tint` has an effect only on an
    // accentTint plate.
    ButtonStyle style = on(Plate::accentTint, Ink::accentDeep);
    style.tint = share;
    return style;
}

ButtonStyle ButtonStyle::sized(int plateHeight, int sidePadding) const
{
    ButtonStyle style = *this;
    style.height = plateHeight;
    style.padding = sidePadding;
    return style;
}

ButtonStyle ButtonStyle::padded(int sidePadding) const
{
    return sized(height, sidePadding);
}

ButtonStyle ButtonStyle::shaped(Shape outline) const
{
    ButtonStyle style = *this;
    style.shape = outline;
    return style;
}

ButtonStyle ButtonStyle::bordered() const
{
    ButtonStyle style = *this;
    style.hairline = true;
    return style;
}

ButtonStyle ButtonStyle::fading(qreal opacity) const
{
    ButtonStyle style = *this;
    style.disabledOpacity = opacity;
    return style;
}

ButtonStyle ButtonStyle::tabFocus() const
{
    ButtonStyle style = *this;
    style.focus = Qt::TabFocus;
    return style;
}

ButtonStyle ButtonStyle::showing(const QString &name, qreal side) const
{
    ButtonStyle style = *this;
    style.symbol = name;
    style.symbolSide = side;
    return style;
}

// The house styles: the defaults of ButtonStyle, or a related house style, with what differs.
ButtonStyle ButtonStyle::filled()
{
    return ButtonStyle{}.onAccent().in(Type::detailBold).fading(0.4);
}

ButtonStyle ButtonStyle::filledLarge()
{
    // `sized` sets height and padding together, so the default padding is passed back in to change
    // the height alone.
    return filled().in(Type::bodyBold).sized(ControlHeight::large, ButtonStyle{}.padding);
}

ButtonStyle ButtonStyle::primary()
{
    return filledLarge().padded(16);
}

ButtonStyle ButtonStyle::quiet()
{
    return ButtonStyle{}.shaped(Shape::rounded(Radius::small)).bordered();
}

ButtonStyle ButtonStyle::framedLarge()
{
    return ButtonStyle{}.padded(13).tabFocus();
}

ButtonStyle ButtonStyle::framed()
{
    // Derived from the larger style, so it keeps its keyboard-only focus; text role, shape and
    // height are replaced and the padding stays 13.
    return framedLarge().in(Type::label).shaped(Shape::rounded(Radius::small)).sized(ControlHeight::compact, 13);
}

ButtonStyle ButtonStyle::withSymbol(const QString &symbol)
{
    // `showing` needs a side as well as a name; the default style supplies it, so the symbol keeps
    // the standard 14.
    const ButtonStyle base;
    return base.shaped(Shape::rounded(Radius::small)).sized(27, 12).fading(0.4).showing(symbol, base.symbolSide);
}

ButtonStyle ButtonStyle::capsule()
{
    return ButtonStyle{}.shaped(Shape::capsule()).padded(12).fading(0.5).tabFocus();
}

ButtonStyle ButtonStyle::tintedCapsule()
{
    return capsule().in(Type::label).tinted(0.14).sized(ControlHeight::small, 10);
}

ButtonStyle ButtonStyle::tintedAction(const QString &symbol)
{
    return ButtonStyle{}
        .shaped(Shape::capsule())
        .tinted(0.16)
        .sized(ControlHeight::large, 12)
        .fading(0.5)
        .showing(symbol, 11);
}

ButtonStyle ButtonStyle::sheetCancel()
{
    return ButtonStyle{}.in(Type::bodyStrong).sized(ControlHeight::large, 16).fading(0.45).tabFocus();
}

ButtonStyle ButtonStyle::sheetConfirm()
{
    // Only plate, ink and padding differ from the cancel button; the height, text role, fade and
    // focus policy carry over, so the pair lines up.
    return sheetCancel().onAccent().padded(18);
}

ButtonStyle ButtonStyle::sheetDestroy()
{
    // `on` replaces just the two colours, so a destroying sheet has the same layout as a
    // confirming one.
    return sheetConfirm().on(Plate::danger, Ink::onAccent);
}

ButtonStyle ButtonStyle::editorCancel()
{
    return sheetCancel().shaped(Shape::rounded(Radius::medium)).sized(ControlHeight::tall, 18).fading(0.5);
}

ButtonStyle ButtonStyle::editorConfirm()
{
    return editorCancel().onAccent();
}

Button::Button(const Environment &env, const ButtonStyle &style, const QString &text, QWidget *parent)
    : ActionButton(env, style.shape, parent), m_style(style)
{
    setText(text);
    setAccessibleName(text);
    setFocusPolicy(style.focus);
    setFixedHeight(style.height);
    // A repaint is enough here: the accent changes colours, never the size. `update` is
    // overloaded, hence the explicit choice of the version without arguments.
    connect(&env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
}

void Button::setStyle(const ButtonStyle &style)
{
    m_style = style;
    setShape(style.shape);
    setFocusPolicy(style.focus);
    setFixedHeight(style.height);
    // Text role, padding and symbol all feed the size hint, so the layout has to ask for the width
    // again.
    updateGeometry();
    update();
}

void Button::setLabel(const QString &text)
{
    setText(text);
    setAccessibleName(text);
    updateGeometry();
    update();
}

// Resolved at each call from the current accent and appearance, so the result must not be kept
// across a change of either.
QColor Button::plateColor() const
{
    const AccentTheme accent = environment().accent.value();
    switch (m_style.plate) {
    case ButtonStyle::Plate::none: return Qt::transparent;
    case ButtonStyle::Plate::accent: return AccentPalette::fixedColor(accent);
    case ButtonStyle::Plate::accentTint: {
        QColor tint = AccentPalette::of(accent).accent.in(*this);
        // Scales the alpha the accent already has: an opaque accent at a share of 0.16 ends at
        // alpha 0.16, and what lies behind the button shows through the rest.
        tint.setAlphaF(tint.alphaF() * m_style.tint);
        return tint;
    }
    case ButtonStyle::Plate::quiet: return Theme::fill().in(*this);
    case ButtonStyle::Plate::raised: return Theme::surfaceRaised().in(*this);
    // The deep red of the light appearance in both: the dark one is a pale text colour that a
    // white label cannot stand on.
    case ButtonStyle::Plate::danger: return Theme::danger().light();
    }
    return Qt::transparent;
}

QColor Button::inkColor() const
{
    switch (m_style.ink) {
    case ButtonStyle::Ink::ink: return Theme::ink().in(*this);
    case ButtonStyle::Ink::secondary: return Theme::inkSecondary().in(*this);
    case ButtonStyle::Ink::onAccent: return Theme::onAccent();
    case ButtonStyle::Ink::accentDeep: return AccentPalette::of(environment().accent.value()).deep.in(*this);
    }
    return Theme::ink().in(*this);
}

// Adds the symbol and its gap only when there is a symbol. With the default padding of 14, a label
// 50.3 wide beside a symbol gives 50.3 + 14 + 6 = 70.3, rounded up to 71, then 71 + 28 = 99.
QSize Button::sizeHint() const
{
    qreal content = QFontMetricsF(m_style.text.font()).horizontalAdvance(text());
    if (!m_style.symbol.isEmpty())
        content += m_style.symbolSide + m_style.symbolGap;
    // Rounded up, so the label never loses its last pixel.
    return {int(std::ceil(content)) + 2 * m_style.padding, m_style.height};
}

void Button::paintContent(QPainter &painter, const QRectF &rect)
{
    clearPaintedTexts();
    // Set before anything is drawn, so plate, border, symbol and label all fade by the same
    // factor.
    if (!isEnabled())
        painter.setOpacity(m_style.disabledOpacity);
    if (m_style.plate != ButtonStyle::Plate::none)
        painter.fillPath(m_style.shape.path(rect), plateColor());
    if (m_style.hairline) {
        painter.setPen(QPen(Theme::line().in(*this), 1));
        painter.setBrush(Qt::NoBrush);
        // Inset so that the one-pixel stroke falls inside the plate's edge.
        painter.drawPath(m_style.shape.path(insetForStroke(rect, 1)));
    }
    const QColor ink = inkColor();
    painter.setFont(m_style.text.font());
    // Also replaces the pen left by the border, which would otherwise colour the label.
    painter.setPen(ink);
    if (m_style.symbol.isEmpty()) {
        drawText(painter, rect, Qt::AlignCenter, text());
        return;
    }
    const qreal side = m_style.symbolSide;
    // Centred vertically by hand: in a rectangle 30 high, a symbol of side 11 runs from 9.5 to
    // 20.5.
    Icons::paint(painter, QRectF(rect.left() + m_style.padding, rect.center().y() - side / 2, side, side),
                 m_style.symbol, ink);
    // Starts after the symbol and stops one padding before the right edge. With a padding of 12, a
    // side of 14 and a gap of 6, the label begins 32 from the left.
    drawText(painter, rect.adjusted(m_style.padding + side + m_style.symbolGap, 0, -m_style.padding, 0),
             Qt::AlignLeft | Qt::AlignVCenter, text());
}

void Button::changeEvent(QEvent *event)
{
    // Qt also sends this event when a parent is enabled or disabled, so pointer and fade follow
    // that too.
    if (event->type() == QEvent::EnabledChange) {
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
    ActionButton::changeEvent(event);
}

} // namespace pelko::design
