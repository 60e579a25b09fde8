#pragma once

#include "app/UiState.h"

#include <QMainWindow>

class QButtonGroup;
class QStackedWidget;

namespace pelko::app {
struct AppContext;
class MenuCommands;
}

namespace pelko::ui::shell {

class ComingSoon;

// The main window until the main navigation is built: the menus, a column of the six sections
// and a "Bientôt ici" stand-in for the section shown (the first-run screens while onboarding is
// not done). It already carries out the section requests of the interface state as the real
// window will: shown at once, the request set back to none.
class ShellMainWindow final : public QMainWindow {
    Q_OBJECT

public:
    ShellMainWindow(const app::AppContext &context, app::MenuCommands &menus, QWidget *parent = nullptr);

    app::AppSection section() const { return m_section; }
    void showSection(app::AppSection section);

signals:
    void sectionShown(pelko::app::AppSection section);

private:
    void takeRequest();
    void refreshContent();

    const app::AppContext &m_context;
    app::AppSection m_section = app::AppSection::inbox;
    QButtonGroup *m_buttons = nullptr;
    ComingSoon *m_content = nullptr;
};

} // namespace pelko::ui::shell
