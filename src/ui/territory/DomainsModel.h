#pragma once

#include <QObject>
#include <QStringList>

#include <optional>

namespace pelko {
class Preferences;
}

namespace pelko::ui::territory {

// What the domains card edits: the person's interests (at most six through the card) and their
// weights, both in the settings, and which of the radar's six slots is being edited. Slot i
// shows interests[i]; slots past the list are empty.
class DomainsModel final : public QObject {
    Q_OBJECT
public:
    static constexpr int kSlots = 6;
    static constexpr int kDefaultWeight = 3;

    explicit DomainsModel(Preferences &preferences, QObject *parent = nullptr);

    Preferences &preferences() const { return m_preferences; }

    // The built-in suggestions, translated once when the model is made.
    const QStringList &library() const { return m_library; }
    static QStringList builtInLibrary();

    // ---- Derived from the settings -------------------------------------------------------------
    const QStringList &chosen() const;
    int count() const;
    // The slot being edited: the selection, else the first empty slot (slot 5 when full).
    int slot() const;
    // The domain of that slot; nothing when the slot is empty.
    std::optional<QString> currentDomain() const;
    // The library entries not chosen yet, in library order, at most six.
    QStringList available() const;
    // One entry per radar slot: a domain, or nothing.
    QList<std::optional<QString>> slotDomains() const;
    // A domain's weight: its entry, or 3 when it has none.
    int weightOf(const QString &domain) const;
    static bool sameDomain(const QString &a, const QString &b);

    // ---- Texts ---------------------------------------------------------------------------------
    QString countText() const;   // "2 sur 6 · le poids de chacun dans la fouille"
    QString editorTitle() const; // "Ajouter un domaine" / "Remplacer « X » par"

    // ---- Selection -----------------------------------------------------------------------------
    const std::optional<int> &selected() const { return m_selected; }
    // Selecting an empty slot asks for the add field (emptySlotSelected) when the value changes.
    void setSelected(std::optional<int> slot);
    // The person picked a slot on the radar (its label clicked, or Return on it). A domain added
    // to an empty slot lands on the first empty one, whichever was picked: that is the slot
    // selected, so the vertex shown in hand is where the domain comes. Picking an empty slot asks
    // for the add field even when it was selected already.
    void pick(int slot);
    // The card came on screen: selects the first empty slot (or slot 5) when nothing is selected.
    void appear();
    // The card left the screen: the next appearance starts afresh.
    void disappear();
    // Escape: back to the slot the card starts on, which ends the replacing of a domain (with six
    // domains that slot is the last one, which can only be replaced).
    void leaveSlot();

    // ---- Edits ---------------------------------------------------------------------------------
    // Puts `text` (spaces and tabs trimmed) in a filled slot in place of its domain, whose weight
    // entry goes, or appends it when the slot is empty and fewer than six are chosen, then moves
    // the selection on. Blank text or a domain already chosen changes nothing.
    void choose(const QString &text, int slot);
    // Removes every entry equal to `domain` and its weight; the selection stays.
    void remove(const QString &domain);

signals:
    void selectedChanged();
    // The selection moved to a slot that holds no domain: the add field should take the keyboard.
    void emptySlotSelected();
    // The interests or their weights changed.
    void changed();

private:
    Preferences &m_preferences;
    QStringList m_library;
    std::optional<int> m_selected;
};

} // namespace pelko::ui::territory
