/*
 * Turns a single-shot timer into calendar signals by comparing the current minute with the one
 * kept from the last look. A check rearms the timer and stores the new minute before it emits, so
 * a slot that calls back in does not repeat the same turn. Week and month are compared only once
 * the date differs.
 */
#include "app/TimeTicker.h"

#include "model/Clock.h"

namespace pelko::app {

namespace {

// The minute that holds `at`, in `zone`.
QDateTime minuteOf(const QDateTime &at, const QTimeZone &zone)
{
    const QDateTime local = at.toTimeZone(zone);
    const QTime time = local.time();
    return QDateTime(local.date(), QTime(time.hour(), time.minute()), zone);
}

} // namespace

TimeTicker::TimeTicker(const Clock &clock, const QTimeZone &zone, Qt::DayOfWeek firstDay, QObject *parent)
    : QObject(parent), m_clock(clock), m_zone(zone), m_firstDay(firstDay), m_seen(minuteOf(clock.now(), m_zone))
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &TimeTicker::check);
    arm();
}

QDate TimeTicker::weekStart(const QDate &date) const
{
    // Adding 7 keeps the remainder from going negative: with weeks from Sunday (7), a Monday (1)
    // goes back 1 day.
    return date.addDays(-((date.dayOfWeek() - int(m_firstDay) + 7) % 7));
}

void TimeTicker::check()
{
    const QDateTime now = minuteOf(m_clock.now(), m_zone);
    arm();
    if (now == m_seen)
        return;
    const QDate before = m_seen.date();
    const QDate after = now.date();
    m_seen = now;
    emit minute();
    if (after == before)
        return;
    emit day();
    if (weekStart(after) != weekStart(before))
        emit week();
    if (after.year() != before.year() || after.month() != before.month())
        emit month();
}

void TimeTicker::arm()
{
    // To the next turn of the minute, a little after it so that the new minute has begun.
    const qint64 intoMinute = m_clock.now().toMSecsSinceEpoch() % 60'000;
    // At 45,000 ms into a minute, this waits 15,050 ms.
    m_timer.start(int(60'000 - intoMinute + 50));
}

} // namespace pelko::app
