#include "design/Popover.h"

#include "design/Shadow.h"
#include "design/Shapes.h"
#include "design/Theme.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace pelko::design {

namespace {

QList<Popover *> &registry()
{
    static QList<Popover *> open;
    return open;
}

} // namespace

Popover::Popover(QWidget *content) : m_content(content)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("popover"));
    setFocusPolicy(Qt::StrongFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(shadowMargin, shadowMargin, shadowMargin, shadowMargin);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(content);
}

Popover::~Popover()
{
    registry().removeAll(this);
    if (qApp)
        qApp->removeEventFilter(this);
}

QList<Popover *> Popover::openPopovers()
{
    return registry();
}

Popover::Placement Popover::place(const QRect &anchor, QSize size, Side side, const QRect &bounds)
{
    const auto at = [&](Side s) {
        switch (s) {
        case Side::below:
            return QPoint(anchor.center().x() - size.width() / 2, anchor.bottom() + 1 + gap);
        case Side::above:
            return QPoint(anchor.center().x() - size.width() / 2, anchor.top() - gap - size.height());
        case Side::leading:
            return QPoint(anchor.left() - gap - size.width(), anchor.center().y() - size.height() / 2);
        case Side::trailing:
            return QPoint(anchor.right() + 1 + gap, anchor.center().y() - size.height() / 2);
        }
        return anchor.topLeft();
    };
    // Whether a side has room along its own axis (the other axis is pushed inside afterwards).
    const auto fits = [&](Side s) {
        if (bounds.isEmpty())
            return true;
        const QRect r(at(s), size);
        if (s == Side::below || s == Side::above)
            return r.top() >= bounds.top() && r.bottom() <= bounds.bottom();
        return r.left() >= bounds.left() && r.right() <= bounds.right();
    };
    const auto opposite = [](Side s) {
        switch (s) {
        case Side::below: return Side::above;
        case Side::above: return Side::below;
        case Side::leading: return Side::trailing;
        case Side::trailing: return Side::leading;
        }
        return s;
    };
    Side chosen = side;
    if (!fits(side) && fits(opposite(side)))
        chosen = opposite(side);
    QPoint topLeft = at(chosen);
    if (!bounds.isEmpty()) {
        topLeft.setX(std::clamp(topLeft.x(), bounds.left(), std::max(bounds.left(), bounds.right() + 1 - size.width())));
        topLeft.setY(std::clamp(topLeft.y(), bounds.top(), std::max(bounds.top(), bounds.bottom() + 1 - size.height())));
    }
    return {topLeft, chosen};
}

void Popover::open(QWidget *anchor, Side side)
{
    open(anchor, anchor->rect(), side);
}

void Popover::open(QWidget *anchor, const QRect &rect, Side side)
{
    m_anchor = anchor;
    m_anchorRect = rect;
    m_side = side;
    setParent(anchor->window());
    adjustSize();
    reposition();
    registry().append(this);
    qApp->installEventFilter(this);
    show();
    raise();
    // The content may move the keyboard to its own field when it shows; until then Escape works here.
    QWidget *focused = this->window()->focusWidget();
    if (!focused || !isAncestorOf(focused))
        setFocus();
}

void Popover::reposition()
{
    QWidget *window = parentWidget();
    if (!m_anchor || !window)
        return;
    const QRect inWindow(m_anchor->mapTo(window, m_anchorRect.topLeft()), m_anchorRect.size());
    const QSize surface = size() - QSize(2 * shadowMargin, 2 * shadowMargin);
    // The shadow may overflow the window; the surface stays 8 pixels inside it.
    const QRect bounds = window->rect().adjusted(8, 8, -8, -8);
    const Placement placement = place(inWindow, surface, m_side, bounds);
    move(placement.surfaceTopLeft - QPoint(shadowMargin, shadowMargin));
}

void Popover::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The content grew or shrank (a preview unfolded): stay against the control, inside the window.
    reposition();
}

bool Popover::holds(const QWidget *widget) const
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w == this)
            return true;
        // Inside another popover: one opened from this one (its control lies in here) counts.
        if (auto *other = qobject_cast<const Popover *>(w); other && other != this)
            return other->m_anchor && holds(other->m_anchor);
    }
    return false;
}

bool Popover::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        auto *target = static_cast<QWidget *>(watched);
        // Only presses in this window count: a dialog opened from the popover is another window.
        // The place decides, not the widget: a press climbs through the parents it is not
        // handled by, up to the window itself.
        if (target->window() == window()) {
            const QPoint at = window()->mapFromGlobal(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
            if (!covers(at))
                close();
        }
    }
    return false;
}

bool Popover::covers(const QPoint &inWindow) const
{
    if (geometry().contains(inWindow))
        return true;
    const QList<Popover *> open = registry();
    return std::any_of(open.begin(), open.end(), [&](const Popover *other) {
        return other != this && other->m_anchor && holds(other->m_anchor) && other->covers(inWindow);
    });
}

void Popover::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF surface = QRectF(rect()).adjusted(shadowMargin, shadowMargin, -shadowMargin, -shadowMargin);
    const QPainterPath shape = continuousRoundedRect(surface, cornerRadius);
    Shadow{QColor(0, 0, 0, 46), 14, QPointF(0, 6)}.paint(painter, shape);
    // An opaque base under the raised tint, so the page never shows through.
    painter.fillPath(shape, Theme::canvas().in(*this));
    painter.fillPath(shape, Theme::surfaceRaised().in(*this));
    painter.setPen(QPen(Theme::line().in(*this), 1));
    painter.drawPath(continuousRoundedRect(insetForStroke(surface, 1), cornerRadius));
}

void Popover::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        event->accept();
        return;
    }
    // Keys the content leaves stay here: they never reach the window behind.
    event->accept();
}

void Popover::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (m_closed)
        return;
    m_closed = true;
    qApp->removeEventFilter(this);
    registry().removeAll(this);
    // Popovers opened from this one go with it.
    const QList<Popover *> others = registry();
    for (Popover *other : others) {
        if (other->m_anchor && holds(other->m_anchor))
            other->close();
    }
    if (m_anchor && m_anchor->isVisible())
        m_anchor->setFocus();
    emit closed();
}

} // namespace pelko::design
