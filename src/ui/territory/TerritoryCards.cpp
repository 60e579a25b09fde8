#include "ui/territory/TerritoryCards.h"

#include "design/ElidedLabel.h"
#include "design/Theme.h"
#include "ui/territory/AccessCard.h"
#include "ui/territory/RadiusCard.h"
#include "ui/territory/TerritoryCard.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace pelko::ui::territory {

namespace {

// A place whose card is not built yet: the card frame with the card's name and "Bientôt ici".
QWidget *placeholder(const char *name, QWidget *parent)
{
    auto *card = new TerritoryCard(parent);
    auto *title = new design::ElidedLabel(QCoreApplication::translate("TerritoryCards", name),
                                          design::Theme::systemFont(15, QFont::Bold), design::Theme::ink(), 1, card);
    auto *soon = new design::ElidedLabel(QCoreApplication::translate("TerritoryCards", "Bientôt ici"),
                                         design::Theme::systemFont(12.5), design::Theme::inkTertiary(), 0, card);
    card->body()->addWidget(title);
    card->body()->addSpacing(6);
    card->body()->addWidget(soon);
    card->body()->addStretch(1);
    return card;
}

} // namespace

QWidget *makeTerritoryCard(TerritorySlot slot, const app::AppContext &context, QWidget *parent)
{
    switch (slot) {
    case TerritorySlot::domains:
        return placeholder(QT_TRANSLATE_NOOP("TerritoryCards", "Tes domaines"), parent);
    case TerritorySlot::radius:
        return new RadiusCard(context, parent);
    case TerritorySlot::access:
        return new AccessCard(context, AccessCard::pageRows, parent);
    case TerritorySlot::reflexes:
        return placeholder(QT_TRANSLATE_NOOP("TerritoryCards", "Ce qu’il a appris"), parent);
    }
    return nullptr;
}

} // namespace pelko::ui::territory
