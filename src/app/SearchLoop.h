#pragma once

#include "model/Clock.h"
#include "model/NextSearch.h"
#include "model/Schedule.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace pelko::app {

// The automatic search: at start, then once a minute while Pelko runs, a search starts by itself
// when the scheduled time after the last search has just passed (less than two minutes ago). A
// time missed by more (the machine was off or asleep) is not run: the main window offers it.
// Nothing runs without a last search (onboarding runs the first), while a search runs, or
// while the demonstration is shown.
class SearchLoop final : public QObject {
    Q_OBJECT

public:
    enum class Decision { start, notDue, missed, noLastSearch, running, demo };

    // What one iteration reads.
    struct Inputs {
        std::optional<QDateTime> lastSearch;
        Schedule schedule;
        QDateTime now;
        bool running = false;
        bool demo = false;
    };

    static constexpr int kPeriodMs = 60'000;
    static constexpr qint64 kWindowSeconds = NextSearch::kWindowMs / 1000;

    // `read` gives the current inputs; `search` starts a search and ends with it.
    SearchLoop(std::function<Inputs()> read, std::function<QCoro::Task<void>()> search, QObject *parent = nullptr);

    static Decision decide(const Inputs &inputs);

    // Looks once at once, then starts the minute timer.
    void start();
    void stop();
    bool isActive() const { return m_timer.isActive(); }

    // One iteration: decides and, when it is time, runs the search and waits for its end.
    QCoro::Task<Decision> tick();

signals:
    void searchStarted();

private:
    std::function<Inputs()> m_read;
    std::function<QCoro::Task<void>()> m_search;
    QTimer m_timer;
    bool m_inTick = false;
};

} // namespace pelko::app
