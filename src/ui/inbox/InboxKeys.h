#pragma once

#include "design/KeyTable.h"
#include "ui/inbox/TriageDecision.h"

#include <QList>
#include <QString>
#include <Qt>

#include <optional>

namespace pelko::ui::inbox {

// What a key does on the inbox screen.
enum class InboxAction { toSidebar, up, down, toggleExpanded, collapse, pageUp, pageDown, keep, later, dismiss };

// The inbox's key table: ← ↑ ↓ Space Escape, then G, L and X (the decisions). A decision letter
// counts as typed (either case, caps lock included, on every repeat); Control, Alt and Meta keys
// are never the screen's, so Ctrl+Z reaches the application's undo. Escape answers `collapse`:
// the screen handles it only while the card is enlarged. Page Up and Page Down turn the card's
// text a page back or on, wherever the keyboard is on the screen.
const design::KeyTable<InboxAction> &inboxKeys();
std::optional<InboxAction> inboxActionFor(int key, Qt::KeyboardModifiers modifiers, const QString &text);

// The key action of a decision, and back.
InboxAction actionOf(Decision decision);
std::optional<Decision> decisionOf(InboxAction action);

// The inbox's lines of the shortcuts sheet.
QList<design::KeyLine> inboxKeyLines();
// The hint under the list: how to move and enlarge (or, enlarged, how to shrink back).
QString inboxKeyHint(bool expanded);

} // namespace pelko::ui::inbox
