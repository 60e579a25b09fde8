#pragma once

#include <QList>
#include <QObject>

class QAction;
class QMenu;
class QMenuBar;

namespace pelko::app {

struct AppContext;

// The application's menus, the same whatever window is in front: each item sets a request of
// the interface state (the main window carries it out), starts a search, undoes the last
// decision, or reaches a window. Titles are the French ones; their keys come from the
// application's key table (app/MenuKeys.h).
//   Fichier:   Rechercher (Ctrl+K), Réglages… (Ctrl+,), Rechercher des mises à jour…, Quitter
//   Édition:   Annuler le tri (Ctrl+Z; off while there is nothing to undo; a focused text field
//              keeps its own Ctrl+Z)
//   Affichage: Masquer / Afficher la barre latérale (Ctrl+Alt+S)
//   Aller:     the six sections (Ctrl+1 … Ctrl+6)
//   Fouille:   Fouiller maintenant (Ctrl+R; off while a search runs)
//   Aide:      Raccourcis clavier (Ctrl+/), Envoyer un retour…
// During the first run the commands that reach the main navigation (sections, search field,
// sidebar, settings, search, undo) are off.
class MenuCommands final : public QObject {
    Q_OBJECT

public:
    explicit MenuCommands(const AppContext &context, QObject *parent = nullptr);
    ~MenuCommands() override;

    // Adds the six menus to a window's menu bar (the actions are shared between windows).
    void install(QMenuBar *bar) const;
    // The actions, in menu order, for key handling in windows without a menu bar.
    QList<QAction *> actions() const;

    QAction *section(int index) const { return m_sections.value(index); }
    QAction *searchNow() const { return m_searchNow; }
    QAction *undo() const { return m_undo; }
    QAction *sidebar() const { return m_sidebar; }
    QAction *find() const { return m_find; }
    QAction *settings() const { return m_settings; }
    QAction *shortcuts() const { return m_shortcuts; }
    QAction *feedback() const { return m_feedback; }
    QAction *updates() const { return m_updates; }
    QAction *quit() const { return m_quit; }

signals:
    void quitRequested();
    void updatesRequested();

private:
    void refresh();

    const AppContext &m_context;
    QList<QAction *> m_sections;
    QAction *m_searchNow = nullptr;
    QAction *m_undo = nullptr;
    QAction *m_sidebar = nullptr;
    QAction *m_find = nullptr;
    QAction *m_settings = nullptr;
    QAction *m_shortcuts = nullptr;
    QAction *m_feedback = nullptr;
    QAction *m_updates = nullptr;
    QAction *m_quit = nullptr;
};

} // namespace pelko::app
