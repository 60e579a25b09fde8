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
class PaintedPart : public QAccessibleInterface {
public:
    explicit PaintedPart(QWidget *owner) : m_owner(owner) {}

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
    QWidget *owner() const { return m_owner; }
    QRect globalRect(const QRectF &local) const
    {
        return m_owner ? QRect(m_owner->mapToGlobal(local.topLeft().toPoint()), local.size().toSize()) : QRect();
    }

private:
    QPointer<QWidget> m_owner;
};

// The widget of painted parts: makes each child once (`makePart`) and keeps it while it lives.
class PaintedParts : public QAccessibleWidget {
public:
    PaintedParts(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}
    ~PaintedParts() override
    {
        for (const QAccessible::Id id : std::as_const(m_children))
            QAccessible::deleteAccessibleInterface(id);
    }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (!m_children.contains(index))
            m_children.insert(index, QAccessible::registerAccessibleInterface(makePart(index)));
        return QAccessible::accessibleInterface(m_children.value(index));
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (auto it = m_children.cbegin(); it != m_children.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        return -1;
    }

protected:
    virtual QAccessibleInterface *makePart(int index) const = 0;

private:
    mutable QHash<int, QAccessible::Id> m_children;
};

} // namespace pelko::design
