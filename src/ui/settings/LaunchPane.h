#pragma once

#include "design/MenuButton.h"

#include "agent/EngineAgent.h"
#include "base/Autostart.h"

#include <QFuture>
#include <QHash>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>

namespace pelko::app {
struct AppContext;
}
namespace pelko {
class AgentSetup;
}
namespace pelko::ui::common {
class AgentSetupTile;
}
namespace pelko::design {
class ElidedLabel;
class Switch;
} // namespace pelko::design

namespace pelko::ui::settings {

class SettingsRow;

// "Lancement": the agent that searches, the terminal the agent opens in, opening at login, the
// version, and the way to the feedback form. While the pane shows, the agents' statuses are read
// again every 3 seconds, off the interface thread.
class LaunchPane final : public QWidget {
    Q_OBJECT

public:
    explicit LaunchPane(const app::AppContext &context, QWidget *parent = nullptr);
    ~LaunchPane() override;

    // "0.1.0 (12)": the version, then the build in brackets; "?" for a missing part.
    static QString versionText(const QString &version, const QString &build);
    // The help line of the terminal row for an agent.
    static QString terminalHelp(EngineAgent agent);

    EngineAgent agent() const { return m_agent; }
    QList<common::AgentSetupTile *> agentTiles() const { return m_tiles; }
    design::Switch *openAtLoginSwitch() const { return m_login; }
    // The last failure of the open-at-login switch, empty when none.
    QString loginError() const;
    design::MenuButton *terminalPicker() const { return m_terminal; }

    // Where the login entry is written (tests give a temporary folder).
    void setAutostart(const base::Autostart &autostart);
    // Whether a reading of the agents runs now.
    bool isReading() const { return m_reading; }
    // Applies statuses as the watcher does (tests).
    void applyStatuses(const QHash<EngineAgent, EngineAgent::Status> &statuses);

private:
    void pick(EngineAgent agent);
    void setOpenAtLogin(bool on);
    void readStatuses();
    void showAgent();

    const app::AppContext &m_context;
    EngineAgent m_agent = EngineAgent::Claude;
    std::unique_ptr<AgentSetup> m_ownSetup;
    AgentSetup *m_setup = nullptr;
    QList<common::AgentSetupTile *> m_tiles;
    design::MenuButton *m_terminal;
    SettingsRow *m_terminalRow;
    design::Switch *m_login;
    design::ElidedLabel *m_loginError;
    base::Autostart m_autostart;
    QTimer m_watch;
    QFuture<void> m_future;
    bool m_reading = false;
    bool m_firstRead = true;
};

} // namespace pelko::ui::settings
