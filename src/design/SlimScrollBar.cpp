/*
 * Draws a scroll bar as a single capsule and leaves dragging, paging and the wheel to QScrollBar.
 * The style still decides where the slider lies; thumbRect narrows that rectangle and paintEvent
 * fills it. A bar built with a scroll area as its parent also attaches a helper that gives the
 * area an accessible name when it is shown.
 */
#include "design/SlimScrollBar.h"

#include "design/Shapes.h"
#include "design/Theme.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

namespace pelko::design {

namespace {

// A scroll area takes the keyboard (the arrows scroll it): one without a name of its own is named,
// once shown, after what holds it (a card, a panel, a screen, the window), so that a screen reader
// says where the keyboard is.
class AreaNaming final : public QObject {
public:
    // The area owns the helper, so they go together. A second bar on the same area adds another,
    // which finds the name already set and does nothing.
    explicit AreaNaming(QAbstractScrollArea *area) : QObject(area) { area->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Returns false here and below, so the area still gets its events.
        if (event->type() != QEvent::Show || watched != parent())
            return false;
        auto *area = static_cast<QWidget *>(watched);
        if (!area->accessibleName().isEmpty() || area->focusPolicy() == Qt::NoFocus)
            return false;
        for (QWidget *holder = area->parentWidget(); holder; holder = holder->parentWidget()) {
            // The nearest named holder wins; a window's title counts only when the window has no
            // accessible name. The name then stays, even if the title changes later.
            const QString name = holder->accessibleName().isEmpty() && holder->isWindow() ? holder->windowTitle()
                                                                                          : holder->accessibleName();
            if (!name.isEmpty()) {
                area->setAccessibleName(name);
                break;
            }
        }
        return false;
    }
};

} // namespace

SlimScrollBar::SlimScrollBar(QWidget *parent) : QScrollBar(Qt::Vertical, parent)
{
    if (auto *area = qobject_cast<QAbstractScrollArea *>(parent))
        new AreaNaming(area);
    // Repaints the bar as the pointer enters or leaves, which underMouse() in paintEvent relies
    // on.
    setAttribute(Qt::WA_Hover);
    // The paint covers only the thumb, so what lies behind must be drawn first.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

QSize SlimScrollBar::sizeHint() const
{
    const QSize usual = QScrollBar::sizeHint();
    return orientation() == Qt::Vertical ? QSize(width, usual.height()) : QSize(usual.width(), width);
}

QRectF SlimScrollBar::thumbRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    // Asking the style keeps the drawn thumb where the base class looks for it when the mouse is
    // pressed.
    const QRect slider = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    if (slider.isEmpty())
        return {};
    // The style's slider less 2 at each end, but at least 12 long: 40 gives 36, and 10 gives 12.
    if (orientation() == Qt::Horizontal)
        return QRectF(slider.left() + 2, rect().center().y() + 0.5 - thumbWidth / 2, std::max(slider.width() - 4, 12),
                      thumbWidth);
    return QRectF(rect().center().x() + 0.5 - thumbWidth / 2, slider.top() + 2, thumbWidth,
                  std::max(slider.height() - 4, 12));
}

void SlimScrollBar::paintEvent(QPaintEvent *)
{
    if (maximum() <= minimum())
        return;
    const QRectF thumb = thumbRect();
    if (thumb.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor ink = Theme::ink().in(*this);
    // A drag keeps the stronger ink even when the pointer strays off the bar.
    ink.setAlphaF(float((underMouse() || isSliderDown()) ? activeOpacity : restOpacity));
    painter.fillPath(capsule(thumb), ink);
}

} // namespace pelko::design
