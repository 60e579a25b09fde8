#include "search/PipelineServices.h"

#include <QCoro/QCoroTimer>

namespace pelko::Pipeline {

namespace {

QCoro::Task<void> sleepFor(std::chrono::milliseconds length)
{
    co_await QCoro::sleepFor(length);
}

} // namespace

Services Services::live(const AgentEngine &engine, RunContext context, QNetworkAccessManager *network,
                        const Clock &clock)
{
    Services services;
    services.context = std::move(context);
    services.requireReady = [engine](const RunContext &run) { return engine.requireReady(run); };
    services.ask = [engine](AgentRequest request) { return engine.ask(std::move(request)); };
    services.fetch = [network](QUrl url, std::optional<QString> focus, int timeoutSeconds) {
        return PageReader::fetch(network, std::move(url), std::move(focus), timeoutSeconds);
    };
    services.pause = sleepFor;
    services.now = [&clock] { return clock.now(); };
    return services;
}

} // namespace pelko::Pipeline
