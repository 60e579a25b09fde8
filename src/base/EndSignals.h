#pragma once

#include <QObject>

#include <csignal>
#include <iterator>

class QSocketNotifier;

namespace pelko::base {

// The system's requests that the process end, turned into a Qt signal on the thread that made
// the object: SIGTERM (a logout, a shutdown, `kill`), SIGHUP (the terminal or the session that
// started the process went away) and SIGINT (Ctrl+C in a terminal). Without it each of them ends
// the process on the spot, whatever a write still had on its way.
//
// The handler does the one thing a signal handler may: it writes the signal's number into a pipe
// of its own. The reading end is watched on this thread, which emits `requested` once per signal
// that arrived, in a turn of its own; what follows (saving, quitting) is up to the receiver. One
// object at a time; the dispositions it found come back when it goes.
class EndSignals final : public QObject {
    Q_OBJECT

public:
    explicit EndSignals(QObject *parent = nullptr);
    ~EndSignals() override;
    EndSignals(const EndSignals &) = delete;
    EndSignals &operator=(const EndSignals &) = delete;

    // Whether the handlers are in place (false when the pipe could not be made, or another object
    // has them: the signals then do what they did before).
    bool isActive() const { return m_active; }

    // The signals handled, in the order above.
    static constexpr int handled[] = {SIGTERM, SIGHUP, SIGINT};

signals:
    // `signal` (SIGTERM, SIGHUP or SIGINT) arrived.
    void requested(int signal);

private:
    void readPipe();

    bool m_active = false;
    int m_read = -1;
    int m_write = -1;
    QSocketNotifier *m_notifier = nullptr;
    struct sigaction m_before[std::size(handled)] = {};
};

} // namespace pelko::base
