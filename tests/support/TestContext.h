#pragma once

#include "agent/AgentEngine.h"
#include "app/AppContext.h"
#include "app/Commands.h"
#include "app/ReportFigures.h"
#include "app/SourceImage.h"
#include "app/TimeTicker.h"
#include "app/UiState.h"
#include "base/AppGroup.h"
#include "base/KeyValueStore.h"
#include "design/AnimationCache.h"
#include "judging/BriefWriter.h"
#include "model/AccentTheme.h"
#include "model/Clock.h"
#include "model/Preferences.h"
#include "model/TopicList.h"
#include "model/TopicSearch.h"
#include "model/file/TopicFileSync.h"
#include "platform/Appearance.h"
#include "platform/Motion.h"
#include "search/SearchEngine.h"
#include "support/QuietSearchBackend.h"
#include "support/RecordingNotifier.h"
#include "support/TempHome.h"
#include "support/TestNetwork.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QTemporaryDir>

#include <functional>

namespace pelko::test {

// Everything a screen needs, made for one test: settings in memory, a fixed clock (Wednesday
// 28 October 2026, 09:15 UTC), a topic list on a file of its own, a search engine over a quiet
// search world with a recording notifier, reduced motion, the default accent, a light appearance
// and fresh interface state. Nothing reaches the desktop, the network or the person's files.
class TestContext {
public:
    // How the list starts: from the file `prepare` writes at the path it is given (none by
    // default: an empty list), its read of the whole file run through `beforeRead` (see
    // TopicFileSync::BeforeRead).
    struct FileStart {
        std::function<void(const QString &path)> prepare;
        TopicFileSync::BeforeRead beforeRead;
    };

    TestContext() : TestContext(FileStart{}) {}
    explicit TestContext(const FileStart &start);
    ~TestContext();
    TestContext(const TestContext &) = delete;
    TestContext &operator=(const TestContext &) = delete;

    operator const app::AppContext &() const { return context; }
    // The writable data behind the context (the application's own work takes it).
    app::DataWriters writers() { return {topics, topicFile, engine, briefs}; }

    // Puts the topics in the list (one change), replacing nothing.
    void addTopics(const QList<Topic> &added) { topics.add(added); }
    // Draws in dark or light from now on.
    void setDark(bool dark);

    QTemporaryDir folder;
    FixedClock clock;
    // Turns when told: move `clock`, then `ticker.check()`.
    app::TimeTicker ticker;
    base::MemoryKeyValueStore defaults;
    TopicList topics;
    TopicFileSync topicFile;
    TopicSearchIndex searchIndex;
    AccentState accent;
    Preferences preferences;
    AgentEngine agent;
    pelko::test::LoopbackNetwork network;
    RecordingNotifier notifier;
    QuietSearchBackend backend;
    SearchEngine engine;
    BriefWriter briefs;
    app::UiState ui;
    base::AppGroup group;
    platform::Appearance appearance;
    platform::Motion motion;
    design::AnimationCache animations;
    app::SourceImage pictures;
    app::Commands commands;
    app::ReportFigures reportFigures;
    const app::AppContext context;
};

// Keeps page pictures from leaving the machine: every request of the context goes to a closed
// loopback port.
inline void offline(TestContext &context)
{
    context.network.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), 1));
}

} // namespace pelko::test
