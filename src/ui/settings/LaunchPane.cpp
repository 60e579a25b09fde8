#include "ui/settings/LaunchPane.h"

#include "agent/AgentEngine.h"
#include "app/AppContext.h"
#include "app/AppVersion.h"
#include "app/UiState.h"
#include "design/AccentPalette.h"
#include "design/ElidedLabel.h"
#include "design/Icons.h"
#include "design/Shapes.h"
#include "design/Switch.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "model/Json.h"
#include "model/Preferences.h"
#include "platform/core/KeyValueStore.h"
#include "ui/settings/SettingsForm.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace pelko::ui::settings {

using design::Theme;

namespace {

constexpr int watchIntervalMs = 3000;

QString statusText(std::optional<EngineAgent::Status> status)
{
    if (!status)
        return QCoreApplication::translate("LaunchPane", "Vérification…");
    switch (*status) {
    case EngineAgent::Status::Ready: return QCoreApplication::translate("LaunchPane", "Prête");
    case EngineAgent::Status::NotSignedIn: return QCoreApplication::translate("LaunchPane", "Pas connectée");
    case EngineAgent::Status::NotInstalled: return QCoreApplication::translate("LaunchPane", "Pas installée");
    }
    return {};
}

struct AgentReading {
    EngineAgent current = EngineAgent::Claude;
    QHash<EngineAgent, EngineAgent::Status> statuses;
};

} // namespace

AgentChoice::AgentChoice(const design::Environment &env, EngineAgent agent, QWidget *parent)
    : ActionButton(env, Shape::rounded(12), parent), m_agent(agent)
{
    setMinimumSize(180, 58);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(agent.name());
    connect(&env.accent, &AccentState::valueChanged, this, qOverload<>(&QWidget::update));
}

void AgentChoice::setStatus(std::optional<EngineAgent::Status> status)
{
    m_status = status;
    setCursor(status == EngineAgent::Status::Ready ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setAccessibleDescription(statusText(status));
    update();
}

void AgentChoice::setChosen(bool chosen)
{
    m_chosen = chosen;
    update();
}

void AgentChoice::paintContent(QPainter &painter, const QRectF &rect)
{
    const auto palette = design::AccentPalette::of(environment().accent.value());
    const QRectF card = design::insetForStroke(rect, m_chosen ? 1.5 : 1);
    const QPainterPath shape = design::continuousRoundedRect(card, 12);
    painter.fillPath(shape, m_chosen ? palette.soft.in(*this) : Theme::surface().in(*this));
    painter.setPen(QPen(m_chosen ? palette.accent.in(*this) : Theme::line().in(*this), m_chosen ? 1.5 : 1));
    painter.drawPath(shape);

    const QRectF text = rect.adjusted(14, 10, -14, -10);
    painter.setPen(Theme::ink().in(*this));
    painter.setFont(Theme::systemFont(13, QFont::DemiBold));
    painter.drawText(QRectF(text.left(), text.top(), text.width() - 24, 18), Qt::AlignLeft | Qt::AlignVCenter,
                     m_agent.name());
    const bool ready = m_status == EngineAgent::Status::Ready;
    painter.setPen(ready ? Theme::inkSecondary().in(*this) : Theme::inkTertiary().in(*this));
    painter.setFont(Theme::systemFont(11.5));
    painter.drawText(QRectF(text.left(), text.top() + 20, text.width(), 16), Qt::AlignLeft | Qt::AlignVCenter,
                     statusText(m_status));
    if (m_chosen)
        design::Icons::paint(painter, QRectF(text.right() - 16, text.top() + 1, 16, 16),
                             QStringLiteral("checkmark.circle.fill"), palette.accent.in(*this));
}

LaunchPane::LaunchPane(const app::AppContext &context, QWidget *parent)
    : QWidget(parent), m_context(context)
{
    // Until the first reading: what the settings hold, Claude Code otherwise.
    m_agent = EngineAgent::fromRaw(context.defaults.value(QStringLiteral("agent")).toString()).value_or(EngineAgent::Claude);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *form = new SettingsForm(this);
    layout->addWidget(form);
    layout->addStretch(1);

    // IA.
    auto *header = new QWidget;
    auto *headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(0, 0, 0, 0);
    headerColumn->setSpacing(2);
    headerColumn->addWidget(new design::ElidedLabel(tr("IA"), Theme::systemFont(13, QFont::DemiBold), Theme::ink(), 1));
    headerColumn->addWidget(new design::ElidedLabel(
        tr("Celle qui fouille et juge pour toi, avec ton abonnement. Ce que je lui envoie ne change pas."),
        Theme::systemFont(11.5), Theme::inkSecondary(), 0));
    SettingsSection *agents = form->addSection(QString(), header);
    auto *tiles = new QWidget;
    auto *tileRow = new QHBoxLayout(tiles);
    tileRow->setContentsMargins(10, 10, 10, 10);
    tileRow->setSpacing(10);
    for (EngineAgent agent : EngineAgent::all()) {
        auto *choice = new AgentChoice(context.design, agent, tiles);
        connect(choice, &QAbstractButton::clicked, this, [this, choice] {
            // Only a ready agent is picked; the others are set up from the onboarding's tiles.
            if (choice->status() == EngineAgent::Status::Ready)
                pick(choice->agent());
        });
        tileRow->addWidget(choice);
        m_choices.append(choice);
    }
    agents->addRow(tiles);
    auto *quota = new QWidget;
    auto *quotaRow = new QHBoxLayout(quota);
    quotaRow->setContentsMargins(12, 8, 12, 10);
    quotaRow->setSpacing(6);
    auto *clock = new QLabel;
    clock->setPixmap(design::Icons::pixmap(QStringLiteral("clock"), 12, Theme::inkSecondary().in(*this)));
    quotaRow->addWidget(clock, 0, Qt::AlignTop);
    quotaRow->addWidget(new design::ElidedLabel(
                            tr("Chaque fouille compte dans ton quota, comme une conversation. Par défaut, une par "
                               "semaine, le lundi."),
                            Theme::systemFont(11.5), Theme::inkSecondary(), 0),
                        1);
    agents->addRow(quota);

    // Terminal.
    SettingsSection *terminal = form->addSection();
    m_terminal = new QComboBox;
    m_terminal->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_terminal->setAccessibleName(tr("Terminal"));
    const QList<Preferences::TerminalApp> apps = allValues<Preferences::TerminalApp>();
    for (Preferences::TerminalApp app : apps)
        m_terminal->addItem(Preferences::terminalLabel(app));
    m_terminal->setCurrentIndex(int(apps.indexOf(context.preferences.terminal())));
    connect(m_terminal, &QComboBox::activated, this,
            [this, apps](int index) { m_context.preferences.setTerminal(apps.value(index)); });
    connect(&context.preferences, &Preferences::terminalChanged, this, [this, apps] {
        m_terminal->setCurrentIndex(int(apps.indexOf(m_context.preferences.terminal())));
    });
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
    m_loginError = new design::ElidedLabel(QString(), Theme::systemFont(11.5), Theme::danger(), 0);
    m_loginError->setObjectName(QStringLiteral("loginError"));
    m_loginError->setContentsMargins(12, 0, 12, 8);
    launch->addRow(m_loginError);
    launch->setRowVisible(m_loginError, false);
    launch->addRow(new SettingsRow(
        tr("Version"), QString(),
        SettingsForm::valueText(versionText(app::AppVersion::version(), app::AppVersion::build()))));
    auto *feedback = SettingsForm::button(context.design, tr("Envoyer un retour…"));
    feedback->setObjectName(QStringLiteral("sendFeedback"));
    connect(feedback, &QAbstractButton::clicked, this, [ui = &context.ui] {
        // The panel goes first, so the window's picture taken for the form shows without it.
        ui->setShowSettings(false);
        ui->presentFeedback(true);
    });
    launch->addRow(new SettingsRow(tr("Un problème, une idée"),
                                   tr("Ton logiciel de messagerie s’ouvre avec le message prêt."), feedback));
    m_login->setOn(m_autostart.isEnabled());

    showAgent();
    m_watch.setInterval(watchIntervalMs);
    m_watch.setSingleShot(true);
    connect(&m_watch, &QTimer::timeout, this, &LaunchPane::readStatuses);
    readStatuses();
}

LaunchPane::~LaunchPane()
{
    // The reading uses the agent engine and the settings: it may not outlive what it reads.
    // It only looks at a few files, so the wait is short.
    m_watch.stop();
    m_future.waitForFinished();
}

QString LaunchPane::versionText(const QString &version, const QString &build)
{
    const QString unknown = QStringLiteral("?");
    return (version.isEmpty() ? unknown : version) + QStringLiteral(" (") + (build.isEmpty() ? unknown : build) +
           QStringLiteral(")");
}

QString LaunchPane::terminalHelp(EngineAgent agent)
{
    return tr("« Lancer dans %1 » ouvre ce terminal dans le dossier du projet.").arg(agent.name());
}

QString LaunchPane::loginError() const
{
    return m_loginError->isVisible() || !m_loginError->text().isEmpty() ? m_loginError->text() : QString();
}

void LaunchPane::setAutostart(const platform::Autostart &autostart)
{
    m_autostart = autostart;
    m_login->setOn(m_autostart.isEnabled());
}

void LaunchPane::setOpenAtLogin(bool on)
{
    const std::optional<QString> failure = m_autostart.setEnabled(on);
    m_loginError->setText(failure.value_or(QString()));
    if (auto *section = qobject_cast<SettingsSection *>(m_loginError->parentWidget()))
        section->setRowVisible(m_loginError, failure.has_value());
    // The switch shows what is on disk, whatever was asked.
    m_login->setOn(m_autostart.isEnabled());
}

void LaunchPane::pick(EngineAgent agent)
{
    m_agent = agent;
    m_context.defaults.setValue(QStringLiteral("agent"), agent.raw());
    showAgent();
}

void LaunchPane::showAgent()
{
    for (AgentChoice *choice : std::as_const(m_choices)) {
        choice->setStatus(m_statuses.contains(choice->agent()) ? std::optional(m_statuses.value(choice->agent()))
                                                               : std::nullopt);
        choice->setChosen(choice->agent() == m_agent &&
                          m_statuses.value(choice->agent(), EngineAgent::Status::NotInstalled) ==
                              EngineAgent::Status::Ready);
    }
    m_terminalRow->setHelp(terminalHelp(m_agent));
}

void LaunchPane::applyStatuses(const QHash<EngineAgent, EngineAgent::Status> &statuses)
{
    m_statuses = statuses;
    showAgent();
}

void LaunchPane::readStatuses()
{
    if (m_reading)
        return;
    m_reading = true;
    const AgentEngine *engine = &m_context.agent;
    auto *watcher = new QFutureWatcher<AgentReading>(this);
    connect(watcher, &QFutureWatcher<AgentReading>::finished, this, [this, watcher] {
        const AgentReading reading = watcher->result();
        watcher->deleteLater();
        m_reading = false;
        if (m_firstRead) {
            m_firstRead = false;
            m_agent = reading.current;
        }
        applyStatuses(reading.statuses);
        m_watch.start();
    });
    QFuture<AgentReading> reading = QtConcurrent::run([engine] {
        AgentReading reading;
        reading.current = engine->current();
        for (EngineAgent agent : EngineAgent::all())
            reading.statuses.insert(agent, engine->status(agent));
        return reading;
    });
    m_future = QFuture<void>(reading);
    watcher->setFuture(reading);
}

} // namespace pelko::ui::settings
