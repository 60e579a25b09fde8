/*
 * Builds one shared set of menu actions and keeps their state in step with the application. The
 * constructor wires most of them straight to the commands object, while updates and quit leave as
 * this object's own signals. Changes in the search engine, topic history, sidebar or first run all
 * lead to refresh(), which works from the current state and not from what the signal carried.
 * install() and actions() hand out those same actions, so a change shows wherever they were added.
 */
#include "app/MenuCommands.h"

#include "app/AppContext.h"
#include "app/Commands.h"
#include "app/MenuKeys.h"
#include "app/UiState.h"
#include "base/Updater.h"
#include "model/Preferences.h"
#include "model/TopicList.h"
#include "search/SearchEngine.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace pelko::app {

MenuCommands::MenuCommands(const AppContext &context, QObject *parent) : QObject(parent), m_context(context)
{
    // The actions are children of this object and go with it. One made without a key gets no
    // shortcut.
    auto make = [this](const QString &title, std::optional<MenuKey> key = std::nullopt) {
        auto *action = new QAction(title, this);
        if (key)
            action->setShortcut(QKeySequence(menuShortcut(*key)));
        // Everywhere in the window, but a focused field that takes the same keys keeps them.
        action->setShortcutContext(Qt::WindowShortcut);
        return action;
    };

    // Appended in the order of Sections::all(), which is what lets section(index) find an action
    // by position.
    const QList<AppSection> &sections = Sections::all();
    for (qsizetype i = 0; i < sections.size(); ++i) {
        const AppSection section = sections[i];
        QAction *action = make(Sections::title(section), sectionKey(section));
        connect(action, &QAction::triggered, this, [this, section] { m_context.commands.openSection(section); });
        m_sections << action;
    }

    m_searchNow = make(tr("Fouiller maintenant"), MenuKey::searchNow);
    connect(m_searchNow, &QAction::triggered, &m_context.commands, &Commands::searchNow);

    m_updates = make(tr("Rechercher des mises à jour…"));
    connect(m_updates, &QAction::triggered, this, &MenuCommands::updatesRequested);
    // Offered only where there is a feed to check: a build made without one would only fail,
    // and say so as if the connection were down.
    m_updates->setVisible(m_context.updates && m_context.updates->canCheck());

    m_settings = make(tr("Réglages…"), MenuKey::settings);
    connect(m_settings, &QAction::triggered, &m_context.commands, &Commands::openSettings);

    m_shortcuts = make(tr("Raccourcis clavier"), MenuKey::shortcuts);
    connect(m_shortcuts, &QAction::triggered, &m_context.commands, &Commands::showShortcuts);

    m_feedback = make(tr("Envoyer un retour…"));
    connect(m_feedback, &QAction::triggered, &m_context.commands, &Commands::sendFeedback);

    // Made without a title: the wording depends on whether the sidebar shows, and refresh() sets
    // it before the constructor ends.
    m_sidebar = make(QString(), MenuKey::sidebar);
    connect(m_sidebar, &QAction::triggered, &m_context.commands, &Commands::toggleSidebar);

    m_find = make(tr("Rechercher"), MenuKey::find);
    connect(m_find, &QAction::triggered, &m_context.commands, &Commands::focusSearch);

    m_undo = make(tr("Annuler le tri"), MenuKey::undo);
    connect(m_undo, &QAction::triggered, &m_context.commands, &Commands::undo);

    m_quit = make(tr("Quitter"), MenuKey::quit);
    connect(m_quit, &QAction::triggered, this, &MenuCommands::quitRequested);

    // These signals cover what refresh() reads. A new condition there needs its signal here, or
    // the actions keep a stale state until another one fires.
    connect(&m_context.engine, &SearchEngine::phaseChanged, this, &MenuCommands::refresh);
    connect(&m_context.engine, &SearchEngine::busyChanged, this, &MenuCommands::refresh);
    connect(&m_context.topics, &TopicList::historyChanged, this, &MenuCommands::refresh);
    connect(&m_context.ui, &UiState::sidebarShownChanged, this, &MenuCommands::refresh);
    connect(&m_context.preferences, &Preferences::onboardedChanged, this, &MenuCommands::refresh);
    refresh();
}

MenuCommands::~MenuCommands() = default;

// Updates, shortcuts, feedback and quit are not touched here, so the first run does not turn them
// off.
void MenuCommands::refresh()
{
    // The first run shows none of the sections, search field, sidebar or settings these commands
    // reach, and runs the first search itself: they are off until it ends, not silently ignored.
    const bool ready = m_context.preferences.onboarded();
    for (QAction *action : std::as_const(m_sections))
        action->setEnabled(ready);
    for (QAction *action : {m_find, m_settings, m_sidebar})
        action->setEnabled(ready);
    // A running phase turns this off even when canSearchNow() agrees.
    m_searchNow->setEnabled(ready && m_context.commands.canSearchNow() && !m_context.engine.phase().isRunning());
    m_undo->setEnabled(ready && m_context.commands.canUndo());
    m_sidebar->setText(m_context.ui.sidebarShown() ? tr("Masquer la barre latérale")
                                                   : tr("Afficher la barre latérale"));
}

// The bar owns the menus created here, but the actions stay with this object. A second call on the
// same bar would add a second set of menus.
void MenuCommands::install(QMenuBar *bar) const
{
    QMenu *file = bar->addMenu(tr("Fichier"));
    file->addAction(m_find);
    file->addSeparator();
    file->addAction(m_settings);
    file->addAction(m_updates);
    file->addSeparator();
    file->addAction(m_quit);
    bar->addMenu(tr("Édition"))->addAction(m_undo);
    bar->addMenu(tr("Affichage"))->addAction(m_sidebar);
    QMenu *go = bar->addMenu(tr("Aller"));
    for (QAction *action : m_sections)
        go->addAction(action);
    bar->addMenu(tr("Fouille"))->addAction(m_searchNow);
    QMenu *help = bar->addMenu(tr("Aide"));
    help->addAction(m_shortcuts);
    help->addAction(m_feedback);
}

// Repeats the order of install() by hand: an action added there must be added here too, or windows
// without a menu bar miss its key.
QList<QAction *> MenuCommands::actions() const
{
    QList<QAction *> all{m_find, m_settings, m_updates, m_quit, m_undo, m_sidebar};
    all << m_sections;
    all << m_searchNow << m_shortcuts << m_feedback;
    return all;
}

} // namespace pelko::app
