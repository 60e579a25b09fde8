#include "app/ReportFigures.h"

#include "app/TimeTicker.h"
#include "app/UiState.h"
#include "model/Clock.h"
#include "model/Preferences.h"
#include "model/TopicList.h"
#include "model/WholeListWait.h"

#include <algorithm>

namespace pelko::app {

ReportFigures::ReportFigures(const TopicList &topics, const UiState &ui, const Preferences &preferences,
                             const Clock &clock, const TimeTicker &ticker, QObject *parent)
    : QObject(parent), m_topics(topics), m_ui(ui), m_preferences(preferences), m_clock(clock)
{
    connect(&topics, &TopicList::topicsChanged, this, &ReportFigures::invalidate);
    // Figures of a start's part of the list are stale once every topic is in.
    WholeListWait::onArrival(topics, WholeListWait::everyTopic, this, [this] { invalidate(); });
    connect(&ui, &UiState::reportPeriodChanged, this, &ReportFigures::invalidate);
    connect(&ui, &UiState::reportOffsetChanged, this, &ReportFigures::invalidate);
    connect(&preferences, &Preferences::weeklyMinutesChanged, this, &ReportFigures::invalidate);
    // Periods begin at local midnight: a new day may begin a new week, month or year. The turn of
    // the minute comes first, and what reads the figures on it must not find the day before's.
    connect(&ticker, &TimeTicker::minute, this, &ReportFigures::checkDay);
    connect(&ticker, &TimeTicker::day, this, &ReportFigures::checkDay);
}

ReportFigures::Inputs ReportFigures::inputs() const
{
    return {m_ui.reportPeriod(), m_preferences.weeklyMinutes(), int(std::max<qint64>(m_ui.reportOffset(), 0))};
}

bool ReportFigures::request()
{
    if (m_current || m_work.isRunning())
        return m_current;
    const Inputs in = inputs();
    const QList<Topic> topics = m_topics.topics();
    const QDateTime now = m_clock.now();
    m_day = now.toLocalTime().date();
    if (topics.size() <= m_inPlaceLimit) {
        take(Insights::compute(topics, in.period, in.weeklyMinutes, in.offset, now), in);
        return true;
    }
    // The calendar is read here: the locale and zone in force are the interface thread's.
    m_work.start(
        [topics, in, now, calendar = ReportCalendar::current()] {
            return Insights::compute(topics, in.period, in.weeklyMinutes, in.offset, now, calendar);
        },
        [this, in](Insights insights) { take(std::move(insights), in); });
    return false;
}

const Insights *ReportFigures::shown() const
{
    return m_last && m_lastInputs == inputs() ? &*m_last : nullptr;
}

void ReportFigures::checkDay()
{
    if (m_day.isValid() && m_clock.now().toLocalTime().date() != m_day) {
        m_day = QDate();
        invalidate();
    }
}

void ReportFigures::invalidate()
{
    m_current = false;
    m_work.drop();
    emit invalidated();
}

void ReportFigures::take(Insights insights, const Inputs &inputs)
{
    m_last = std::move(insights);
    m_lastInputs = inputs;
    m_current = true;
    ++m_serial;
    emit landed();
}

} // namespace pelko::app
