#pragma once

#include "app/AppContext.h"
#include "app/DataWriters.h"
#include "model/file/TopicStartRead.h"

#include <QObject>

#include <memory>

class QNetworkAccessManager;

namespace pelko {
class AccentState;
class AgentProcesses;
class SearchBackend;
class SearchNotifier;
} // namespace pelko

namespace pelko::base {
class KeyValueStore;
class Updater;
} // namespace pelko::base

namespace pelko::platform {
class Motion;
} // namespace pelko::platform

namespace pelko::design {
class AnimationCache;
}

namespace pelko::app {

// The objects the application makes once and keeps for its whole life, in this order: the topic
// list and its file (read from it), the settings, the search engine, the reading-brief writer, the
// interface state, then what the windows draw with. `context()` hands them to every window;
// `writers()` hands the writable data to the application's own work (never to a screen).
class AppServices final {
public:
    // `notifier` tells the person how a search ended (the desktop's notifications in the
    // application); without one, nothing is shown. `startRead`: what was begun reading for the
    // start of the topic file (the program begins it first thing), taken by the list's file.
    explicit AppServices(std::unique_ptr<SearchNotifier> notifier = {}, std::unique_ptr<TopicStartRead> startRead = {});
    ~AppServices();
    AppServices(const AppServices &) = delete;
    AppServices &operator=(const AppServices &) = delete;

    const AppContext &context() const { return *m_context; }
    DataWriters writers() const { return {*m_topics, *m_topicFile, *m_engine, *m_briefs}; }

private:
    std::unique_ptr<base::KeyValueStore> m_defaults;
    std::unique_ptr<TopicList> m_topics;
    std::unique_ptr<TopicFileSync> m_topicFile;
    std::unique_ptr<TopicSearchIndex> m_searchIndex;
    std::unique_ptr<AccentState> m_accent;
    std::unique_ptr<Preferences> m_preferences;
    std::shared_ptr<AgentProcesses> m_agentProcesses;
    std::unique_ptr<AgentEngine> m_agent;
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<SearchNotifier> m_notifier;
    std::unique_ptr<SearchBackend> m_backend;
    std::unique_ptr<SearchEngine> m_engine;
    std::unique_ptr<BriefWriter> m_briefs;
    std::unique_ptr<UiState> m_ui;
    std::unique_ptr<TimeTicker> m_ticker;
    std::unique_ptr<base::Updater> m_updates;
    std::unique_ptr<base::AppGroup> m_group;
    std::unique_ptr<platform::Appearance> m_appearance;
    std::unique_ptr<platform::Motion> m_motion;
    std::unique_ptr<design::AnimationCache> m_animations;
    std::unique_ptr<SourceImage> m_pictures;
    std::unique_ptr<Commands> m_commands;
    std::unique_ptr<ReportFigures> m_reportFigures;
    std::unique_ptr<AppContext> m_context;
    std::unique_ptr<AgentSetup> m_agentSetup;
};

} // namespace pelko::app
