#include "design/FocusFirst.h"

#include <QAccessible>
#include <QEvent>
#include <QWidget>

namespace pelko::design {

namespace {

// Seen before the field's own handling of its focus: the focus event goes out first.
class FocusTeller final : public QObject {
public:
    static constexpr char kName[] = "pelkoFocusFirst";

    explicit FocusTeller(QWidget *field) : QObject(field)
    {
        setObjectName(QLatin1String(kName));
        field->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn && watched == parent() && QAccessible::isActive()) {
            QAccessibleEvent focus(watched, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
        return false;
    }
};

} // namespace

void tellFocusFirst(QWidget *field)
{
    if (field && !field->findChild<QObject *>(QLatin1String(FocusTeller::kName), Qt::FindDirectChildrenOnly))
        new FocusTeller(field);
}

} // namespace pelko::design
