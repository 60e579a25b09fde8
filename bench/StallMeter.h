#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <functional>

namespace pelko::bench {

// The longest stretch the interface thread spent away from its event loop while it lives: a
// timer due every millisecond notes how late each of its turns comes.
class StallMeter {
public:
    StallMeter()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const double cpu = threadCpuMs();
            m_longest = std::max(m_longest, double(m_since.nsecsElapsed()) / 1e6);
            m_longestCpu = std::max(m_longestCpu, cpu - m_cpuSince);
            m_since.restart();
            m_cpuSince = cpu;
        });
        m_since.start();
        m_cpuSince = threadCpuMs();
        m_timer.start();
    }
    double longestMs() const { return m_longest; }
    // The most processor time the thread spent between two turns.
    double longestCpuMs() const { return m_longestCpu; }

private:
    static double threadCpuMs()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    }
    QTimer m_timer;
    QElapsedTimer m_since;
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
