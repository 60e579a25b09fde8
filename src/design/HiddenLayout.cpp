#include "design/HiddenLayout.h"

#include <QCoreApplication>
#include <QLayout>
#include <QList>
#include <QMoveEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QWidget>

namespace pelko::design {

void layOutHidden(QWidget &widget)
{
    widget.ensurePolished();
    // Each layout placed its widgets, which may hold layouts of their own: twice catches those.
    for (int pass = 0; pass < 2; ++pass) {
        // A widget may make or drop others as it learns its size.
        QList<QPointer<QWidget>> widgets{&widget};
        for (QWidget *child : widget.findChildren<QWidget *>())
            widgets << child;
        for (const QPointer<QWidget> &w : widgets) {
            if (!w || w->isWindow())
                continue;
            if (QLayout *layout = w->layout())
                layout->activate();
            if (w->testAttribute(Qt::WA_PendingMoveEvent)) {
                QMoveEvent moved(w->pos(), w->pos());
                QCoreApplication::sendEvent(w, &moved);
                w->setAttribute(Qt::WA_PendingMoveEvent, false);
            }
            if (w->testAttribute(Qt::WA_PendingResizeEvent)) {
                QResizeEvent resized(w->size(), QSize());
                QCoreApplication::sendEvent(w, &resized);
                w->setAttribute(Qt::WA_PendingResizeEvent, false);
            }
        }
    }
}

} // namespace pelko::design
