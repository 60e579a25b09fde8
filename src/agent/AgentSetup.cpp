/*
 * Runs npm and the tools' sign-in commands as child processes, driven by coroutines, and turns
 * their outcome into a phase, a status and a sign-in address per agent. install() and signIn()
 * first reserve the agent in m_tasks under a new generation, then start a coroutine that frees it
 * through endTask(). An installation that leaves the agent not signed in goes straight on to
 * signIn(). The coroutines can outlive the object, so they hold a QPointer to it and test it after
 * waiting, before touching members. Statuses are read either directly or on a pooled thread, and a
 * counter of readings decides whether a pooled result is still current.
 */
#include "agent/AgentSetup.h"

#include "agent/AgentEngine.h"
#include "agent/Latch.h"
#include "base/HandOver.h"
#include "base/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>

#include <coroutine>

namespace pelko {

namespace {

// Why a set-up step failed: `description` goes to the log only (English); `message` is a
// French text for the person when there is one.
struct SetupFailure {
    QString description;
    std::optional<QString> message;
};

// Waits until the process has ended (or failed to start, or is gone), at most `limit` when one
// is given. True when it ended within the limit.
QCoro::Task<bool> waitForEnd(QPointer<QProcess> process, std::optional<std::chrono::milliseconds> limit)
{
    // A start that failed at once has already left the process in NotRunning and its signal will
    // not come again, so waiting here would never end.
    if (!process || process->state() == QProcess::NotRunning)
        co_return true;
    Latch latch;
    bool ended = false;
    QList<QMetaObject::Connection> connections;
    connections << QObject::connect(process, &QProcess::finished, [&] {
        ended = true;
        latch.fire();
    });
    // QProcess emits no finished() for a tool that failed to start; its other errors do not by
    // themselves mean that the process is over, so they are ignored.
    connections << QObject::connect(process, &QProcess::errorOccurred, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            ended = true;
            latch.fire();
        }
    });
    // Covers a process deleted while it is waited for, as happens when the AgentSetup that is its
    // parent goes away.
    connections << QObject::connect(process, &QObject::destroyed, [&] {
        ended = true;
        latch.fire();
    });
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&] { latch.fire(); });
    // Without a limit the timer never starts and only the process can end the wait. When the timer
    // fires first, `ended` is still false and the caller learns that the limit passed.
    if (limit)
        timer.start(*limit);
    co_await latch.wait();
    // The handlers refer to locals of this coroutine, so they must be gone before it returns: the
    // process may live on and emit again.
    for (const auto &connection : connections)
        QObject::disconnect(connection);
    co_return ended;
}

// Stops a running process: a termination request, then a kill after the grace period.
QCoro::Task<> stop(QPointer<QProcess> process, std::chrono::milliseconds grace)
{
    if (!process || process->state() == QProcess::NotRunning)
        co_return;
    process->terminate();
    const bool ended = co_await waitForEnd(process, grace);
    // The process may have been deleted during the wait, hence the second test of the pointer. The
    // wait after the kill needs no limit, since a tool cannot ignore a kill.
    if (!ended && process) {
        process->kill();
        co_await waitForEnd(process, std::nullopt);
    }
}

} // namespace

bool AgentSetup::Phase::operator==(const Phase &other) const
{
    // Only the fields that mean something for the kind are compared: installing at 0.2 and at 0.3
    // differ, while two idle phases are equal whatever else they hold. setPhase() relies on this
    // to decide whether to signal.
    if (kind != other.kind)
        return false;
    switch (kind) {
    case Kind::installing: return fraction == other.fraction;
    case Kind::failed: return failure == other.failure && message == other.message;
    case Kind::idle:
    case Kind::signingIn: return true;
    }
    return true;
}

AgentSetup::AgentSetup(const AgentEngine &engine, Options options, QObject *parent)
    : QObject(parent), m_engine(engine), m_options(std::move(options))
{
    if (m_options.tempRoot.isEmpty())
        m_options.tempRoot = QDir::tempPath();
}

AgentSetup::~AgentSetup()
{
    // The probe reads through the engine: it must not outlive this object's users.
    m_probe.waitForFinished();
    base::handOverTaken(&base::qtQueues); // what the probe read is done with
    // Tools still running are stopped with the object.
    for (const auto &process : std::as_const(m_logins)) {
        if (process)
            process->kill();
    }
    for (const auto &process : std::as_const(m_installs)) {
        if (process)
            process->kill();
    }
}

std::optional<AgentSetup::Phase> AgentSetup::phase(EngineAgent agent) const
{
    if (!m_phases.contains(agent))
        return std::nullopt;
    return m_phases.value(agent);
}

std::optional<QUrl> AgentSetup::loginPage(EngineAgent agent) const
{
    if (!m_loginPages.contains(agent))
        return std::nullopt;
    return m_loginPages.value(agent);
}

void AgentSetup::setPhase(EngineAgent agent, const Phase &phase)
{
    // An agent without an entry differs from an idle one, so a first idle phase is stored and
    // signalled too.
    if (m_phases.contains(agent) && m_phases.value(agent) == phase)
        return;
    m_phases.insert(agent, phase);
    emit phasesChanged();
}

void AgentSetup::refreshStatuses()
{
    // Reads on the calling thread, so that the callers can use m_statuses on their next line.
    // Storing the result also makes a probe under way stale.
    QHash<EngineAgent, EngineAgent::Status> statuses;
    for (const EngineAgent agent : EngineAgent::all())
        statuses.insert(agent, m_engine.status(agent));
    setStatuses(statuses);
}

void AgentSetup::probeStatuses()
{
    if (m_probe.isRunning())
        return;
    using Statuses = QHash<EngineAgent, EngineAgent::Status>;
    // Only the engine's address goes to the pooled thread. This object's members are touched in
    // the finished handler, which runs on the object's own thread.
    const AgentEngine *engine = &m_engine;
    // If the counter is 3 here and refreshStatuses() stores a reading meanwhile, it becomes 4 and
    // the probe's older result is dropped.
    const quint64 startedAfter = m_statusReadings;
    auto *watcher = new QFutureWatcher<Statuses>(this);
    connect(watcher, &QFutureWatcher<Statuses>::finished, this, [this, watcher, startedAfter] {
        watcher->deleteLater();
        if (m_statusReadings == startedAfter)
            setStatuses(watcher->result());
    });
    // The engine's tools are read on a pooled thread, reached through QThreadPool's queue.
    QFuture<Statuses> reading = QtConcurrent::run(base::handedOver([engine] {
        Statuses statuses;
        for (const EngineAgent agent : EngineAgent::all())
            statuses.insert(agent, engine->status(agent));
        return statuses;
    }));
    m_probe = QFuture<void>(reading);
    // Set after the handler is connected, so that a reading that ends very quickly is not missed.
    watcher->setFuture(reading);
}

void AgentSetup::setStatuses(const QHash<EngineAgent, EngineAgent::Status> &statuses)
{
    // Counted even when nothing changed: an equal but newer reading must still outdate a probe
    // that started before it.
    ++m_statusReadings;
    if (statuses == m_statuses)
        return;
    m_statuses = statuses;
    emit statusesChanged();
}

// ---- Installation -----------------------------------------------------------------------------

QString AgentSetup::package(EngineAgent agent)
{
    return agent == EngineAgent::Claude ? QStringLiteral("@anthropic-ai/claude-code") : QStringLiteral("@openai/codex");
}

// `--loglevel=http` makes npm print the fetch lines that NpmProgress::feed() counts; without them
// the installation would show no fraction.
QStringList AgentSetup::npmArguments(EngineAgent agent, const QString &home)
{
    // --global with a prefix puts the tool's command in <prefix>/bin, where it is looked for.
    return {QStringLiteral("install"),
            QStringLiteral("--global"),
            QStringLiteral("--prefix"),
            QDir(home).filePath(QStringLiteral(".local")),
            QStringLiteral("--loglevel=http"),
            QStringLiteral("--progress=false"),
            QStringLiteral("--no-audit"),
            QStringLiteral("--no-fund"),
            QStringLiteral("--no-update-notifier"),
            package(agent)};
}

QString AgentSetup::npmMissingMessage(EngineAgent agent)
{
    return QCoreApplication::translate("AgentSetup",
                                       "npm est introuvable sur ton ordi : rien n’a été téléchargé. Installe %1 "
                                       "toi-même dans un terminal : sudo apt install npm puis npm install --global "
                                       "--prefix ~/.local %2")
        .arg(agent.name(), package(agent));
}

QString AgentSetup::npmProgram() const
{
    // A configured program that is not executable gives an empty string, with no fallback to the
    // search path; installTool() reports that as npm missing.
    if (!m_options.npm.isEmpty())
        return QFileInfo(m_options.npm).isExecutable() ? m_options.npm : QString();
    return QStandardPaths::findExecutable(QStringLiteral("npm"));
}

std::optional<double> AgentSetup::NpmProgress::feed(const QString &line)
{
    // "npm http fetch GET 200 https://registry.npmjs.org/@openai%2fcodex 120ms (cache miss)"
    static const QRegularExpression fetch(QStringLiteral("\\bhttp fetch GET 2\\d\\d (https?://\\S+)"));
    const QRegularExpressionMatch match = fetch.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    const QString url = match.captured(1);
    // An address fetched more than once counts once, otherwise repeats would distort the share.
    if (seen.contains(url))
        return std::nullopt;
    seen.insert(url);
    // An address with "/-/" that ends in ".tgz", such as one ending in "/-/foo-1.0.0.tgz", is an
    // archive. Any other is taken as a package description, which raises the total but reports no
    // fraction by itself.
    if (!url.contains(QLatin1String("/-/")) || !url.endsWith(QLatin1String(".tgz"))) {
        ++packuments;
        return std::nullopt;
    }
    ++tarballs;
    // Every package described is then fetched (optional ones for other systems excepted):
    // the share of archives fetched tells how far the install is. The end is reported by the
    // phase itself, so the fraction stays below 1.
    const double total = std::max(packuments, tarballs);
    // With 4 descriptions and 1 archive this gives 1 / 4 * 0.95 = 0.2375. With 5 archives against
    // 4 descriptions the total becomes 5, so the result is 0.95 and not more.
    return std::min(0.95, tarballs / total * 0.95);
}

void AgentSetup::install(EngineAgent agent)
{
    if (m_tasks.contains(agent))
        return;
    // A mark left by an earlier cancel would make a failure of this new run look like a cancel.
    m_cancelledInstalls.remove(agent);
    setPhase(agent, Phase::installing());
    const quint64 generation = ++m_generation;
    // Reserved before the coroutine starts, because it runs at once up to its first real wait and
    // may already end there, for instance when npm is missing.
    m_tasks.insert(agent, generation);
    emit tasksChanged();
    runInstall(agent, generation);
}

void AgentSetup::cancelInstall(EngineAgent agent)
{
    if (!m_installs.value(agent))
        return;
    // The mark tells runInstall() that the coming npm failure was asked for. The agent stays busy
    // until npm has really ended, so install() is refused until then.
    m_cancelledInstalls.insert(agent);
    setPhase(agent, Phase::idle());
    stop(m_installs.value(agent), m_options.grace);
}

void AgentSetup::endTask(EngineAgent agent, quint64 generation)
{
    // Generations start at 1 and a missing entry reads as 0, so a task that is already gone never
    // matches.
    if (m_tasks.value(agent) == generation && m_tasks.remove(agent))
        emit tasksChanged();
}

QCoro::Task<> AgentSetup::runInstall(EngineAgent agent, quint64 generation)
{
    QPointer<AgentSetup> self(this);
    const QString folder =
        QDir(m_options.tempRoot)
            .filePath(QStringLiteral("pelko-install-") + QUuid::createUuid().toString(QUuid::WithoutBraces));
    std::optional<SetupFailure> failure;
    try {
        if (!QDir().mkpath(folder))
            throw SetupFailure{QStringLiteral("cannot create the set-up folder ") + folder, {}};
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        co_await installTool(agent, folder);
    } catch (const SetupFailure &error) {
        failure = error;
    }
    // Reached after success and failure alike, and before the test of `self`: it uses only a
    // local, so the folder goes even when the object is gone.
    QDir(folder).removeRecursively();
    if (!self)
        co_return;

    if (failure) {
        qCInfo(lcAgent).noquote() << QStringLiteral("installing ") + agent.name() + QStringLiteral(": ") +
                log::excerpt(failure->description);
        // Freed before the phase changes, so that a listener that reacts to the failure with
        // retry() is not refused as busy.
        endTask(agent, generation);
        if (m_cancelledInstalls.remove(agent))
            co_return; // the person stopped it: the phase stays idle
        setPhase(agent, Phase::failed(Failure::install, failure->message));
        co_return;
    }
    refreshStatuses();
    // Must come before signIn(), which does nothing while the agent still has a task.
    endTask(agent, generation);
    m_cancelledInstalls.remove(agent);
    // npm's success alone is not enough: if the engine still does not find the tool, the
    // installation counts as failed.
    const auto status = m_statuses.value(agent, EngineAgent::Status::NotInstalled);
    if (status == EngineAgent::Status::NotSignedIn)
        signIn(agent); // straight from installing to signing in
    else if (status == EngineAgent::Status::Ready)
        setPhase(agent, Phase::idle());
    else
        setPhase(agent, Phase::failed(Failure::install));
}

QCoro::Task<> AgentSetup::installTool(EngineAgent agent, QString folder)
{
    const QString npm = npmProgram();
    if (npm.isEmpty())
        throw SetupFailure{QStringLiteral("npm not found"), npmMissingMessage(agent)};

    QPointer<QProcess> process = new QProcess(this);
    // Registered before the start, so that cancelInstall() and the destructor can reach npm.
    m_installs.insert(agent, process);
    process->setProgram(npm);
    process->setArguments(npmArguments(agent, AgentEngine::home()));
    process->setWorkingDirectory(folder);
    process->setProcessEnvironment(AgentEngine::environment(QProcessEnvironment::systemEnvironment()));
    // npm logs its fetch lines to standard error; merging the channels brings them to the one
    // readAll() below.
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->setStandardInputFile(QProcess::nullDevice());

    auto progress = std::make_shared<NpmProgress>();
    auto pending = std::make_shared<QByteArray>();
    QPointer<AgentSetup> self(this);
    connect(process, &QProcess::readyRead, this, [this, process, progress, pending, agent] {
        pending->append(process->readAll());
        qsizetype end;
        // A read can end in the middle of a line, so the rest stays in `pending` until its line
        // feed arrives. Decoding whole lines also keeps a UTF-8 character from being cut between
        // two reads.
        while ((end = pending->indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending->left(end));
            pending->remove(0, end + 1);
            const auto fraction = progress->feed(line);
            // A report is kept only while the agent is still installing (not after a cancel).
            if (fraction && m_phases.value(agent).kind == Phase::Kind::installing)
                setPhase(agent, Phase::installing(*fraction));
        }
    });

    process->start();
    co_await waitForEnd(process, std::nullopt);
    if (!self)
        co_return;
    m_installs.remove(agent);
    if (!process)
        throw SetupFailure{npm + QStringLiteral(" failed"), {}};
    process->disconnect(this);
    // The deletion waits for the event loop, so the error and exit state can still be read below.
    process->deleteLater();
    if (process->error() == QProcess::FailedToStart)
        throw SetupFailure{npm + QStringLiteral(": ") + process->errorString(), {}};
    if (process->exitStatus() != QProcess::NormalExit || process->exitCode() != 0)
        throw SetupFailure{npm + QStringLiteral(" failed"), {}};
}

// ---- Sign-in ----------------------------------------------------------------------------------

std::optional<QUrl> AgentSetup::loginLink(const QString &text)
{
    // Stopping at BEL and ESC keeps the end of a terminal hyperlink sequence out of the address.
    // Only the first match is tried: when it is not a valid address with a host, the result is
    // empty.
    static const QRegularExpression link(QStringLiteral("https://[^\\s\\x{07}\\x{1B}]+"));
    const QRegularExpressionMatch match = link.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QUrl url(match.captured(0), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    return url;
}

QString AgentSetup::signInPath(const QString &toolPath, const QProcessEnvironment &environment)
{
    // For a tool at /home/x/.local/bin/codex and a PATH of /opt/bin the result is
    // /home/x/.local/bin:/usr/local/bin:/usr/bin:/bin:/opt/bin. The inherited PATH goes in as one
    // piece, as it is already joined with colons.
    QStringList folders{QFileInfo(toolPath).path(), QStringLiteral("/usr/local/bin"), QStringLiteral("/usr/bin"),
                        QStringLiteral("/bin")};
    if (environment.contains(QStringLiteral("PATH")))
        folders << environment.value(QStringLiteral("PATH"));
    return folders.join(u':');
}

void AgentSetup::signIn(EngineAgent agent)
{
    if (m_tasks.contains(agent))
        return;
    const auto tool = m_engine.locate(agent);
    if (!tool)
        return;
    setPhase(agent, Phase::signingIn());
    // The output handler keeps the first address it finds, so the one from an earlier sign-in must
    // go or the new one would be ignored.
    if (m_loginPages.remove(agent))
        emit loginPagesChanged();
    const quint64 generation = ++m_generation;
    m_tasks.insert(agent, generation);
    emit tasksChanged();
    runSignIn(agent, generation, *tool);
}

QCoro::Task<> AgentSetup::runSignIn(EngineAgent agent, quint64 generation, QString tool)
{
    QPointer<AgentSetup> self(this);
    QPointer<QProcess> process = new QProcess(this);
    process->setProgram(tool);
    process->setArguments(agent == EngineAgent::Claude ? QStringList{QStringLiteral("auth"), QStringLiteral("login")}
                                                       : QStringList{QStringLiteral("login")});
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), signInPath(tool, environment));
    process->setProcessEnvironment(AgentEngine::environment(environment));
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::MergedChannels);
    connect(process, &QProcess::readyRead, this, [this, process, agent] {
        // Each read is scanned by itself; the address is never logged.
        const QString text = QString::fromUtf8(process->readAll());
        // Tested after readAll(), so the tool's output is still drained once the address is known.
        if (m_loginPages.contains(agent))
            return;
        if (const auto link = loginLink(text)) {
            m_loginPages.insert(agent, *link);
            emit loginPagesChanged();
        }
    });
    m_logins.insert(agent, process);

    process->start();
    const bool endedInTime = co_await waitForEnd(process, m_options.signInLimit);
    if (!self)
        co_return;

    if (process && process->error() == QProcess::FailedToStart) {
        qCInfo(lcAgent).noquote() << QStringLiteral("signing in to ") + agent.name() + QStringLiteral(": ") +
                process->errorString();
        process->disconnect(this);
        process->deleteLater();
        if (m_logins.value(agent) == process)
            m_logins.remove(agent);
        endTask(agent, generation);
        setPhase(agent, Phase::failed(Failure::signIn));
        co_return;
    }
    // Worked out before stop(), whose signals would change the exit state. Past the limit
    // `endedInTime` is false and the exit code is not looked at.
    const bool succeeded =
        endedInTime && process && process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    co_await stop(process, m_options.grace); // a tool still running past the limit
    if (!self)
        co_return;
    if (process) {
        process->disconnect(this);
        process->deleteLater();
    }
    if (m_logins.value(agent) == process)
        m_logins.remove(agent);
    endTask(agent, generation);
    refreshStatuses();
    // cancelSignIn() leaves the phase idle, and that is how a cancel is recognised here; without
    // this test it would end as a failure.
    if (m_phases.value(agent).kind == Phase::Kind::idle)
        co_return; // cancelled by the person
    // Both are required: a tool that exits with 0 while the engine does not report Ready still
    // counts as a failed sign-in.
    const bool ready = m_statuses.value(agent, EngineAgent::Status::NotInstalled) == EngineAgent::Status::Ready;
    setPhase(agent, succeeded && ready ? Phase::idle() : Phase::failed(Failure::signIn));
}

void AgentSetup::cancelSignIn(EngineAgent agent)
{
    // Set before the tool is stopped, because runSignIn() reads the phase once the tool has ended.
    setPhase(agent, Phase::idle());
    if (const QPointer<QProcess> process = m_logins.value(agent))
        stop(process, m_options.grace);
}

void AgentSetup::retry(EngineAgent agent)
{
    const auto current = phase(agent);
    if (!current || current->kind != Phase::Kind::failed)
        return;
    setPhase(agent, Phase::idle());
    // `current` is a copy taken before the phase became idle, so the failed step is still known. A
    // failed sign-in whose tool can no longer be located starts again from the installation.
    if (current->failure == Failure::signIn && m_engine.locate(agent))
        signIn(agent);
    else
        install(agent);
}

void AgentSetup::openLoginPage(EngineAgent agent)
{
    const auto page = loginPage(agent);
    // `openUrl` is optional, and calling an empty std::function would throw.
    if (page && page->scheme() == QLatin1String("https") && m_options.openUrl)
        m_options.openUrl(*page);
}

} // namespace pelko
