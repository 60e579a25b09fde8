#pragma once

#include "model/Topic.h"
#include "ui/program/ProgramActions.h"

#include <QString>
#include <Qt>

#include <optional>
#include <variant>

namespace pelko::ui::program {

// What a key asks of the program screen or of a shelf: a move through the list, a mode change,
// or an action on the topic on show.
enum class Navigation { toSidebar, up, down, toggleExpanded, collapse };

using ProgramKey = std::variant<Navigation, ProgramDecision>;
using ShelfKey = std::variant<Navigation, ShelfMove, Worth>;

// The program's key table: ← ↑ ↓ Space Escape, then D (done), R (put off) and Backspace or
// Delete (set aside). A letter counts in either case; Control, Alt and Meta keys are never the
// screen's, so Ctrl+Z reaches the application's undo.
std::optional<ProgramKey> programKeyFor(int key, Qt::KeyboardModifiers modifiers, const QString &text);
// A shelf's key table: the same navigation, then G, T and Backspace or Delete on the reserve,
// 1, 2 and 3 (the ratings) in the library.
std::optional<ShelfKey> shelfKeyFor(ShelfKind kind, int key, Qt::KeyboardModifiers modifiers, const QString &text);

} // namespace pelko::ui::program
