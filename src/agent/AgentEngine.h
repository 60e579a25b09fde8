#pragma once

#include "agent/AgentProcess.h"
#include "agent/EngineAgent.h"
#include "agent/RunContext.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace pelko {

class AgentProcesses;

class Preferences;

// One structured question to an agent.
struct AgentRequest {
    QString prompt;               // English prompt; reaches the tool on standard input
    QString schema;               // JSON Schema the answer must follow
    bool search = false;          // whether the agent may search and read the web
    std::optional<QString> model; // none lets the tool choose
    EngineAgent agent = EngineAgent::Claude;
    // None gives the usual time-out: 600 seconds with web search, 300 without.
    std::optional<std::chrono::milliseconds> timeout;
};

// The agent's answer: one JSON document following the schema, and the cost it reported in US
// dollars (only `claude` reports one).
struct AgentAnswer {
    QByteArray answer;
    std::optional<double> cost;
};

struct AgentEngineOptions {
    // Searched after the folders under the home and before PATH.
    QStringList systemDirectories{QStringLiteral("/usr/local/bin"), QStringLiteral("/usr/bin")};
    // Whether the folders of PATH are searched last.
    bool searchPath = true;
    // Between the termination request at the time-out and the kill of the tool's process group.
    std::chrono::milliseconds grace{5'000};
    // The time-out of every call that names none, in place of the usual one.
    std::optional<std::chrono::milliseconds> timeout;
    // Where the calls' tools are registered while they run, so that quitting ends them; none:
    // not registered.
    std::shared_ptr<AgentProcesses> processes;
};

// Finds the agent tools, tells whether they can be used, and runs agent calls. It keeps no state
// between calls: the environment, the settings and the disk are looked at again every time, so an
// installation or a sign-in done elsewhere is seen at the next question.
//
// Environment: PELKO_HOME stands in for the home folder (sign-in files, home-relative folders);
// PELKO_AGENT ("claude" or "codex") forces the current agent; PELKO_CLAUDE_BIN names the
// `claude` executable to use.
class AgentEngine {
public:
    // Gives the agent the person chose, or none when no choice is stored.
    using StoredChoice = std::function<std::optional<EngineAgent>()>;

    explicit AgentEngine(StoredChoice storedChoice = {}, AgentEngineOptions options = {});
    // Reads the person's choice in the settings (Preferences::agent), which must outlive the engine.
    static AgentEngine fromPreferences(const Preferences &preferences, AgentEngineOptions options = {});

    // The home folder: PELKO_HOME when set, unchanged, else the user's own.
    static QString home();

    // The folders searched for an executable, in order.
    QStringList searchDirectories() const;
    // The full path of the agent's executable, or none.
    std::optional<QString> locate(EngineAgent agent) const;
    // Installed and signed in, installed only, or not installed.
    EngineAgent::Status status(EngineAgent agent) const;
    // The agent to use when none is pinned: PELKO_AGENT, else the stored choice, else the first
    // ready agent, else `claude`.
    EngineAgent current() const;
    // The agent for the next call: the context's pinned agent, else the current one. Throws
    // EngineAgent::CallError (NotInstalled or NotSignedIn) unless it is ready.
    EngineAgent requireReady(const RunContext &context = {}) const;
    // The context a search runs in: the current agent pinned when it is ready, else nothing pinned.
    RunContext pinForSearch() const;

    // The environment for processes that install an agent or sign in: with PELKO_HOME set, the
    // tools keep their files under it (HOME, CLAUDE_CONFIG_DIR, CODEX_HOME).
    static QProcessEnvironment environment(QProcessEnvironment environment);

    // Runs one agent call. Throws EngineAgent::CallError, or AgentSystemError for a temporary
    // file that cannot be written, a tool that cannot be started, or a `claude` answer that is not
    // JSON. Every temporary file of the call is removed when it ends, whatever the outcome.
    // What the tool writes is bounded (kToolOutputCap): a longer answer stops the tool and fails
    // the call; the answer is decoded off the interface thread.
    // The engine only needs to live until the call has started its tool.
    QCoro::Task<AgentAnswer> ask(AgentRequest request) const;

    // The environment of one call of `program`: `base` with the home override, the tool's own
    // folder first on PATH, and for `claude` a short retry count unless `base` sets one.
    static QProcessEnvironment callEnvironment(EngineAgent agent, const QString &program,
                                               const QProcessEnvironment &base);
    // How often `claude` retries a failed request within one call when the person set nothing.
    static constexpr int kClaudeRetries = 2;

    // The answer of a `claude` run, read from the envelope on its standard output whatever its
    // exit status; or the call's error, thrown. Pure: callable from any thread.
    static AgentAnswer claudeAnswer(const ToolRun &run, const EngineAgent &agent);
    // The answer of a `codex` run: the file it wrote (`answerFile`, none when it wrote none), or
    // the call's error, thrown. Pure: callable from any thread.
    static AgentAnswer codexAnswer(const ToolRun &run, const std::optional<QByteArray> &answerFile,
                                   const EngineAgent &agent);

    // The usual time-out of a call.
    static std::chrono::milliseconds timeoutFor(bool search);

    // The tool's argument list (the prompt goes on standard input, never on the command line).
    static QStringList arguments(EngineAgent agent, bool search, const std::optional<QString> &model,
                                 const QString &schemaText, const QString &schemaPath, const QString &answerPath);

private:
    StoredChoice m_storedChoice;
    AgentEngineOptions m_options;
};

} // namespace pelko
