#pragma once

#include <QList>
#include <QPointer>
#include <QProcess>
#include <QString>

#include <chrono>

namespace pelko {

// The agent tools that run for this process, so that quitting ends them all. Every tool runs in
// a process group of its own, with a private temporary folder; when the application quits while
// calls are under way, their coroutines never resume, so nothing else would end the tools (one
// that ignores SIGTERM would outlive Pelko) nor remove their folders.
//
// One registry for the application, owned where the engine is made and handed to it; the runs
// register themselves while their tool lives.
class AgentProcesses {
public:
    AgentProcesses() = default;
    // Ends whatever still runs (see endAll).
    ~AgentProcesses();
    AgentProcesses(const AgentProcesses &) = delete;
    AgentProcesses &operator=(const AgentProcesses &) = delete;

    // Registers a running tool: its process (the leader of group `pid`) and the call's folder.
    // Gives the key to forget it with.
    int add(QProcess *process, qint64 pid, const QString &folder);
    // Forgets a run that ended by itself (its folder is its caller's to remove).
    void remove(int key);
    // The runs registered.
    int count() const { return int(m_runs.size()); }

    // Asks every registered tool's process group to terminate, waits up to `grace` for the tools
    // to end, kills every group then (leftovers that ignored the request included), and removes
    // the runs' folders. Blocks for at most `grace` and a moment: made for quitting.
    void endAll(std::chrono::milliseconds grace = std::chrono::milliseconds(2'000));

private:
    struct Run {
        int key = 0;
        QPointer<QProcess> process;
        qint64 pid = 0;
        QString folder;
    };
    QList<Run> m_runs;
    int m_nextKey = 1;
};

} // namespace pelko
