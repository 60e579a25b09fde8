#include "app/SearchLoop.h"

#include "model/NextSearch.h"

namespace pelko::app {

SearchLoop::SearchLoop(std::function<Inputs()> read, std::function<QCoro::Task<void>()> search, QObject *parent)
    : QObject(parent), m_read(std::move(read)), m_search(std::move(search))
{
    m_timer.setInterval(kPeriodMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (!m_inTick)
            tick();
    });
}

SearchLoop::Decision SearchLoop::decide(const Inputs &in)
{
    if (in.running)
        return Decision::running;
    if (in.demo)
        return Decision::demo;
    // The same answer every display of the next search shows.
    switch (nextSearch(in.schedule, in.lastSearch, in.now).state) {
    case NextSearch::State::none: return Decision::noLastSearch;
    case NextSearch::State::upcoming: return Decision::notDue;
    case NextSearch::State::dueNow: return Decision::start;
    case NextSearch::State::missed: return Decision::missed;
    }
    return Decision::notDue;
}

void SearchLoop::start()
{
    if (m_timer.isActive())
        return;
    m_timer.start();
    // A first look at once: Pelko started (at login, say) a minute or so after a scheduled time
    // still runs that search, as its window has not closed yet.
    if (!m_inTick)
        tick();
}

void SearchLoop::stop()
{
    m_timer.stop();
}

QCoro::Task<SearchLoop::Decision> SearchLoop::tick()
{
    const Decision decision = decide(m_read());
    if (decision != Decision::start)
        co_return decision;
    m_inTick = true;
    emit searchStarted();
    co_await m_search();
    m_inTick = false;
    co_return decision;
}

} // namespace pelko::app
