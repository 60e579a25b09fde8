/*
 * Offers a topic to the current agent in one of two ways: a terminal started in the project's
 * folder, or a chat page opened with the request on the clipboard. The mode follows from the
 * topic, the preferences and the last background check of the folder for a manifest. Changes of
 * topic or settings run that check again or just redraw the label. A press goes through act, which
 * hands terminal starts to launch; the slow work runs on a worker thread and its outcome returns
 * to the button's own thread.
 */
#include "ui/common/topic/DeepenButton.h"

#include "agent/AgentEngine.h"
#include "app/AppContext.h"
#include "design/ConfirmSheet.h"
#include "design/KeyText.h"
#include "model/Preferences.h"
#include "platform/PlainToolTip.h"
#include "reading/AccessGate.h"
#include "reading/Manifest.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace pelko::ui::common {

// An unknown answer is not equal to false, so a folder still being checked gives terminal; only a
// definite no, or the lack of a folder, gives chat.
DeepenButton::Mode DeepenButton::modeFor(bool hasFolder, std::optional<bool> codeProject)
{
    if (!hasFolder || codeProject == false)
        return Mode::chat;
    return Mode::terminal;
}

DeepenButton::Look DeepenButton::lookFor(bool copied, Mode mode, EngineAgent agent)
{
    // The copied notice wins over mode and agent, so both are ignored while it shows.
    if (copied)
        return {tr("Copié · colle-le avec %1").arg(design::keyText(QKeyCombination(Qt::ControlModifier, Qt::Key_V))),
                QStringLiteral("checkmark")};
    // Any agent other than Claude gets the ChatGPT or Codex wording.
    const bool claude = agent == EngineAgent::Claude;
    if (mode == Mode::chat)
        return {claude ? tr("Approfondir avec Claude") : tr("Approfondir avec ChatGPT"),
                QStringLiteral("bubble.left.and.text.bubble.right")};
    return {claude ? tr("Lancer dans Claude Code") : tr("Lancer dans Codex"), QStringLiteral("terminal")};
}

QString DeepenButton::tooltipFor(Mode mode)
{
    return mode == Mode::chat ? tr("Copie le sujet et ouvre une conversation : colle-le, rien ne part sans toi.")
                              : tr("Ouvre le terminal dans le dossier du projet.");
}

// Gives nothing when the topic has no project, when the preferences hold no folder for it, or when
// the stored URL has an empty path. Whether the folder exists on disk is not tested here.
std::optional<QString> DeepenButton::folderOf(const Topic &topic, const Preferences &preferences)
{
    if (!topic.project)
        return std::nullopt;
    const auto it = preferences.projects().constFind(*topic.project);
    if (it == preferences.projects().constEnd())
        return std::nullopt;
    const QString path = it->isLocalFile() ? it->toLocalFile() : it->path();
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> DeepenButton::projectLine(const Topic &topic, const Preferences &preferences)
{
    if (!topic.project)
        return std::nullopt;
    const QString description = preferences.projectDescriptions().value(*topic.project).trimmed();
    // A description of blanks alone counts as none after trimming, and the project's name then
    // stands by itself; otherwise name "Atlas" and description "cartes" give "Atlas, cartes".
    if (description.isEmpty())
        return *topic.project;
    return *topic.project + QStringLiteral(", ") + description;
}

// The base class starts with an empty label and symbol; refresh fills them at once, before check
// looks at the folder. New exclusions call for a new check because the gate decides what may be
// read, while a new description changes only the text sent and needs no check.
DeepenButton::DeepenButton(const app::AppContext &context, const Topic &topic, bool compact, QWidget *parent)
    : KeyedButton(context.design, Kind::primary, QString(), QString(), compact, parent), m_context(context),
      m_topic(topic)
{
    setKeyCapText(design::keyText(keys));
    setShortcutKeys(QKeySequence(keys));
    connect(this, &QAbstractButton::clicked, this, &DeepenButton::act);
    connect(&context.preferences, &Preferences::projectsChanged, this, &DeepenButton::check);
    connect(&context.preferences, &Preferences::exclusionsChanged, this, &DeepenButton::check);
    connect(&context.preferences, &Preferences::projectDescriptionsChanged, this, &DeepenButton::refresh);
    refresh();
    check();
}

// An empty hook means the system's browser or clipboard. launcher() reads the hooks at each use,
// so they can be set or replaced after construction.
void DeepenButton::setChatHooks(ClaudeLauncher::UrlOpener opener, ClaudeLauncher::ClipboardWriter clipboard)
{
    m_opener = std::move(opener);
    m_clipboard = std::move(clipboard);
}

void DeepenButton::setTopic(const Topic &topic)
{
    // Compared before m_topic is overwritten, or the old project would be lost. A topic with the
    // same project keeps the answer already found and needs no new read of the folder.
    const bool otherProject = topic.project != m_topic.project;
    m_topic = topic;
    if (otherProject)
        check();
    refresh();
}

// Worked out again at each call, so it follows the preferences and the latest check without being
// stored.
DeepenButton::Mode DeepenButton::mode() const
{
    return modeFor(folderOf(m_topic, m_context.preferences).has_value(), m_codeProject);
}

void DeepenButton::refresh()
{
    // The agent is asked again at each look: a change of agent shows at the next one.
    const Look look = lookFor(isCopied(), mode(), m_context.agent.current());
    setLabel(look.title);
    setSymbol(look.symbol);
    setToolTip(platform::plainToolTip(tooltipFor(mode())));
}

void DeepenButton::showEvent(QShowEvent *event)
{
    KeyedButton::showEvent(event);
    refresh();
}

void DeepenButton::check()
{
    const std::optional<QString> folder = folderOf(m_topic, m_context.preferences);
    // Each check takes a new number, even one that finds no folder. If check 2 starts while check
    // 1 is still reading, the answer of 1 arrives with 1 != 2 and is dropped, so a slow old folder
    // cannot overwrite the newer result.
    const int generation = ++m_checkGeneration;
    m_checkedFolder = folder;
    if (!folder) {
        // Without a folder the answer is known at once, and codeChecked is emitted before this
        // call returns; with a folder it comes later, from the watcher.
        m_codeProject = false;
        refresh();
        emit codeChecked();
        return;
    }
    // Until the first answer a folder is offered in terminal mode; a later change of folder keeps
    // the previous answer until the new one comes.
    const AccessGate gate = AccessGate::of(m_context.preferences);
    auto *watcher = new QFutureWatcher<bool>(this);
    connect(watcher, &QFutureWatcher<bool>::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        if (generation != m_checkGeneration)
            return;
        m_codeProject = watcher->result();
        refresh();
        emit codeChecked();
    });
    // The worker gets its own copies of the folder and the gate and does not touch the button. The
    // watcher is connected before it receives the future, so a quick finish is not missed.
    watcher->setFuture(
        QtConcurrent::run([folder = *folder, gate] { return Manifest::read(folder, gate).has_value(); }));
    refresh();
}

// Builds a fresh launcher for each use from the current hooks, which are copied so that the button
// keeps them for the next press.
ClaudeLauncher DeepenButton::launcher() const
{
    ClaudeLauncher::UrlOpener opener =
        m_opener ? m_opener : [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    ClaudeLauncher::ClipboardWriter clipboard = m_clipboard ? m_clipboard : [](const QString &text) {
        if (QClipboard *board = QGuiApplication::clipboard()) {
            board->clear();
            board->setText(text);
        }
    };
    return ClaudeLauncher(m_context.agent, m_terminal, std::move(opener), std::move(clipboard));
}

void DeepenButton::act()
{
    // The terminal way copies nothing, so it leaves before the copied notice is counted.
    if (mode() == Mode::terminal) {
        launch();
        return;
    }
    const bool opened = launcher().openInChat(m_topic, projectLine(m_topic, m_context.preferences));
    if (!opened) {
        // No browser came: the request waits on the clipboard, and the person needs the page.
        const QUrl page = m_context.agent.current().webChatUrl();
        showError(noChatText(page), tr("Aucun navigateur ne s’est ouvert"));
    }
    // Every copy has its own wait; none is cut short by a later press.
    ++m_copies;
    refresh();
    QTimer::singleShot(m_copiedMs, this, [this] {
        m_copies = 0;
        refresh();
    });
}

void DeepenButton::launch()
{
    // A second press while a start is pending does nothing; finish lifts this guard on success,
    // failure and timeout alike.
    if (m_launching)
        return;
    m_launching = true;
    // Everything the worker needs is read here, on the button's thread, and captured by value, so
    // later changes to the topic or the preferences do not reach a start under way.
    const std::optional<QString> folder = folderOf(m_topic, m_context.preferences);
    const QString program = launcher().executable();
    const QString prompt = ClaudeLauncher::terminalPrompt(m_topic);
    const Preferences::TerminalApp terminal = m_context.preferences.terminal();
    const AccessGate gate = AccessGate::of(m_context.preferences);
    const platform::TerminalLauncher starter = m_terminal;

    auto *watcher = new QFutureWatcher<QString>(this);
    // The timer is a child of the watcher and is deleted with it.
    auto *timeout = new QTimer(watcher);
    timeout->setSingleShot(true);
    // The shared end of both outcomes, where an empty error means success. Stopping the timer and
    // cutting the watcher's links to the button make sure that only the first of result and
    // timeout is reported.
    const auto finish = [this, watcher, timeout](const QString &error) {
        timeout->stop();
        watcher->disconnect(this);
        m_launching = false;
        emit launchFinished(error);
        if (!error.isEmpty())
            showError(error);
    };
    connect(watcher, &QFutureWatcher<QString>::finished, this, [watcher, finish] {
        finish(watcher->result());
        watcher->deleteLater();
    });
    // A timeout does not stop the worker; it only ends the wait, reports the error and lets the
    // button be pressed again.
    connect(timeout, &QTimer::timeout, this, [watcher, finish] {
        finish(platform::TerminalLauncher::LaunchError(tr("le terminal ne répond pas.")).description());
        // The start may still end later: its watcher goes once it has.
        connect(watcher, &QFutureWatcher<QString>::finished, watcher, &QObject::deleteLater);
    });
    // The worker returns the error as text. Exceptions are turned into text here because one that
    // escaped would be stored in the future and thrown again by result(), inside the slot on the
    // button's thread.
    watcher->setFuture(QtConcurrent::run([folder, program, prompt, terminal, gate, starter]() -> QString {
        // A folder the person closed to Pelko is not handed to the agent either.
        if (folder && !gate.mayRead(*folder))
            return platform::TerminalLauncher::LaunchError(tr("ce dossier est fermé dans ton territoire."))
                .description();
        try {
            starter.launch(terminal, program, prompt, folder);
            return {};
        } catch (const platform::TerminalLauncher::LaunchError &error) {
            return error.description();
        } catch (const platform::TerminalLauncher::FileError &error) {
            return error.description();
        } catch (...) {
            return platform::TerminalLauncher::LaunchError(tr("le terminal choisi est introuvable.")).description();
        }
    }));
    // Started last, so the wait covers the worker's run, including any time it spends queued for a
    // thread.
    timeout->start(launchTimeoutMs);
}

QString DeepenButton::noChatText(const QUrl &page)
{
    // Only host and path are shown, without scheme or query, and trailing slashes are removed, so
    // a page at the root shows its host alone. Both values go in through one arg call, so a
    // percent sign in the page's path is not taken for a placeholder.
    return tr("Le sujet est copié. Ouvre %1 dans ton navigateur, puis colle-le avec %2.")
        .arg(QString(page.host() + page.path()).remove(QRegularExpression(QStringLiteral("/+$"))),
             design::keyText(QKeyCombination(Qt::ControlModifier, Qt::Key_V)));
}

void DeepenButton::showError(const QString &message, const QString &title)
{
    m_error = message;
    // One sheet at most: the earlier one is deleted before the new one takes its place. The
    // message stays in m_error until the new sheet finishes.
    delete m_alert;
    m_alert = new design::ConfirmSheet(m_context.design, this, title.isEmpty() ? tr("Lancement impossible") : title,
                                       message, tr("OK"));
    connect(m_alert, &design::ConfirmSheet::finished, this, [this] { m_error.clear(); });
    m_alert->open();
}

} // namespace pelko::ui::common
