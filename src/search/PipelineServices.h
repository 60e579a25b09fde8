#pragma once

#include "agent/AgentEngine.h"
#include "agent/RunContext.h"
#include "model/Clock.h"
#include "reading/AccessGate.h"
#include "reading/PageReader.h"

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <optional>

class QNetworkAccessManager;

namespace pelko::Pipeline {

// What the pipeline's steps use of the rest of the system, handed in by the caller so that each
// piece can be replaced in tests. `live()` wires the real agent engine, page reader and clock.
struct Services {
    // The run's context: the agent pinned for the search, if any.
    RunContext context;
    // The agent for the next call (throws EngineAgent::CallError when it is not ready).
    std::function<EngineAgent(const RunContext &)> requireReady;
    // One agent call.
    std::function<QCoro::Task<AgentAnswer>(AgentRequest)> ask;
    // What may be read: the web-link rule and the person's closed sites as they were when the run
    // started. Every page of the run is asked of it, the pages the agent dug up included.
    AccessGate gate;
    // Reads one page: the link, what to look for in it (if anything), the time-out in seconds and
    // the gate the page and its redirects must pass.
    std::function<QCoro::Task<PageReader::Page>(QUrl, std::optional<QString>, int, AccessGate)> fetch;
    // Waits between a failed agent call and its retry.
    std::function<QCoro::Task<void>(std::chrono::milliseconds)> pause;
    // "Now", for item collection dates, topic dates and the prompts' dates.
    std::function<QDateTime()> now;

    // The pause before the one retry of a failed step.
    std::chrono::milliseconds retryPause{5'000};
    // How many pages are read at once.
    int readsInFlight = 8;

    // The engine, the network access manager and the clock must outlive every step run with
    // these services.
    static Services live(const AgentEngine &engine, RunContext context, QNetworkAccessManager *network,
                         const Clock &clock = SystemClock::instance(), AccessGate gate = {});
};

} // namespace pelko::Pipeline
