/*
 * Turns a topic into a French request and sends it one of two ways. The terminal path resolves a
 * program, then gives it and the request to the terminal launcher, whose exceptions pass through
 * to the caller. The chat path writes the clipboard first and then asks the opener for the agent's
 * page. Both ask the engine for the current agent at call time and keep nothing between calls. The
 * engine is held by reference, so it must outlive this object.
 */
#include "agent/ClaudeLauncher.h"

#include "agent/AgentEngine.h"

#include <QCoreApplication>

namespace pelko {

namespace {

// Gives the free functions below a tr() with the "ClaudeLauncher" translation context, as they
// belong to no class of their own.
struct Strings {
    Q_DECLARE_TR_FUNCTIONS(ClaudeLauncher)
};

QString sourcesLine(const Topic &topic)
{
    // Fully encoded links contain no raw spaces, so the single space that joins them stays an
    // unambiguous separator.
    QStringList links;
    for (const TopicSource &source : topic.sources)
        links << source.url.toString(QUrl::FullyEncoded);
    return Strings::tr("Sources : ") + links.join(u' ');
}

// The first three lines, shared by both requests.
QStringList opening(const Topic &topic)
{
    return {Strings::tr("Sujet de veille repéré par pelko : %1.").arg(topic.title),
            Strings::tr("Pourquoi ça me concerne : %1").arg(topic.decodeTexts().why),
            Strings::tr("Premier pas proposé : %1").arg(topic.decodeTexts().firstStep)};
}

} // namespace

ClaudeLauncher::ClaudeLauncher(const AgentEngine &engine, platform::TerminalLauncher terminal, UrlOpener opener,
                               ClipboardWriter clipboard)
    : m_engine(engine), m_terminal(std::move(terminal)), m_opener(std::move(opener)), m_clipboard(std::move(clipboard))
{}

QString ClaudeLauncher::terminalPrompt(const Topic &topic)
{
    QStringList lines = opening(topic);
    if (!topic.sources.isEmpty())
        lines << sourcesLine(topic);
    lines << Strings::tr(
        "Aide-moi à faire ce premier pas dans ce projet. Commence par vérifier ce qui me concerne vraiment "
        "dans le code, puis propose un plan court avant de modifier quoi que ce soit.");
    return lines.join(u'\n');
}

QString ClaudeLauncher::chatPrompt(const Topic &topic, const std::optional<QString> &project)
{
    QStringList lines = opening(topic);
    // Tests only that a value is present: an empty project text still adds its line.
    if (project)
        lines << Strings::tr("Mon projet : %1").arg(*project);
    if (!topic.sources.isEmpty())
        lines << sourcesLine(topic);
    lines << Strings::tr(
        "Aide-moi à approfondir ce sujet et à faire ce premier pas : dis-moi ce qui compte vraiment pour "
        "moi, puis propose un plan court et concret.");
    return lines.join(u'\n');
}

QString ClaudeLauncher::executable() const
{
    // An unset variable and one set to nothing both read as empty, so both fall through to the
    // agent.
    QString chosen = qEnvironmentVariable("PELKO_CLAUDE_BIN");
    if (!chosen.isEmpty())
        return chosen;
    const EngineAgent agent = m_engine.current();
    return m_engine.locate(agent).value_or(agent.raw());
}

void ClaudeLauncher::launch(const Topic &topic, const std::optional<QString> &folder,
                            Preferences::TerminalApp terminal) const
{
    m_terminal.launch(terminal, executable(), terminalPrompt(topic), folder);
}

bool ClaudeLauncher::openInChat(const Topic &topic, const std::optional<QString> &project) const
{
    // Done before the page is tried, so the request can be pasted even when this returns false.
    if (m_clipboard)
        m_clipboard(chatPrompt(topic, project));
    const QUrl page = m_engine.current().webChatUrl();
    // The checks run left to right: an empty opener is not called, which would throw, and only an
    // https page with a host reaches it.
    return m_opener && page.scheme() == QLatin1String("https") && !page.host().isEmpty() && m_opener(page);
}

} // namespace pelko
