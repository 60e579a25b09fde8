/*
 * Keeps the selected slot and turns choices into edits of the interests and their weights. The
 * domains live in the Preferences alone: reads go there each time, and its signals are passed on
 * as changed. Domains fill the slots from 0 without gaps, so a slot at or past count() is empty
 * and the first empty one is count(). Selecting an empty slot also emits emptySlotSelected, which
 * the card uses to focus the field.
 */
#include "ui/territory/DomainsModel.h"

#include "model/Preferences.h"
#include "reading/Blanks.h"

#include <QCoreApplication>

#include <algorithm>

namespace pelko::ui::territory {

DomainsModel::DomainsModel(Preferences &preferences, QObject *parent)
    : QObject(parent), m_preferences(preferences), m_library(builtInLibrary())
{
    connect(&m_preferences, &Preferences::interestsChanged, this, &DomainsModel::changed);
    connect(&m_preferences, &Preferences::interestWeightsChanged, this, &DomainsModel::changed);
}

// The order counts: available offers the first entries not yet taken.
QStringList DomainsModel::builtInLibrary()
{
    return {
        tr("Agents IA"),      tr("Android"),      tr("Swift et SwiftUI"), tr("Design produit"),
        tr("Design systems"), tr("Web front"),    tr("Web perf"),         tr("Sécurité mobile"),
        tr("Data viz"),       tr("DevOps et CI"), tr("3D et Blender"),    tr("Expo et React Native"),
        tr("Vidéo"),          tr("Rust"),
    };
}

const QStringList &DomainsModel::chosen() const
{
    return m_preferences.interests();
}

int DomainsModel::count() const
{
    return int(chosen().size());
}

// Without a selection this is the first empty slot, or the last slot when all are taken.
int DomainsModel::slot() const
{
    return m_selected.value_or(std::min(count(), kSlots - 1));
}

std::optional<QString> DomainsModel::currentDomain() const
{
    // The slot can lie past the end, on an empty place or after a removal, hence the check before
    // at().
    const int s = slot();
    if (s >= 0 && s < count())
        return chosen().at(s);
    return std::nullopt;
}

// Case still counts: "rust" and "Rust" are two domains.
bool DomainsModel::sameDomain(const QString &a, const QString &b)
{
    // Canonically equivalent texts (a precomposed "é" and "e" + accent) name the same domain.
    return a == b || a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

QStringList DomainsModel::available() const
{
    QStringList shown;
    for (const QString &entry : m_library) {
        const bool taken = std::any_of(chosen().cbegin(), chosen().cend(),
                                       [&](const QString &domain) { return sameDomain(domain, entry); });
        if (!taken)
            shown << entry;
        // Stops at kSlots suggestions. With six slots and the first two entries taken, the list
        // runs from "Swift et SwiftUI" to "Sécurité mobile".
        if (shown.size() == kSlots)
            break;
    }
    return shown;
}

// The result has kSlots entries whatever the settings hold: missing domains become nullopt, extra
// ones are left out.
QList<std::optional<QString>> DomainsModel::slotDomains() const
{
    QList<std::optional<QString>> result;
    for (int i = 0; i < kSlots; ++i)
        result << (i < count() ? std::optional<QString>(chosen().at(i)) : std::nullopt);
    return result;
}

int DomainsModel::weightOf(const QString &domain) const
{
    return m_preferences.interestWeights().value(domain, kDefaultWeight);
}

QString DomainsModel::countText() const
{
    return tr("%1 sur %2 · le poids de chacun dans la fouille").arg(std::min(count(), kSlots)).arg(kSlots);
}

QString DomainsModel::editorTitle() const
{
    if (const auto domain = currentDomain())
        return tr("Remplacer « %1 » par").arg(*domain);
    return tr("Ajouter un domaine");
}

void DomainsModel::setSelected(std::optional<int> slot)
{
    if (m_selected == slot)
        return;
    m_selected = slot;
    // Sent before emptySlotSelected, so the editor already shows the new slot when its field gets
    // the keyboard.
    emit selectedChanged();
    if (slot && (*slot < 0 || *slot >= count()))
        emit emptySlotSelected();
}

void DomainsModel::pick(int slot)
{
    if (slot < 0 || slot >= kSlots)
        return;
    if (slot < count()) {
        setSelected(slot);
        return;
    }
    if (count() >= kSlots)
        return;
    // Any empty slot leads to the first one: with 2 domains, picking slot 4 selects slot 2.
    const int landing = count();
    // setSelected would return early here, and a second click would not bring the keyboard back to
    // the field.
    if (m_selected == landing)
        emit emptySlotSelected();
    else
        setSelected(landing);
}

void DomainsModel::appear()
{
    if (!m_selected)
        setSelected(std::min(count(), kSlots - 1));
}

void DomainsModel::disappear()
{
    setSelected(std::nullopt);
}

// Unlike disappear, this leaves a slot selected.
void DomainsModel::leaveSlot()
{
    setSelected(std::min(count(), kSlots - 1));
}

// Replaces the domain at a filled slot, otherwise appends while there is room. Blank text and a
// domain already chosen change nothing.
void DomainsModel::choose(const QString &text, int slot)
{
    const QString domain = trimmedBlanks(text);
    if (domain.isEmpty())
        return;
    if (std::any_of(chosen().cbegin(), chosen().cend(), [&](const QString &d) { return sameDomain(d, domain); }))
        return;
    QStringList list = chosen();
    std::optional<int> select;
    if (slot >= 0 && slot < list.size()) {
        // The replaced domain's weight goes first, so the new one starts at the default.
        const QString replaced = list.at(slot);
        m_preferences.editInterestWeights([&](QMap<QString, int> &weights) { weights.remove(replaced); });
        list[slot] = domain;
    } else if (list.size() < kSlots) {
        list << domain;
        select = std::min(int(list.size()), kSlots - 1);
    }
    // Stored before selecting, because setSelected compares with count(). Adding a third domain
    // selects slot 3, which is empty, so the next name can follow; adding a sixth selects slot 5,
    // which is filled.
    m_preferences.setInterests(list);
    if (select)
        setSelected(select);
}

// The selection stays: removing B from A, B, C at slot 1 leaves C under it.
void DomainsModel::remove(const QString &domain)
{
    m_preferences.editInterests(
        [&](QStringList &list) { list.removeIf([&](const QString &d) { return sameDomain(d, domain); }); });
    m_preferences.editInterestWeights([&](QMap<QString, int> &weights) { weights.remove(domain); });
}

} // namespace pelko::ui::territory
