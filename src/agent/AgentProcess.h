#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <chrono>
#include <optional>

namespace pelko {

// One run of an agent tool as a subprocess.
struct ToolLaunch {
    QString program;
    QStringList arguments;
    // Written to standard input, which is then closed; no value means the null device.
    std::optional<QByteArray> input;
    QString workingDirectory;
    QProcessEnvironment environment;
    // Files that receive standard output and standard error; read once the tool has ended.
    QString outputFile;
    QString errorFile;
    // When the time-out passes, the tool's process group is asked to terminate; whatever is
    // still alive after the grace period is killed.
    std::chrono::milliseconds timeout{300'000};
    std::chrono::milliseconds grace{5'000};
};

// How the run ended.
struct ToolRun {
    int exitCode = 0;      // the exit status, or the signal's number when `crashed`
    bool crashed = false;  // ended on a signal
    bool timedOut = false; // our time-out fired (however the tool then ended)
    QByteArray output;     // standard output
    QString errorText;     // standard error, as UTF-8 text
};

// Runs the tool to its end or to its time-out. The tool starts in a process group of its own, so
// the time-out reaches its children too. Throws AgentSystemError (ProcessStart) when the tool
// cannot be started. Never blocks the event loop.
QCoro::Task<ToolRun> runTool(ToolLaunch launch);

// The last `count` characters of a text as the person sees them (grapheme clusters, not bytes),
// after trailing white space.
QString textTail(const QString &text, int count);

} // namespace pelko
