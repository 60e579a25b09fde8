/*
 * Fills a `Services` with callbacks that reach the real engine, network, timer and clock.
 */
#include "search/PipelineServices.h"

#include <QCoro/QCoroTimer>

namespace pelko::Pipeline {

namespace {

// Suspends the coroutine without blocking its thread.
QCoro::Task<void> sleepFor(std::chrono::milliseconds length)
{
    co_await QCoro::sleepFor(length);
}

} // namespace

Services Services::live(const AgentEngine &engine, RunContext context, QNetworkAccessManager *network,
                        const Clock &clock, AccessGate gate)
{
    Services services;
    services.context = context;
    services.gate = std::move(gate);
    // The engine is captured by copy, here and in `ask`, while `now` keeps a reference to the
    // clock, which must outlive the services.
    services.requireReady = [engine](const RunContext &run) { return engine.requireReady(run); };
    services.ask = [engine](AgentRequest request) { return engine.ask(std::move(request)); };
    // The gate used is the one passed with each fetch, not the one stored in `services.gate`.
    services.fetch = [network](QUrl url, std::optional<QString> focus, int timeoutSeconds, AccessGate pageGate) {
        return PageReader::fetch(network, std::move(url), std::move(focus), timeoutSeconds, std::move(pageGate));
    };
    services.pause = sleepFor;
    services.now = [&clock] { return clock.now(); };
    return services;
}

} // namespace pelko::Pipeline
