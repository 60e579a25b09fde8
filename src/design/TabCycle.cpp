#include "design/TabCycle.h"

#include <QApplication>
#include <QList>
#include <QWidget>

namespace pelko::design {

namespace {

bool takesTab(const QWidget *widget, const QWidget *root)
{
    return (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && widget->isVisibleTo(root) &&
        !widget->testAttribute(Qt::WA_TransparentForMouseEvents);
}

// The controls of `root` Tab reaches, in the window's own Tab order.
QList<QWidget *> stops(QWidget *root)
{
    QList<QWidget *> found;
    if (takesTab(root, root))
        found << root;
    for (QWidget *at = root->nextInFocusChain(); at && at != root; at = at->nextInFocusChain()) {
        if (root->isAncestorOf(at) && takesTab(at, root) && !found.contains(at))
            found << at;
    }
    return found;
}

} // namespace

bool cycleTab(QWidget *root, bool forward)
{
    if (!root)
        return false;
    const QList<QWidget *> all = stops(root);
    if (all.isEmpty())
        return false;
    // A control inside holding the keyboard through its focus proxy counts as itself.
    QWidget *focus = QApplication::focusWidget();
    qsizetype at = -1;
    for (QWidget *w = focus; w && at < 0; w = w == root ? nullptr : w->parentWidget())
        at = all.indexOf(w);
    const qsizetype count = all.size();
    const qsizetype to = at < 0 ? (forward ? 0 : count - 1) : (at + (forward ? 1 : count - 1)) % count;
    all[to]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

} // namespace pelko::design
