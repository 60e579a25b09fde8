/*
 * Two independent probes that flush each line as it is written, so that a program reading the pipe
 * gets it at once. Both write from timers, so nothing appears until the event loop turns.
 */
#include "platform/StartupTrace.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QTimer>

#include <memory>

#include <cstdio>

namespace pelko::platform {

void tracePainted(const char *what, long long count)
{
    static const bool enabled = qEnvironmentVariableIsSet("PELKO_TRACE_STARTUP");
    static QSet<QByteArray> traced;
    if (!enabled || traced.contains(what))
        return;
    // Marked before the line is written, so a second paint ahead of the timer queues no duplicate.
    traced.insert(what);
    // After this paint pass: the window's picture is flushed to the screen at its end.
    QTimer::singleShot(0, [name = QByteArray(what), count] {
        std::fprintf(stderr, "pelko: startup: %s painted with %lld topics\n", name.constData(), count);
        std::fflush(stderr);
    });
}

void traceFrames()
{
    if (!qEnvironmentVariableIsSet("PELKO_TRACE_FRAMES"))
        return;
    struct Watch {
        QElapsedTimer clock;
        qint64 last = 0;
        qint64 reported = 0;
        qint64 longest = 0;
    };
    // Owned by the handler's capture, so the counters outlive this call.
    auto watch = std::make_shared<Watch>();
    watch->clock.start();
    auto *timer = new QTimer(qApp);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(4);
    QObject::connect(timer, &QTimer::timeout, [watch] {
        const qint64 now = watch->clock.nsecsElapsed();
        // The gap between two ticks: a thread blocked for 50 ms between them gives about 50 ms
        // here.
        watch->longest = std::max(watch->longest, now - watch->last);
        watch->last = now;
        // Checked only on a tick, so a three-second stall gives one line, not three.
        if (now - watch->reported >= 1'000'000'000) {
            std::fprintf(stderr, "pelko: frames: longest %.1f ms\n", double(watch->longest) / 1e6);
            std::fflush(stderr);
            watch->reported = now;
            watch->longest = 0;
        }
    });
    timer->start();
}

} // namespace pelko::platform
