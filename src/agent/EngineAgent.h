#pragma once

#include "model/AgentChoice.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <QUrl>

#include <exception>
#include <optional>

namespace pelko {

// One of the two AI coding-agent command-line tools Pelko drives: `claude` ("Claude Code") and
// `codex` ("Codex"). A small value type; equality goes by the raw value.
class EngineAgent {
public:
    enum Kind { Claude, Codex };

    // Whether the agent can be used now.
    enum class Status {
        Ready,       // installed and signed in
        NotSignedIn, // installed, no usable sign-in
        NotInstalled // no executable found
    };

    class CallError;

    constexpr EngineAgent(Kind kind) : m_kind(kind) {}

    // The agent named by its raw value ("claude" or "codex", exactly); nothing for any other text.
    static std::optional<EngineAgent> fromRaw(QStringView raw);
    // The agent of the person's stored choice, and the choice that names this agent.
    static EngineAgent of(AgentChoice choice);
    AgentChoice choice() const;
    // Both agents in order of preference, `claude` first.
    static QList<EngineAgent> all();

    constexpr Kind kind() const { return m_kind; }
    // "claude" or "codex": what the settings store, what PELKO_AGENT names, and the executable's file name.
    QString raw() const;
    // "Claude Code" or "Codex": every message naming the agent uses it.
    QString name() const;
    // The line under the agent's tile in the set-up screens (translated).
    QString subtitle() const;
    // The agent's web chat.
    QUrl webChatUrl() const;
    // The sign-in file, relative to the home folder.
    QString signInFile() const;

    friend constexpr bool operator==(EngineAgent a, EngineAgent b) { return a.m_kind == b.m_kind; }

private:
    Kind m_kind;
};

inline size_t qHash(EngineAgent agent, size_t seed = 0) noexcept
{
    return ::qHash(static_cast<int>(agent.kind()), seed);
}

// Base of every error an agent call throws. `description()` is the French text shown to the person
// (phase line, banner, notification); `what()` is the same text in UTF-8.
class AgentError : public std::exception {
public:
    // What the person is shown, in their language.
    virtual QString description() const = 0;
    // What the log keeps: the description and any technical detail behind it (a JSON path, a
    // parser message), which the person is never shown.
    virtual QString logDetail() const { return description(); }
    const char *what() const noexcept override { return m_what.constData(); }

protected:
    void setWhat(const QString &description) { m_what = description.toUtf8(); }

private:
    QByteArray m_what;
};

// The error of an agent call, as the agent engine classifies it.
class EngineAgent::CallError : public AgentError {
public:
    enum class Kind {
        NotInstalled, // payload: the agent's display name
        NotSignedIn,  // payload: the agent's display name
        Failed,       // payload: the exit status (or the signal's number) and the tail of standard error
        Agent,        // payload: a message from the agent, or about its answer
        TimedOut      // payload: the agent's display name
    };

    static CallError notInstalled(const QString &agentName);
    static CallError notSignedIn(const QString &agentName);
    static CallError failed(int exitStatus, const QString &detail);
    static CallError agent(const QString &message);
    static CallError timedOut(const QString &agentName);

    // The longest text an error keeps (a longer one is cut and ends with "…").
    static constexpr qsizetype kMaxText = 1'000;

    Kind kind() const { return m_kind; }
    // The display name, the message or the detail, depending on the kind.
    QString text() const { return m_text; }
    // The exit status of a `Failed` error (0 for the other kinds).
    int exitStatus() const { return m_exitStatus; }

    QString description() const override;

private:
    CallError(Kind kind, QString text, int exitStatus = 0);

    Kind m_kind;
    QString m_text;
    int m_exitStatus = 0;
};

// A failure around the agent rather than of it: a temporary file that cannot be written, a tool
// that cannot be started, an answer that is not JSON at all.
class AgentSystemError : public AgentError {
public:
    enum class Kind { FileSystem, ProcessStart, Json };

    AgentSystemError(Kind kind, QString detail);

    Kind kind() const { return m_kind; }
    QString detail() const { return m_detail; }
    // For an answer that does not decode, only "Réponse du moteur illisible": the detail goes
    // to the log (logDetail()).
    QString description() const override;
    QString logDetail() const override;

private:
    Kind m_kind;
    QString m_detail;
};

} // namespace pelko
