#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

namespace pelko::bench {

// The longest stretch the interface thread spent away from its event loop while it lives: a
// timer due every millisecond notes how late each of its turns comes.
class StallMeter {
public:
    // A stretch between two turns of the meter, in ms since the meter began.
    struct Stretch {
        double startMs;
        double endMs;
        double cpuMs;
        double ms() const { return endMs - startMs; }
    };
    // Stretches shorter than this are not kept one by one (they count in the longest).
    static constexpr double keptFromMs = 2;

    StallMeter()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const double cpu = threadCpuMs();
            const double now = nowMs();
            m_longest = std::max(m_longest, now - m_sinceMs);
            m_longestCpu = std::max(m_longestCpu, cpu - m_cpuSince);
            if (now - m_sinceMs >= keptFromMs)
                m_stretches.push_back({m_sinceMs, now, cpu - m_cpuSince});
            m_sinceMs = now;
            m_cpuSince = cpu;
        });
        m_clock.start();
        m_cpuSince = threadCpuMs();
        m_timer.start();
    }
    double longestMs() const { return m_longest; }
    // The most processor time the thread spent between two turns.
    double longestCpuMs() const { return m_longestCpu; }
    // Ms since the meter began (to tell which stretch a moment fell in).
    double nowMs() const { return double(m_clock.nsecsElapsed()) / 1e6; }
    const QElapsedTimer &clock() const { return m_clock; }
    const std::vector<Stretch> &stretches() const { return m_stretches; }
    // The most processor time the thread spent in a kept stretch for which `in` holds.
    template <class Predicate>
    double mostCpuWhere(Predicate in) const
    {
        double most = 0;
        for (const Stretch &s : m_stretches)
            if (in(s))
                most = std::max(most, s.cpuMs);
        return most;
    }
    // The longest kept stretch for which `in` holds (none: 0).
    template <class Predicate>
    Stretch longestWhere(Predicate in) const
    {
        Stretch longest{0, 0, 0};
        for (const Stretch &s : m_stretches)
            if (in(s) && s.ms() > longest.ms())
                longest = s;
        return longest;
    }

private:
    static double threadCpuMs()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    }
    QTimer m_timer;
    QElapsedTimer m_clock;
    double m_sinceMs = 0;
    std::vector<Stretch> m_stretches;
    double m_longest = 0;
    double m_cpuSince = 0;
    double m_longestCpu = 0;
};

// Waits until `done` (or `timeoutMs` passed) in an event loop of its own, as the application's
// runs: QTest's waits sleep up to 10 ms between two looks at the events, which a StallMeter
// would count as the thread being busy.
inline bool waitInLoop(const std::function<bool()> &done, int timeoutMs)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer look;
    look.setTimerType(Qt::PreciseTimer);
    look.setInterval(1);
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    look.start();
    loop.exec();
    return done();
}

} // namespace pelko::bench
