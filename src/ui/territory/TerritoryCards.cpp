/*
 * Picks the concrete card class for a place of the territory page and creates it under the given
 * parent.
 */
#include "ui/territory/TerritoryCards.h"

#include "ui/territory/AccessCard.h"
#include "ui/territory/DomainsCard.h"
#include "ui/territory/RadiusCard.h"
#include "ui/territory/ReflexesCard.h"

namespace pelko::ui::territory {

QWidget *makeTerritoryCard(TerritorySlot slot, const app::AppContext &context, QWidget *parent)
{
    switch (slot) {
    case TerritorySlot::domains: return new DomainsCard(context, parent);
    case TerritorySlot::radius: return new RadiusCard(context, parent);
    case TerritorySlot::access: return new AccessCard(context, AccessCard::pageRows, parent);
    case TerritorySlot::reflexes: return new ReflexesCard(context, parent);
    }
    // Reached only with a value outside the enum; the switch covers its four places.
    return nullptr;
}

} // namespace pelko::ui::territory
