#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QTimeZone>
#include <QTimer>

namespace pelko {
class Clock;
}

namespace pelko::app {

// The application's one clock signal: what shows a figure that depends on the time alone ("dans
// 12 min", a scheduled search just missed, this week's minutes, the report's period, the widget's
// file) follows it instead of polling. It wakes at the turn of every minute of the clock and says
// what turned since it last looked: the minute, the day (local midnight), the week (the locale's
// first day) and the month. A wake-up late by hours (the machine slept) says every turn it
// crossed at once. It refreshes no data itself: data follows its own change signals.
class TimeTicker final : public QObject {
    Q_OBJECT

public:
    // `zone` and `firstDay`: the calendar the day, week and month turns are counted in.
    explicit TimeTicker(const Clock &clock, const QTimeZone &zone = QTimeZone::systemTimeZone(),
                        Qt::DayOfWeek firstDay = QLocale().firstDayOfWeek(), QObject *parent = nullptr);

    // Looks at the clock now and emits what turned since the last look (nothing when the clock
    // has not left the minute). The timer calls it; a test calls it after moving its clock.
    void check();

signals:
    // Emitted in this order at one look: a new minute, then, when they turned too, the day, the
    // week and the month.
    void minute();
    void day();
    void week();
    void month();

private:
    void arm();
    QDate weekStart(const QDate &date) const;

    const Clock &m_clock;
    QTimeZone m_zone;
    Qt::DayOfWeek m_firstDay;
    QTimer m_timer;
    QDateTime m_seen; // the local minute seen at the last look
};

} // namespace pelko::app
