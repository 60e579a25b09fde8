#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace pelko {

// How a topic is grouped for display. Tiers compare by their number: urgent comes first.
// Never stored.
enum class Tier : int { urgent = 0, veryRelevant = 1, relevant = 2, worthKnowing = 3, toDig = 4 };

// urgent, veryRelevant, relevant, worthKnowing, toDig.
QList<Tier> allTiers();
// 0 to 4 give their tier; any other number gives none.
std::optional<Tier> tierFromInt(int value);

// "Urgent", "Très pertinent", "Pertinent", "À connaître", "À creuser".
QString tierLabel(Tier tier);
// "Urgent", "Très pertinents", "Pertinents", "À connaître", "À creuser".
QString tierPluralLabel(Tier tier);

} // namespace pelko
