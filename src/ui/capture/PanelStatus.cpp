/*
 * Turns a search phase, two counts and a date into the lines the tray panel shows, as a plain
 * value that keeps no link to its sources, so a change in them needs a new call to of().
 */
#include "ui/capture/PanelStatus.h"

#include "model/Schedule.h"
#include "search/SearchEngine.h"

namespace pelko::ui::capture {

QString PanelStatus::pendingText() const
{
    return tr("<b>%1</b> en attente d’étude").arg(pendingCount);
}

PanelStatus PanelStatus::of(const SearchPhase &phase, const QString &progressLabel, qsizetype inboxCount,
                            qsizetype pendingCount, const QDateTime &nextShown)
{
    PanelStatus status;
    // A running search takes precedence over both counts: with 12 topics and 3 captures the text
    // is the progress, and pendingShown stays false although pendingCount is 3.
    const bool running = phase.isRunning();
    if (running) {
        status.first = First::searching;
        status.text = tr("Je fouille · %1").arg(progressLabel);
    } else if (inboxCount > 0) {
        status.first = First::inbox;
        status.text = tr("%n sujets à trier", nullptr, int(inboxCount));
    } else {
        status.first = First::allSorted;
        status.text = tr("Tout est trié");
        if (nextShown.isValid())
            status.nextSearch = tr("prochaine fouille %1").arg(Schedule::label(nextShown));
    }
    status.pendingCount = int(pendingCount);
    status.pendingShown = pendingCount > 0 && !running;
    return status;
}

} // namespace pelko::ui::capture
