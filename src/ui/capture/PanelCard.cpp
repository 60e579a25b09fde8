#include "ui/capture/PanelCard.h"

#include "app/AppContext.h"
#include "design/Entrance.h"
#include "design/Shadow.h"
#include "design/Shapes.h"
#include "design/Theme.h"

#include <QEvent>
#include <QLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace pelko::ui::capture {

using design::Theme;

namespace {
// The tray card's lower corners; its top edge meets the top of the screen.
constexpr qreal kLowerRadius = 22;
constexpr qreal kWindowRadius = 14;
} // namespace

PanelCard::PanelCard(const app::AppContext &context, Host host, MenuBarPanel::Hooks hooks, QWidget *parent)
    : QWidget(parent), m_host(host)
{
    setObjectName(host == Host::tray ? QStringLiteral("trayPanelCard") : QStringLiteral("captureCard"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_panel = new MenuBarPanel(context, std::move(hooks), this);
    layout->addWidget(m_panel);
    design::Entrance::apply(m_panel, context.design.motion);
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
    const QRectF bounds = QRectF(rect()).marginsRemoved(m_translucent ? QMarginsF(shadowMargins(m_host)) : QMarginsF());
    if (m_host == Host::window)
        return design::continuousRoundedRect(design::insetForStroke(bounds, 1), kWindowRadius);
    // A plain top edge, rounded lower corners.
    const QRectF r = design::insetForStroke(bounds, 1);
    QPainterPath path;
    path.moveTo(r.topLeft());
    path.lineTo(r.left(), r.bottom() - kLowerRadius);
    path.quadTo(r.left(), r.bottom(), r.left() + kLowerRadius, r.bottom());
    path.lineTo(r.right() - kLowerRadius, r.bottom());
    path.quadTo(r.right(), r.bottom(), r.right(), r.bottom() - kLowerRadius);
    path.lineTo(r.topRight());
    path.closeSubpath();
    return path;
}

void PanelCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor background = Theme::windowColor(design::schemeOf(*this));
    const QPainterPath shape = edge();
    if (m_translucent) {
        // The window shows through: the card keeps its shape and casts a soft shadow.
        design::Shadow{QColor(0, 0, 0, design::schemeOf(*this) == design::ColorScheme::Dark ? 130 : 60), 24,
                       QPointF(0, 10)}
            .paint(painter, shape);
        painter.fillPath(shape, background);
    } else {
        // An opaque window fills its rectangle; the edge is drawn on it.
        painter.fillRect(rect(), background);
    }
    painter.setPen(QPen(Theme::lineStrong().in(*this), 1));
    painter.drawPath(shape);
}

} // namespace pelko::ui::capture
