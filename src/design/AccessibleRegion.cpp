#include "design/AccessibleRegion.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace pelko::design {

namespace {

constexpr char kRegion[] = "pelkoAccessibleRegion";

// Asked first with the widget's own class: a marked widget is a region whatever its class.
QAccessibleInterface *regionAccessible(const QString &className, QObject *object)
{
    if (!object || !object->property(kRegion).toBool() || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    if (auto *widget = qobject_cast<QWidget *>(object))
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    return nullptr;
}

} // namespace

void tellAsRegion(QWidget *widget)
{
    static const bool factory = [] {
        QAccessible::installFactory(regionAccessible);
        return true;
    }();
    Q_UNUSED(factory);
    widget->setProperty(kRegion, true);
    // An interface made before the mark goes: the next one asked is the region's.
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(widget);
        made && made->role() != QAccessible::Grouping)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace pelko::design
