#include "ui/capture/PanelCard.h"

#include "app/AppContext.h"
#include "design/Entrance.h"
#include "design/Shapes.h"
#include "design/Theme.h"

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

void PanelCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    const QColor background = Theme::windowColor(design::schemeOf(*this));
    QPainterPath edge;
    if (m_host == Host::tray) {
        // A plain top edge, rounded lower corners.
        const QRectF r = design::insetForStroke(bounds, 1);
        edge.moveTo(r.topLeft());
        edge.lineTo(r.left(), r.bottom() - kLowerRadius);
        edge.quadTo(r.left(), r.bottom(), r.left() + kLowerRadius, r.bottom());
        edge.lineTo(r.right() - kLowerRadius, r.bottom());
        edge.quadTo(r.right(), r.bottom(), r.right(), r.bottom() - kLowerRadius);
        edge.lineTo(r.topRight());
        edge.closeSubpath();
    } else {
        edge = design::continuousRoundedRect(design::insetForStroke(bounds, 1), kWindowRadius);
    }
    // A window that can show through keeps the shape; an opaque one fills its rectangle.
    if (window()->testAttribute(Qt::WA_TranslucentBackground))
        painter.fillPath(edge, background);
    else
        painter.fillRect(bounds, background);
    painter.setPen(QPen(Theme::lineStrong().in(*this), 1));
    painter.drawPath(edge);
}

} // namespace pelko::ui::capture
