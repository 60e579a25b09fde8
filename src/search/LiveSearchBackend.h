#pragma once

#include "search/SearchBackend.h"

#include <chrono>

class QNetworkAccessManager;

namespace pelko {

class AgentEngine;
class Clock;

namespace Pipeline {
struct Services;
}

// The search steps of the running application: the agent engine for the agent, the pipeline's
// steps with the application's prompts and schemas, the page reader and feeds over `network`,
// the disk for manifests and applications. Everything passed in must outlive the object.
class LiveSearchBackend final : public SearchBackend {
public:
    // `retryPause` is the wait before the one retry of a failed agent step.
    LiveSearchBackend(const AgentEngine &engine, QNetworkAccessManager *network, const Clock &clock,
                      std::chrono::milliseconds retryPause = std::chrono::seconds(5));

    EngineAgent currentAgent() const override;
    EngineAgent::Status agentStatus(EngineAgent agent) const override;
    QCoro::Task<QStringList> visibleApps(QSet<QString> excluded, QSet<QString> kept) override;
    QCoro::Task<Feeds::Lookup> findFeed(QString address, AccessGate gate) override;
    QCoro::Task<QList<Feeds::Item>> feedItems(QUrl feed, QDateTime since, int limit, AccessGate gate) override;
    QCoro::Task<std::optional<Manifest>> readManifest(QUrl folder, AccessGate gate) override;
    QCoro::Task<QList<BenchItem>> read(QList<PageRequest> requests, AccessGate gate) override;
    QCoro::Task<CandidatesAnswer> candidates(Pipeline::Scope scope, QDateTime since, QStringList known, QString radius,
                                             int count, RunContext context) override;
    QCoro::Task<CandidatesAnswer> sites(QList<Pipeline::SiteItem> items, BenchProfile profile, QStringList known,
                                        int count, RunContext context) override;
    QCoro::Task<DigAnswer> dig(QList<BenchItem> unreadable, AccessGate gate, RunContext context) override;
    QString judgeTemplate() override;
    QCoro::Task<std::pair<QList<Judgment>, double>> judgeCall(QString prompt, RunContext context) override;

private:
    Pipeline::Services services(const RunContext &context, AccessGate gate = {}) const;

    const AgentEngine &m_engine;
    QNetworkAccessManager *m_network;
    const Clock &m_clock;
    std::chrono::milliseconds m_retryPause;
};

} // namespace pelko
