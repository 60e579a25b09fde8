#pragma once

#include "search/SearchBackend.h"

#include <QTimer>

#include <QCoro/QCoroSignal>

namespace pelko::test {

// A search world where the agent is ready and nothing is ever found: every step answers at once
// with nothing. Screen tests use it when they only need a search engine that behaves; tests of the
// search itself script their own world. Held, its agent's search for candidates waits until it is
// released: a search stays under way for as long as a test needs.
class QuietSearchBackend final : public SearchBackend {
public:
    EngineAgent agent = EngineAgent::Claude;
    EngineAgent::Status status = EngineAgent::Status::Ready;
    int agentCalls = 0;

    QuietSearchBackend() { m_release.setSingleShot(true); }

    void hold() { m_held = true; }
    // Lets a held search for candidates go on (once the event loop runs).
    void release()
    {
        m_held = false;
        m_release.start(0);
    }

    EngineAgent currentAgent() const override { return agent; }
    EngineAgent::Status agentStatus(EngineAgent) const override { return status; }
    QCoro::Task<QStringList> visibleApps(QSet<QString>, QSet<QString>) override { co_return QStringList{}; }
    QCoro::Task<Feeds::Lookup> findFeed(QString, AccessGate) override { co_return Feeds::Lookup{}; }
    QCoro::Task<QList<Feeds::Item>> feedItems(QUrl, QDateTime, int, AccessGate) override
    {
        co_return QList<Feeds::Item>{};
    }
    QCoro::Task<std::optional<Manifest>> readManifest(QUrl, AccessGate) override { co_return std::nullopt; }
    QCoro::Task<QList<BenchItem>> read(QList<PageRequest>, AccessGate) override { co_return QList<BenchItem>{}; }
    QCoro::Task<CandidatesAnswer> candidates(Pipeline::Scope, QDateTime, QStringList, QString, int, RunContext) override
    {
        ++agentCalls;
        while (m_held)
            co_await qCoro(&m_release, &QTimer::timeout);
        co_return CandidatesAnswer{};
    }
    QCoro::Task<CandidatesAnswer> sites(QList<Pipeline::SiteItem>, BenchProfile, QStringList, int, RunContext) override
    {
        ++agentCalls;
        co_return CandidatesAnswer{};
    }
    QCoro::Task<DigAnswer> dig(QList<BenchItem>, AccessGate, RunContext) override
    {
        ++agentCalls;
        co_return DigAnswer{};
    }
    QString judgeTemplate() override { return {}; }
    QCoro::Task<std::pair<QList<Judgment>, double>> judgeCall(QString, RunContext) override
    {
        ++agentCalls;
        co_return std::pair<QList<Judgment>, double>{};
    }

private:
    bool m_held = false;
    QTimer m_release;
};

} // namespace pelko::test
