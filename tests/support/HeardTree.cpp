/*
 * Walks the accessible objects under a widget in two ways. hear() flattens the tree for
 * heardTree(), passing down the path so far and whether an ancestor is invisible, and
 * announcedThoughHidden() filters that list. loneTexts() serves readWithRegion() and drops whole
 * branches a reader would not read out. The interface pointers in the results are not owned, so
 * use them while the widgets live.
 */
#include "support/HeardTree.h"

#include <QWidget>

namespace pelko::test {

namespace {

// The texts under `iface` a reader takes as labelling nothing, as readWithRegion() gives them.
void loneTexts(QAccessibleInterface *iface, const QString &regionName, int depth, QStringList &out)
{
    // The depth limit ends the recursion even if a tree loops back on itself.
    if (!iface || !iface->isValid() || depth > 60)
        return;
    const QAccessible::State state = iface->state();
    // Returning here drops the children too, whatever their own state says.
    if (state.invisible || state.offscreen)
        return;
    switch (iface->role()) {
    case QAccessible::ComboBox:
    case QAccessible::MenuBar:
    case QAccessible::PopupMenu:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::Splitter: return;
    case QAccessible::StaticText: {
        const QString name = iface->text(QAccessible::Name);
        const QAccessibleInterface *parent = iface->parent();
        const bool itsParents = parent && parent->text(QAccessible::Name) == name;
        // "Choose a period" has three words and can be kept, "Every month" has two and cannot.
        // Empty parts are skipped so that doubled spaces do not add words.
        if (iface->relations().isEmpty() && name.split(u' ', Qt::SkipEmptyParts).size() >= 3 && !itsParents &&
            !regionName.contains(name))
            out << name;
        break;
    }
    default: break;
    }
    for (int i = 0; i < iface->childCount(); ++i)
        loneTexts(iface->child(i), regionName, depth + 1, out);
}

void hear(QAccessibleInterface *iface, const QString &above, bool hiddenAbove, int depth, QList<HeardObject> &out)
{
    if (!iface || !iface->isValid() || depth > 60)
        return;
    HeardObject heard;
    heard.iface = iface;
    heard.name = iface->text(QAccessible::Name);
    heard.role = iface->role();
    heard.state = iface->state();
    heard.hiddenAbove = hiddenAbove;
    const QString step = heard.name.isEmpty() ? QStringLiteral("role %1").arg(int(heard.role))
                                              : QStringLiteral("role %1 \"%2\"").arg(int(heard.role)).arg(heard.name);
    heard.place = above.isEmpty() ? step : above + QStringLiteral(" / ") + step;
    out << heard;
    // An object's own invisibility counts for its descendants only; its own entry keeps the flag
    // it was given.
    const bool hidden = hiddenAbove || heard.state.invisible;
    const QString place = heard.place;
    for (int i = 0; i < iface->childCount(); ++i)
        hear(iface->child(i), place, hidden, depth + 1, out);
}

} // namespace

QList<HeardObject> heardTree(QWidget *widget)
{
    QList<HeardObject> out;
    hear(QAccessible::queryAccessibleInterface(widget), QString(), false, 0, out);
    return out;
}

QStringList readWithRegion(QWidget *region)
{
    QStringList out;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(region);
    if (!iface)
        return out;
    // Starts from the children, so the region's own object is not tested as a text.
    for (int i = 0; i < iface->childCount(); ++i)
        loneTexts(iface->child(i), iface->text(QAccessible::Name), 0, out);
    return out;
}

QStringList announcedThoughHidden(QWidget *widget)
{
    QStringList out;
    for (const HeardObject &heard : heardTree(widget)) {
        // Qt's widgets keep saying they can take the keyboard while hidden (their visibility is
        // what a screen reader goes by); a painted part, with no widget of its own, says neither.
        const bool paintedPart = heard.iface->object() == nullptr;
        // Under a hidden ancestor, a painted part that is invisible but focusable is listed, while
        // a widget in the same state is not.
        if (heard.hiddenAbove && (!heard.state.invisible || (paintedPart && heard.state.focusable)))
            out << heard.place;
    }
    return out;
}

} // namespace pelko::test
