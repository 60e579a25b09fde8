/*
 * Keeps the list of running agent tools and, on quitting, ends them together: a termination
 * request to the process groups, one shared wait, a kill, then removal of the folders. Runs enter
 * by add() and leave by remove(). Whatever is left falls to endAll(), which the destructor calls
 * too; it blocks the calling thread while it waits.
 */
#include "agent/AgentProcesses.h"

#include "base/Log.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>

#include <signal.h>

namespace pelko {

AgentProcesses::~AgentProcesses()
{
    endAll();
}

int AgentProcesses::add(QProcess *process, qint64 pid, const QString &folder)
{
    const int key = m_nextKey++;
    m_runs.append(Run{key, process, pid, folder});
    return key;
}

void AgentProcesses::remove(int key)
{
    m_runs.removeIf([key](const Run &run) { return run.key == key; });
}

void AgentProcesses::endAll(std::chrono::milliseconds grace)
{
    if (m_runs.isEmpty())
        return;
    // The list is emptied before the waits, so a remove() that comes during them finds nothing and
    // a second endAll() returns at once.
    const QList<Run> runs = std::exchange(m_runs, {});
    qCInfo(lcAgent).noquote() << "agent: ending" << runs.size() << "running tool(s)";

    const auto running = [](const Run &run) { return run.process && run.process->state() != QProcess::NotRunning; };
    for (const Run &run : runs) {
        if (running(run) && run.pid > 0)
            ::kill(static_cast<pid_t>(-run.pid), SIGTERM);
    }
    const QDeadlineTimer deadline(grace);
    for (const Run &run : runs) {
        // The tools share one deadline: with a grace of 2000 ms, a first tool that takes 1500
        // leaves 500 to the next.
        if (running(run))
            run.process->waitForFinished(int(std::max<qint64>(0, deadline.remainingTime())));
    }
    for (const Run &run : runs) {
        // The whole group: the tool if it ignored the request, and whatever it started. A group
        // number stays taken while any member lives, so this reaches nothing else.
        if (run.pid > 0)
            ::kill(static_cast<pid_t>(-run.pid), SIGKILL);
    }
    for (const Run &run : runs) {
        if (running(run))
            run.process->waitForFinished(1'000);
        if (!run.folder.isEmpty())
            QDir(run.folder).removeRecursively();
    }
}

} // namespace pelko
