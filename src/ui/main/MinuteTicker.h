#pragma once

#include <QObject>
#include <QTimer>

namespace pelko {
class Clock;
}

namespace pelko::ui::main {

// The one timer of the main window: it ticks at the turn of every minute of the clock so that
// the texts that depend on the time alone ("dans 12 min", a scheduled search that has just been
// missed) are redrawn. It refreshes no data: everything else follows change signals.
class MinuteTicker final : public QObject {
    Q_OBJECT

public:
    explicit MinuteTicker(const Clock &clock, QObject *parent = nullptr);

signals:
    void minute();

private:
    void arm();

    const Clock &m_clock;
    QTimer m_timer;
};

} // namespace pelko::ui::main
