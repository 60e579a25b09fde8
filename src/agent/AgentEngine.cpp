#include "agent/AgentEngine.h"

#include "agent/AgentProcess.h"
#include "agent/AgentProcesses.h"
#include "agent/StrictSchema.h"
#include "base/HandOver.h"
#include "base/Log.h"
#include "base/OwnFile.h"
#include "base/Paths.h"
#include "model/Preferences.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QUuid>
#include <QVersionNumber>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

#include <algorithm>

namespace pelko {

using namespace std::chrono_literals;

namespace {

// nvm keeps one folder per Node version ("v22.1.0"): newest version first, compared as version
// numbers; names that are not versions come after, in descending text order.
QStringList nvmBinDirectories(const QString &home)
{
    const QDir root(QDir(home).filePath(QStringLiteral(".nvm/versions/node")));
    QStringList names = root.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    auto version = [](const QString &name) {
        QStringView text(name);
        if (text.startsWith(u'v') || text.startsWith(u'V'))
            text = text.mid(1);
        return QVersionNumber::fromString(text);
    };
    std::sort(names.begin(), names.end(), [&](const QString &a, const QString &b) {
        const QVersionNumber va = version(a);
        const QVersionNumber vb = version(b);
        if (va.isNull() != vb.isNull())
            return !va.isNull();
        if (va != vb)
            return va > vb;
        return a > b;
    });
    QStringList dirs;
    for (const QString &name : names)
        dirs << root.path() + u'/' + name + QStringLiteral("/bin");
    return dirs;
}

bool isExecutableFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

// The agent's sign-in file, when it is a regular file of the person's own within its bound: a
// FIFO or a link to a device put at its name is never read (and counts as no sign-in).
std::optional<QJsonObject> readJsonObject(const QString &path)
{
    const base::OwnFile::Read read = base::OwnFile::read(path, base::OwnFile::kSignInBound);
    if (!read.bytes) {
        if (base::OwnFile::setsAside(read.refusal))
            qCWarning(lcAgent).noquote() << "agent:" << path << "is not read:" << read.reason;
        return std::nullopt;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(*read.bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

QString unreadableAnswer()
{
    return QCoreApplication::translate("EngineAgent", "réponse du moteur illisible");
}

// A tool that wrote more than any answer needs: it was stopped.
EngineAgent::CallError tooLong()
{
    return EngineAgent::CallError::agent(
        QCoreApplication::translate("EngineAgent", "réponse du moteur trop longue (plus de %1 Mo) : je l’ai arrêté")
            .arg(kToolOutputCap / (qint64(1024) * 1024)));
}

// `claude` reports a missing or expired sign-in as an error envelope whose result asks to log in.
bool saysSignedOut(const QString &result)
{
    static const char *const signs[] = {"/login", "not logged in", "invalid api key", "oauth token",
                                        "authentication_error"};
    for (const char *sign : signs) {
        if (result.contains(QLatin1String(sign), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

[[noreturn]] void throwEnvelopeError(const QJsonObject &envelope, const EngineAgent &agent)
{
    const QJsonValue result = envelope.value(QLatin1String("result"));
    if (result.isString() && saysSignedOut(result.toString()))
        throw EngineAgent::CallError::notSignedIn(agent.name());
    throw EngineAgent::CallError::agent(result.isString() && !result.toString().isEmpty()
                                            ? result.toString()
                                            : QCoreApplication::translate("EngineAgent", "erreur de l’agent"));
}

QByteArray compactJson(const QJsonValue &value)
{
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    // A bare value: written inside an array, then taken out of it.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

} // namespace

AgentAnswer AgentEngine::claudeAnswer(const ToolRun &run, const EngineAgent &agent)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.output, &error);
    const bool exitedWell = !run.crashed && run.exitCode == 0;
    if (!exitedWell) {
        // `claude` exits with status 1 when its envelope reports an error: the envelope tells why.
        if (error.error == QJsonParseError::NoError && document.isObject() &&
            document.object().value(QLatin1String("is_error")).toBool(false))
            throwEnvelopeError(document.object(), agent);
        throw EngineAgent::CallError::failed(run.exitCode, textTail(run.errorText, 300));
    }
    if (error.error != QJsonParseError::NoError)
        throw AgentSystemError(AgentSystemError::Kind::Json, error.errorString());
    if (!document.isObject())
        throw EngineAgent::CallError::agent(unreadableAnswer());
    const QJsonObject envelope = document.object();
    if (envelope.value(QLatin1String("is_error")).toBool(false))
        throwEnvelopeError(envelope, agent);
    if (!envelope.contains(QLatin1String("structured_output")))
        throw EngineAgent::CallError::agent(unreadableAnswer());
    AgentAnswer answer;
    answer.answer = compactJson(envelope.value(QLatin1String("structured_output")));
    const QJsonValue cost = envelope.value(QLatin1String("total_cost_usd"));
    if (cost.isDouble())
        answer.cost = cost.toDouble();
    return answer;
}

namespace {

// `codex` reports a refused sign-in on standard error before it gives up.
bool codexSaysSignedOut(const QString &errorText)
{
    static const char *const signs[] = {"401 Unauthorized", "not logged in", "codex login"};
    for (const char *sign : signs) {
        if (errorText.contains(QLatin1String(sign), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// The answer file of a `codex` run, up to the cap; nothing when there is none.
std::optional<QByteArray> readAnswerFile(const QString &answerPath)
{
    QFile file(answerPath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    if (file.size() > kToolOutputCap)
        throw tooLong();
    QByteArray bytes = file.read(kToolOutputCap + 1);
    if (bytes.size() > kToolOutputCap)
        throw tooLong();
    return bytes;
}

} // namespace

AgentAnswer AgentEngine::codexAnswer(const ToolRun &run, const std::optional<QByteArray> &answerFile,
                                     const EngineAgent &agent)
{
    if (run.crashed || run.exitCode != 0) {
        if (!run.crashed && codexSaysSignedOut(run.errorText))
            throw EngineAgent::CallError::notSignedIn(agent.name());
        throw EngineAgent::CallError::failed(run.exitCode, textTail(run.errorText, 300));
    }
    if (!answerFile)
        throw EngineAgent::CallError::agent(unreadableAnswer());
    const QByteArray &bytes = *answerFile;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || document.isNull())
        throw EngineAgent::CallError::agent(unreadableAnswer());
    return AgentAnswer{bytes, std::nullopt};
}

namespace {

// An answer decoded on a worker thread, or the error its decoding threw.
struct Decoding {
    std::optional<AgentAnswer> answer;
    std::exception_ptr error;
};

QString freshName(const QString &purpose, const QString &extension)
{
    return QStringLiteral("pelko-") + purpose + u'-' + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() +
        extension;
}

} // namespace

AgentEngine::AgentEngine(StoredChoice storedChoice, AgentEngineOptions options)
    : m_storedChoice(std::move(storedChoice)), m_options(std::move(options))
{}

AgentEngine AgentEngine::fromPreferences(const Preferences &preferences, AgentEngineOptions options)
{
    return AgentEngine(
        [&preferences]() -> std::optional<EngineAgent> {
            if (const std::optional<AgentChoice> chosen = preferences.agent())
                return EngineAgent::of(*chosen);
            return std::nullopt;
        },
        std::move(options));
}

QString AgentEngine::home()
{
    return base::Paths::home();
}

QStringList AgentEngine::searchDirectories() const
{
    const QString h = home();
    QStringList dirs{h + QStringLiteral("/.local/bin"), h + QStringLiteral("/.npm-global/bin"),
                     h + QStringLiteral("/.claude/local"), h + QStringLiteral("/.volta/bin")};
    dirs << nvmBinDirectories(h);
    dirs << m_options.systemDirectories;
    if (m_options.searchPath) {
        const QStringList path = qEnvironmentVariable("PATH").split(u':', Qt::SkipEmptyParts);
        for (const QString &entry : path) {
            // Relative entries would make the answer depend on the working folder.
            if (QDir::isAbsolutePath(entry))
                dirs << entry;
        }
    }
    return dirs;
}

std::optional<QString> AgentEngine::locate(EngineAgent agent) const
{
    if (agent == EngineAgent::Claude) {
        const QString chosen = qEnvironmentVariable("PELKO_CLAUDE_BIN");
        if (!chosen.isEmpty() && isExecutableFile(chosen))
            return QFileInfo(chosen).absoluteFilePath();
    }
    for (const QString &dir : searchDirectories()) {
        const QString path = dir + u'/' + agent.raw();
        if (isExecutableFile(path))
            return path;
    }
    return std::nullopt;
}

EngineAgent::Status AgentEngine::status(EngineAgent agent) const
{
    if (!locate(agent))
        return EngineAgent::Status::NotInstalled;
    const std::optional<QJsonObject> signIn = readJsonObject(QDir(home()).filePath(agent.signInFile()));
    if (!signIn)
        return EngineAgent::Status::NotSignedIn;
    const bool signedIn = agent == EngineAgent::Claude ? signIn->contains(QLatin1String("oauthAccount"))
                                                       : signIn->value(QLatin1String("tokens")).isObject();
    return signedIn ? EngineAgent::Status::Ready : EngineAgent::Status::NotSignedIn;
}

EngineAgent AgentEngine::current() const
{
    if (const auto forced = EngineAgent::fromRaw(qEnvironmentVariable("PELKO_AGENT")))
        return *forced;
    if (m_storedChoice) {
        if (const std::optional<EngineAgent> chosen = m_storedChoice())
            return *chosen;
    }
    for (const EngineAgent agent : EngineAgent::all()) {
        if (status(agent) == EngineAgent::Status::Ready)
            return agent;
    }
    return EngineAgent::Claude;
}

EngineAgent AgentEngine::requireReady(const RunContext &context) const
{
    const EngineAgent agent = context.pinnedAgent.value_or(current());
    switch (status(agent)) {
    case EngineAgent::Status::NotSignedIn: throw EngineAgent::CallError::notSignedIn(agent.name());
    case EngineAgent::Status::NotInstalled: throw EngineAgent::CallError::notInstalled(agent.name());
    case EngineAgent::Status::Ready: break;
    }
    return agent;
}

RunContext AgentEngine::pinForSearch() const
{
    const EngineAgent agent = current();
    if (status(agent) == EngineAgent::Status::Ready)
        return RunContext{agent};
    return RunContext{};
}

QProcessEnvironment AgentEngine::environment(QProcessEnvironment environment)
{
    if (!environment.contains(QStringLiteral("PELKO_HOME")))
        return environment;
    const QString h = environment.value(QStringLiteral("PELKO_HOME"));
    environment.insert(QStringLiteral("HOME"), h);
    environment.insert(QStringLiteral("CLAUDE_CONFIG_DIR"), h);
    environment.insert(QStringLiteral("CODEX_HOME"), h + QStringLiteral("/.codex"));
    QDir().mkpath(h + QStringLiteral("/.codex"));
    return environment;
}

QProcessEnvironment AgentEngine::callEnvironment(EngineAgent agent, const QString &program,
                                                 const QProcessEnvironment &base)
{
    // With PELKO_HOME set, the tool reads its sign-in where the status was read and where the
    // sign-in wrote it.
    QProcessEnvironment environment = AgentEngine::environment(base);
    QStringList path{QFileInfo(program).absolutePath(), QStringLiteral("/usr/local/bin"), QStringLiteral("/usr/bin"),
                     QStringLiteral("/bin")};
    if (environment.contains(QStringLiteral("PATH")))
        path << environment.value(QStringLiteral("PATH"));
    environment.insert(QStringLiteral("PATH"), path.join(u':'));
    // `claude` retries a refused sign-in or a refused connection for about three minutes before
    // it says so; a few retries keep a lost sign-in a matter of seconds. A value the person set
    // is theirs.
    const QString retries = QStringLiteral("CLAUDE_CODE_MAX_RETRIES");
    if (agent == EngineAgent::Claude && environment.value(retries).isEmpty())
        environment.insert(retries, QString::number(kClaudeRetries));
    return environment;
}

std::chrono::milliseconds AgentEngine::timeoutFor(bool search)
{
    return search ? 600s : 300s;
}

QStringList AgentEngine::arguments(EngineAgent agent, bool search, const std::optional<QString> &model,
                                   const QString &schemaText, const QString &schemaPath, const QString &answerPath)
{
    QStringList args;
    if (agent == EngineAgent::Codex) {
        // `--search` alone changes nothing: the configuration override decides whether the model
        // gets a web tool at all, so a call without search must close it explicitly.
        if (search)
            args << QStringLiteral("--search");
        args << QStringLiteral("-c")
             << (search ? QStringLiteral("web_search=live") : QStringLiteral("web_search=disabled"));
        args << QStringLiteral("exec") << QStringLiteral("--skip-git-repo-check") << QStringLiteral("--ephemeral")
             << QStringLiteral("--sandbox") << QStringLiteral("read-only") << QStringLiteral("--color")
             << QStringLiteral("never") << QStringLiteral("--output-schema") << schemaPath
             << QStringLiteral("--output-last-message") << answerPath;
        if (model)
            args << QStringLiteral("--model") << *model;
        args << QStringLiteral("-");
        return args;
    }
    args << QStringLiteral("-p") << QStringLiteral("--output-format") << QStringLiteral("json")
         << QStringLiteral("--json-schema") << schemaText << QStringLiteral("--strict-mcp-config")
         << QStringLiteral("--setting-sources") << QStringLiteral("project")
         << QStringLiteral("--disable-slash-commands")
         // Otherwise every call leaves a transcript of the whole prompt under ~/.claude/projects.
         << QStringLiteral("--no-session-persistence");
    if (model)
        args << QStringLiteral("--model") << *model;
    const QStringList closedTools{QStringLiteral("Bash"),        QStringLiteral("Edit"), QStringLiteral("Write"),
                                  QStringLiteral("Read"),        QStringLiteral("Glob"), QStringLiteral("Grep"),
                                  QStringLiteral("NotebookEdit")};
    if (search) {
        args << QStringLiteral("--allowedTools") << QStringLiteral("WebSearch") << QStringLiteral("WebFetch")
             << QStringLiteral("--disallowedTools") << closedTools;
    } else {
        args << QStringLiteral("--disallowedTools") << QStringLiteral("WebSearch") << QStringLiteral("WebFetch")
             << closedTools;
    }
    return args;
}

QCoro::Task<AgentAnswer> AgentEngine::ask(AgentRequest request) const
{
    const EngineAgent agent = request.agent;
    const std::optional<QString> program = locate(agent);
    if (!program)
        throw EngineAgent::CallError::notInstalled(agent.name());

    // Everything the call writes lives in a private folder that goes away with the call.
    QTemporaryDir folder(QDir(QDir::tempPath()).filePath(QStringLiteral("pelko-call-XXXXXX")));
    if (!folder.isValid())
        throw AgentSystemError(AgentSystemError::Kind::FileSystem, folder.errorString());
    const QString schemaPath = folder.filePath(freshName(QStringLiteral("schema"), QStringLiteral(".json")));
    const QString answerPath = folder.filePath(freshName(QStringLiteral("answer"), QStringLiteral(".json")));

    const QString schemaText = agent == EngineAgent::Codex ? strictSchema(request.schema) : request.schema;
    {
        QSaveFile file(schemaPath);
        if (!file.open(QIODevice::WriteOnly) || file.write(schemaText.toUtf8()) < 0 || !file.commit())
            throw AgentSystemError(AgentSystemError::Kind::FileSystem, file.errorString());
    }

    ToolLaunch launch;
    launch.program = *program;
    launch.arguments = arguments(agent, request.search, request.model, schemaText, schemaPath, answerPath);
    launch.input = request.prompt.toUtf8();
    // The private folder, not the shared temporary folder: the tools read project settings and
    // instructions from their working folder, which nobody else must be able to write into.
    launch.workingDirectory = folder.path();
    launch.environment = callEnvironment(agent, *program, QProcessEnvironment::systemEnvironment());
    launch.processes = m_options.processes;
    launch.folder = folder.path();
    launch.timeout = request.timeout.value_or(m_options.timeout.value_or(timeoutFor(request.search)));
    launch.grace = m_options.grace;

    // From here on the engine itself is no longer used.
    const ToolRun run = co_await runTool(std::move(launch));
    if (run.timedOut)
        throw EngineAgent::CallError::timedOut(agent.name());
    if (run.outputOverflow)
        throw tooLong();

    // Decoding a large answer takes a while: a worker thread does it, and its error is thrown here.
    // The run it decodes reaches the pooled thread through QThreadPool's queue.
    QFuture<Decoding> decoding = QtConcurrent::run(base::handedOver([run, answerPath, agent]() -> Decoding {
        try {
            if (agent == EngineAgent::Claude)
                return Decoding{claudeAnswer(run, agent), nullptr};
            return Decoding{codexAnswer(run, readAnswerFile(answerPath), agent), nullptr};
        } catch (...) {
            return Decoding{std::nullopt, std::current_exception()};
        }
    }));
    Decoding decoded = co_await decoding;
    if (decoded.error)
        std::rethrow_exception(decoded.error);
    co_return std::move(*decoded.answer);
}

} // namespace pelko
