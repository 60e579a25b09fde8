/*
 * Judges a flat snapshot of accessible objects by what a screen reader would be told, and returns
 * its complaints as sentences sorted by kind. An index from path to object is built first; the
 * passes that follow use it to climb from an object to its parents, both to decide whether it lies
 * in the scope and to describe where it stands. The index holds pointers into the caller's list,
 * so that list must stay unchanged during the call. Nothing is asserted here: a kind with no
 * complaints is left empty, and the caller decides what that means.
 */
#include "Hearing.h"

#include <QHash>
#include <QRegularExpression>

namespace pelko::journeys {

namespace {

// "frame "pelko" / panel / push button "Retirer"": where an object stands.
QString placeOf(const test::AccessibleNode &node, const QHash<QString, const test::AccessibleNode *> &byPath)
{
    QStringList steps;
    for (const test::AccessibleNode *at = &node; at;) {
        steps.prepend(at->name.isEmpty() ? at->role : QStringLiteral("%1 \"%2\"").arg(at->role, at->name));
        // The climb ends at the first parent that is not in the index, which covers the root.
        // Prepending at each step puts the outermost object first.
        at = byPath.value(at->parentPath, nullptr);
    }
    return steps.join(QStringLiteral(" / "));
}

} // namespace

// An empty scope path means the whole snapshot, and an empty sidebar name skips the sidebar check.
// Sections are compared as exact names, whereas titles are regular expressions.
Hearing hear(const QList<test::AccessibleNode> &everything, const QString &scopePath, const QString &sidebar,
             const QStringList &sections, const QStringList &titles)
{
    Hearing out;
    QHash<QString, const test::AccessibleNode *> byPath;
    for (const test::AccessibleNode &node : everything)
        byPath.insert(node.path, &node);
    const auto inside = [&](const test::AccessibleNode &node) {
        if (scopePath.isEmpty())
            return true;
        // The climb starts at the object itself, so the scope's own root counts as inside.
        for (const test::AccessibleNode *at = &node; at; at = byPath.value(at->parentPath, nullptr)) {
            if (at->path == scopePath)
                return true;
        }
        return false;
    };
    const auto place = [&](const test::AccessibleNode &node) { return placeOf(node, byPath); };

    QHash<QString, QList<const test::AccessibleNode *>> radios;
    for (const test::AccessibleNode &node : everything) {
        // An object under a hidden part should not be told as showing or visible. This comes
        // before the scope test, so it covers the whole snapshot, and the object is then left out
        // of the checks below it in this loop.
        if (node.hiddenAbove && (node.showing || node.visible)) {
            out.outside << QStringLiteral("told as %1 under a hidden part: %2")
                               .arg(node.showing ? QStringLiteral("showing") : QStringLiteral("visible"), place(node));
            continue;
        }
        if (node.hiddenAbove || !node.showing || !inside(node))
            continue;
        // A name made of spaces counts as no name. Objects that are not sensitive are passed over.
        if (node.focusable && node.sensitive && node.name.trimmed().isEmpty())
            out.unnamed << QStringLiteral("a focus stop without a name: ") + place(node);
        // Radio buttons with the same parent form one group, which is judged after the loop.
        if (node.role == QLatin1String("radio button"))
            radios[node.parentPath] << &node;
        const bool item = node.role == QLatin1String("list item") || node.role == QLatin1String("table cell") ||
            node.role == QLatin1String("tree item");
        // The object holding the keyboard is the item's list, or a screen that walks rows of its
        // own with its arrows and holds them deeper down (the program's timeline).
        bool holderAbove = false;
        for (const test::AccessibleNode *above = byPath.value(node.parentPath, nullptr); above && !holderAbove;
             above = byPath.value(above->parentPath, nullptr))
            holderAbove = above->focused;
        // An item whose parent is missing from the snapshot is not judged, since there is no
        // telling who holds the keyboard above it.
        if (item && node.focused && byPath.contains(node.parentPath) && !holderAbove)
            out.misfocused << QStringLiteral("an item told as focused while its list does not hold the keyboard: ") +
                    place(node);
    }

    // The sidebar's sections.
    for (const test::AccessibleNode &list : everything) {
        if (list.name != sidebar || sidebar.isEmpty() || !list.showing || list.hiddenAbove)
            continue;
        int selected = 0;
        int found = 0;
        for (const test::AccessibleNode &node : everything) {
            // Only direct children of the list are counted, so a section nested deeper ends up as
            // not found in the count below.
            if (node.parentPath != list.path || !sections.contains(node.name))
                continue;
            ++found;
            if (node.role != QLatin1String("page tab") && node.role != QLatin1String("list item"))
                out.unselectable << QStringLiteral("a section told as a %1: %2").arg(node.role, place(node));
            else if (!node.selectable)
                out.unselectable << QStringLiteral("a section that cannot be selected: ") + place(node);
            // The selection is counted even for a section just reported, so one with a wrong role
            // does not also distort the number of selected ones.
            selected += node.selected ? 1 : 0;
        }
        if (found != sections.size())
            out.unselectable << QStringLiteral("%1 of %2 sections found in ").arg(found).arg(sections.size()) +
                    place(list);
        if (selected != 1)
            out.unselectable << QStringLiteral("%1 sections told as selected in ").arg(selected) + place(list);
    }
    // Each group of radio buttons (a segmented control, the zones of a radius) has its choice.
    for (const auto &group : std::as_const(radios)) {
        int checked = 0;
        for (const test::AccessibleNode *node : group)
            checked += node->checked ? 1 : 0;
        // Both none and several are reported. A group exists only because a button was added to
        // it, so its first entry can be read.
        if (checked != 1)
            out.unselectable << QStringLiteral("%1 radio buttons checked in a group: ").arg(checked) +
                    place(*group.first());
    }

    // The screen's titles are headings.
    for (const QString &title : titles) {
        // The pattern may match anywhere in a name: "Bilan" also accepts "Bilan du mois" unless
        // the caller anchors it.
        const QRegularExpression pattern(title);
        bool heard = false;
        bool heading = false;
        QString where;
        for (const test::AccessibleNode &node : everything) {
            if (!node.name.contains(pattern) || !node.showing || node.hiddenAbove || !inside(node))
                continue;
            heard = true;
            // When several objects match, one heading among them is enough. The place kept for the
            // complaint is that of the last match.
            heading = heading || node.role == QLatin1String("heading");
            where = place(node);
        }
        if (!heard)
            out.untitled << QStringLiteral("a title no one hears: ") + title;
        else if (!heading)
            out.untitled << QStringLiteral("a title not told as a heading: ") + where;
    }
    return out;
}

} // namespace pelko::journeys
