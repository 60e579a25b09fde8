/*
 * Answers the questions of assistive tools by calling the functions held in an AccessibleValue, so
 * it keeps no copy of the number itself.
 */
#include "design/ValueAccessible.h"

#include <QWidget>

#include <utility>

namespace pelko::design {

// The base class is built before m_value, so the role is read before `value` is moved from.
ValueAccessible::ValueAccessible(QWidget *widget, AccessibleValue value)
    : QAccessibleWidget(widget, value.role), m_value(std::move(value))
{
    if (!m_value.changed.isEmpty())
        addControllingSignal(m_value.changed);
}

void *ValueAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The casts matter: each base sits at its own address within the object, and a void pointer
    // can no longer be adjusted by the caller.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    if (type == QAccessible::TextInterface && m_value.spoken)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString ValueAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return shownText();
    return QAccessibleWidget::text(t);
}

QString ValueAccessible::shownText() const
{
    return m_value.spoken ? m_value.spoken() : QString::number(m_value.current());
}

QVariant ValueAccessible::currentValue() const
{
    return m_value.current();
}

void ValueAccessible::setCurrentValue(const QVariant &value)
{
    bool number = false;
    const int wanted = value.toInt(&number);
    // Values that do not convert to an integer are dropped, as are those sent to a disabled
    // widget.
    if (number && widget()->isEnabled())
        m_value.set(wanted);
}

QVariant ValueAccessible::maximumValue() const
{
    return m_value.maximum();
}

QVariant ValueAccessible::minimumValue() const
{
    return m_value.minimum();
}

QVariant ValueAccessible::minimumStepSize() const
{
    return m_value.step ? m_value.step() : 1;
}

} // namespace pelko::design
