#include "agent/AgentProcess.h"

#include "agent/AgentProcesses.h"
#include "agent/EngineAgent.h"
#include "agent/Latch.h"

#include <QProcess>
#include <QTextBoundaryFinder>
#include <QTimer>

#include <coroutine>

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace pelko {

namespace {

// Sends a signal to the tool's whole process group, or to the tool alone when it has no group
// of its own. Only while the tool runs: once it has been reaped its number may be reused.
void signalGroup(qint64 pid, int signal)
{
    if (pid <= 0)
        return;
    if (::kill(static_cast<pid_t>(-pid), signal) != 0)
        ::kill(static_cast<pid_t>(pid), signal);
}

// Kills what the tool left behind in its group after it ended. A group number stays taken while
// any member lives, so this reaches the tool's leftovers and nothing else.
void killLeftovers(qint64 pid)
{
    if (pid > 0)
        ::kill(static_cast<pid_t>(-pid), SIGKILL);
}

} // namespace

QCoro::Task<ToolRun> runTool(ToolLaunch launch)
{
    Latch ended;
    bool startFailed = false;
    bool timedOut = false;
    bool overflow = false;
    qint64 pid = 0;
    QByteArray output;
    QByteArray errors;

    QProcess process;
    QTimer timeoutTimer;
    QTimer graceTimer;

    process.setProgram(launch.program);
    process.setArguments(launch.arguments);
    process.setWorkingDirectory(launch.workingDirectory);
    process.setProcessEnvironment(launch.environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    if (!launch.input)
        process.setStandardInputFile(QProcess::nullDevice());
    process.setChildProcessModifier([] {
        // In the child, before exec: a process group of its own, so that the time-out reaches
        // everything the tool starts; and an end when Pelko itself goes away.
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    });

    // Asks the tool's group to end, then kills it after the grace period.
    const auto stop = [&] {
        if (process.state() == QProcess::NotRunning || graceTimer.isActive())
            return;
        signalGroup(pid, SIGTERM);
        graceTimer.start(launch.grace);
    };

    // What the tool writes is read as it arrives: standard output up to the cap (past it the
    // tool is stopped and the rest thrown away), standard error as a sliding end.
    const auto readOutput = [&] {
        const QByteArray chunk = process.readAllStandardOutput();
        if (overflow)
            return;
        output += chunk;
        if (output.size() > launch.outputCap) {
            overflow = true;
            output.truncate(launch.outputCap);
            stop();
        }
    };
    const auto readErrors = [&] {
        errors += process.readAllStandardError();
        if (errors.size() > launch.errorKept)
            errors = errors.right(launch.errorKept);
    };
    QObject::connect(&process, &QProcess::readyReadStandardOutput, readOutput);
    QObject::connect(&process, &QProcess::readyReadStandardError, readErrors);

    QObject::connect(&process, &QProcess::started, [&] { pid = process.processId(); });
    QObject::connect(&process, &QProcess::errorOccurred, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            startFailed = true;
            ended.fire();
        }
    });
    QObject::connect(&process, &QProcess::finished, [&] { ended.fire(); });

    timeoutTimer.setSingleShot(true);
    timeoutTimer.setTimerType(Qt::PreciseTimer);
    graceTimer.setSingleShot(true);
    graceTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timeoutTimer, &QTimer::timeout, [&] {
        if (process.state() == QProcess::NotRunning)
            return;
        timedOut = true;
        stop();
    });
    QObject::connect(&graceTimer, &QTimer::timeout, [&] {
        if (process.state() != QProcess::NotRunning)
            signalGroup(pid, SIGKILL);
    });

    timeoutTimer.start(launch.timeout);
    process.start(QIODevice::ReadWrite);
    if (pid == 0)
        pid = process.processId();
    // Known to the registry while the tool lives: quitting ends it.
    int registered = 0;
    if (launch.processes && !startFailed)
        registered = launch.processes->add(&process, pid, launch.folder);
    if (launch.input && !startFailed) {
        process.write(*launch.input);
        process.closeWriteChannel();
    }

    co_await ended.wait();

    if (registered)
        launch.processes->remove(registered);
    timeoutTimer.stop();
    graceTimer.stop();
    if (startFailed)
        throw AgentSystemError(AgentSystemError::Kind::ProcessStart, process.errorString());
    readOutput();
    readErrors();
    if (timedOut || overflow)
        killLeftovers(pid);

    ToolRun run;
    run.crashed = process.exitStatus() == QProcess::CrashExit;
    run.exitCode = process.exitCode();
    run.timedOut = timedOut && !overflow;
    run.outputOverflow = overflow;
    run.output = std::move(output);
    run.errorText = QString::fromUtf8(errors);
    co_return run;
}

QString textTail(const QString &text, int count)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    const QString trimmed = text.left(end);
    if (count <= 0)
        return {};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, trimmed);
    finder.toEnd();
    int taken = 0;
    qsizetype start = trimmed.size();
    while (taken < count) {
        const qsizetype previous = finder.toPreviousBoundary();
        if (previous < 0)
            break;
        start = previous;
        ++taken;
    }
    return trimmed.mid(start);
}

} // namespace pelko
