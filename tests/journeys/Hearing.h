#pragma once

#include "support/Accessibility.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace pelko::journeys {

// What a screen reader hears of one screen that it should not, or misses, found in every object
// of the program (shown or not, as AccessibleTree::everything() reads them), each fault as
// "what: where".
struct Hearing {
    // Told as showing or visible though an object it belongs to is hidden: a page of a stack that
    // is not the current one, a control its section hid, a screen left behind.
    QStringList outside;
    // On screen and taking the keyboard, without a name.
    QStringList unnamed;
    // The sidebar's sections and each group of radio buttons (a segmented control): a section is
    // a page tab or a list item, selectable, exactly one of them selected; exactly one radio
    // button of a group checked.
    QStringList unselectable;
    // A title of the screen not told as a heading.
    QStringList untitled;
    // An item of a list (a row, a cell) told as focused while its list does not hold the keyboard:
    // a screen reader hears two objects holding it.
    QStringList misfocused;

    int count() const
    {
        return int(outside.size() + unnamed.size() + unselectable.size() + untitled.size() + misfocused.size());
    }
    QStringList all() const { return outside + unnamed + unselectable + untitled + misfocused; }
};

// `scopePath`: the panel walked (what stands behind it is not asked about), or empty for the
// whole program; `sidebar`: the name of the sidebar's list of sections, with their `sections`
// names; `titles`: the titles the screen shows, each as a pattern its name matches ("^Bilan").
Hearing hear(const QList<test::AccessibleNode> &everything, const QString &scopePath, const QString &sidebar,
             const QStringList &sections, const QStringList &titles);

} // namespace pelko::journeys
