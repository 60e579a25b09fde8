#pragma once

class QWidget;

namespace pelko::app {
struct AppContext;
}

namespace pelko::ui::territory {

// The places of the territory page, in the order the page lays them out.
enum class TerritorySlot { domains, radius, access, reflexes };

// The card that fills one place of the page (TerritoryCards.cpp: one line per place).
QWidget *makeTerritoryCard(TerritorySlot slot, const app::AppContext &context, QWidget *parent);

} // namespace pelko::ui::territory
