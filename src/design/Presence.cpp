/*
 * Fades and scales small views in and out, with one animation per call, parented to the view so
 * that it ends with it. The state lives on the widgets as dynamic properties: one holds the item's
 * key, the other marks a view on its way out. syncKeyedViews ties these together: it empties the
 * layout, matches the old views to the new keys, fills the layout again, then starts the
 * departures and the entrances.
 */
#include "design/Presence.h"

#include "design/TransitionEffect.h"

#include <QHash>
#include <QLayout>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>
#include <QWindow>

namespace pelko::design {

namespace {

constexpr const char *kKey = "pelkoViewKey";
constexpr const char *kLeaving = "pelkoLeaving";

// Sets the starting look before the animation runs, so the view does not first show at its final
// one. The animation deletes itself when it stops: callers use the returned pointer to connect to
// it right away and do not keep it.
QVariantAnimation *run(QWidget *view, const platform::MotionCurve &curve, qreal from, qreal to, qreal hiddenScale)
{
    TransitionEffect::arrive(*view, from, hiddenScale);
    auto *animation = new QVariantAnimation(view);
    animation->setStartValue(from);
    animation->setEndValue(to);
    curve.applyTo(*animation);
    QPointer<QWidget> guard = view;
    QObject::connect(animation, &QVariantAnimation::valueChanged, view, [guard, hiddenScale](const QVariant &value) {
        if (guard)
            TransitionEffect::arrive(*guard, value.toReal(), hiddenScale);
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return animation;
}

} // namespace

bool isOnScreen(const QWidget *view)
{
    if (!view || !view->isVisible())
        return false;
    // A widget counts as visible as soon as it is shown, so the native window is asked too; there
    // is none until it is created.
    const QWindow *window = view->window()->windowHandle();
    return window && window->isExposed();
}

void appear(QWidget *view, const platform::MotionCurve &curve, qreal hiddenScale)
{
    if (!view || !curve.animates())
        return;
    QVariantAnimation *animation = run(view, curve, 0.0, 1.0, hiddenScale);
    QPointer<QWidget> guard = view;
    QObject::connect(animation, &QVariantAnimation::finished, view, [guard, hiddenScale] {
        if (guard)
            TransitionEffect::arrive(*guard, 1.0, hiddenScale); // in place: drawn directly again
    });
}

void disappear(QWidget *view, const platform::MotionCurve &curve, qreal hiddenScale)
{
    if (!view || isLeaving(view))
        return;
    // Marked first, so a second call returns at once and keyedViews stops listing the view.
    view->setProperty(kLeaving, true);
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (view->isAncestorOf(view->window()->focusWidget()) || view->hasFocus())
        view->clearFocus();
    // Tab cannot bring the keyboard back to the view, or to a widget nested in it, while it fades.
    view->setFocusPolicy(Qt::NoFocus);
    for (QWidget *child : view->findChildren<QWidget *>())
        child->setFocusPolicy(Qt::NoFocus);
    if (!curve.animates() || !view->isVisible()) {
        view->hide();
        view->deleteLater();
        return;
    }
    QVariantAnimation *animation = run(view, curve, 1.0, 0.0, hiddenScale);
    QObject::connect(animation, &QVariantAnimation::finished, view, [view] {
        view->hide();
        view->deleteLater();
    });
}

bool isLeaving(const QWidget *view)
{
    return view && view->property(kLeaving).toBool();
}

void setViewKey(QWidget *view, const QString &key)
{
    view->setProperty(kKey, key);
}

QString viewKey(const QWidget *view)
{
    return view ? view->property(kKey).toString() : QString();
}

QList<QWidget *> keyedViews(const QLayout &layout)
{
    QList<QWidget *> views;
    for (int i = 0; i < layout.count(); ++i) {
        QWidget *w = layout.itemAt(i)->widget();
        if (w && w->property(kKey).isValid() && !isLeaving(w))
            views << w;
    }
    return views;
}

void syncKeyedViews(QLayout &layout, const QStringList &keys, const std::function<QWidget *(int index)> &make,
                    const platform::MotionCurve &motion)
{
    // What is not on screen yet shows as it is.
    const platform::MotionCurve curve =
        layout.parentWidget() && layout.parentWidget()->isVisible() ? motion : platform::MotionCurve{};
    // The layout as it stands: the keyed views (staying or leaving) in order, then the rest.
    QList<QWidget *> old;
    QList<QLayoutItem *> rest;
    // takeAt hands over the layout item, not the widget: deleting a keyed item leaves its view
    // alive, and addWidget makes a new item later.
    while (QLayoutItem *item = layout.takeAt(0)) {
        QWidget *w = item->widget();
        if (w && w->property(kKey).isValid()) {
            old << w;
            delete item;
        } else {
            rest << item;
        }
    }
    QHash<QString, QWidget *> staying;
    // A view already leaving is not revived when its key returns: the key gets a new view. Of two
    // views with one key, the first stays.
    for (QWidget *w : std::as_const(old))
        if (!isLeaving(w) && keys.contains(viewKey(w)) && !staying.contains(viewKey(w)))
            staying.insert(viewKey(w), w);

    // The list's order, each going view right after the view it followed (or first).
    QList<QWidget *> order;
    QList<QWidget *> made;
    for (int i = 0; i < keys.size(); ++i) {
        QWidget *view = staying.value(keys.at(i));
        if (!view) {
            view = make(i);
            setViewKey(view, keys.at(i));
            made << view;
        }
        order << view;
    }
    QWidget *previous = nullptr;
    for (QWidget *w : std::as_const(old)) {
        if (staying.value(viewKey(w)) == w) {
            previous = w;
            continue;
        }
        // Old views a, b, c with keys a, c give the order a, c; b followed a, so it goes in at
        // index 1 and the result is a, b, c.
        const qsizetype at = previous ? order.indexOf(previous) + 1 : 0;
        order.insert(at, w);
        previous = w;
    }
    for (QWidget *w : std::as_const(order))
        layout.addWidget(w);
    for (QLayoutItem *item : std::as_const(rest))
        layout.addItem(item);
    for (QWidget *w : std::as_const(old))
        if (staying.value(viewKey(w)) != w)
            disappear(w, curve);
    for (QWidget *w : std::as_const(made)) {
        w->show();
        appear(w, curve);
    }
}

} // namespace pelko::design
