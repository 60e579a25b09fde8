#pragma once

#include "agent/TerminalLauncher.h"
#include "model/Preferences.h"
#include "model/Topic.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace pelko {

class AgentEngine;

// Hands a topic's first step to the person's agent: either the agent's command-line tool in a
// new terminal window, in the project's folder, on a French request; or the agent's web chat
// in the browser, with a French request put on the clipboard for the person to paste.
class ClaudeLauncher {
public:
    // Opens a link in the person's browser; false when no browser could be asked to.
    using UrlOpener = std::function<bool(const QUrl &url)>;
    // Puts plain text on the clipboard.
    using ClipboardWriter = std::function<void(const QString &text)>;

    ClaudeLauncher(const AgentEngine &engine, platform::TerminalLauncher terminal, UrlOpener opener,
                   ClipboardWriter clipboard);

    // The request handed to the tool in the terminal.
    static QString terminalPrompt(const Topic &topic);
    // The request put on the clipboard for the web chat; `project` describes the person's project.
    static QString chatPrompt(const Topic &topic, const std::optional<QString> &project);

    // Starts the current agent's tool in `terminal`, in `folder` when given, on the terminal
    // request. Throws platform::TerminalLauncher::FileError or LaunchError; their description
    // is what the person sees.
    void launch(const Topic &topic, const std::optional<QString> &folder, Preferences::TerminalApp terminal) const;

    // Puts the chat request on the clipboard and opens the current agent's web chat; false when
    // the chat's page did not open (the request is on the clipboard all the same).
    bool openInChat(const Topic &topic, const std::optional<QString> &project) const;

    // The tool started in the terminal: PELKO_CLAUDE_BIN when set (whichever the agent), else
    // the current agent's executable, else its bare name for the terminal's shell to find.
    QString executable() const;

private:
    const AgentEngine &m_engine;
    platform::TerminalLauncher m_terminal;
    UrlOpener m_opener;
    ClipboardWriter m_clipboard;
};

} // namespace pelko
