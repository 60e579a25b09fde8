/*
 * Carries out the search backend's operations by handing each to the engine, the feeds, the disk
 * or a pipeline step. Steps that need the agent or page reading get a `Pipeline::Services` built
 * for that call by `services`, so no run context or gate is kept between calls. Disk scans go to a
 * worker thread and are awaited, which leaves the calling thread free. The pipeline's pairs of
 * result and cost are repacked into the answer types of the interface.
 */
#include "search/LiveSearchBackend.h"

#include "agent/AgentEngine.h"
#include "agent/PipelineResource.h"
#include "model/Clock.h"
#include "search/Discovery.h"
#include "search/ItemReading.h"
#include "search/PipelineServices.h"
#include "search/SearchSteps.h"
#include "search/StepRunner.h"

#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

namespace pelko {

LiveSearchBackend::LiveSearchBackend(const AgentEngine &engine, QNetworkAccessManager *network, const Clock &clock,
                                     std::chrono::milliseconds retryPause)
    : m_engine(engine), m_network(network), m_clock(clock), m_retryPause(retryPause)
{}

// `Services::live` does not take the retry pause, so it is set afterwards. `candidates`, `sites`
// and `judgeCall` leave the gate at its default value.
Pipeline::Services LiveSearchBackend::services(const RunContext &context, AccessGate gate) const
{
    Pipeline::Services services = Pipeline::Services::live(m_engine, context, m_network, m_clock, std::move(gate));
    services.retryPause = m_retryPause;
    return services;
}

EngineAgent LiveSearchBackend::currentAgent() const
{
    return m_engine.current();
}

EngineAgent::Status LiveSearchBackend::agentStatus(EngineAgent agent) const
{
    return m_engine.status(agent);
}

QCoro::Task<QStringList> LiveSearchBackend::visibleApps(QSet<QString> excluded, QSet<QString> kept)
{
    // The desktop files are many small reads: a worker thread does them.
    QFuture<QStringList> scan = QtConcurrent::run([excluded, kept] { return Discovery::visibleApps(excluded, kept); });
    // The lambda has its own copies of both sets, so the worker thread does not touch this
    // coroutine's parameters.
    QStringList apps = co_await scan;
    co_return apps;
}

// The arguments are taken by value because a coroutine can stay suspended after the caller's own
// variables are gone.
QCoro::Task<Feeds::Lookup> LiveSearchBackend::findFeed(QString address, AccessGate gate)
{
    co_return co_await Feeds::findFeed(m_network, address, std::move(gate));
}

QCoro::Task<QList<Feeds::Item>> LiveSearchBackend::feedItems(QUrl feed, QDateTime since, int limit, AccessGate gate)
{
    co_return co_await Feeds::items(m_network, feed, since, limit, m_clock, std::move(gate));
}

QCoro::Task<std::optional<Manifest>> LiveSearchBackend::readManifest(QUrl folder, AccessGate gate)
{
    // A URL without the file scheme falls back to its bare path, so a folder given as a plain path
    // also works.
    const QString path = folder.isLocalFile() ? folder.toLocalFile() : folder.path();
    QFuture<std::optional<Manifest>> reading = QtConcurrent::run([path, gate] { return Manifest::read(path, gate); });
    std::optional<Manifest> manifest = co_await reading;
    co_return manifest;
}

QCoro::Task<QList<BenchItem>> LiveSearchBackend::read(QList<PageRequest> requests, AccessGate gate)
{
    // An empty run context is enough here: `readItems` uses the gate, the fetch, the clock and the
    // read limit, but does not ask the agent.
    const Pipeline::Services reading = services(RunContext{}, std::move(gate));
    co_return co_await Pipeline::readItems(reading, requests);
}

QCoro::Task<CandidatesAnswer> LiveSearchBackend::candidates(Pipeline::Scope scope, QDateTime since, QStringList known,
                                                            QString radius, int count, RunContext context)
{
    const auto [found, cost] = co_await Pipeline::candidates(services(context), scope, since, known, radius, count);
    co_return CandidatesAnswer{found, cost};
}

QCoro::Task<CandidatesAnswer> LiveSearchBackend::sites(QList<Pipeline::SiteItem> items, BenchProfile profile,
                                                       QStringList known, int count, RunContext context)
{
    const auto [found, cost] = co_await Pipeline::sites(services(context), items, profile, known, count);
    co_return CandidatesAnswer{found, cost};
}

QCoro::Task<DigAnswer> LiveSearchBackend::dig(QList<BenchItem> unreadable, AccessGate gate, RunContext context)
{
    // This step needs both: the context for the agent's search and the gate for the pages it
    // proposes.
    const Pipeline::Services digging = services(context, std::move(gate));
    const auto [items, cost] = co_await Pipeline::dig(digging, unreadable);
    co_return DigAnswer{items, cost};
}

// Returns the unfilled template; together with `judgeCall` it offers the same two operations as a
// `JudgeAgent`.
QString LiveSearchBackend::judgeTemplate()
{
    return Pipeline::resource(QStringLiteral("judge-prompt"), QStringLiteral("md"));
}

QCoro::Task<std::pair<QList<Judgment>, double>> LiveSearchBackend::judgeCall(QString prompt, RunContext context)
{
    // Uses the same schema and the same choice of no web search as `askJudge` in the judge call
    // code, so a change to one belongs in the other too.
    const auto [output, cost] = co_await Pipeline::runStep<Pipeline::JudgeOutput>(
        services(context), prompt, QStringLiteral("judge-schema"), false);
    co_return std::pair{output.judgments, cost};
}

} // namespace pelko
