#pragma once

#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace pelko::design {

// What assistive tools see of a widget that paints parts of its own (the slots of a radar, the
// tiles of a grid): the widget stands for the whole, each part is a child of it with its own
// name, role, state and place.

// One painted part: a leaf whose parent is its widget. Subclasses give its text, role, state and
// rectangle (`globalRect` turns the part's rectangle in the widget into screen coordinates).
// A part is on screen only while its widget is: while the widget (or a screen, a stack page or a
// toolbar holding it) is hidden, the part is invisible and takes no keyboard, whatever its own
// state says.
class PaintedPart : public QAccessibleInterface {
public:
    explicit PaintedPart(QWidget *owner) : m_owner(owner) {}

    QAccessible::State state() const final
    {
        QAccessible::State s = partState();
        if (!m_owner || !m_owner->isVisible()) {
            s.invisible = true;
            s.focusable = false;
            s.focused = false;
        }
        return s;
    }

    bool isValid() const override { return m_owner != nullptr; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_owner ? m_owner->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_owner); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    void setText(QAccessible::Text, const QString &) override {}

protected:
    // The part's own state while its widget is on screen.
    virtual QAccessible::State partState() const = 0;
    QWidget *owner() const { return m_owner; }
    QRect globalRect(const QRectF &local) const
    {
        return m_owner ? QRect(m_owner->mapToGlobal(local.topLeft().toPoint()), local.size().toSize()) : QRect();
    }

private:
    QPointer<QWidget> m_owner;
};

// The widget of painted parts: makes each child once (`makePart`) and keeps it while it lives (a
// widget whose parts come and go, the rows of a list, keeps them itself: `madeParts`).
// The widget and its parts follow its visibility: hidden, none of them takes the keyboard, and
// its showing or hiding (its own, or that of what holds it) is told for each part already made,
// so an assistive tool that keeps their states hears the change.
class PaintedParts : public QAccessibleWidget {
public:
    PaintedParts(QWidget *widget, QAccessible::Role role);
    ~PaintedParts() override;
    QAccessible::State state() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    // Tells assistive tools that every part made so far turned visible or invisible.
    void tellVisibilityChanged() const;

protected:
    virtual QAccessibleInterface *makePart(int index) const = 0;
    // The parts made so far.
    virtual QList<QAccessible::Id> madeParts() const { return m_children.values(); }

private:
    mutable QHash<int, QAccessible::Id> m_children;
};

} // namespace pelko::design
