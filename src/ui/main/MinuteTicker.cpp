#include "ui/main/MinuteTicker.h"

#include "model/Clock.h"

namespace pelko::ui::main {

MinuteTicker::MinuteTicker(const Clock &clock, QObject *parent) : QObject(parent), m_clock(clock)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        arm();
        emit minute();
    });
    arm();
}

void MinuteTicker::arm()
{
    // To the next turn of the minute, a little after it so the new minute has begun.
    const qint64 intoMinute = m_clock.now().toMSecsSinceEpoch() % 60'000;
    m_timer.start(int(60'000 - intoMinute + 50));
}

} // namespace pelko::ui::main
