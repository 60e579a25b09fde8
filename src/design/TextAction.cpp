/*
 * Draws a label as a button, with an optional capsule behind it and an optional symbol after it.
 * sizeHint() and paintEvent() measure text, gap, symbol and padding by the same rules, so a change
 * to one must be made in the other. Hover runs through a tween that repaints at each change, while
 * the pressed state is read straight from the button. The focus ring has two painters, chosen by
 * whether a plate is set.
 */
#include "design/TextAction.h"
#include "design/ActionButton.h"
#include "design/FocusHalo.h"
#include "design/FocusRing.h"

#include "design/Icons.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Tween.h"

#include <QEnterEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace pelko::design {

namespace {

constexpr qreal kSymbolGap = 4;      // between the text and a trailing symbol
constexpr qreal kSymbolScale = 0.85; // a trailing symbol's side, relative to the font's height
constexpr qreal kPlateBorderWidth = 1;

} // namespace

TextAction::TextAction(const Environment &env, const QString &text, QWidget *parent)
    : TextAction(env, text, Theme::systemFont(13, QFont::DemiBold), Theme::inkSecondary(), parent)
{}

TextAction::TextAction(const Environment &env, const QString &text, const QFont &font, const DynamicColor &color,
                       QWidget *parent)
    : QAbstractButton(parent), m_env(env), m_color(color), m_hover(new Tween(
                                                               0.0, [this] { update(); }, this))
{
    setText(text);
    setFont(font);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    // Tab reaches the action, but a click leaves the keyboard where it was.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Held apart from text(), so an action whose label is emptied later still has a name to be
    // read.
    setAccessibleName(text);
    // The condition reads m_plate when it is called, so a plate set or removed later is taken into
    // account.
    m_halo = new FocusHalo(env, this, [this] { return !m_plate; });
    // Pressing has no tween of its own to ask for a repaint, so both ends of a press do.
    connect(this, &QAbstractButton::pressed, this, qOverload<>(&QWidget::update));
    connect(this, &QAbstractButton::released, this, qOverload<>(&QWidget::update));
}

void TextAction::setColor(const DynamicColor &color)
{
    m_color = color;
    update();
}

void TextAction::setPlate(std::optional<Plate> plate)
{
    m_plate = plate;
    updateGeometry();
    update();
    // Comes after m_plate is stored, because the halo's condition reads it.
    m_halo->follow();
}

void TextAction::setTrailingSymbol(const QString &symbol)
{
    m_symbol = symbol;
    updateGeometry();
    update();
}

qreal TextAction::symbolGap() const
{
    // A symbol on its own (the label given up for room) stands in the middle of its plate.
    return text().isEmpty() ? 0 : kSymbolGap;
}

qreal TextAction::labelOpacity(bool hovered, bool pressed)
{
    if (pressed)
        return pressedOpacity;
    return hovered ? hoverOpacity : restOpacity;
}

// Pressed cuts in at once, whatever the hover tween is doing. Otherwise the value is interpolated:
// halfway through the hover it is 1 - 0.28 * 0.5 = 0.86.
qreal TextAction::currentOpacity() const
{
    if (isDown())
        return pressedOpacity;
    // The hover tween runs from 0 (rest) to 1 (hovered).
    return restOpacity + (hoverOpacity - restOpacity) * m_hover->real();
}

QSize TextAction::sizeHint() const
{
    const QFontMetricsF metrics(font());
    qreal w = metrics.horizontalAdvance(text());
    // With a font 20 px high, a symbol after a label adds 4 + 17 = 21 px.
    if (!m_symbol.isEmpty())
        w += symbolGap() + metrics.height() * kSymbolScale;
    qreal h = metrics.height();
    if (m_plate) {
        w += 2 * m_plate->horizontalPadding;
        // The plate's height is a minimum: a taller font makes the action grow.
        h = std::max(h, m_plate->height);
    }
    // Rounded up, since a label of 60.2 px given only 60 would set off the shrinking in
    // paintEvent().
    return {int(std::ceil(w)), int(std::ceil(h))};
}

void TextAction::paintEvent(QPaintEvent *)
{
    clearPaintedTexts();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    if (m_plate) {
        // The outline is pulled in for the stroke, which is centred on its path and would
        // otherwise be cut at the widget's edge.
        const QPainterPath shape = capsule(insetForStroke(bounds, kPlateBorderWidth));
        painter.fillPath(shape, m_plate->fill.in(*this));
        painter.strokePath(shape, QPen(m_plate->border.in(*this), kPlateBorderWidth));
    }
    // Set only after the plate is painted, so that hovering and pressing dim the label and symbol
    // but not the plate.
    painter.setOpacity(currentOpacity());
    const QColor color = m_color.in(*this);
    painter.setPen(color);
    // Given less room than it asked for (a long date in some languages), the text shrinks to fit
    // rather than lose its ends.
    QFont shown = font();
    const qreal room = bounds.width() - (m_plate ? 2 * m_plate->horizontalPadding : 0);
    const auto widthIn = [this](const QFont &f) {
        const QFontMetricsF m(f);
        return m.horizontalAdvance(text()) + (m_symbol.isEmpty() ? 0 : symbolGap() + m.height() * kSymbolScale);
    };
    // At most 12 steps of about 5%, so a very narrow action can still end up with text wider than
    // its room. A font set in pixels loses at least one whole pixel a step, as the size is cut to
    // an integer: 13 gives 12, then 11. One set in points reports a pixel size of -1 and shrinks
    // by fractions, down to about 54%.
    for (int step = 0; step < 12 && widthIn(shown) > room; ++step) {
        if (shown.pixelSize() > 0)
            shown.setPixelSize(std::max(1, int(shown.pixelSize() * 0.95)));
        else
            shown.setPointSizeF(shown.pointSizeF() * 0.95);
    }
    painter.setFont(shown);
    const QFontMetricsF metrics(shown);
    const qreal symbolSide = m_symbol.isEmpty() ? 0 : metrics.height() * kSymbolScale;
    const qreal contentWidth = metrics.horizontalAdvance(text()) + (m_symbol.isEmpty() ? 0 : symbolGap() + symbolSide);
    // Text, gap and symbol are centred as one block: 60 px of content in 100 px starts at 20.
    const qreal x = bounds.center().x() - contentWidth / 2;
    // Centres the box from ascent to descent rather than the baseline: with a middle at 10, an
    // ascent of 12 and a descent of 4, the baseline is at 14 and the text spans 2 to 18.
    const qreal baseline = bounds.center().y() + (metrics.ascent() - metrics.descent()) / 2;
    drawText(painter, QRectF(x, baseline - metrics.ascent(), metrics.horizontalAdvance(text()) + 1, metrics.height()),
             Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text());
    if (!m_symbol.isEmpty()) {
        const QRectF symbolRect(x + contentWidth - symbolSide, bounds.center().y() - symbolSide / 2, symbolSide,
                                symbolSide);
        Icons::paint(painter, symbolRect, m_symbol, color);
    }
    // Round its plate; without a plate, the halo draws it round the text, outside the action.
    if (m_plate)
        FocusRing::paint(painter, *this, m_env, bounds, FocusRing::capsuleRadius);
}

void TextAction::keyPressEvent(QKeyEvent *event)
{
    if (pressesOnReturn(*event)) {
        // Shows the button down for a moment before it clicks, so a key press is seen as a mouse
        // press is.
        animateClick();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void TextAction::enterEvent(QEnterEvent *event)
{
    setHovered(true);
    QAbstractButton::enterEvent(event);
}

void TextAction::leaveEvent(QEvent *event)
{
    setHovered(false);
    QAbstractButton::leaveEvent(event);
}

void TextAction::changeEvent(QEvent *event)
{
    // The size hint is measured from the font, so layouts have to ask for it again.
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QAbstractButton::changeEvent(event);
}

void TextAction::setHovered(bool hovered)
{
    // Only a real change starts the tween; a repeated enter or leave does nothing.
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    m_hover->animateTo(hovered ? 1.0 : 0.0, m_env.motion.control());
}

} // namespace pelko::design
