/*
 * Turns the theme's translucent surface into one opaque colour over the window colour and uses it
 * for both the rounded body and the viewports inside it, so the two match. One shadow description
 * serves the halo and the room reported for it, and one corner radius serves the painting and the
 * halo.
 */
#include "ui/common/topic/CardBackground.h"

#include "design/Shadow.h"
#include "design/ShadowHalo.h"
#include "design/Shapes.h"
#include "design/Theme.h"

#include <QPainter>
#include <QWidget>

namespace pelko::ui::common {

using namespace design;

namespace {

// A soft shadow falling 20 below the card.
Shadow cardShadow()
{
    return Shadow{QColor(40, 24, 40, int(0.25 * 255)), 30, QPointF(0, 20)};
}

} // namespace

const DynamicColor &CardBackground::fill()
{
    return Theme::surface();
}

QColor CardBackground::opaqueFill(const QWidget &widget)
{
    const ColorScheme scheme = schemeOf(widget);
    QColor over = fill().in(scheme);
    // The alpha must be read before it is set to 1, as it becomes the share of the mix.
    const qreal alpha = over.alphaF();
    over.setAlphaF(1);
    return mixed(Theme::windowColor(scheme), over, alpha);
}

void CardBackground::paint(QPainter &painter, const QWidget &widget)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(continuousRoundedRect(widget.rect(), cornerRadius), opaqueFill(widget));
}

int CardBackground::shadowReach()
{
    return ShadowHalo::reach(cardShadow());
}

void CardBackground::attachShadow(QWidget *widget)
{
    auto *halo = new ShadowHalo(widget, [](const QRectF &r) { return continuousRoundedRect(r, cornerRadius); });
    halo->setShadow(cardShadow());
    halo->setCoveredInside(cornerRadius); // the card is opaque
}

void CardBackground::fillViewport(QWidget *viewport, const QWidget &card)
{
    // The colour is worked out once, for the card's scheme at this moment, so a change of scheme
    // needs another call.
    QPalette palette = viewport->palette();
    palette.setColor(QPalette::Window, opaqueFill(card));
    palette.setColor(QPalette::Base, opaqueFill(card));
    viewport->setPalette(palette);
    viewport->setAutoFillBackground(true);
}

} // namespace pelko::ui::common
