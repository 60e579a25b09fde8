#include "design/Popover.h"

#include "design/PictureFade.h"
#include "design/PictureMemory.h"
#include "design/Shadow.h"
#include "design/Shapes.h"
#include "design/Theme.h"
#include "design/Tween.h"
#include "design/Veil.h"
#include "design/WidgetPicture.h"
#include "platform/Motion.h"

#include <QAccessibleWidget>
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

// A popover is a dialog for assistive technologies; unnamed, it takes its content's name and
// description, so a screen reader announces what it is about when it opens.
class PopoverAccessible final : public QAccessibleWidget {
public:
    explicit PopoverAccessible(Popover *popover) : QAccessibleWidget(popover, QAccessible::Dialog) {}

    QString text(QAccessible::Text t) const override
    {
        QString own = QAccessibleWidget::text(t);
        const QWidget *content = static_cast<const Popover *>(widget())->content();
        if (own.isEmpty() && content) {
            if (t == QAccessible::Name)
                own = content->accessibleName();
            else if (t == QAccessible::Description)
                own = content->accessibleDescription();
        }
        return own;
    }
};

QAccessibleInterface *popoverAccessible(const QString &, QObject *object)
{
    if (auto *popover = qobject_cast<Popover *>(object))
        return new PopoverAccessible(popover);
    return nullptr;
}

} // namespace

namespace {

// A picture of what lay behind an opening popover, laid over it and fading away: the popover
// seems to fade in while its live widgets already take the keyboard (a graphics effect over them
// would draw their scroll areas dark). It deletes itself at the end.
class OpeningVeil final : public Veil {
public:
    OpeningVeil(QWidget *host, const QRect &place, const QImage &behind, const platform::MotionCurve &curve)
        : Veil(host, behind), m_progress(new Tween(
                                  0.0,
                                  [this] {
                                      setOpacity(1.0 - m_progress->real());
                                      if (m_progress->real() >= 1.0)
                                          deleteLater();
                                  },
                                  this))
    {
        setObjectName(QStringLiteral("popoverVeil"));
        setOpacity(1.0);
        setGeometry(place);
        show();
        raise();
        m_progress->animateTo(1.0, curve);
    }
    Tween *progress() const { return m_progress; }

private:
    Tween *m_progress;
};

} // namespace

Popover::Popover(QWidget *content) : m_content(content)
{
    static const bool factory = [] {
        QAccessible::installFactory(popoverAccessible);
        return true;
    }();
    Q_UNUSED(factory);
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

Tween *Popover::opening() const
{
    auto *veil = static_cast<OpeningVeil *>(m_veil.data());
    return veil ? veil->progress() : nullptr;
}

QList<Popover *> Popover::openPopovers()
{
    return registry();
}

Popover::Placement Popover::place(const QRect &anchor, QSize size, Side side, const QRect &bounds)
{
    const auto at = [&](Side s) {
        switch (s) {
        case Side::below: return QPoint(anchor.center().x() - size.width() / 2, anchor.bottom() + 1 + gap);
        case Side::above: return QPoint(anchor.center().x() - size.width() / 2, anchor.top() - gap - size.height());
        case Side::leading: return QPoint(anchor.left() - gap - size.width(), anchor.center().y() - size.height() / 2);
        case Side::trailing: return QPoint(anchor.right() + 1 + gap, anchor.center().y() - size.height() / 2);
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
        topLeft.setX(
            std::clamp(topLeft.x(), bounds.left(), std::max(bounds.left(), bounds.right() + 1 - size.width())));
        topLeft.setY(
            std::clamp(topLeft.y(), bounds.top(), std::max(bounds.top(), bounds.bottom() + 1 - size.height())));
    }
    // The arrow, only while the surface still stands clear of the control on its side: its tip
    // faces the control's middle, kept off the rounded corners.
    const QRect surface(topLeft, size);
    bool clear = false;
    switch (chosen) {
    case Side::below: clear = surface.top() > anchor.bottom(); break;
    case Side::above: clear = surface.bottom() < anchor.top(); break;
    case Side::leading: clear = surface.right() < anchor.left(); break;
    case Side::trailing: clear = surface.left() > anchor.right(); break;
    }
    const bool vertical = chosen == Side::below || chosen == Side::above;
    const int length = vertical ? size.width() : size.height();
    const int margin = std::min(arrowMargin, length / 2);
    std::optional<int> arrow;
    if (clear) {
        const int middle = vertical ? anchor.center().x() - topLeft.x() : anchor.center().y() - topLeft.y();
        arrow = std::clamp(middle, margin, length - margin);
    }
    return {topLeft, chosen, arrow};
}

QPainterPath Popover::shape() const
{
    const QRectF surface = QRectF(rect()).adjusted(shadowMargin, shadowMargin, -shadowMargin, -shadowMargin);
    QPainterPath path = continuousRoundedRect(surface, cornerRadius);
    if (!m_placement.arrow)
        return path;
    // A triangle standing on the facing edge; its base sinks 1 px into the surface so the two
    // shapes join without a seam.
    const qreal at = *m_placement.arrow;
    const qreal half = arrowWidth / 2.0;
    QPolygonF triangle;
    switch (m_placement.side) {
    case Side::below: // the control is above: the arrow points up
        triangle << QPointF(surface.left() + at - half, surface.top() + 1)
                 << QPointF(surface.left() + at, surface.top() - arrowHeight)
                 << QPointF(surface.left() + at + half, surface.top() + 1);
        break;
    case Side::above:
        triangle << QPointF(surface.left() + at - half, surface.bottom() - 1)
                 << QPointF(surface.left() + at, surface.bottom() + arrowHeight)
                 << QPointF(surface.left() + at + half, surface.bottom() - 1);
        break;
    case Side::leading: // the control is on the right: the arrow points right
        triangle << QPointF(surface.right() - 1, surface.top() + at - half)
                 << QPointF(surface.right() + arrowHeight, surface.top() + at)
                 << QPointF(surface.right() - 1, surface.top() + at + half);
        break;
    case Side::trailing:
        triangle << QPointF(surface.left() + 1, surface.top() + at - half)
                 << QPointF(surface.left() - arrowHeight, surface.top() + at)
                 << QPointF(surface.left() + 1, surface.top() + at + half);
        break;
    }
    QPainterPath arrow;
    arrow.addPolygon(triangle);
    arrow.closeSubpath();
    return path.united(arrow).simplified();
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
    // What lies behind it now, to fade away over it as it comes in.
    const platform::MotionCurve curve = m_motion ? m_motion->panel() : platform::MotionCurve{};
    QImage behind;
    if (curve.animates() && parentWidget()->isVisible())
        behind = grabbed(*parentWidget(), geometry(), PictureMemory::forInterface());
    show();
    raise();
    if (!behind.isNull()) {
        auto *veil = new OpeningVeil(parentWidget(), geometry(), behind, curve);
        m_veil = veil;
        connect(this, &QObject::destroyed, veil, &QObject::deleteLater);
    }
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
    m_placement = place(inWindow, surface, m_side, bounds);
    move(m_placement.surfaceTopLeft - QPoint(shadowMargin, shadowMargin));
    update();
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
    const QPainterPath outline = shape();
    Shadow{QColor(0, 0, 0, 46), 14, QPointF(0, 6)}.paint(painter, outline);
    // An opaque base under the raised tint, so the page never shows through.
    painter.fillPath(outline, Theme::canvas().in(*this));
    painter.fillPath(outline, Theme::surfaceRaised().in(*this));
    // The hairline drawn inside the outline, arrow included.
    painter.setClipPath(outline);
    painter.strokePath(outline, QPen(Theme::line().in(*this), 2));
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
    // Its picture stays and fades out; it goes at once.
    if (m_veil)
        m_veil->deleteLater();
    if (m_motion && parentWidget())
        PictureFade::out(this, parentWidget(), m_motion->control());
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
