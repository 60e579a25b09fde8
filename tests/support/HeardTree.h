#pragma once

#include <QAccessible>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace pelko::test {

// One object an assistive tool can be told of, asked in the test's own process: its interface,
// name, role and state, where it stands ("window / grouping "Période" / radio button "Mois""), and
// whether an object it belongs to is hidden.
struct HeardObject {
    QAccessibleInterface *iface = nullptr;
    QString name;
    QAccessible::Role role = QAccessible::NoRole;
    QAccessible::State state;
    QString place;
    bool hiddenAbove = false;
};

// Every accessible object under `widget`'s, itself included, depth first.
QList<HeardObject> heardTree(QWidget *widget);

// The objects told as on screen (not invisible) or as taking the keyboard though an object they
// belong to is hidden, each as its place: what a screen reader would announce that no one sees.
QStringList announcedThoughHidden(QWidget *widget);

// What a screen reader (Orca) reads out of a region besides its name, as the keyboard comes into
// it or onto it: the texts on screen inside it (static texts) of three words or more that label
// nothing (no relation), outside lists of choices, menu bars, tables, trees and split panes, and
// other than the region's own name, in the tree's order. Each is said before the object that
// took the keyboard.
QStringList readWithRegion(QWidget *region);

} // namespace pelko::test
