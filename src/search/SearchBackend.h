#pragma once

#include "agent/EngineAgent.h"
#include "agent/RunContext.h"
#include "model/Bench.h"
#include "model/Judgment.h"
#include "reading/AccessGate.h"
#include "reading/Manifest.h"
#include "search/FeedReader.h"
#include "search/Feeds.h"
#include "search/PipelineRecords.h"
#include "search/SearchSteps.h"
#include "search/TopicAssembly.h"
#include "search/WorkItem.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <optional>
#include <utility>

namespace pelko {

// Found links and what the agent said they cost.
struct CandidatesAnswer {
    QList<Pipeline::Candidate> candidates;
    double cost = 0;
};

// The unreadable items given to the re-search, same order and identifiers, each replaced by a
// readable version where one was found; and the cost.
struct DigAnswer {
    QList<BenchItem> items;
    double cost = 0;
};

// Everything a search asks of the world: the agent, the disk, the web. The search engine drives
// these one after the other; the application gives the live implementation, tests a scripted one.
// Agent steps take the run's context, whose pinned agent every call of one search uses, and
// throw the call's error (an AgentError, or another std::exception).
class SearchBackend {
public:
    virtual ~SearchBackend() = default;

    // The agent to use when none is chosen, and whether an agent can be used now.
    virtual EngineAgent currentAgent() const = 0;
    virtual EngineAgent::Status agentStatus(EngineAgent agent) const = 0;

    // The installed applications the territory shows; never throws. Read off the interface thread.
    virtual QCoro::Task<QStringList> visibleApps(QSet<QString> excluded, QSet<QString> kept) = 0;
    // The feed of a trusted site (normal-form address), looked up through `gate`; never throws.
    virtual QCoro::Task<Feeds::Lookup> findFeed(QString address, AccessGate gate) = 0;
    // A feed's items published since a date, at most `limit`, read through `gate`; never throws.
    virtual QCoro::Task<QList<Feeds::Item>> feedItems(QUrl feed, QDateTime since, int limit, AccessGate gate) = 0;
    // The dependency file of a project folder, or nothing, read through `gate` off the interface
    // thread; never throws.
    virtual QCoro::Task<std::optional<Manifest>> readManifest(QUrl folder, AccessGate gate) = 0;
    // One read item per request, in order, every page read through `gate`; never throws.
    virtual QCoro::Task<QList<BenchItem>> read(QList<PageRequest> requests, AccessGate gate) = 0;

    // The agent steps.
    virtual QCoro::Task<CandidatesAnswer> candidates(Pipeline::Scope scope, QDateTime since, QStringList known,
                                                     QString radius, int count, RunContext context) = 0;
    virtual QCoro::Task<CandidatesAnswer> sites(QList<Pipeline::SiteItem> items, BenchProfile profile,
                                                QStringList known, int count, RunContext context) = 0;
    // The re-search of unreadable items; the pages it finds are read through `gate`.
    virtual QCoro::Task<DigAnswer> dig(QList<BenchItem> unreadable, AccessGate gate, RunContext context) = 0;
    // The judge prompt template (throws when it is missing), and one judge call.
    virtual QString judgeTemplate() = 0;
    virtual QCoro::Task<std::pair<QList<Judgment>, double>> judgeCall(QString prompt, RunContext context) = 0;
};

} // namespace pelko
