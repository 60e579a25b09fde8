/*
 * Builds the application's long-lived objects from the bottom up, each given references to those
 * it needs, and takes them down again. The topic list, its file and the settings come first, then
 * the agent and the network, then the search engine and the brief writer that use them. The
 * context gathers references to the finished objects and is handed to the commands last. Because
 * these are plain references and pointers, both the order here and the order of the members in the
 * class matter.
 */
#include "app/AppServices.h"

#include "agent/AgentEngine.h"
#include "agent/AgentProcesses.h"
#include "agent/AgentSetup.h"
#include "app/AppVersion.h"
#include "app/Commands.h"
#include "app/FeedUpdateFramework.h"
#include "app/ReportFigures.h"
#include "app/SourceImage.h"
#include "app/TimeTicker.h"
#include "app/UiState.h"
#include "base/AppGroup.h"
#include "base/KeyValueStore.h"
#include "base/Paths.h"
#include "base/Updater.h"
#include "design/AnimationCache.h"
#include "judging/AppLanguage.h"
#include "judging/BriefWriter.h"
#include "model/AccentTheme.h"
#include "model/Clock.h"
#include "model/Preferences.h"
#include "model/TopicList.h"
#include "model/TopicSearch.h"
#include "model/file/TopicFileSync.h"
#include "platform/Appearance.h"
#include "platform/Motion.h"
#include "reading/AccessGate.h"
#include "reading/AddressPolicy.h"
#include "search/LiveSearchBackend.h"
#include "search/SearchEngine.h"
#include "search/SearchNotifier.h"

#include <QDesktopServices>
#include <QNetworkAccessManager>

namespace pelko::app {

namespace {

// Tells nobody: for an application made without a desktop notifier.
class SilentNotifier final : public SearchNotifier {
public:
    // The co_return makes each body a coroutine with nothing to wait for, so it can be awaited
    // like a real notifier.
    QCoro::Task<void> notifyFailure(QString) override { co_return; }
    QCoro::Task<void> notifyResults(QList<Topic>, const Preferences &) override { co_return; }
};

} // namespace

AppServices::AppServices(std::unique_ptr<SearchNotifier> notifier, std::unique_ptr<TopicStartRead> startRead)
{
    const Clock &clock = SystemClock::instance();
    m_defaults = std::make_unique<base::IniKeyValueStore>();
    m_topics = std::make_unique<TopicList>(clock);
    m_topicFile = std::make_unique<TopicFileSync>(*m_topics, clock, nullptr, std::move(startRead));
    m_searchIndex = std::make_unique<TopicSearchIndex>(*m_topics);
    m_accent = std::make_unique<AccentState>(Preferences::storedAccent(*m_defaults));
    m_preferences = std::make_unique<Preferences>(*m_defaults, *m_accent);
    m_agentProcesses = std::make_shared<AgentProcesses>();
    AgentEngineOptions agentOptions;
    // The engine shares this object with the destructor, which ends through it the tools still
    // running.
    agentOptions.processes = m_agentProcesses;
    m_agent = std::make_unique<AgentEngine>(AgentEngine::fromPreferences(*m_preferences, agentOptions));
    m_network = std::make_unique<QNetworkAccessManager>();
    // Set before the manager is handed out: the search backend, the briefs, the updates and the
    // pictures all use this one.
    AddressPolicy::attach(m_network.get(), AddressPolicy::fromEnvironment());
    // The search engine takes a reference, so there must be an object even when nobody is to be
    // told.
    m_notifier = notifier ? std::move(notifier) : std::make_unique<SilentNotifier>();
    m_backend = std::make_unique<LiveSearchBackend>(*m_agent, m_network.get(), clock);
    // Read once, so that searches and briefs work in the same language.
    const QString language = AppLanguage::current();
    m_engine = std::make_unique<SearchEngine>(*m_topics, *m_topicFile, *m_preferences, *m_backend, *m_notifier, clock,
                                              language);
    BriefWriterOptions briefOptions;
    briefOptions.language = language;
    m_briefs = std::make_unique<BriefWriter>(*m_agent, clock, m_network.get(), briefOptions);
    m_ui = std::make_unique<UiState>();
    m_ticker = std::make_unique<TimeTicker>(clock);
    FeedUpdateFramework::Options updateOptions;
    updateOptions.runningVersion = AppVersion::version();
    updateOptions.builtInFeed = AppVersion::updateFeed();
    updateOptions.openPage = [](const QUrl &page) { return QDesktopServices::openUrl(page); };
    m_updates = std::make_unique<base::Updater>(
        std::make_unique<FeedUpdateFramework>(m_network.get(), *m_preferences, std::move(updateOptions)),
        AppVersion::version());
    m_group = std::make_unique<base::AppGroup>();
    m_appearance = std::make_unique<platform::Appearance>();
    m_appearance->watchDesktop();
    m_motion = std::make_unique<platform::Motion>();
    m_motion->watchDesktop();
    m_animations = std::make_unique<design::AnimationCache>();
    // The gate is worked out from the settings each time it is asked for, so a later change of
    // them counts. The lambda holds a bare pointer: the settings must outlive the pictures.
    m_pictures = std::make_unique<SourceImage>(m_network.get(), base::Paths::imagesDir(),
                                               [prefs = m_preferences.get()] { return AccessGate::of(*prefs); });
    // writers() dereferences the topics, their file, the engine and the briefs, so all four must
    // exist by now. The context refers to the commands, so they are made before it.
    m_commands = std::make_unique<Commands>(writers());
    // Filled by position: a field added to AppContext in the middle must be added here at the same
    // place. The last two pointers stay null until they are set below.
    m_context.reset(new AppContext{*m_topics, *m_topicFile, *m_searchIndex, *m_preferences, *m_engine, *m_briefs,
                                   *m_agent, *m_group, *m_appearance,
                                   design::Environment{*m_motion, *m_accent, *m_animations}, *m_pictures, clock,
                                   *m_ticker, *m_ui, *m_commands, m_updates.get()});
    AgentSetup::Options setupOptions;
    setupOptions.openUrl = [](const QUrl &url) { QDesktopServices::openUrl(url); };
    m_agentSetup = std::make_unique<AgentSetup>(*m_agent, setupOptions);
    m_context->agentSetup = m_agentSetup.get();
    m_reportFigures = std::make_unique<ReportFigures>(*m_topics, *m_ui, *m_preferences, clock, *m_ticker);
    m_context->reportFigures = m_reportFigures.get();
    // Closes the circle between the two: until this call the commands have only the writable data
    // to work with.
    m_commands->attach(*m_context);
}

AppServices::~AppServices()
{
    // Quitting: the agent tools still running (a search, a brief) end with their folders.
    m_agentProcesses->endAll();
    // Windows are gone by now; the topic file flushes its last write when it goes.
    m_commands.reset();
    // These go while the network and the settings they were given still exist. The context still
    // refers to them, so nothing may use it from here on. The other members then go in reverse
    // order of declaration, the topic file before the list it was built on.
    m_updates.reset();
    m_pictures.reset();
}

} // namespace pelko::app
