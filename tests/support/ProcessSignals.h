#pragma once

#include <QProcess>

#include <csignal>
#include <sys/types.h>

namespace pelko::test {

// Sends `signal` to a process a test started or found, only while it runs: QProcess names a
// process that ended 0, and kill(0, …) signals the whole process group, the test runner and the
// person's ./test.sh with it. False when nothing was sent.
inline bool signalProcess(qint64 pid, int signal)
{
    return pid > 0 && ::kill(pid_t(pid), signal) == 0;
}

inline bool signalProcess(const QProcess &process, int signal)
{
    return process.state() != QProcess::NotRunning && signalProcess(process.processId(), signal);
}

} // namespace pelko::test
