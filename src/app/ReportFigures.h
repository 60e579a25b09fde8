#pragma once

#include "app/LatestResult.h"
#include "judging/Insights.h"

#include <QObject>

#include <optional>

namespace pelko {
class Clock;
class Preferences;
class TopicList;
} // namespace pelko

namespace pelko::app {

class TimeTicker;
class UiState;

// The report's figures ("Bilan") for the period and offset of the interface state and the weekly
// budget, kept between two shows of the report and shared by its screen and the main window's
// header. They are computed when asked for, over the whole list: in place for a small list, on
// another thread for a larger one (the report of 50,000 topics takes longer than a frame), while
// the last figures stay readable. A change of the list, the period, the offset, the budget or the
// day makes the figures held stale; figures computed before a change never land after it.
class ReportFigures final : public QObject {
    Q_OBJECT
public:
    // Lists of at most this many topics are summed up in place.
    static constexpr qsizetype kInPlaceLimit = 4000;

    ReportFigures(const TopicList &topics, const UiState &ui, const Preferences &preferences, const Clock &clock,
                  const TimeTicker &ticker, QObject *parent = nullptr);

    // Asks for the figures of the present state: computes them now or starts computing them,
    // unless they are held or on their way. True when the figures held are the present ones.
    bool request();
    // The figures held are those of the present state.
    bool isCurrent() const { return m_current; }
    // Figures are being computed on another thread.
    bool isComputing() const { return m_work.isRunning(); }
    // The figures to show for the present period, offset and budget: the present ones, else the
    // last ones of that period while the list changed under them; none otherwise.
    const Insights *shown() const;
    // The last figures computed, whatever they were computed for.
    const std::optional<Insights> &last() const { return m_last; }
    // Counts the figures that came in: tells a reader whether it has seen the last ones.
    quint64 serial() const { return m_serial; }

    // How many topics a list may hold to be summed up in place (tests set it to run both ways).
    void setInPlaceLimit(qsizetype limit) { m_inPlaceLimit = limit; }

signals:
    // What the figures rest on changed: those held are stale (ask again to have them).
    void invalidated();
    // New figures came in (isCurrent() tells whether they are the present ones).
    void landed();

private:
    // What besides the list the figures rest on.
    struct Inputs {
        ReportPeriod period = ReportPeriod::month;
        qint64 weeklyMinutes = 0;
        int offset = 0;
        bool operator==(const Inputs &) const = default;
    };
    Inputs inputs() const;
    void invalidate();
    void checkDay();
    void take(Insights insights, const Inputs &inputs);

    const TopicList &m_topics;
    const UiState &m_ui;
    const Preferences &m_preferences;
    const Clock &m_clock;
    std::optional<Insights> m_last;
    Inputs m_lastInputs;
    QDate m_day; // the local day of the figures asked for last
    bool m_current = false;
    quint64 m_serial = 0;
    qsizetype m_inPlaceLimit = kInPlaceLimit;
    LatestResult<Insights> m_work{this};
};

} // namespace pelko::app
