/*
 * Gives the tiers in display order, finds one from its number and names it in the interface
 * language, one label for a single topic and one for a group.
 */
#include "model/Tier.h"

#include <QCoreApplication>

namespace pelko {

QList<Tier> allTiers()
{
    return {Tier::urgent, Tier::veryRelevant, Tier::relevant, Tier::worthKnowing, Tier::toDig};
}

std::optional<Tier> tierFromInt(int value)
{
    // The bounds are the numbers of urgent and toDig: 4 gives toDig, 5 gives nothing.
    if (value < 0 || value > 4)
        return std::nullopt;
    return static_cast<Tier>(value);
}

QString tierLabel(Tier tier)
{
    switch (tier) {
    case Tier::urgent: return QCoreApplication::translate("Tier", "Urgent");
    case Tier::veryRelevant: return QCoreApplication::translate("Tier", "Très pertinent");
    case Tier::relevant: return QCoreApplication::translate("Tier", "Pertinent");
    case Tier::worthKnowing: return QCoreApplication::translate("Tier", "À connaître");
    case Tier::toDig: return QCoreApplication::translate("Tier", "À creuser");
    }
    return {};
}

QString tierPluralLabel(Tier tier)
{
    switch (tier) {
    // "plural" sets this entry apart from tierLabel()'s, whose source text is the same; "Très
    // pertinents" differs already.
    case Tier::urgent: return QCoreApplication::translate("Tier", "Urgent", "plural");
    case Tier::veryRelevant: return QCoreApplication::translate("Tier", "Très pertinents");
    case Tier::relevant: return QCoreApplication::translate("Tier", "Pertinents");
    case Tier::worthKnowing: return QCoreApplication::translate("Tier", "À connaître", "plural");
    case Tier::toDig: return QCoreApplication::translate("Tier", "À creuser", "plural");
    }
    return {};
}

} // namespace pelko
