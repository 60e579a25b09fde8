#pragma once

#include "design/KeyTable.h"
#include "model/Topic.h"
#include "ui/program/ProgramActions.h"

#include <QList>
#include <QString>
#include <Qt>

#include <optional>
#include <variant>

namespace pelko::ui::program {

// What a key asks of the program screen or of a shelf: a move through the list (a row, a
// screenful, to either end), a mode change, or an action on the topic on show.
enum class Navigation { toSidebar, up, down, toggleExpanded, collapse, pageUp, pageDown, first, last };

using ProgramKey = std::variant<Navigation, ProgramDecision>;
using ShelfKey = std::variant<Navigation, ShelfMove, Worth>;

// The program's key table: ← ↑ ↓ Space Escape, then D (done), R (put off) and Backspace or
// Delete (set aside). A letter counts as typed, in either case; Control, Alt and Meta keys are
// never the screen's, so Ctrl+Z reaches the application's undo.
const design::KeyTable<ProgramKey> &programKeys();
std::optional<ProgramKey> programKeyFor(int key, Qt::KeyboardModifiers modifiers, const QString &text);
// A shelf's key table: the same navigation and Page Up, Page Down, Home and End (a screenful up
// or down, the first or the last topic), then G, T and Backspace or Delete on the reserve, 1, 2
// and 3 (the ratings) in the library.
const design::KeyTable<ShelfKey> &shelfKeys(ShelfKind kind);
std::optional<ShelfKey> shelfKeyFor(ShelfKind kind, int key, Qt::KeyboardModifiers modifiers, const QString &text);

// The lines of the shortcuts sheet: the program's (the first one, the deepening key, is labelled
// `deepenLabel`: it names the agent in use) and the shelves' together.
QList<design::KeyLine> programKeyLines(const QString &deepenLabel);
QList<design::KeyLine> shelfKeyLines();
// The hint under an enlarged card: how to shrink it back.
QString programKeyHint();

} // namespace pelko::ui::program
