#pragma once

#include "app/TopicListModel.h"
#include "model/Topic.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

namespace pelko::ui::program {

// The three ways a topic of the program is closed: done, put off to the reserve, set aside.
enum class ProgramDecision { done, postpone, remove };

namespace ProgramDecisions {
// done, postpone, remove: the order of the buttons.
const QList<ProgramDecision> &all();
// "✓ Fait", "Reporter", "Retirer".
QString label(ProgramDecision decision);
// The key shown on the button: "D", "R", "⌫".
QString keyLabel(ProgramDecision decision);
// What a screen reader says once it is made: "Fait.", "Reporté en réserve.", "Retiré du programme.".
QString said(ProgramDecision decision);
// done, reserve, dismissed.
TopicStatus target(ProgramDecision decision);
} // namespace ProgramDecisions

// The two shelves: the reserve (topics put off) and the library (topics done).
enum class ShelfKind { reserve, library };

namespace Shelves {
TopicStatus status(ShelfKind kind);
// The topic list's query of the shelf: most recently triaged (reserve) or done (library) first,
// undated topics last, equal dates in stored order.
app::TopicListModel::Query query(ShelfKind kind);
// The small title above the inspector: "Mis de côté", "Fait".
QString kicker(ShelfKind kind);
} // namespace Shelves

// The reserve's three moves.
enum class ShelfMove { keep, toInbox, remove };

namespace ShelfMoves {
const QList<ShelfMove> &all();
// "Garder au programme", "Remettre à trier", "Retirer".
QString label(ShelfMove move);
// "G", "T", "⌫".
QString keyLabel(ShelfMove move);
// What a screen reader says once it is made: "Gardé pour le programme.", "Remis à trier.",
// "Retiré de la réserve.".
QString said(ShelfMove move);
// program, inbox, dismissed.
TopicStatus target(ShelfMove move);
} // namespace ShelfMoves

namespace Ratings {
// meh, useful, gem: the order of the rating buttons.
const QList<Worth> &all();
// "1", "2", "3".
QString keyLabel(Worth worth);
// The caption over the rating buttons: "Ça valait le coup ?".
QString question();
// What a screen reader says once a rating is given: "Jugé « Utile »."
QString said(Worth worth);
} // namespace Ratings

// Where the selection goes after an action, in the list as it was displayed.
namespace Advance {
// After a topic left the list: the one after it, else the one before it, else none. A topic not
// in the list counts as the first.
std::optional<QUuid> afterLeaving(const QList<Topic> &shown, const QUuid &acted);
// After a rating from the reading card: the one after it, else none (the rated topic stays
// selected and the reading card closes). A topic not in the list counts as the first.
std::optional<QUuid> afterRating(const QList<Topic> &shown, const QUuid &rated);
} // namespace Advance

} // namespace pelko::ui::program
