#pragma once

#include "design/Environment.h"

namespace pelko {
class AgentEngine;
class AgentSetup;
class BriefWriter;
class Clock;
class Preferences;
class SearchEngine;
class TopicFileSync;
class TopicList;
class TopicSearchIndex;
} // namespace pelko

namespace pelko::base {
class AppGroup;
class Updater;
} // namespace pelko::base

namespace pelko::platform {
class Appearance;
} // namespace pelko::platform

namespace pelko::app {

class Commands;
class ReportFigures;
class SourceImage;
class TimeTicker;
class UiState;

// Everything a window or a screen reads or acts on, made once by the application (AppServices)
// and, in tests, by a TestContext. Screens receive it through their constructor and keep the
// reference: every object it names outlives every window. The topics, the search engine and the
// briefs are read-only here: every change of them goes through `commands`.
struct AppContext {
    const TopicList &topics;        // the topics in memory (while only a start's part: see WholeListWait)
    const TopicFileSync &topicFile; // their file: demo mode, save errors, files kept aside
    // What the search field finds among the topics: their folded texts, made ahead and kept for
    // the application's life (the main window's search results, its header's count).
    TopicSearchIndex &searchIndex;
    Preferences &preferences;
    const SearchEngine &engine;
    const BriefWriter &briefs;
    AgentEngine &agent;
    base::AppGroup &group; // shared with pelko-share and pelko-widget
    platform::Appearance &appearance;
    design::Environment design; // motion, accent, animations
    SourceImage &pictures;
    const Clock &clock;
    const TimeTicker &ticker; // the turns of the clock's minute, day, week and month
    UiState &ui;
    Commands &commands;
    base::Updater *updates = nullptr; // the update driver; none in contexts that never update
    // Installs the agents' tools and signs in (the settings' agent tiles); none in contexts that
    // do not set agents up, where a screen that needs one makes its own.
    AgentSetup *agentSetup = nullptr;
    // The report's figures, kept between two shows of the report; none in contexts that keep
    // none, where the report makes its own.
    ReportFigures *reportFigures = nullptr;
};

} // namespace pelko::app
