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

// The house styles, as data: each one only names what differs from the defaults of ButtonStyle.
using Plate = ButtonStyle::Plate;
using Ink = ButtonStyle::Ink;
using Shape = ActionButton::Shape;

ButtonStyle ButtonStyle::primary()
{
    return {.text = Type::bodyBold,
            .plate = Plate::accent,
            .ink = Ink::onAccent,
            .height = ControlHeight::large,
            .padding = 16,
            .disabledOpacity = 0.4};
}

ButtonStyle ButtonStyle::filled()
{
    return {.text = Type::detailBold, .plate = Plate::accent, .ink = Ink::onAccent, .disabledOpacity = 0.4};
}

ButtonStyle ButtonStyle::filledLarge()
{
    return {.text = Type::bodyBold,
            .plate = Plate::accent,
            .ink = Ink::onAccent,
            .height = ControlHeight::large,
            .disabledOpacity = 0.4};
}

ButtonStyle ButtonStyle::quiet()
{
    return {.hairline = true, .shape = Shape::rounded(Radius::small)};
}

ButtonStyle ButtonStyle::framed()
{
    return {.text = Type::label,
            .shape = Shape::rounded(Radius::small),
            .height = ControlHeight::compact,
            .padding = 13,
            .focus = Qt::TabFocus};
}

ButtonStyle ButtonStyle::framedLarge()
{
    return {.padding = 13, .focus = Qt::TabFocus};
}

ButtonStyle ButtonStyle::withSymbol(const QString &symbol)
{
    return {
        .shape = Shape::rounded(Radius::small), .height = 27, .padding = 12, .disabledOpacity = 0.4, .symbol = symbol};
}

ButtonStyle ButtonStyle::capsule()
{
    return {.shape = Shape::capsule(), .padding = 12, .disabledOpacity = 0.5, .focus = Qt::TabFocus};
}

ButtonStyle ButtonStyle::tintedCapsule()
{
    return {.text = Type::label,
            .plate = Plate::accentTint,
            .ink = Ink::accentDeep,
            .shape = Shape::capsule(),
            .height = ControlHeight::small,
            .padding = 10,
            .disabledOpacity = 0.5,
            .focus = Qt::TabFocus};
}

ButtonStyle ButtonStyle::tintedAction(const QString &symbol)
{
    return {.plate = Plate::accentTint,
            .tint = 0.16,
            .ink = Ink::accentDeep,
            .shape = Shape::capsule(),
            .height = ControlHeight::large,
            .padding = 12,
            .disabledOpacity = 0.5,
            .symbol = symbol,
            .symbolSide = 11};
}

ButtonStyle ButtonStyle::editorCancel()
{
    return {.text = Type::bodyStrong,
            .shape = Shape::rounded(Radius::medium),
            .height = ControlHeight::tall,
            .padding = 18,
            .disabledOpacity = 0.5,
            .focus = Qt::TabFocus};
}

ButtonStyle ButtonStyle::editorConfirm()
{
    return {.text = Type::bodyStrong,
            .plate = Plate::accent,
            .ink = Ink::onAccent,
            .shape = Shape::rounded(Radius::medium),
            .height = ControlHeight::tall,
            .padding = 18,
            .disabledOpacity = 0.5,
            .focus = Qt::TabFocus};
}

ButtonStyle ButtonStyle::sheetCancel()
{
    return {.text = Type::bodyStrong,
            .height = ControlHeight::large,
            .padding = 16,
            .disabledOpacity = 0.45,
            .focus = Qt::TabFocus};
}

ButtonStyle ButtonStyle::sheetConfirm()
{
    return {.text = Type::bodyStrong,
            .plate = Plate::accent,
            .ink = Ink::onAccent,
            .height = ControlHeight::large,
            .padding = 18,
            .disabledOpacity = 0.45,
            .focus = Qt::TabFocus};
}

ButtonStyle ButtonStyle::sheetDestroy()
{
    ButtonStyle style = sheetConfirm();
    style.plate = Plate::danger;
    return style;
}

Button::Button(const Environment &env, const ButtonStyle &style, const QString &text, QWidget *parent)
    : ActionButton(env, style.shape, parent), m_style(style)
{
    setText(text);
    setAccessibleName(text);
    setFocusPolicy(style.focus);
    setFixedHeight(style.height);
    connect(&env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
}

void Button::setStyle(const ButtonStyle &style)
{
    m_style = style;
    setShape(style.shape);
    setFocusPolicy(style.focus);
    setFixedHeight(style.height);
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

QColor Button::plateColor() const
{
    const AccentTheme accent = environment().accent.value();
    switch (m_style.plate) {
    case ButtonStyle::Plate::none: return Qt::transparent;
    case ButtonStyle::Plate::accent: return AccentPalette::fixedColor(accent);
    case ButtonStyle::Plate::accentTint: {
        QColor tint = AccentPalette::of(accent).accent.in(*this);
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
    if (!isEnabled())
        painter.setOpacity(m_style.disabledOpacity);
    if (m_style.plate != ButtonStyle::Plate::none)
        painter.fillPath(m_style.shape.path(rect), plateColor());
    if (m_style.hairline) {
        painter.setPen(QPen(Theme::line().in(*this), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(m_style.shape.path(insetForStroke(rect, 1)));
    }
    const QColor ink = inkColor();
    painter.setFont(m_style.text.font());
    painter.setPen(ink);
    if (m_style.symbol.isEmpty()) {
        drawText(painter, rect, Qt::AlignCenter, text());
        return;
    }
    const qreal side = m_style.symbolSide;
    Icons::paint(painter, QRectF(rect.left() + m_style.padding, rect.center().y() - side / 2, side, side),
                 m_style.symbol, ink);
    drawText(painter, rect.adjusted(m_style.padding + side + m_style.symbolGap, 0, -m_style.padding, 0),
             Qt::AlignLeft | Qt::AlignVCenter, text());
}

void Button::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange) {
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
    ActionButton::changeEvent(event);
}

} // namespace pelko::design
