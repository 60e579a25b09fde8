/*
 * Lets the person choose which agent the search uses and goes on once one is ready. While the step
 * is shown, a timer asks the setup to probe the agents; the setup's statusesChanged signal leads
 * to refresh(), which redraws tiles, subtitle and button from the current statuses. The choice
 * itself is not stored as a state: selection() works it out each time from the last pick and the
 * statuses. Confirming writes the preference, then calls the continuation.
 */
#include "ui/onboarding/AiStep.h"

#include "design/AccessibleHeading.h"
#include "design/AccessibleRegion.h"
#include "design/Button.h"
#include "design/FocusRing.h"
#include "design/Mascot.h"
#include "design/Metrics.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "model/Preferences.h"
#include "ui/common/agent/AgentSetupTile.h"
#include "ui/onboarding/OnboardingPieces.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace pelko::ui::onboarding {

using design::Theme;
using design::Type;

AiStep::AiStep(const design::Environment &env, AgentSetup &setup, Preferences &preferences, std::function<void()> next,
               QWidget *parent)
    : QWidget(parent), m_setup(setup), m_preferences(preferences), m_next(std::move(next))
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, design::Space::sheet);
    column->setSpacing(0);
    column->addStretch(1);
    auto *mascot = new design::Mascot(env, design::Mascot::Mood::Loader, 104);
    mascot->setFixedHeight(80);
    column->addWidget(mascot, 0, Qt::AlignHCenter);
    column->addSpacing(design::Space::tight);
    auto *title =
        new ToneLabel(tr("Je fouille le web pour toi."), Type::stepTitle.font(), Theme::ink(), Qt::AlignHCenter);
    design::markHeading(title);
    column->addWidget(title, 0, Qt::AlignHCenter);
    column->addSpacing(design::Space::small);
    // With no statuses yet, subtitle() gives the question about which AI to use, so the step does
    // not claim that none was found before a probe has answered.
    m_subtitle = new ToneLabel(subtitle({}), Type::lead.font(), Theme::inkSecondary(), Qt::AlignHCenter, true);
    column->addWidget(m_subtitle);
    column->addSpacing(design::Space::panel);
    auto *tiles = new QHBoxLayout;
    tiles->setSpacing(design::Space::row);
    for (const EngineAgent agent : EngineAgent::all()) {
        auto *tile = new ui::common::AgentSetupTile(env, setup, agent);
        connect(tile, &ui::common::AgentSetupTile::picked, this, [this, agent] { pick(agent); });
        m_tiles << tile;
        tiles->addWidget(tile, 1);
    }
    column->addLayout(tiles);
    column->addSpacing(design::Space::block);
    column->addWidget(new ui::common::QuotaLine(env));
    column->addStretch(1);

    auto *leading = new ToneLabel(tr("Tu pourras toujours changer d’IA plus tard dans les Réglages."),
                                  Type::caption.font(), Theme::inkTertiary());
    m_button = new design::Button(env, design::ButtonStyle::primary(), buttonTitle(std::nullopt));
    connect(m_button, &QAbstractButton::clicked, this, &AiStep::confirm);
    auto *frame = new StepFrame(true, content, leading, m_button, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);

    m_probe = new QTimer(this);
    m_probe->setInterval(kProbeInterval);
    connect(m_probe, &QTimer::timeout, &m_setup, &AgentSetup::probeStatuses);
    connect(&setup, &AgentSetup::statusesChanged, this, &AiStep::refresh);
    // The step holds the keyboard until a choice takes it: named by its title. It is a region
    // named by its title, which a screen reader says as the keyboard comes onto its button. No
    // Tab stop of its own: it shows no focus, Tab goes round its controls.
    setFocusPolicy(Qt::ClickFocus);
    setAccessibleName(title->text());
    design::tellAsRegion(this);
    // Shows the statuses the setup may already hold, without waiting for the next signal.
    refresh();
}

// The person's pick counts only while it is ready; otherwise the first ready agent in the order of
// EngineAgent::all() stands in. If B is picked but not ready and A is ready, the result is A; when
// B becomes ready, it is B again, because the pick is kept. An agent missing from the statuses
// counts as not ready.
std::optional<EngineAgent> AiStep::selection(std::optional<EngineAgent> picked,
                                             const QHash<EngineAgent, EngineAgent::Status> &statuses)
{
    const auto ready = [&](EngineAgent agent) {
        return statuses.contains(agent) && statuses.value(agent) == EngineAgent::Status::Ready;
    };
    if (picked && ready(*picked))
        return picked;
    for (const EngineAgent agent : EngineAgent::all())
        if (ready(agent))
            return agent;
    return std::nullopt;
}

QString AiStep::subtitle(const QHash<EngineAgent, EngineAgent::Status> &statuses)
{
    bool none = true;
    // An agent without a status breaks the chain as much as an installed one: with two agents
    // known as not installed and a third still unknown, the result is false and the usual question
    // stays.
    for (const EngineAgent agent : EngineAgent::all())
        none = none && statuses.contains(agent) && statuses.value(agent) == EngineAgent::Status::NotInstalled;
    return none ? tr("Je n’ai trouvé aucune IA sur ton ordi. Choisis celle qui va avec un compte que tu as déjà.")
                : tr("Avec laquelle de tes IA ? Je fouille avec ton compte, comme si tu lui parlais toi-même.");
}

QString AiStep::buttonTitle(std::optional<EngineAgent> selection)
{
    return selection ? tr("Continuer avec %1").arg(selection->name()) : tr("Continuer");
}

std::optional<EngineAgent> AiStep::selection() const
{
    return selection(m_picked, m_setup.statuses());
}

ui::common::AgentSetupTile *AiStep::tile(EngineAgent agent) const
{
    for (ui::common::AgentSetupTile *tile : m_tiles)
        if (tile->agent() == agent)
            return tile;
    return nullptr;
}

// The pick is remembered even if the agent is not ready yet, so it takes effect by itself at a
// later refresh().
void AiStep::pick(EngineAgent agent)
{
    m_picked = agent;
    refresh();
}

void AiStep::confirm()
{
    const auto chosen = selection();
    // The Return key gets here without passing through the button, so a disabled button is not
    // enough to stop it: nothing is stored and the step stays where it is.
    if (!chosen)
        return;
    // Stored before the continuation runs, so whatever follows can already read the chosen agent.
    m_preferences.setAgent(chosen->choice());
    if (m_next)
        m_next();
}

// A disabled button cannot take the keyboard, so the step holds it meanwhile and refresh() hands
// it over later.
QWidget *AiStep::firstFocus()
{
    return m_button->isEnabled() ? static_cast<QWidget *>(m_button) : this;
}

void AiStep::refresh()
{
    const auto chosen = selection();
    // With no agent chosen, the empty optional equals no tile's agent, so all the tiles are
    // unmarked.
    for (ui::common::AgentSetupTile *tile : m_tiles)
        tile->setChosen(chosen == tile->agent());
    m_subtitle->setText(subtitle(m_setup.statuses()));
    m_button->setLabel(buttonTitle(chosen));
    // Has to be read before setEnabled() below, as it tells the change from disabled to enabled.
    // Later refreshes with the button already enabled leave the focus where it is.
    const bool enabling = chosen.has_value() && !m_button->isEnabled();
    m_button->setEnabled(chosen.has_value());
    // An agent became ready while the step itself waited with the keyboard (or will have it when
    // its window comes to the front: the first probe may answer before): the button takes it.
    if (enabling && (hasFocus() || window()->focusWidget() == this))
        design::FocusRing::giveFocus(m_button);
}

void AiStep::showEvent(QShowEvent *)
{
    // The first probe as soon as the step shows, then every 3 seconds.
    m_setup.probeStatuses();
    m_probe->start();
}

// Only the timer stops. The connection to statusesChanged remains, so an answer that comes in late
// still refreshes the hidden step.
void AiStep::hideEvent(QHideEvent *)
{
    m_probe->stop();
}

void AiStep::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        confirm();
        // Accepted even when confirm() found nothing to confirm, so the key does not travel on to
        // the parent widget.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace pelko::ui::onboarding
