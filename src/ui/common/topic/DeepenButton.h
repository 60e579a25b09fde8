#pragma once

#include "agent/ClaudeLauncher.h"
#include "agent/EngineAgent.h"
#include "agent/TerminalLauncher.h"
#include "design/ConfirmSheet.h"
#include "model/Topic.h"
#include "ui/common/controls/KeyedButton.h"

#include <QPointer>

#include <optional>

namespace pelko {
class Preferences;
}

namespace pelko::app {
struct AppContext;
}

namespace pelko::ui::common {

// Takes a topic further with the person's own AI. When the topic's project has a folder holding
// code (a dependency file the access rules let be read), it opens the chosen terminal in that
// folder with the agent's tool asked to take the first step ("Lancer dans Claude Code"); else it
// copies a ready request to the clipboard and opens the agent's web chat ("Approfondir avec
// Claude"), where the person pastes it: nothing is sent without them. Ctrl+Return triggers it.
//
// The check for code and the terminal's start run off the interface thread; a terminal that
// never answers is given up after a time-out. A failed start shows "Lancement impossible".
class DeepenButton : public KeyedButton {
    Q_OBJECT
public:
    enum class Mode { chat, terminal };

    struct Look {
        QString title;
        QString symbol;
        bool operator==(const Look &) const = default;
    };

    // The key that deepens the topic on show, wherever the button is.
    static constexpr QKeyCombination keys{Qt::ControlModifier, Qt::Key_Return};
    static constexpr int copiedMs = 5000;
    static constexpr int launchTimeoutMs = 15000;

    // Chat when there is no project folder or the folder holds no code; the terminal while the
    // check has not answered yet.
    static Mode modeFor(bool hasFolder, std::optional<bool> codeProject);
    static Look lookFor(bool copied, Mode mode, EngineAgent agent);
    static QString tooltipFor(Mode mode);
    // What the alert says when no browser opened the chat: the request is copied, where to
    // paste it.
    static QString noChatText(const QUrl &page);
    // The project's folder (a local folder of the settings' projects), or nothing.
    static std::optional<QString> folderOf(const Topic &topic, const Preferences &preferences);
    // "<projet>" or "<projet>, <description>"; nothing without a project.
    static std::optional<QString> projectLine(const Topic &topic, const Preferences &preferences);

    DeepenButton(const app::AppContext &context, const Topic &topic, bool compact, QWidget *parent = nullptr);

    void setTopic(const Topic &topic);
    const Topic &topic() const { return m_topic; }

    Mode mode() const;
    std::optional<bool> codeProject() const { return m_codeProject; }
    bool isCopied() const { return m_copies > 0; }
    bool isLaunching() const { return m_launching; }
    // The message of the last failed launch, or of a chat no browser opened, while its alert is
    // shown.
    QString error() const { return m_error; }
    design::ConfirmSheet *alert() const { return m_alert; }

    // For tests: where chat requests and links go, how the terminal starts, and how long
    // "Copié" stays.
    void setChatHooks(ClaudeLauncher::UrlOpener opener, ClaudeLauncher::ClipboardWriter clipboard);
    void setTerminalLauncher(platform::TerminalLauncher launcher) { m_terminal = std::move(launcher); }
    void setCopiedDuration(int ms) { m_copiedMs = ms; }

signals:
    // The check for code answered (codeProject() is set).
    void codeChecked();
    // A terminal launch ended: an empty error when it started.
    void launchFinished(const QString &error);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    void check();
    void act();
    void launch();
    // The alert: a failed launch ("Lancement impossible"), or a chat whose page did not open.
    void showError(const QString &message, const QString &title = {});
    ClaudeLauncher launcher() const;

    const app::AppContext &m_context;
    Topic m_topic;
    std::optional<QString> m_checkedFolder;
    std::optional<bool> m_codeProject;
    int m_checkGeneration = 0;
    int m_copies = 0;
    int m_copiedMs = copiedMs;
    bool m_launching = false;
    QString m_error;
    QPointer<design::ConfirmSheet> m_alert;
    ClaudeLauncher::UrlOpener m_opener;
    ClaudeLauncher::ClipboardWriter m_clipboard;
    platform::TerminalLauncher m_terminal;
};

} // namespace pelko::ui::common
