#pragma once

#include <QString>
#include <Qt>

#include <optional>

namespace pelko::ui::inbox {

// What a key does on the inbox screen.
enum class InboxAction { toSidebar, up, down, toggleExpanded, collapse, keep, later, dismiss };

// The inbox's key table. `text` is what the key typed (a decision letter counts in either case,
// caps lock included, and on every repeat); Control, Alt and Meta keys are never the screen's, so
// Ctrl+Z reaches the application's undo. Escape answers `collapse`: the screen handles it only
// while the card is enlarged.
std::optional<InboxAction> inboxActionFor(int key, Qt::KeyboardModifiers modifiers, const QString &text);

} // namespace pelko::ui::inbox
