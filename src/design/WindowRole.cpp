/*
 * Gives windows marked by announceAsWindow() an accessible interface with the chosen role. The
 * role travels as a dynamic property, because the factory is handed only the object.
 */
#include "design/WindowRole.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace pelko::design {

namespace {

const char *const kRoleProperty = "pelkoWindowRole";

QAccessibleInterface *windowAccessible(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    // Null lets Qt go on to its other factories.
    if (!widget || !widget->isWindow())
        return nullptr;
    const QVariant role = widget->property(kRoleProperty);
    if (!role.isValid())
        return nullptr;
    // Its name: the accessible name when given, else the window's title.
    return new QAccessibleWidget(widget, QAccessible::Role(role.toInt()));
}

} // namespace

void announceAsWindow(QWidget *window, QAccessible::Role role)
{
    // The static makes the installation happen once, however many windows are announced.
    static const bool factory = [] {
        QAccessible::installFactory(windowAccessible);
        return true;
    }();
    Q_UNUSED(factory);
    window->setProperty(kRoleProperty, int(role));
}

} // namespace pelko::design
