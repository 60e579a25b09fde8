/*
 * Makes the accessible children of a self-painting widget on demand and keeps their states in step
 * with its visibility. child() builds a part through makePart() when it is first asked for,
 * registers it with Qt and stores its id. A watch on the widget sends its show and hide events to
 * tellVisibilityChanged(), which goes through madeParts().
 */
#include "design/PaintedParts.h"

#include <QEvent>

namespace pelko::design {

namespace {

// Watches a widget of painted parts for its showing and hiding: a hidden ancestor hides it too
// (Qt sends it a hide event then).
class VisibilityWatch final : public QObject {
public:
    explicit VisibilityWatch(QWidget *widget) : QObject(widget) { widget->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // With no assistive tool active there is nobody to tell, so no interface is looked up or
        // made.
        if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && watched == parent() &&
            QAccessible::isActive()) {
            if (auto *parts = dynamic_cast<PaintedParts *>(QAccessible::queryAccessibleInterface(watched)))
                parts->tellVisibilityChanged();
        }
        return false;
    }
};

} // namespace

PaintedParts::PaintedParts(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role)
{
    new VisibilityWatch(widget);
}

PaintedParts::~PaintedParts()
{
    // Registered interfaces belong to Qt's cache, so they are released by id, not by deleting a
    // pointer.
    for (const QAccessible::Id id : std::as_const(m_children))
        QAccessible::deleteAccessibleInterface(id);
}

QAccessible::State PaintedParts::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    // The base class takes focusable from the focus policy, which hiding leaves as it was, so it
    // is cleared here.
    if (!widget()->isVisible()) {
        s.invisible = true;
        s.focusable = false;
        s.focused = false;
    }
    return s;
}

QAccessibleInterface *PaintedParts::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // The index is the key, so asking again for an index gives the same part back.
    if (!m_children.contains(index))
        m_children.insert(index, QAccessible::registerAccessibleInterface(makePart(index)));
    return QAccessible::accessibleInterface(m_children.value(index));
}

int PaintedParts::indexOfChild(const QAccessibleInterface *child) const
{
    for (auto it = m_children.cbegin(); it != m_children.cend(); ++it)
        if (QAccessible::accessibleInterface(it.value()) == child)
            return it.key();
    return -1;
}

void PaintedParts::tellVisibilityChanged() const
{
    // The flag set here names what changed, not its new value; a listener reads that from the
    // part's state().
    QAccessible::State changed;
    changed.invisible = true;
    for (const QAccessible::Id id : madeParts()) {
        if (QAccessibleInterface *part = QAccessible::accessibleInterface(id)) {
            QAccessibleStateChangeEvent event(part, changed);
            QAccessible::updateAccessibility(&event);
        }
    }
}

} // namespace pelko::design
