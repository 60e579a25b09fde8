/*
 * Works out the week's minutes and status in one pass, then turns them into the percentage, the
 * arcs and the texts. compute() reads the topics and settings once and keeps nothing of them, so
 * the other methods depend on the stored fields alone.
 */
#include "ui/main/WeekNumbers.h"

#include "model/DurationText.h"
#include "model/Plan.h"
#include "model/Preferences.h"
#include "model/TopicList.h"

#include <QCoreApplication>

#include <algorithm>

namespace pelko::ui::main {

WeekNumbers WeekNumbers::compute(const TopicList &topics, const Preferences &preferences, bool searchRunning,
                                 const QDateTime &now)
{
    WeekNumbers week;
    week.budget = std::max<qint64>(preferences.weeklyMinutes(), 1);
    week.done = topics.doneMinutes(now);
    const Plan plan(topics.program(), week.budget);
    week.programmed = plan.thisWeekMinutes;
    // With a budget of 300, 120 done and 240 programmed, 180 minutes are left, so `planned` is
    // 180. Work done beyond the budget leaves 0, never a negative figure.
    week.planned = std::min(std::max<qint64>(week.budget - week.done, 0), plan.thisWeekMinutes);
    const bool inboxWaits = topics.count(TopicStatus::inbox) > 0;
    // The order decides: a reached budget wins over what is still programmed. `complete` is left
    // for a week with something done, nothing planned, an empty inbox and no search running.
    if (week.done >= week.budget)
        week.status = Status::filled;
    else if (week.planned >= 1)
        week.status = Status::planned;
    else if (week.done < 1 || inboxWaits || searchRunning)
        week.status = Status::empty;
    else
        week.status = Status::complete;
    return week;
}

int WeekNumbers::percent() const
{
    // The division rounds down, so 299 of 300 gives 99 and 100 appears only once the budget is
    // reached.
    return int(std::min<qint64>(done * 100 / std::max<qint64>(budget, 1), 100));
}

double WeekNumbers::doneFraction() const
{
    return std::min(double(done) / double(std::max<qint64>(budget, 1)), 1.0);
}

double WeekNumbers::plannedFraction() const
{
    // Counted from zero, with the done part included: the arc for `done` is meant to lie over its
    // beginning.
    return std::min(double(done + planned) / double(std::max<qint64>(budget, 1)), 1.0);
}

QString WeekNumbers::figures() const
{
    return durationText(done) + QStringLiteral(" / ") + durationText(budget);
}

QString WeekNumbers::statusText() const
{
    switch (status) {
    case Status::filled: return QCoreApplication::translate("WeekTile", "Semaine remplie ✓");
    case Status::planned:
        // The program's header counts the whole of the program's week; here only what fits in the
        // rest of the budget, which the program then fills: that figure says it is the rest.
        if (planned < programmed)
            return QCoreApplication::translate("WeekTile", "reste %1, tout au programme").arg(durationText(planned));
        return QCoreApplication::translate("WeekTile", "%1 au programme").arg(durationText(planned));
    case Status::empty: return QCoreApplication::translate("WeekTile", "programme vide");
    case Status::complete: return QCoreApplication::translate("WeekTile", "Compléter ma semaine ›");
    }
    return {};
}

} // namespace pelko::ui::main
