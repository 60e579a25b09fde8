#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <optional>

namespace pelko {
struct SearchPhase;
}

namespace pelko::ui::capture {

// What the tray panel says waits: its first line (a search under way, topics to sort, or all
// sorted with the next search) and, when captures wait to be studied and no search runs, the
// pending line. A failed search or an agent that is not ready count as not running: the panel
// then shows the counts as when idle.
struct PanelStatus {
    Q_DECLARE_TR_FUNCTIONS(PanelStatus)

public:
    enum class First { searching, inbox, allSorted };

    First first = First::allSorted;
    QString text;         // "Je fouille · …", "12 sujets à trier", "Tout est trié"
    QString nextSearch;   // allSorted: "prochaine fouille lundi 8:00"
    int pendingCount = 0; // shown only when the pending line is
    bool pendingShown = false;

    // The pending line as rich text, its number in bold.
    QString pendingText() const;

    // `nextShown`: the date the displays show for the next search (NextSearch::shown).
    static PanelStatus of(const SearchPhase &phase, const QString &progressLabel, qsizetype inboxCount,
                          qsizetype pendingCount, const QDateTime &nextShown);

    bool operator==(const PanelStatus &) const = default;
};

} // namespace pelko::ui::capture
