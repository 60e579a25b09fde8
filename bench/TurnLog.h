#pragma once

#include "StallMeter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMetaEnum>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <vector>

namespace pelko::bench {

// Which turns of the interface thread took long: every event delivered from the event loop
// itself (not from within another) is timed, with its receiver and type. A diagnosis, printed to
// the standard error when asked for.
class TurnLog : public QObject {
public:
    struct Turn {
        double startMs;
        double ms;
        double cpuMs;
        QString what;
    };
    // `clock`: the clock the times are told from (a stall meter's).
    explicit TurnLog(const QElapsedTimer &clock) : m_clock(clock) { qApp->installEventFilter(this); }
    ~TurnLog() override { qApp->removeEventFilter(this); }
    // Prints under `title` the turns of at least a millisecond, then the stretches of `meter` of
    // at least 3 ms, on the same clock.
    void print(const QString &title, const StallMeter &meter) const
    {
        std::fprintf(stderr, "== %s: longest stretch %.1f ms\n", qPrintable(title), meter.longestMs());
        for (const Turn &t : m_turns)
            if (t.ms >= 1.0)
                std::fprintf(stderr, "  at %7.1f  %6.2f ms (cpu %6.2f)  %s\n", t.startMs, t.ms, t.cpuMs,
                             qPrintable(t.what));
        for (const StallMeter::Stretch &s : meter.stretches())
            if (s.ms() >= 3)
                std::fprintf(stderr, "  stretch %7.1f .. %7.1f  %6.2f ms (cpu %6.2f)\n", s.startMs, s.endMs, s.ms(),
                             s.cpuMs);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_depth > 0)
            return false;
        ++m_depth;
        const double start = double(m_clock.nsecsElapsed()) / 1e6;
        const double cpu = cpuMs();
        QCoreApplication::sendEvent(watched, event);
        const double ms = double(m_clock.nsecsElapsed()) / 1e6 - start;
        --m_depth;
        if (ms >= 0.5) {
            QString what = QString::fromLatin1(watched->metaObject()->className());
            if (const auto *timer = qobject_cast<const QTimer *>(watched))
                what += QStringLiteral("(%1 ms, %2)").arg(timer->interval()).arg(quintptr(timer) & 0xfffff, 0, 16);
            if (!watched->objectName().isEmpty())
                what += QLatin1Char('#') + watched->objectName();
            if (watched->parent())
                what += QStringLiteral(" in ") + QString::fromLatin1(watched->parent()->metaObject()->className());
            what +=
                QLatin1Char(' ') + QString::fromLatin1(QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type()));
            m_turns.push_back({start, ms, cpuMs() - cpu, what});
        }
        return true;
    }

private:
    static double cpuMs()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    }
    QElapsedTimer m_clock; // a copy: the same start
    int m_depth = 0;
    std::vector<Turn> m_turns;
};

} // namespace pelko::bench
