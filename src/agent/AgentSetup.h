#pragma once

#include "agent/EngineAgent.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QString>
#include <QUrl>

#include <QFuture>

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <optional>

namespace pelko {

class AgentEngine;

// Installs an agent's command-line tool and signs the person in to it, for the set-up screens
// (the agent tile of the onboarding, the settings). Every outcome shows in the properties; no
// operation returns a value or throws.
//
// Installation: `npm install --global --prefix <home>/.local <package>`, so that the tool
// lands in <home>/.local/bin where it is looked for; npm checks each package's integrity.
// Without npm nothing is downloaded and the phase fails with the command to run.
// Sign-in: the tool's own sign-in command ("auth login" for claude, "login" for codex), at most
// `signInLimit` long; the first https address it prints is kept for openLoginPage().
// Main thread only.
class AgentSetup final : public QObject {
    Q_OBJECT

public:
    // Which step failed.
    enum class Failure { install, signIn };

    struct Phase {
        enum class Kind { installing, failed, idle, signingIn };
        Kind kind = Kind::idle;
        std::optional<double> fraction;     // installing: 0 to 1, absent until npm reports progress
        Failure failure = Failure::install; // failed
        // failed: a French text for the person when they can act on it (npm missing).
        std::optional<QString> message;

        static Phase installing(std::optional<double> fraction = std::nullopt)
        {
            return {Kind::installing, fraction, {}, {}};
        }
        static Phase failed(Failure failure, std::optional<QString> message = {})
        {
            return {Kind::failed, {}, failure, std::move(message)};
        }
        static Phase idle() { return {}; }
        static Phase signingIn() { return {Kind::signingIn, {}, {}, {}}; }
        bool operator==(const Phase &other) const;
    };

    struct Options {
        // The longest a sign-in may take before its tool is stopped.
        std::chrono::milliseconds signInLimit{300'000};
        // Between the request to stop a tool and its kill.
        std::chrono::milliseconds grace{5'000};
        // Where the set-up folders are made (the temporary folder by default).
        QString tempRoot;
        // The npm program: found on the search path when empty.
        QString npm;
        // Opens an https link in the person's browser.
        std::function<void(const QUrl &)> openUrl;
    };

    AgentSetup(const AgentEngine &engine, Options options, QObject *parent = nullptr);
    ~AgentSetup() override;

    // ---- Properties ---------------------------------------------------------------------------

    QHash<EngineAgent, Phase> phases() const { return m_phases; }
    // No phase: nothing happened for the agent in this run.
    std::optional<Phase> phase(EngineAgent agent) const;
    QHash<EngineAgent, EngineAgent::Status> statuses() const { return m_statuses; }
    // An installation or a sign-in of the agent runs: no new one starts.
    bool isBusy(EngineAgent agent) const { return m_tasks.contains(agent); }
    // The sign-in tool of the agent runs.
    bool isSigningIn(EngineAgent agent) const { return m_logins.contains(agent); }
    // The first sign-in address printed by the agent's current or last sign-in.
    std::optional<QUrl> loginPage(EngineAgent agent) const;

    // ---- Operations ---------------------------------------------------------------------------

    void install(EngineAgent agent);
    // Stops the installation: the phase becomes idle and npm is stopped.
    void cancelInstall(EngineAgent agent);
    void signIn(EngineAgent agent);
    void cancelSignIn(EngineAgent agent);
    // After a failure, starts the failed step again.
    void retry(EngineAgent agent);
    void openLoginPage(EngineAgent agent);
    // Reads the status of both agents again, at once.
    void refreshStatuses();
    // Reads the status of both agents off the calling thread and stores them when read (the
    // sign-in files can be large). A probe already under way is not doubled; a probe that ends
    // after a newer reading is dropped.
    void probeStatuses();
    bool isProbing() const { return m_probe.isRunning(); }
    // Stores statuses read elsewhere (off the interface thread); tells only a change.
    void setStatuses(const QHash<EngineAgent, EngineAgent::Status> &statuses);

    // ---- Pieces, public for tests -------------------------------------------------------------

    // The npm package of the agent's tool.
    static QString package(EngineAgent agent);
    // npm's arguments for the installation into `home`.
    static QStringList npmArguments(EngineAgent agent, const QString &home);
    // The French text shown when npm is missing: the commands to run.
    static QString npmMissingMessage(EngineAgent agent);
    // The sign-in address in a piece of the tool's output: the first https link, ending before
    // white space, BEL or ESC.
    static std::optional<QUrl> loginLink(const QString &text);
    // The sign-in's search path: the tool's folder, /usr/local/bin, /usr/bin, /bin, then the
    // inherited PATH when there is one.
    static QString signInPath(const QString &toolPath, const QProcessEnvironment &environment);
    // Installation progress from one line of npm's output; `state` counts what npm fetched.
    struct NpmProgress {
        int packuments = 0; // package descriptions fetched (the tree being worked out)
        int tarballs = 0;   // package archives fetched (the install proper)
        QSet<QString> seen;
        // The fraction after this line, when the line moves it.
        std::optional<double> feed(const QString &line);
    };

signals:
    void phasesChanged();
    void statusesChanged();
    void tasksChanged();
    void loginPagesChanged();

private:
    void setPhase(EngineAgent agent, const Phase &phase);
    // Removes the agent's running task when it is still the one of `generation`.
    void endTask(EngineAgent agent, quint64 generation);
    QCoro::Task<> runInstall(EngineAgent agent, quint64 generation);
    QCoro::Task<> runSignIn(EngineAgent agent, quint64 generation, QString tool);
    // Runs npm; throws a description of the failure (for the log).
    QCoro::Task<> installTool(EngineAgent agent, QString setupFolder);
    QString npmProgram() const;

    const AgentEngine &m_engine;
    Options m_options;
    QHash<EngineAgent, Phase> m_phases;
    QHash<EngineAgent, EngineAgent::Status> m_statuses;
    quint64 m_statusReadings = 0;        // readings stored so far, so a late probe knows it is stale
    QFuture<void> m_probe;               // the probe under way, waited for on destruction
    QHash<EngineAgent, quint64> m_tasks; // the running task's generation
    QHash<EngineAgent, QPointer<QProcess>> m_logins;
    QHash<EngineAgent, QPointer<QProcess>> m_installs;
    QHash<EngineAgent, QUrl> m_loginPages;
    QSet<EngineAgent> m_cancelledInstalls;
    quint64 m_generation = 0;
};

} // namespace pelko
