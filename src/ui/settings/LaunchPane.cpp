/*
 * Builds the form for the agent, the terminal, opening at login and feedback, and keeps the
 * agents' statuses fresh. readStatuses queries the engine on a worker thread; its result comes
 * back to the interface thread, goes into the set-up through applyStatuses and is drawn by
 * showAgent, and then a one-shot timer starts the next reading. This cycle runs from construction
 * to the destructor, which has to wait for a reading in progress. The agent shown comes from the
 * preferences at first, then from the first reading, and after that only from a pick.
 */
#include "ui/settings/LaunchPane.h"

#include "agent/AgentEngine.h"
#include "agent/AgentSetup.h"
#include "app/AppContext.h"
#include "app/AppVersion.h"
#include "app/Commands.h"
#include "app/UiState.h"
#include "design/ElidedLabel.h"
#include "design/Metrics.h"
#include "design/Switch.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "design/Type.h"
#include "model/Json.h"
#include "model/Preferences.h"
#include "ui/common/agent/AgentSetupTile.h"
#include "ui/settings/SettingsForm.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace pelko::ui::settings {

using design::Theme;
using design::Type;

namespace {

constexpr int watchIntervalMs = 3000;

// The result of one reading. The worker fills it completely before handing it over, so the
// interface thread does not see a half-filled table.
struct AgentReading {
    EngineAgent current = EngineAgent::Claude;
    QHash<EngineAgent, EngineAgent::Status> statuses;
};

} // namespace

LaunchPane::LaunchPane(const app::AppContext &context, QWidget *parent) : QWidget(parent), m_context(context)
{
    // The application's one set-up, so an installation or a sign-in started here goes on when
    // the pane goes; a context without one (a pane shown alone) gets its own.
    if (context.agentSetup) {
        // m_setup is what the rest of the pane uses in both cases; m_ownSetup is filled only in
        // the other branch and is there for ownership alone.
        m_setup = context.agentSetup;
    } else {
        AgentSetup::Options options;
        options.openUrl = [](const QUrl &url) { QDesktopServices::openUrl(url); };
        m_ownSetup = std::make_unique<AgentSetup>(context.agent, options);
        m_setup = m_ownSetup.get();
    }
    // Until the first reading: the agent chosen, Claude Code when none is.
    m_agent = EngineAgent::of(context.preferences.agent().value_or(AgentChoice::claude));

    auto *form = SettingsForm::fill(this);

    // IA.
    auto *header = new QWidget;
    auto *headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(0, 0, 0, 0);
    headerColumn->setSpacing(design::Space::lines);
    headerColumn->addWidget(new design::ElidedLabel(tr("IA"), Type::bodyStrong.font(), Theme::ink(), 1));
    headerColumn->addWidget(new design::ElidedLabel(
        tr("Celle qui fouille et juge pour toi, avec ton abonnement. Ce que je lui envoie ne change pas."),
        Type::note.font(), Theme::inkSecondary(), 0));
    SettingsSection *agents = form->addSection(QString(), header);
    auto *tiles = new QWidget;
    auto *tileRow = new QHBoxLayout(tiles);
    tileRow->setContentsMargins(design::around(design::Space::group));
    tileRow->setSpacing(design::Space::group);
    for (EngineAgent agent : EngineAgent::all()) {
        auto *tile = new common::AgentSetupTile(context.design, *m_setup, agent, tiles);
        tile->setMinimumWidth(0);
        // Expanding lets the tiles share the row's width, while Fixed holds each to the height it
        // asks for.
        tile->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The tile tells only a pick of a ready agent; the others offer their install or sign-in.
        connect(tile, &common::AgentSetupTile::picked, this, [this, agent] { pick(agent); });
        tileRow->addWidget(tile);
        m_tiles.append(tile);
    }
    // An installation or sign-in can change a status between two readings, and this shows it
    // without waiting for the next one.
    connect(m_setup, &AgentSetup::statusesChanged, this, &LaunchPane::showAgent);
    agents->addRow(tiles);
    auto *quota = new QWidget;
    auto *quotaRow = new QHBoxLayout(quota);
    quotaRow->setContentsMargins(design::Space::row, design::Space::item, design::Space::row, design::Space::group);
    quotaRow->addWidget(new common::QuotaLine(context.design, quota));
    agents->addRow(quota);

    // Terminal.
    SettingsSection *terminal = form->addSection();
    m_terminal = new design::MenuButton(context.design);
    m_terminal->setAccessibleName(tr("Terminal"));
    // The menu's rows follow this list's order, so an index converts both ways; each lambda holds
    // its own copy.
    const QList<Preferences::TerminalApp> apps = allValues<Preferences::TerminalApp>();
    for (Preferences::TerminalApp app : apps)
        m_terminal->addItem(Preferences::terminalLabel(app));
    m_terminal->setCurrentIndex(int(apps.indexOf(context.preferences.terminal())));
    connect(m_terminal, &design::MenuButton::activated, this,
            [this, apps](int index) { m_context.preferences.setTerminal(apps.value(index)); });
    connect(&context.preferences, &Preferences::terminalChanged, this,
            [this, apps] { m_terminal->setCurrentIndex(int(apps.indexOf(m_context.preferences.terminal()))); });
    // showAgent rewrites this help line, so the row has to exist before the first call to it.
    m_terminalRow = new SettingsRow(tr("Terminal"), terminalHelp(m_agent), m_terminal);
    terminal->addRow(m_terminalRow);

    // Launch.
    SettingsSection *launch = form->addSection();
    m_login = new design::Switch(context.design);
    m_login->setObjectName(QStringLiteral("openAtLogin"));
    m_login->setAccessibleName(tr("Ouvrir pelko au démarrage de ton ordi"));
    connect(m_login, &QAbstractButton::toggled, this, &LaunchPane::setOpenAtLogin);
    launch->addRow(new SettingsRow(tr("Ouvrir pelko au démarrage de ton ordi"),
                                   tr("Il fouille à l’heure prévue sans que tu aies à l’ouvrir."), m_login));
    m_loginError = new design::ElidedLabel(QString(), Type::note.font(), Theme::danger(), 0);
    m_loginError->setObjectName(QStringLiteral("loginError"));
    m_loginError->setContentsMargins(design::Space::row, 0, design::Space::row, design::Space::item);
    launch->addRow(m_loginError);
    launch->setRowVisible(m_loginError, false);
    launch->addRow(
        new SettingsRow(tr("Version"), QString(),
                        SettingsForm::valueText(versionText(app::AppVersion::version(), app::AppVersion::build()))));
    auto *feedback = SettingsForm::button(context.design, tr("Envoyer un retour…"));
    feedback->setObjectName(QStringLiteral("sendFeedback"));
    // Captures the two services rather than the pane, so that the second call does not go through
    // the pane once the panel that holds it has been closed.
    connect(feedback, &QAbstractButton::clicked, this, [commands = &context.commands, ui = &context.ui] {
        // The panel goes first, so the window's picture taken for the form shows without it.
        commands->closePanel(app::Panel::settings);
        ui->presentFeedback(true);
    });
    launch->addRow(new SettingsRow(tr("Un problème, une idée"),
                                   tr("Ton logiciel de messagerie s’ouvre avec le message prêt."), feedback));
    // The starting position comes from the login entry itself, not from a stored preference.
    m_login->setOn(m_autostart.isEnabled());

    // Draws what the set-up already knows, so that the pane does not stay blank until the first
    // reading comes back.
    showAgent();
    m_watch.setInterval(watchIntervalMs);
    // One shot only: the timer is started again when a reading ends, so a slow reading delays the
    // next one instead of overlapping it.
    m_watch.setSingleShot(true);
    connect(&m_watch, &QTimer::timeout, this, &LaunchPane::readStatuses);
    readStatuses();
}

LaunchPane::~LaunchPane()
{
    // The reading uses the agent engine and the settings: it may not outlive what it reads.
    // It only looks at a few files, so the wait is short.
    m_watch.stop();
    // This blocks the interface thread, but the finished handler cannot run meanwhile: it is
    // delivered through the event loop, and the watcher, a child of the pane, is destroyed with
    // it.
    m_future.waitForFinished();
    // The tiles draw from the set-up, which may be the pane's own: they go first.
    qDeleteAll(m_tiles);
    // Left to QWidget, the children would be deleted after the pane's members, and so after
    // m_ownSetup. A tile deleted here leaves its parent's child list and is not deleted twice.
    m_tiles.clear();
}

QString LaunchPane::versionText(const QString &version, const QString &build)
{
    const QString unknown = QStringLiteral("?");
    // Each part falls back separately: a known build without a version reads "? (12)".
    return (version.isEmpty() ? unknown : version) + QStringLiteral(" (") + (build.isEmpty() ? unknown : build) +
        QStringLiteral(")");
}

QString LaunchPane::terminalHelp(EngineAgent agent)
{
    return tr("« Lancer dans %1 » ouvre ce terminal dans le dossier du projet.").arg(agent.name());
}

QString LaunchPane::loginError() const
{
    return m_loginError->isVisible() || !m_loginError->text().isEmpty() ? m_loginError->text() : QString();
}

void LaunchPane::setAutostart(const base::Autostart &autostart)
{
    m_autostart = autostart;
    // The new place may hold a different entry, so the switch is read again from it.
    m_login->setOn(m_autostart.isEnabled());
}

void LaunchPane::setOpenAtLogin(bool on)
{
    // The result holds a message only on failure. On success the text becomes empty, which also
    // clears the error of an earlier attempt.
    const std::optional<QString> failure = m_autostart.setEnabled(on);
    m_loginError->setText(failure.value_or(QString()));
    // The section is found through the label's parent, so no member is needed for it. If the label
    // sits elsewhere, its text is still updated and only the row's visibility is left alone.
    if (auto *section = qobject_cast<SettingsSection *>(m_loginError->parentWidget()))
        section->setRowVisible(m_loginError, failure.has_value());
    // The switch shows what is on disk, whatever was asked.
    m_login->setOn(m_autostart.isEnabled());
}

// The tiles and the help line change at once, without waiting for the next reading to confirm the
// pick.
void LaunchPane::pick(EngineAgent agent)
{
    m_agent = agent;
    m_context.preferences.setAgent(agent.choice());
    showAgent();
}

// A tile is marked only when its agent is both the current one and ready; an agent with no status
// yet counts as not installed. If the current agent is signed out, no tile is marked, though the
// terminal's help line still names it.
void LaunchPane::showAgent()
{
    const auto statuses = m_setup->statuses();
    for (common::AgentSetupTile *tile : std::as_const(m_tiles))
        tile->setChosen(tile->agent() == m_agent &&
                        statuses.value(tile->agent(), EngineAgent::Status::NotInstalled) == EngineAgent::Status::Ready);
    m_terminalRow->setHelp(terminalHelp(m_agent));
}

void LaunchPane::applyStatuses(const QHash<EngineAgent, EngineAgent::Status> &statuses)
{
    m_setup->setStatuses(statuses);
    // Called directly as well as through statusesChanged, because the first reading can change
    // m_agent while the statuses stay as they were.
    showAgent();
}

void LaunchPane::readStatuses()
{
    // The flag is read and written only on the interface thread, by this method and the finished
    // handler, so it needs no lock.
    if (m_reading)
        return;
    m_reading = true;
    // The worker is given the engine alone and touches no member of the pane, whose fields belong
    // to the interface thread.
    const AgentEngine *engine = &m_context.agent;
    auto *watcher = new QFutureWatcher<AgentReading>(this);
    connect(watcher, &QFutureWatcher<AgentReading>::finished, this, [this, watcher] {
        const AgentReading reading = watcher->result();
        watcher->deleteLater();
        m_reading = false;
        // Only the first reading may set the agent. Later ones bring statuses alone, so a reading
        // that began before a pick cannot undo it.
        if (m_firstRead) {
            m_firstRead = false;
            m_agent = reading.current;
        }
        applyStatuses(reading.statuses);
        // The interval is counted from the end of a reading: one that takes 1 second is followed
        // by the next start 4 seconds after its own.
        m_watch.start();
    });
    QFuture<AgentReading> reading = QtConcurrent::run([engine] {
        AgentReading read;
        read.current = engine->current();
        for (EngineAgent agent : EngineAgent::all())
            read.statuses.insert(agent, engine->status(agent));
        return read;
    });
    // A second handle on the same computation, without its result type, kept so that the
    // destructor can wait for it.
    m_future = QFuture<void>(reading);
    // Set after the connection above, so that even a reading that has already ended still reaches
    // the handler.
    watcher->setFuture(reading);
}

} // namespace pelko::ui::settings
