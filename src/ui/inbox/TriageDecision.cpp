/*
 * Maps each decision to its wording, key text, resulting topic status, section to flash and flight
 * time, without keeping any state beyond one constant list.
 */
#include "ui/inbox/TriageDecision.h"

#include "ui/inbox/InboxKeys.h"

#include <QCoreApplication>

namespace pelko::ui::inbox::Decisions {

const QList<Decision> &all()
{
    // Built on the first call and then shared, so the returned reference stays valid between
    // calls.
    static const QList<Decision> decisions{Decision::keep, Decision::later, Decision::dismiss};
    return decisions;
}

QString label(Decision decision)
{
    switch (decision) {
    // Free functions have no tr(), so the translation context is spelled out.
    case Decision::keep: return QCoreApplication::translate("TriageBar", "Garder");
    case Decision::later: return QCoreApplication::translate("TriageBar", "Plus tard");
    case Decision::dismiss: return QCoreApplication::translate("TriageBar", "Pas pour moi");
    }
    return {};
}

QString said(Decision decision)
{
    switch (decision) {
    case Decision::keep: return QCoreApplication::translate("TriageBar", "Gardé pour le programme.");
    case Decision::later: return QCoreApplication::translate("TriageBar", "Mis en réserve.");
    case Decision::dismiss: return QCoreApplication::translate("TriageBar", "Mis de côté.");
    }
    return {};
}

QString keyCap(Decision decision)
{
    return inboxKeys().keyText(actionOf(decision));
}

TopicStatus target(Decision decision)
{
    switch (decision) {
    case Decision::keep: return TopicStatus::program;
    case Decision::later: return TopicStatus::reserve;
    case Decision::dismiss: return TopicStatus::dismissed;
    }
    // Reached just for a value outside the three cases; the result is then the inbox status.
    return TopicStatus::inbox;
}

std::optional<app::AppSection> pulsed(Decision decision)
{
    switch (decision) {
    case Decision::keep: return app::AppSection::program;
    case Decision::later: return app::AppSection::reserve;
    // A dismissed topic has no section to flash, so callers must handle the empty result.
    case Decision::dismiss: return std::nullopt;
    }
    return std::nullopt;
}

int flightMs(Decision decision, bool reduceMotion)
{
    // Tested first, so reduced motion gives 200 whatever the decision; otherwise dismiss takes 500
    // and the other two 620.
    if (reduceMotion)
        return 200;
    return decision == Decision::dismiss ? 500 : 620;
}

} // namespace pelko::ui::inbox::Decisions
