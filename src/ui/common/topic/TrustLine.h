#pragma once

#include "design/Environment.h"

#include <QWidget>

class QLabel;

namespace pelko {
class AgentEngine;
}

namespace pelko::ui::common {

// What leaves the computer: a lock and one sentence naming the agent and the only things sent
// to it. The sentence wraps onto as many lines as it needs.
class TrustLine final : public QWidget {
    Q_OBJECT

public:
    TrustLine(const design::Environment &env, const AgentEngine &agent, QWidget *parent = nullptr);

    // Reads the current agent again.
    void refresh();
    QString text() const;
    // The sentence for an agent's name.
    static QString sentence(const QString &agentName);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    design::Environment m_env;
    const AgentEngine &m_agent;
    QLabel *m_text;
};

} // namespace pelko::ui::common
