#pragma once

#include <QDateTime>
#include <QString>

namespace pelko {
class Preferences;
class TopicList;
} // namespace pelko

namespace pelko::ui::main {

// The week as the week tile shows it, in minutes, computed anew from the topics and the
// settings: the budget (at least 1), what was done this calendar week, what the program still
// places in what is left of it, and the line under the figures.
struct WeekNumbers {
    // The line under "done / budget".
    enum class Status {
        filled,   // "Semaine remplie ✓"
        planned,  // "<planned> au programme"; "reste <planned>, tout au programme" when the
                  // program's week is longer than what is left of the budget
        empty,    // "programme vide"
        complete, // the button "Compléter ma semaine ›"
    };

    qint64 budget = 1;
    qint64 done = 0;
    qint64 planned = 0;
    // The minutes the program places in this week, what the program's header says; `planned`
    // is the part of them the budget still has room for.
    qint64 programmed = 0;
    Status status = Status::empty;

    static WeekNumbers compute(const TopicList &topics, const Preferences &preferences, bool searchRunning,
                               const QDateTime &now);

    // The whole percentage done, at most 100 ("42%").
    int percent() const;
    // How far round the ring the done and the done-and-planned arcs reach, 0 to 1.
    double doneFraction() const;
    double plannedFraction() const;
    // "2 h 30 / 5 h".
    QString figures() const;
    // The status line's text (the button's label for `complete`).
    QString statusText() const;

    bool operator==(const WeekNumbers &) const = default;
};

} // namespace pelko::ui::main
