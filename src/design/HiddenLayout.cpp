#include "design/HiddenLayout.h"

#include <QCoreApplication>
#include <QLayout>
#include <QList>
#include <QMoveEvent>
#include <QPointer>
#include <QRect>
#include <QResizeEvent>
#include <QVariant>
#include <QWidget>

namespace pelko::design {

namespace {

// Where a widget was last told it stands, and how big it is, here: it is told again only of a change.
constexpr char toldGeometry[] = "pelko_laidOutAt";

// Tells `w` its place and size as its show would, unless it was told them here already.
void tell(QWidget &w)
{
    const QVariant told = w.property(toldGeometry);
    const QRect now = w.geometry();
    if (told.isValid() && told.toRect() == now)
        return;
    if (!told.isValid() || told.toRect().topLeft() != now.topLeft()) {
        QMoveEvent moved(now.topLeft(), now.topLeft());
        QCoreApplication::sendEvent(&w, &moved);
    }
    if (!told.isValid() || told.toRect().size() != now.size()) {
        QResizeEvent resized(now.size(), QSize());
        QCoreApplication::sendEvent(&w, &resized);
    }
    w.setProperty(toldGeometry, now);
    // Told now, the show tells it nothing more.
    w.setAttribute(Qt::WA_PendingMoveEvent, false);
    w.setAttribute(Qt::WA_PendingResizeEvent, false);
}

} // namespace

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
            // A window inside (a popup, a dialog) lays itself out when it shows.
            if (!w || (w->isWindow() && w != &widget))
                continue;
            if (QLayout *layout = w->layout())
                layout->activate();
            if (w)
                tell(*w);
        }
    }
}

} // namespace pelko::design
