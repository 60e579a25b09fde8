#pragma once

#include "design/ReadOnlyText.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QString>

#include <functional>

namespace pelko::design {

// A number a widget holds (a level, an amount, a time of day) as assistive tools read and set it.
struct AccessibleValue {
    QAccessible::Role role = QAccessible::Slider;
    std::function<int()> current;
    // Sets the number as the person's own input would: the widget keeps it within its bounds and
    // tells of the change.
    std::function<void(int)> set;
    // Read at each question, so that a range changed after the first one is told as it is now.
    std::function<int()> minimum;
    std::function<int()> maximum;
    std::function<int()> step;
    // The value as it is read out ("06:45", "Quartier"); the number itself when unset.
    std::function<QString()> spoken;
    // The widget's signal of a change, as `SIGNAL()` writes it without its code ("valueChanged(int)"):
    // assistive tools learn that the widget controls its own value. Empty: none.
    QString changed;
};

// A widget holding a number: of the role `value` gives, named by the widget's accessible name, its
// value read and set through `value`. With a spoken form, the value is also its text, which is
// what a screen reader reads of a spin box ("08:00", "3 h" rather than 480 or 180).
class ValueAccessible final : public QAccessibleWidget, public QAccessibleValueInterface, public ReadOnlyText {
public:
    ValueAccessible(QWidget *widget, AccessibleValue value);

    void *interface_cast(QAccessible::InterfaceType type) override;
    using ReadOnlyText::text;
    QString text(QAccessible::Text t) const override;
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    // The value as read out.
    QString shownText() const override;

private:
    AccessibleValue m_value;
};

// Gives every widget of the class `W` the accessible value `describe` makes of it. Called in `W`'s
// constructor: the factory is installed once, before assistive tools first ask about a `W`.
template <class W, AccessibleValue (*describe)(W *)>
void installValueAccessible()
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString &className, QObject *object) -> QAccessibleInterface * {
            if (className == QLatin1String(W::staticMetaObject.className()))
                if (auto *widget = qobject_cast<W *>(object))
                    return new ValueAccessible(widget, describe(widget));
            return nullptr;
        });
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace pelko::design
