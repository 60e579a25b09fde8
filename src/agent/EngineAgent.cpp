/*
 * Maps each agent to its fixed texts and paths, and turns failures of or around an agent into the
 * French messages people see. The agent functions depend on the stored kind alone. The error
 * classes keep a kind and a detail, and build their message once at construction for what(), while
 * description() builds it again on request. Callers create a CallError through its named
 * factories, which decide what the text means: an agent's display name, a message or a technical
 * detail.
 */
#include "agent/EngineAgent.h"

#include <QCoreApplication>

namespace pelko {

// The comparison is exact and case-sensitive: "codex" gives an agent, while "Codex", " codex" and
// an empty text give nothing.
std::optional<EngineAgent> EngineAgent::fromRaw(QStringView raw)
{
    if (raw == u"claude")
        return EngineAgent(Claude);
    if (raw == u"codex")
        return EngineAgent(Codex);
    return std::nullopt;
}

EngineAgent EngineAgent::of(AgentChoice choice)
{
    // A choice other than codex becomes Claude, so the conversion has no failure case.
    return EngineAgent(choice == AgentChoice::codex ? Codex : Claude);
}

AgentChoice EngineAgent::choice() const
{
    return m_kind == Codex ? AgentChoice::codex : AgentChoice::claude;
}

QList<EngineAgent> EngineAgent::all()
{
    return {EngineAgent(Claude), EngineAgent(Codex)};
}

QString EngineAgent::raw() const
{
    return m_kind == Claude ? QStringLiteral("claude") : QStringLiteral("codex");
}

QString EngineAgent::name() const
{
    return m_kind == Claude ? QStringLiteral("Claude Code") : QStringLiteral("Codex");
}

QString EngineAgent::subtitle() const
{
    return m_kind == Claude ? QCoreApplication::translate("EngineAgent", "Avec ton abonnement Claude")
                            : QCoreApplication::translate("EngineAgent", "Avec ton compte ChatGPT");
}

QUrl EngineAgent::webChatUrl() const
{
    return m_kind == Claude ? QUrl(QStringLiteral("https://claude.ai/new"))
                            : QUrl(QStringLiteral("https://chatgpt.com/"));
}

QString EngineAgent::signInFile() const
{
    return m_kind == Claude ? QStringLiteral(".claude.json") : QStringLiteral(".codex/auth.json");
}

// ---- CallError

namespace {

// A message from the agent is shown and logged: only its beginning, however long it came.
QString bounded(QString text)
{
    // Sizes count UTF-16 units: a text of exactly 1,000 comes back whole, one of 1,001 is cut to
    // 1,000 and gains the ellipsis, so a cut text may be 1,001 long.
    if (text.size() <= EngineAgent::CallError::kMaxText)
        return text;
    qsizetype end = EngineAgent::CallError::kMaxText;
    // A character outside the basic plane takes two units. If unit 1,000 is the first half of such
    // a pair, the cut moves back to 999 so that no lone half remains, which could not be encoded
    // as UTF-8.
    if (text.at(end - 1).isHighSurrogate())
        --end;
    text.truncate(end);
    return text + QChar(0x2026);
}

} // namespace

EngineAgent::CallError::CallError(Kind kind, QString text, int exitStatus)
    : m_kind(kind), m_text(bounded(std::move(text))), m_exitStatus(exitStatus)
{
    // Runs in the body because description() reads the members, which must be initialised first.
    // The stored text is therefore built from the bounded one.
    setWhat(description());
}

EngineAgent::CallError EngineAgent::CallError::notInstalled(const QString &agentName)
{
    return CallError(Kind::NotInstalled, agentName);
}

EngineAgent::CallError EngineAgent::CallError::notSignedIn(const QString &agentName)
{
    return CallError(Kind::NotSignedIn, agentName);
}

EngineAgent::CallError EngineAgent::CallError::failed(int exitStatus, const QString &detail)
{
    return CallError(Kind::Failed, detail, exitStatus);
}

EngineAgent::CallError EngineAgent::CallError::agent(const QString &message)
{
    return CallError(Kind::Agent, message);
}

EngineAgent::CallError EngineAgent::CallError::timedOut(const QString &agentName)
{
    return CallError(Kind::TimedOut, agentName);
}

QString EngineAgent::CallError::description() const
{
    switch (m_kind) {
    case Kind::NotInstalled:
        return QCoreApplication::translate("EngineAgent", "%1 est introuvable sur ton ordi.").arg(m_text);
    case Kind::NotSignedIn: return QCoreApplication::translate("EngineAgent", "%1 n’est plus connecté.").arg(m_text);
    case Kind::Failed: {
        // The code is filled in before the detail is appended, so a "%1" inside the detail stays
        // as it is. With status 2 and detail "boom" the text ends in "(code 2). boom"; an empty
        // detail leaves the head alone, with no trailing space.
        const QString head =
            QCoreApplication::translate("EngineAgent", "L’IA s’est arrêtée (code %1).").arg(m_exitStatus);
        return m_text.isEmpty() ? head : head + u' ' + m_text;
    }
    case Kind::Agent: return m_text;
    case Kind::TimedOut: return QCoreApplication::translate("EngineAgent", "%1 n’a pas répondu à temps.").arg(m_text);
    }
    // Reached only if the kind holds a value outside the enumeration; the raw text is then still
    // shown.
    return m_text;
}

// ---- AgentSystemError

AgentSystemError::AgentSystemError(Kind kind, QString detail) : m_kind(kind), m_detail(std::move(detail))
{
    setWhat(description());
}

QString AgentSystemError::description() const
{
    switch (m_kind) {
    case Kind::FileSystem:
        return QCoreApplication::translate("EngineAgent", "Fichier temporaire impossible à écrire : %1").arg(m_detail);
    case Kind::ProcessStart:
        return QCoreApplication::translate("EngineAgent", "Impossible de lancer l’IA : %1").arg(m_detail);
    // The one kind that leaves its detail out of the message; logDetail() puts it back.
    case Kind::Json: return QCoreApplication::translate("EngineAgent", "Réponse du moteur illisible");
    }
    return m_detail;
}

QString AgentSystemError::logDetail() const
{
    // The other kinds already carry the detail in their description, so adding it here for them
    // would log it twice.
    if (m_kind == Kind::Json)
        return description() + QStringLiteral(" (") + m_detail + QLatin1Char(')');
    return description();
}

} // namespace pelko
