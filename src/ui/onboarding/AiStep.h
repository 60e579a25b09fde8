#pragma once

#include "agent/AgentSetup.h"
#include "design/Environment.h"

#include <QHash>
#include <QWidget>

#include <functional>
#include <optional>

class QTimer;

namespace pelko {
class Preferences;
}

namespace pelko::design {
class Button;
}

namespace pelko::ui::common {
class AgentSetupTile;
}

namespace pelko::ui::onboarding {

class ToneLabel;

// The first step: the two agents' set-up tiles, the quota reminder, and "Continuer avec …" for
// the agent that is ready. Continuing stores the agent as the person's choice and calls
// `next`. While shown it probes both agents every 3 seconds.
class AiStep final : public QWidget {
    Q_OBJECT
public:
    AiStep(const design::Environment &env, AgentSetup &setup, Preferences &preferences, std::function<void()> next,
           QWidget *parent = nullptr);

    // The agent the step continues with: the pick when it is ready, else the first ready agent.
    static std::optional<EngineAgent> selection(std::optional<EngineAgent> picked,
                                                const QHash<EngineAgent, EngineAgent::Status> &statuses);
    // The line under the title: both known and not installed, or the usual question.
    static QString subtitle(const QHash<EngineAgent, EngineAgent::Status> &statuses);
    // The button's title for a selection.
    static QString buttonTitle(std::optional<EngineAgent> selection);

    std::optional<EngineAgent> selection() const;
    void pick(EngineAgent agent);
    void confirm();
    design::Button *button() const { return m_button; }
    // What takes the keyboard when the step comes in: the primary button once an agent is chosen,
    // else the step itself (Return then confirms as soon as it can).
    QWidget *firstFocus();
    ui::common::AgentSetupTile *tile(EngineAgent agent) const;

    static constexpr int kProbeInterval = 3000; // milliseconds

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void refresh();

    AgentSetup &m_setup;
    Preferences &m_preferences;
    std::function<void()> m_next;
    std::optional<EngineAgent> m_picked;
    QList<ui::common::AgentSetupTile *> m_tiles;
    ToneLabel *m_subtitle;
    design::Button *m_button;
    QTimer *m_probe;
};

} // namespace pelko::ui::onboarding
