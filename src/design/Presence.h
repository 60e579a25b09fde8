#pragma once

#include "platform/Motion.h"

#include <QStringList>

#include <functional>

class QLayout;
class QWidget;

namespace pelko::design {

// Small views (a chip, a tile, a row) coming and going with a motion curve, usually the quick
// one (`motion.control()`, already its reduced form when the desktop asks for less motion).

// Whether the view is on screen now: visible, in a window that has come on screen. What changes
// before (while its window opens) is in the window's first frame: it takes no motion, the
// window's arrival is its entrance.
bool isOnScreen(const QWidget *view);

// A view coming on screen: it fades in while growing from `hiddenScale` about its centre. A curve
// that does not animate shows it at once.
void appear(QWidget *view, const platform::MotionCurve &curve, qreal hiddenScale = 0.9);
// A view going: it fades out while shrinking back, takes no clicks and no keyboard, then is
// deleted (at once when the curve does not animate). It keeps its place in its layout until then.
void disappear(QWidget *view, const platform::MotionCurve &curve, qreal hiddenScale = 0.9);
// Whether a view is on its way out.
bool isLeaving(const QWidget *view);

// The views of a layout that stand for the items of a list (the chips of a flow, the rows of a
// column), each marked with its item's key, brought in step with the list as it is now:
// - a view whose key is still listed stays where the list puts it;
// - a new key gets a view from `make` (given the item's index), which appears;
// - a view whose key went disappears where it stood.
// Items of the layout without a key (the field after the chips, a stretch) come after the keyed
// views, in their order. Keys are unique within the list. While the layout's widget is not on
// screen, views come and go at once.
void syncKeyedViews(QLayout &layout, const QStringList &keys, const std::function<QWidget *(int index)> &make,
                    const platform::MotionCurve &curve);
void setViewKey(QWidget *view, const QString &key);
QString viewKey(const QWidget *view);
// The keyed views of the layout that are not leaving, in order.
QList<QWidget *> keyedViews(const QLayout &layout);

} // namespace pelko::design
