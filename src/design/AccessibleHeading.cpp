#include "design/AccessibleHeading.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace pelko::design {

namespace {

constexpr char kHeading[] = "pelkoAccessibleHeading";

// Asked first with the widget's own class: a marked widget is a heading, whatever it is made of.
QAccessibleInterface *headingAccessible(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType() || !object->property(kHeading).toBool() ||
        className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Heading);
}

} // namespace

void markHeading(QWidget *widget)
{
    static const bool factory = [] {
        QAccessible::installFactory(headingAccessible);
        return true;
    }();
    Q_UNUSED(factory);
    widget->setProperty(kHeading, true);
    // A widget that told its name while being made (with an assistive tool listening) already has
    // an interface of its own kind: made again, as a heading.
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(widget);
        made && made->role() != QAccessible::Heading)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace pelko::design
