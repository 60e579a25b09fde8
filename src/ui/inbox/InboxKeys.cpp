#include "ui/inbox/InboxKeys.h"

#include "ui/inbox/TriageDecision.h"

namespace pelko::ui::inbox {

std::optional<InboxAction> inboxActionFor(int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    switch (key) {
    case Qt::Key_Left: return InboxAction::toSidebar;
    case Qt::Key_Up: return InboxAction::up;
    case Qt::Key_Down: return InboxAction::down;
    case Qt::Key_Space: return InboxAction::toggleExpanded;
    case Qt::Key_Escape: return InboxAction::collapse;
    default: break;
    }
    if (const auto decision = Decisions::fromKey(text.toLower())) {
        switch (*decision) {
        case Decision::keep: return InboxAction::keep;
        case Decision::later: return InboxAction::later;
        case Decision::dismiss: return InboxAction::dismiss;
        }
    }
    return std::nullopt;
}

} // namespace pelko::ui::inbox
