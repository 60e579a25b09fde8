#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <chrono>
#include <memory>
#include <optional>

namespace pelko {

class AgentProcesses;

// The most of a tool's standard output that is kept: a legitimate answer is far smaller, and a
// tool that writes more is stopped.
inline constexpr qint64 kToolOutputCap = qint64(8) * 1024 * 1024;
// Of standard error only the end is kept: it serves for the tail shown with a failure.
inline constexpr qint64 kToolErrorKept = qint64(64) * 1024;

// One run of an agent tool as a subprocess.
struct ToolLaunch {
    QString program;
    QStringList arguments;
    // Written to standard input, which is then closed; no value means the null device.
    std::optional<QByteArray> input;
    QString workingDirectory;
    QProcessEnvironment environment;
    // Standard output is kept up to this many bytes as it arrives: past it the tool is stopped
    // like at the time-out and the run ends with `outputOverflow`.
    qint64 outputCap = kToolOutputCap;
    // Only the last this many bytes of standard error are kept.
    qint64 errorKept = kToolErrorKept;
    // When the time-out passes, the tool's process group is asked to terminate; whatever is
    // still alive after the grace period is killed.
    std::chrono::milliseconds timeout{300'000};
    std::chrono::milliseconds grace{5'000};
    // Where the run is registered while its tool lives, so that quitting ends it and removes
    // `folder` (the call's private folder); none: not registered.
    std::shared_ptr<AgentProcesses> processes;
    QString folder;
};

// How the run ended.
struct ToolRun {
    int exitCode = 0;            // the exit status, or the signal's number when `crashed`
    bool crashed = false;        // ended on a signal
    bool timedOut = false;       // our time-out fired (however the tool then ended)
    bool outputOverflow = false; // the tool wrote more than the cap and was stopped
    QByteArray output;           // standard output, at most the cap
    QString errorText;           // the end of standard error, as UTF-8 text
};

// Runs the tool to its end or to its time-out. The tool starts in a process group of its own, so
// the time-out reaches its children too. Throws AgentSystemError (ProcessStart) when the tool
// cannot be started. Never blocks the event loop.
QCoro::Task<ToolRun> runTool(ToolLaunch launch);

// The last `count` characters of a text as the person sees them (grapheme clusters, not bytes),
// after trailing white space.
QString textTail(const QString &text, int count);

} // namespace pelko
