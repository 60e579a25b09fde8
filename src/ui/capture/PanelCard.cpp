#include "ui/capture/PanelCard.h"

#include "app/AppContext.h"
#include "design/Entrance.h"
#include "design/Shadow.h"
#include "design/Shapes.h"
#include "design/Theme.h"

#include <QEvent>
#include <QGraphicsEffect>
#include <QLayout>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace pelko::ui::capture {

using design::Theme;

namespace {
// The tray card's lower corners; its top edge meets the top of the screen.
constexpr qreal kLowerRadius = 22;
constexpr qreal kWindowRadius = 14;
// The open card's shadow: black at a quarter, blurred 20, 10 below.
constexpr qreal kShadowOpacity = 0.25;
constexpr qreal kShadowRadius = 20;
constexpr qreal kShadowOffset = 10;

// A picture blurred by about `radius` pixels: drawn smaller and back up smoothly.
QPixmap blurred(const QPixmap &picture, qreal radius)
{
    if (radius < 0.5 || picture.isNull())
        return picture;
    const qreal factor = 1.0 / (1.0 + radius / 2.0);
    const QSize small = (QSizeF(picture.size()) * factor).toSize().expandedTo(QSize(1, 1));
    const QPixmap down = picture.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap up = down.scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    up.setDevicePixelRatio(picture.devicePixelRatio());
    return up;
}
} // namespace

// Draws the tray card's content, while the card moves, as a picture taken when the move began:
// faded, scaled about its top centre, blurred and clipped to the card's shape. The live widgets
// are not drawn meanwhile (an effect over live fields and text areas draws them dark).
class DropPicture final : public QGraphicsEffect {
public:
    explicit DropPicture(PanelCard &card) : m_card(card) {}

protected:
    void draw(QPainter *painter) override
    {
        const PanelDrop::Look look = m_card.m_drop->look();
        const qreal opacity = look.opacity * look.card;
        if (opacity <= 0 || m_card.m_picture.isNull())
            return;
        const QWidget &panel = *m_card.m_panel;
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        if (m_card.m_translucent)
            painter->setClipPath(m_card.currentEdge().translated(-QPointF(panel.pos())), Qt::IntersectClip);
        painter->setOpacity(opacity);
        const qreal middle = panel.width() / 2.0;
        painter->translate(middle, 0);
        painter->scale(look.scale, look.scale);
        painter->translate(-middle, 0);
        painter->drawPixmap(QPointF(0, 0), blurred(m_card.m_picture, look.blur));
        painter->restore();
    }

private:
    PanelCard &m_card;
};

PanelCard::PanelCard(const app::AppContext &context, Host host, MenuBarPanel::Hooks hooks, QWidget *parent)
    : QWidget(parent), m_host(host)
{
    setObjectName(host == Host::tray ? QStringLiteral("trayPanelCard") : QStringLiteral("captureCard"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_panel = new MenuBarPanel(context, std::move(hooks), this);
    layout->addWidget(m_panel);
    if (host == Host::tray) {
        m_drop = new PanelDrop(
            context.design.motion, [this] { stepDrop(); }, this);
    } else
        design::Entrance::apply(m_panel, context.design.motion);
}

void PanelCard::leave(std::function<void()> gone)
{
    if (!m_drop || !isVisible()) {
        gone();
        return;
    }
    const QPixmap picture = takePicture();
    showPicture(true);
    m_picture = picture;
    m_drop->close(std::move(gone));
}

bool PanelCard::comeBack()
{
    if (!m_drop || m_drop->isOpen() || !isVisible())
        return false;
    m_drop->open();
    return true;
}

void PanelCard::stepDrop()
{
    update();
    // Once the content is in, the live widgets take the picture's place (the person may type).
    if (m_drop->contentIn()) {
        showPicture(false);
        return;
    }
    auto *effect = dynamic_cast<DropPicture *>(m_panel->graphicsEffect());
    if (!effect)
        return;
    // An opening card's picture is taken at its first step, once its content is laid out.
    if (m_picture.isNull() && !m_layoutPending && isVisible())
        m_picture = takePicture();
    effect->update();
}

QPixmap PanelCard::takePicture()
{
    // The content as it is, not through the effect standing in for it.
    QGraphicsEffect *effect = m_panel->graphicsEffect();
    if (effect)
        effect->setEnabled(false);
    QPixmap picture = m_panel->grab();
    if (effect)
        effect->setEnabled(true);
    return picture;
}

void PanelCard::showPicture(bool picture)
{
    if (picture) {
        m_picture = {};
        if (!dynamic_cast<DropPicture *>(m_panel->graphicsEffect()))
            m_panel->setGraphicsEffect(new DropPicture(*this));
    } else if (dynamic_cast<DropPicture *>(m_panel->graphicsEffect())) {
        m_panel->setGraphicsEffect(nullptr);
        m_picture = {};
    }
}

QColor PanelCard::materialColor(design::ColorScheme scheme)
{
    // Opaque: without a blur of what lies behind, any see-through fill lets the windows under the
    // card (their key caps, chips, title-bar buttons) show inside its field and text.
    return Theme::windowColor(scheme);
}

QColor PanelCard::hairlineColor(design::ColorScheme scheme)
{
    return scheme == design::ColorScheme::Dark ? QColor(255, 255, 255, 20) : QColor(40, 24, 40, 18);
}

QMargins PanelCard::shadowMargins(Host host)
{
    // The tray card hangs from the top of the screen: no room above it.
    return host == Host::tray ? QMargins(24, 0, 24, 32) : QMargins(24, 16, 24, 32);
}

bool PanelCard::event(QEvent *event)
{
    // The window decides whether it can show through once the card is in it.
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show)
        fitWindow();
    // The tray card drops the first time it comes on screen.
    if (event->type() == QEvent::Show && m_drop && !m_dropped) {
        m_dropped = true;
        // Its content is laid out once the events of its showing are through: the picture is
        // taken at the first step after that.
        m_layoutPending = true;
        QTimer::singleShot(0, this, [this] { m_layoutPending = false; });
        showPicture(true);
        m_drop->open();
    }
    return QWidget::event(event);
}

void PanelCard::fitWindow()
{
    // The window (or the host standing for it) that lets what is behind show through.
    bool translucent = false;
    for (const QWidget *host = parentWidget(); host && !translucent; host = host->parentWidget())
        translucent = host->testAttribute(Qt::WA_TranslucentBackground);
    if (translucent == m_translucent)
        return;
    m_translucent = translucent;
    // The room is the card's own contents margins: its window places the card by what lies
    // inside them.
    setContentsMargins(translucent ? shadowMargins(m_host) : QMargins());
    update();
}

QPainterPath PanelCard::edge() const
{
    return edgeFor(1, kLowerRadius);
}

QPainterPath PanelCard::currentEdge() const
{
    if (!m_drop)
        return edge();
    const PanelDrop::Look look = m_drop->look();
    return edgeFor(look.height, look.radius);
}

QPainterPath PanelCard::edgeFor(qreal height, qreal radius) const
{
    const QRectF bounds = QRectF(rect()).marginsRemoved(m_translucent ? QMarginsF(shadowMargins(m_host)) : QMarginsF());
    if (m_host == Host::window)
        return design::continuousRoundedRect(design::insetForStroke(bounds, 1), kWindowRadius);
    // A plain top edge, rounded lower corners; `height` of the card shows, hanging from the top.
    QRectF r = design::insetForStroke(bounds, 1);
    r.setHeight(std::max<qreal>(0, r.height() * height));
    const qreal corner = std::clamp<qreal>(radius, 0, std::min(r.width(), r.height()) / 2);
    QPainterPath path;
    path.moveTo(r.topLeft());
    path.lineTo(r.left(), r.bottom() - corner);
    path.quadTo(r.left(), r.bottom(), r.left() + corner, r.bottom());
    path.lineTo(r.right() - corner, r.bottom());
    path.quadTo(r.right(), r.bottom(), r.right(), r.bottom() - corner);
    path.lineTo(r.topRight());
    path.closeSubpath();
    return path;
}

void PanelCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const design::ColorScheme scheme = design::schemeOf(*this);
    if (m_host == Host::window) {
        const QColor background = Theme::windowColor(scheme);
        const QPainterPath shape = edge();
        if (m_translucent) {
            // The window shows through: the card keeps its shape and casts a soft shadow.
            design::Shadow{QColor(0, 0, 0, scheme == design::ColorScheme::Dark ? 130 : 60), 24, QPointF(0, 10)}.paint(
                painter, shape);
            painter.fillPath(shape, background);
        } else {
            // An opaque window fills its rectangle; the edge is drawn on it.
            painter.fillRect(rect(), background);
        }
        painter.setPen(QPen(Theme::lineStrong().in(*this), 1));
        painter.drawPath(shape);
        return;
    }

    // The tray card: its material, shadow and hairline follow the drop.
    const PanelDrop::Look look = m_drop ? m_drop->look() : PanelDrop::openLook();
    if (!m_translucent) {
        // An opaque window cannot show the card's shape changing: it stays whole, and only the
        // content moves.
        painter.fillRect(rect(), materialColor(scheme));
        painter.setPen(QPen(hairlineColor(scheme), 1));
        painter.drawPath(edge());
        return;
    }
    const QPainterPath shape = currentEdge();
    if (shape.boundingRect().height() < 0.5)
        return;
    painter.setOpacity(look.card);
    QColor shadow(Qt::black);
    shadow.setAlphaF(kShadowOpacity * look.shadow);
    design::Shadow{shadow, kShadowRadius, QPointF(0, kShadowOffset)}.paint(painter, shape);
    // What lies behind shows through the shadow's room, never through the card: the shadow is
    // cleared from under the translucent material before it is laid.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillPath(shape, Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.fillPath(shape, materialColor(scheme));
    painter.setPen(QPen(hairlineColor(scheme), 1));
    painter.drawPath(shape);
}

} // namespace pelko::ui::capture
