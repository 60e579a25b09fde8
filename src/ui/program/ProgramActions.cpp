/*
 * Turns each decision, shelf, move and rating into its texts, its key label and, except for
 * ratings, a topic status, and picks the topic to show next. Nothing is applied here: target()
 * only names the status, and the caller makes the change. The functions keep no state beyond
 * constant lists, so they can be called in any order.
 */
#include "ui/program/ProgramActions.h"

#include "ui/common/topic/InboxNavigation.h"
#include "ui/program/ProgramKeys.h"

#include <QCoreApplication>

#include <algorithm>

namespace pelko::ui::program {

namespace {

// Gives the strings here one translation context, "ProgramActions"; another name would detach them
// from their existing translations.
struct Strings {
    Q_DECLARE_TR_FUNCTIONS(ProgramActions)
};

} // namespace

const QList<ProgramDecision> &ProgramDecisions::all()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Callers get the decisions in this order.
    static const QList<ProgramDecision> list{ProgramDecision::done, ProgramDecision::postpone, ProgramDecision::remove};
    return list;
}

QString ProgramDecisions::label(ProgramDecision decision)
{
    switch (decision) {
    case ProgramDecision::done: return Strings::tr("✓ Fait");
    case ProgramDecision::postpone: return Strings::tr("Reporter");
    case ProgramDecision::remove: return Strings::tr("Retirer");
    }
    // Reached only by a value outside the enumeration. With no default case, the compiler can warn
    // when a new decision is left out.
    return {};
}

QString ProgramDecisions::keyLabel(ProgramDecision decision)
{
    // Read from the key table, so a key changed there changes its label too.
    return programKeys().keyText(decision);
}

QString ProgramDecisions::said(ProgramDecision decision)
{
    switch (decision) {
    case ProgramDecision::done: return Strings::tr("Fait.");
    case ProgramDecision::postpone: return Strings::tr("Reporté en réserve.");
    case ProgramDecision::remove: return Strings::tr("Retiré du programme.");
    }
    return {};
}

// Done and postponed topics get the statuses that Shelves::status() gives for the library and the
// reserve, so each lands on the matching shelf; a removed one is dismissed.
TopicStatus ProgramDecisions::target(ProgramDecision decision)
{
    switch (decision) {
    case ProgramDecision::done: return TopicStatus::done;
    case ProgramDecision::postpone: return TopicStatus::reserve;
    case ProgramDecision::remove: return TopicStatus::dismissed;
    }
    return TopicStatus::dismissed;
}

TopicStatus Shelves::status(ShelfKind kind)
{
    return kind == ShelfKind::reserve ? TopicStatus::reserve : TopicStatus::done;
}

app::TopicListModel::Query Shelves::query(ShelfKind kind)
{
    return kind == ShelfKind::reserve ? app::TopicListModel::reserve() : app::TopicListModel::library();
}

QString Shelves::kicker(ShelfKind kind)
{
    return kind == ShelfKind::reserve ? Strings::tr("Mis de côté") : Strings::tr("Fait");
}

const QList<ShelfMove> &ShelfMoves::all()
{
    static const QList<ShelfMove> list{ShelfMove::keep, ShelfMove::toInbox, ShelfMove::remove};
    return list;
}

QString ShelfMoves::label(ShelfMove move)
{
    switch (move) {
    case ShelfMove::keep: return Strings::tr("Garder au programme");
    case ShelfMove::toInbox: return Strings::tr("Remettre à trier");
    case ShelfMove::remove: return Strings::tr("Retirer");
    }
    return {};
}

QString ShelfMoves::keyLabel(ShelfMove move)
{
    // These moves have their keys in the reserve's table; the ratings below use the library's.
    return shelfKeys(ShelfKind::reserve).keyText(move);
}

QString ShelfMoves::said(ShelfMove move)
{
    switch (move) {
    case ShelfMove::keep: return Strings::tr("Gardé pour le programme.");
    case ShelfMove::toInbox: return Strings::tr("Remis à trier.");
    case ShelfMove::remove: return Strings::tr("Retiré de la réserve.");
    }
    return {};
}

TopicStatus ShelfMoves::target(ShelfMove move)
{
    switch (move) {
    case ShelfMove::keep: return TopicStatus::program;
    case ShelfMove::toInbox: return TopicStatus::inbox;
    case ShelfMove::remove: return TopicStatus::dismissed;
    }
    return TopicStatus::dismissed;
}

const QList<Worth> &Ratings::all()
{
    static const QList<Worth> list{Worth::meh, Worth::useful, Worth::gem};
    return list;
}

QString Ratings::keyLabel(Worth worth)
{
    return shelfKeys(ShelfKind::library).keyText(worth);
}

QString Ratings::question()
{
    return Strings::tr("Ça valait le coup ?");
}

QString Ratings::said(Worth worth)
{
    return Strings::tr("Jugé « %1 ».").arg(worthLabel(worth));
}

std::optional<QUuid> Advance::afterLeaving(const QList<Topic> &shown, const QUuid &acted)
{
    return common::InboxNavigation::nextAfterDecision(shown, acted);
}

// Goes one row down and does not wrap: of three topics, rating row 1 gives row 2, while rating row
// 2 gives none, since 3 < 3 fails.
std::optional<QUuid> Advance::afterRating(const QList<Topic> &shown, const QUuid &rated)
{
    const auto found = std::find_if(shown.begin(), shown.end(), [&rated](const Topic &t) { return t.id == rated; });
    const qsizetype row = found == shown.end() ? 0 : qsizetype(found - shown.begin());
    if (row + 1 < shown.size())
        return shown.at(row + 1).id;
    return std::nullopt;
}

} // namespace pelko::ui::program
