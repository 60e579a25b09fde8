/*
 * Draws a small cross button whose look comes from a RemoveStyle, with presets built on the
 * struct's defaults. The constructor fixes the size and turns the base button's wash on or off;
 * painting then reads the same style, so the pointer shows either in the wash or in the cross's
 * opacity, not in both.
 */
#include "design/RemoveButton.h"

#include "design/Icons.h"
#include "design/Metrics.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "platform/PlainToolTip.h"

#include <QPainter>

namespace pelko::design {

namespace {

constexpr qreal kScrimAlpha = 0.65;

} // namespace

RemoveStyle RemoveStyle::chip()
{
    return {};
}

RemoveStyle RemoveStyle::row()
{
    return {.side = 18, .glyph = 9};
}

RemoveStyle RemoveStyle::round()
{
    return {.side = ControlHeight::mini, .glyph = 9, .disc = Disc::quiet, .feedback = Feedback::wash};
}

RemoveStyle RemoveStyle::onPicture()
{
    return {.side = 18, .glyph = 9, .disc = Disc::scrim, .onDark = true};
}

RemoveButton::RemoveButton(const Environment &env, const RemoveStyle &style, const QString &name, QWidget *parent)
    : ActionButton(env, Shape::capsule(), parent), m_style(style)
{
    setFixedSize(style.side, style.side);
    setAccessibleName(name);
    setToolTip(platform::plainToolTip(name));
    setWashShown(style.feedback == RemoveStyle::Feedback::wash);
}

qreal RemoveButton::crossOpacity() const
{
    if (m_style.feedback == RemoveStyle::Feedback::wash)
        return 1.0;
    if (isDown())
        return TextAction::pressedOpacity;
    // The wash level drives the dimming even though no wash is shown: at level 0.5, with a hover
    // opacity of 0.72, the cross is drawn at 0.86.
    return 1.0 - washLevel() * (1.0 - TextAction::hoverOpacity);
}

void RemoveButton::paintContent(QPainter &painter, const QRectF &rect)
{
    if (m_style.disc != RemoveStyle::Disc::none) {
        const QColor disc = m_style.disc == RemoveStyle::Disc::quiet ? Theme::fill().in(*this)
                                                                     : QColor(0, 0, 0, int(255 * kScrimAlpha));
        painter.setPen(Qt::NoPen);
        painter.setBrush(disc);
        painter.drawEllipse(rect);
    }
    // Set after the disc is drawn, so the cross alone dims.
    painter.setOpacity(crossOpacity());
    const qreal glyph = m_style.glyph;
    const QRectF cross(rect.center() - QPointF(glyph / 2, glyph / 2), QSizeF(glyph, glyph));
    Icons::paint(painter, cross, QStringLiteral("xmark"),
                 m_style.onDark ? Theme::onAccent() : Theme::inkSecondary().in(*this));
}

} // namespace pelko::design
