/*
 * Runs one search from plan to stored topics: it asks the agent for links scope by scope, reads
 * and judges the pages, then stores the topics, a report and the last-search date. The coroutine
 * steps share one Run, which collects work, errors and cost on its way from the scope searches to
 * the judging and the finish. The busy flag and the phase let one run at a time through. Failed
 * agent calls go to the run's CallWatch, which tells whether to carry on, stop after time-outs or
 * give up because the agent is lost. Studying captures reuses the reading, judging and storing
 * half alone.
 */
#include "search/SearchEngine.h"

#include "base/Log.h"
#include "base/NextSignal.h"
#include "base/Paths.h"
#include "judging/Learning.h"
#include "judging/Reflex.h"
#include "model/Clock.h"
#include "model/LabelledText.h"
#include "model/Preferences.h"
#include "model/TopicList.h"
#include "model/WebLink.h"
#include "model/WholeListWait.h"
#include "model/file/TopicFileSync.h"
#include "search/CallWatch.h"
#include "search/JudgeStep.h"
#include "search/LinkRules.h"
#include "search/Profile.h"
#include "search/SearchBackend.h"
#include "search/SearchNotifier.h"
#include "search/SearchPlan.h"
#include "search/TopicAssembly.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

namespace pelko {

namespace {

// The most stored topics a search tells the agent the person already has.
constexpr int kKnownLimit = 40;
// The most items asked of one feed. The two counts below are the links asked of the agent per
// project, and for all followed sites together.
constexpr int kFeedItemLimit = 10;
constexpr int kProjectCount = 10;
constexpr int kSitesCount = 8;

// Translates under the plain context "SearchEngine", the one agentNotReadyMessage() also names.
// The tr() that Q_OBJECT gives a class would use the class name with its namespace instead.
struct Strings {
    Q_DECLARE_TR_FUNCTIONS(SearchEngine)
};

// The text an error shows the person; a technical detail behind it goes to the log.
QString describe(const std::exception_ptr &error)
{
    try {
        // Rethrowing gives the typed exception back. The pointer must hold one, since rethrowing a
        // null pointer is undefined. The first matching handler wins, so AgentError stands before
        // the general std::exception.
        std::rethrow_exception(error);
    } catch (const AgentError &agentError) {
        QString shown = agentError.description();
        if (const QString detail = agentError.logDetail(); detail != shown)
            qCInfo(lcSearch).noquote() << "search:" << log::excerpt(detail);
        return shown;
    } catch (const std::exception &other) {
        return QString::fromUtf8(other.what());
    } catch (...) {
        return Strings::tr("Erreur inattendue.");
    }
}

// The last line of a run stopped by time-outs.
QString stopLine(const CallWatch &calls)
{
    // Callers ask outOfTime() first, because describe() rethrows the stored time-out and so needs
    // a real one.
    return Strings::tr("Fouille arrêtée : ") + describe(calls.lastTimeOut());
}

// Thrown through the run body when the agent answered that it is no longer signed in (or is
// gone): the run ends at once, as if the check before it had found the agent not ready.
struct AgentLost {};

// What the person already has, as a candidate search is told: the last 40 matching topics, each
// as its title and the address key of its first source.
QStringList knownList(const QList<Topic> &topics, const std::function<bool(const Topic &)> &counts)
{
    // Pointers spare a copy of each topic while filtering. They stay valid because the caller's
    // list is not changed during this function.
    QList<const Topic *> matching;
    for (const Topic &topic : topics) {
        if (counts(topic))
            matching.append(&topic);
    }
    // Keeps the tail of the list: with 55 matches, mid() starts at 15 and leaves the last 40.
    if (matching.size() > kKnownLimit)
        matching = matching.mid(matching.size() - kKnownLimit);
    QStringList known;
    for (const Topic *topic : matching) {
        QString entry = topic->title;
        if (!topic->sources.isEmpty())
            entry += QStringLiteral(" (") + urlKey(topic->sources.first().url) + QLatin1Char(')');
        known.append(entry);
    }
    return known;
}

// The work item of a pending capture: judged into the list, replacing the capture.
WorkItem captureWork(const Topic &capture)
{
    // The last field holds the stored capture. It is what makes storeTopics() resolve that capture
    // instead of adding a second topic, and what exempts it from the closed-site filter.
    return WorkItem{capture.title, capture.capturedURL, capture.note, QStringLiteral("capture"),
                    Gallery::list, capture.project,     capture};
}

} // namespace

// ---- Phase -----------------------------------------------------------------------------------

SearchPhase SearchPhase::running(QString label, int index, int total, QDateTime startedAt)
{
    // `index` counts from zero; progressLabel() adds one for display.
    SearchPhase phase;
    phase.kind = Kind::running;
    phase.label = std::move(label);
    phase.index = index;
    phase.total = total;
    phase.startedAt = std::move(startedAt);
    return phase;
}

SearchPhase SearchPhase::failed(QString message)
{
    SearchPhase phase;
    phase.kind = Kind::failed;
    phase.message = std::move(message);
    return phase;
}

SearchPhase SearchPhase::agentNotReady(EngineAgent agent)
{
    SearchPhase phase;
    phase.kind = Kind::agentNotReady;
    phase.agent = agent;
    return phase;
}

// ---- One run ---------------------------------------------------------------------------------

// Raises the engine's busy flag for as long as the coroutine that made it runs, however it ends.
class SearchEngine::Busy {
public:
    // The flag is a plain bool, not a count. A second guard inside the first would lower it too
    // early, so both entry points test the flag before making one.
    explicit Busy(SearchEngine &engine) : m_engine(engine) { m_engine.setBusy(true); }
    ~Busy() { m_engine.setBusy(false); }
    Busy(const Busy &) = delete;
    Busy &operator=(const Busy &) = delete;

private:
    SearchEngine &m_engine;
};

// One search, or one study of captures (a run whose work is the captures alone).
struct SearchEngine::Run {
    Run(RunContext c, SearchPlan sp, AccessGate g) : context(c), plan(std::move(sp)), gate(std::move(g)) {}

    // Passed to each agent call of the run, so that a change of the current agent halfway does not
    // split one search between two agents.
    RunContext context;
    SearchPlan plan;
    // What may be read, as the settings said when the run started.
    AccessGate gate;
    // Becomes the new last-search date, and so the next run's `since`. What is published while
    // this run works therefore falls into the next period instead of being missed.
    QDateTime start;
    QDateTime since;

    // Filled by searchProject() for projects with a manifest, and read by the profiles of the
    // sites step and of the judging.
    QHash<QString, QStringList> dependencies;
    // From a link's address key to the followed topic it answers. storeTopics() reads it much
    // later, when the link has become a topic.
    QHash<QString, QString> followedByKey;
    // Everything found, captures included, before the filter in readAndJudge(). What passes goes
    // into `kept`.
    QList<WorkItem> work;
    // One line per failed step. A run may hold errors and still store topics; finish() then ends
    // in a failed phase that shows these lines.
    QStringList errors;
    QStringList uncovered;
    double cost = 0;
    // True once one scope search got an answer, even an answer without links. It decides in
    // finish() whether the last-search date may move.
    bool searched = false;
    // The failed agent calls that stop the run early.
    CallWatch calls;
    // Two calls had timed out before the judging, which was left out.
    bool judgingSkipped = false;

    // `items` runs parallel to `kept`: the page at position i was read for the work item at
    // position i. storeTopics() pairs them by index, so neither list may be sorted or filtered
    // alone after the reading.
    QList<WorkItem> kept;
    QList<BenchItem> items;
    QList<Judgment> judgments;
};

// ---- The object ------------------------------------------------------------------------------

SearchEngine::SearchEngine(TopicList &topics, TopicFileSync &topicFile, Preferences &preferences, SearchBackend &steps,
                           SearchNotifier &notifier, const Clock &clock, QString language, QObject *parent)
    : QObject(parent), m_topics(topics), m_topicFile(topicFile), m_preferences(preferences), m_steps(steps),
      m_notifier(notifier), m_clock(clock), m_language(std::move(language))
{
    // Missing bytes and bytes that do not decode both leave the engine without a last report;
    // neither stops the construction.
    if (const std::optional<QByteArray> &data = m_preferences.lastReport()) {
        Decoded<SearchReport> report = decodeJsonBytes<SearchReport>(*data);
        if (report)
            m_lastReport = std::move(report).value();
        else
            qCInfo(lcSearch).noquote() << "search: the last report does not read:" << log::excerpt(report.errorText());
    }
}

void SearchEngine::setPhase(const SearchPhase &phase)
{
    if (m_phase == phase)
        return;
    m_phase = phase;
    emit phaseChanged();
}

void SearchEngine::setLastReport(const std::optional<SearchReport> &report)
{
    m_lastReport = report;
    emit lastReportChanged();
}

std::optional<QDateTime> SearchEngine::lastSearch() const
{
    return m_preferences.lastSearch();
}

void SearchEngine::setLastSearch(const std::optional<QDateTime> &date)
{
    // Compares what the preferences return before and after, not the argument, so the signal
    // follows the value they really hold.
    const std::optional<QDateTime> before = lastSearch();
    m_preferences.setLastSearch(date);
    if (lastSearch() != before)
        emit lastSearchChanged();
}

void SearchEngine::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

QString SearchEngine::progressLabel() const
{
    if (!m_phase.isRunning())
        return {};
    // A run of a single step shows its label alone. With four steps, index 1 reads "label (2/4)".
    if (m_phase.total < 2)
        return m_phase.label;
    return m_phase.label + QStringLiteral(" (") + QString::number(m_phase.index + 1) + QLatin1Char('/') +
        QString::number(m_phase.total) + QLatin1Char(')');
}

QString SearchEngine::agentNotReadyMessage(EngineAgent agent)
{
    return QCoreApplication::translate("SearchEngine", "%1 n’est plus connecté. Ouvre pelko pour te reconnecter.")
        .arg(agent.name());
}

void SearchEngine::storeReport(const SearchReport &report)
{
    setLastReport(report);
    // JSON cannot hold infinity or NaN. A report with such a cost is still shown, but the stored
    // one is cleared, so that the next start does not bring back an older run's report as the
    // last.
    m_preferences.setLastReport(std::isfinite(report.costUSD) ? std::optional<QByteArray>(report.encoded())
                                                              : std::nullopt);
}

// ---- Entry -----------------------------------------------------------------------------------

QCoro::Task<void> SearchEngine::run(Start start, std::optional<EngineAgent> agent)
{
    // Decided before the first suspension: a second call while this one runs returns here.
    if (m_busy || m_phase.isRunning())
        co_return;
    if (m_topicFile.isDemo()) {
        // The demonstration data is no place for found topics: the schedule waits for the
        // person's own file, the person's own request brings it back.
        if (start == Start::automatic)
            co_return;
        m_topicFile.setDemo(false);
    }
    // Stands before the first co_await, so no second call can slip in between the test above and
    // the flag. It lasts through the notifications awaited below.
    Busy busy(*this);
    // The answer is the desktop's business: the run goes on whether or not it may notify.
    co_await m_notifier.requestAuthorization();

    const EngineAgent chosen = agent.value_or(m_steps.currentAgent());
    // Ends before anything is searched or stored. The last-search date stays, so the next run
    // covers the same period.
    if (m_steps.agentStatus(chosen) != EngineAgent::Status::Ready) {
        setPhase(SearchPhase::agentNotReady(chosen));
        co_await m_notifier.notifyFailure(agentNotReadyMessage(chosen));
        co_return;
    }

    // C++ does not allow co_await inside a catch handler. The handlers only record what happened,
    // and the notification is awaited after them.
    QString unexpected;
    bool lost = false;
    try {
        co_await search(RunContext{chosen});
    } catch (const AgentLost &) {
        // AgentLost is no std::exception. Without its own handler it would reach the catch-all
        // below and show as an unexpected error.
        lost = true;
    } catch (...) {
        unexpected = describe(std::current_exception());
    }
    if (lost) {
        // Nothing of the run is kept: the person reconnects and searches the same period again.
        qCInfo(lcSearch).noquote() << "search:" << chosen.name() << "is no longer signed in; the run stops";
        setPhase(SearchPhase::agentNotReady(chosen));
        co_await m_notifier.notifyFailure(agentNotReadyMessage(chosen));
        co_return;
    }
    if (!unexpected.isEmpty()) {
        qCWarning(lcSearch).noquote() << "search: the run stopped:" << log::excerpt(unexpected);
        // Takes the place of the running phase, which would otherwise keep run() and
        // studyPending() from starting again.
        setPhase(SearchPhase::failed(unexpected));
    }
}

// ---- Territory to scopes ---------------------------------------------------------------------

QCoro::Task<Feeds::Lookup> SearchEngine::findFeed(QString address, bool ownNetwork) const
{
    // With `ownNetwork` the address joins a local copy of the sites, so the gate built from it
    // counts the address for this one lookup while the settings stay as they are.
    QList<PrioritySite> sites = m_preferences.prioritySites();
    if (ownNetwork)
        sites.append(PrioritySite{address, std::nullopt, false, true});
    const AccessGate gate = AccessGate::of(m_preferences).withTrustedSites(sites);
    co_return co_await m_steps.findFeed(std::move(address), gate);
}

QCoro::Task<void> SearchEngine::lookUpFeeds()
{
    Preferences &preferences = m_preferences;
    // A copy, because the loop suspends at each lookup and edits the stored list itself; either
    // would upset a loop over the live list.
    const QList<PrioritySite> sites = preferences.prioritySites();
    for (const PrioritySite &site : sites) {
        if (!site.needsLookup())
            continue;
        const Feeds::Lookup lookup = co_await m_steps.findFeed(site.address, AccessGate::of(preferences));
        // The site is left as it was, so a lookup that failed for the moment is not recorded as
        // "no feed".
        if (!lookup.isFinal()) {
            qCInfo(lcSearch).noquote() << "search: the feed of" << site.address << "could not be looked up; next time";
            continue;
        }
        if (!preferences.prioritySites().contains(site))
            continue; // removed or changed meanwhile
        // Both conditions are needed before the feed is dereferenced. A final answer without an
        // address is recorded as none found.
        const PrioritySite updated = lookup.outcome == Feeds::Lookup::Outcome::Found && lookup.feed
            ? site.afterLookup(PrioritySite::Lookup::found, *lookup.feed)
            : site.afterLookup(PrioritySite::Lookup::noneFound);
        // The position is searched in the list being edited, not taken from the loop, since the
        // person may have added or removed sites during the lookup. When the site is gone, nothing
        // is written.
        preferences.editPrioritySites([&](QList<PrioritySite> &list) {
            const qsizetype at = list.indexOf(site);
            if (at >= 0)
                list[at] = updated;
        });
    }
}

QCoro::Task<void> SearchEngine::search(RunContext context)
{
    // The order counts. The plan takes the pending captures from the topic list, which must be
    // whole by then, and it reads the sites again after the lookups so that feeds just found are
    // searched in this run.
    co_await wholeList();
    co_await lookUpFeeds();

    const QStringList apps = co_await m_steps.visibleApps(m_preferences.excludedApps(), m_preferences.keptApps());
    SearchPlan plan = planSearch(m_preferences, m_preferences.prioritySites(), m_topics.topicsIn(TopicStatus::pending),
                                 apps, base::Paths::home());
    if (plan.nothingToSearch()) {
        setPhase(SearchPhase::failed(nothingToSearchMessage()));
        co_return;
    }

    // The plan is moved away here; from now on only run.plan may be used.
    Run run(context, std::move(plan), AccessGate::of(m_preferences));
    run.start = m_clock.now();
    const std::optional<QDateTime> last = lastSearch();
    // Without an earlier search, the run looks back 14 days. They are counted in local time, so a
    // daylight-saving change in between keeps the same hour of day, and then turned back to UTC.
    run.since = last ? *last : run.start.toLocalTime().addDays(-14).toUTC();
    qCInfo(lcSearch).noquote() << "search: started," << run.plan.stepTotal << "steps";

    co_await searchScopes(run);
    // Time-outs in the scope searches leave out the reading and judging altogether. Links already
    // found are dropped, and captures stay pending.
    if (run.calls.outOfTime()) {
        co_await finishStopped(run);
        co_return;
    }
    co_await readAndJudge(run);
}

void SearchEngine::noteFailedCall(Run &run, const std::exception_ptr &error)
{
    // Called from catch handlers. For a lost agent the throw replaces the error being handled and
    // unwinds to run() or studyPending(). For other errors it returns, and the caller records the
    // failure and goes on.
    run.calls.note(error);
    if (run.calls.agentLost())
        throw AgentLost{};
}

// Stands between Pipeline::judge() and the backend so that the watch hears of each failed judge
// call. It does not throw AgentLost itself, since that would pass through judge();
// readDigAndJudge() asks the watch once judge() is done.
QCoro::Task<std::pair<QList<Judgment>, double>> SearchEngine::watchedJudgeCall(CallWatch &calls, QString prompt,
                                                                               RunContext context)
{
    // Once the calls are stopped, the judge's remaining batches fail without asking the agent.
    if (calls.stopped())
        std::rethrow_exception(calls.stopError());
    std::exception_ptr failure;
    try {
        co_return co_await m_steps.judgeCall(std::move(prompt), context);
    } catch (...) {
        failure = std::current_exception();
    }
    calls.note(failure);
    // The original exception goes on unchanged, so the judge step sees the same error as from a
    // direct call.
    std::rethrow_exception(failure);
}

// ---- Scope searches --------------------------------------------------------------------------

QCoro::Task<void> SearchEngine::searchScopes(Run &run)
{
    // Projects come before the sites because searchProject() fills run.dependencies, which the
    // sites step puts into its profile.
    const SearchPlan &plan = run.plan;
    const int total = plan.stepTotal;
    // Goes up only when a scope really starts: two projects and the subjects take 0, 1 and 2.
    // readAndJudge() takes the last position, total - 1, whatever was reached here.
    int index = 0;

    for (const PlannedProject &project : plan.projects) {
        // Leaves without recording anything; search() asks outOfTime() again and ends the run
        // there.
        if (run.calls.outOfTime())
            co_return;
        setPhase(SearchPhase::running(project.name, index++, total, run.start));
        co_await searchProject(run, project);
    }
    if (plan.hasSubjects && !run.calls.outOfTime()) {
        setPhase(SearchPhase::running(Strings::tr("Tes sujets"), index++, total, run.start));
        co_await searchSubjects(run);
    }
    if (!plan.feedSites.isEmpty() && !run.calls.outOfTime()) {
        setPhase(SearchPhase::running(Strings::tr("Tes sites"), index++, total, run.start));
        co_await searchSites(run);
    }
}

// Candidates about one project of the plan, from its manifest when its folder has one.
QCoro::Task<void> SearchEngine::searchProject(Run &run, const PlannedProject &project)
{
    const SearchPlan &plan = run.plan;
    std::optional<Manifest> manifest;
    // A project without a folder and a folder without a readable manifest end the same way: the
    // scope is built from the description.
    if (project.folder)
        manifest = co_await m_steps.readManifest(*project.folder, run.gate);
    const QMap<QString, QString> descriptions = m_preferences.projectDescriptions();
    const std::optional<QString> description =
        descriptions.contains(project.name) ? std::optional<QString>(descriptions.value(project.name)) : std::nullopt;
    std::optional<Pipeline::Scope> scope;
    if (manifest) {
        run.dependencies.insert(project.name, manifest->dependencyNames());
        scope = Pipeline::Scope{Pipeline::Scope::Project{project.name, *manifest, description}};
    } else {
        scope = Pipeline::Scope{
            Pipeline::Scope::Described{project.name, description.value_or(QStringLiteral("a project"))}};
    }
    const QString name = project.name;
    const QStringList known = knownList(m_topics.topics(), [&](const Topic &topic) { return topic.project == name; });
    std::optional<CandidatesAnswer> answer;
    try {
        answer = co_await m_steps.candidates(*scope, run.since, known, plan.radius, kProjectCount, run.context);
    } catch (...) {
        // Throws when the agent is lost, and the error line below is then not added. Otherwise the
        // project counts as a failed step and the next scope still runs.
        noteFailedCall(run, std::current_exception());
        run.errors.append(labelledText(name, describe(std::current_exception())));
    }
    if (!answer)
        co_return;
    run.cost += answer->cost;
    run.searched = true;
    for (const Pipeline::Candidate &candidate : answer->candidates) {
        // A candidate whose address is not accepted as a web link is dropped without an error
        // line.
        const std::optional<QUrl> url = webLink(candidate.url);
        if (!url)
            continue;
        run.work.append(WorkItem{candidate.title, url, std::nullopt, QStringLiteral("project"), Gallery::stack, name,
                                 std::nullopt});
    }
}

// Candidates about the followed topics, tools and apps; topics left empty get a second, wider pass.
QCoro::Task<void> SearchEngine::searchSubjects(Run &run)
{
    const SearchPlan &plan = run.plan;
    const QStringList known =
        knownList(m_topics.topics(), [](const Topic &topic) { return topic.gallery == Gallery::suggestion; });
    // Two links per followed topic and tool, but at least ten: 3 topics and 1 tool give 8, raised
    // to 10; 5 topics and 2 tools give 14.
    const int count = std::max(10, int(2 * (plan.followed.size() + plan.tools.size())));
    // Arguments of an awaited call are named first: temporaries built inside a co_await
    // expression are not reliably destroyed once with this compiler.
    const Pipeline::Scope interests{Pipeline::Scope::Interests{plan.weighted, plan.tools, plan.apps}};
    std::optional<CandidatesAnswer> first;
    try {
        first = co_await m_steps.candidates(interests, run.since, known, plan.radius, count, run.context);
    } catch (...) {
        noteFailedCall(run, std::current_exception());
        run.errors.append(Strings::tr("Tes sujets : ") + describe(std::current_exception()));
    }
    if (first) {
        QList<Pipeline::Candidate> candidates = first->candidates;
        const QStringList empty = Pipeline::emptyTopics(plan.followed, candidates);
        if (!empty.isEmpty() && !run.calls.outOfTime()) {
            // The second pass looks back at least 30 days. After a search 3 days ago it goes back
            // 30; after one 45 days ago it keeps the 45.
            const QDateTime earlier = std::min(run.since, run.start.addDays(-30));
            // Works on a copy, so plan.radius stays as it was. The sentence must match the plan's
            // text exactly, since replace() changes nothing when it does not find it.
            const QString radius = QString(plan.radius)
                                       .replace(radiusSentence(m_preferences.radiusZone().value),
                                                QStringLiteral("Stay on the topic itself."));
            const Pipeline::Scope emptyScope{Pipeline::Scope::EmptyTopics{empty}};
            // Two per empty topic, here without the floor of ten: 3 empty topics ask for 6 links.
            const int emptyCount = int(2 * empty.size());
            try {
                const CandidatesAnswer second =
                    co_await m_steps.candidates(emptyScope, earlier, known, radius, emptyCount, run.context);
                candidates += second.candidates;
                run.cost += second.cost;
            } catch (...) {
                // The first pass has already answered, so a failure here is logged and not shown
                // as a failed step. It still counts in the watch, and a lost agent still ends the
                // run.
                noteFailedCall(run, std::current_exception());
                qCInfo(lcSearch).noquote() << "search: the second pass on empty topics failed:"
                                           << log::excerpt(describe(std::current_exception()));
            }
        }
        // Worked out again over both passes, so topics the second one filled leave the list. The
        // rest goes into the report.
        run.uncovered = Pipeline::emptyTopics(plan.followed, candidates);
        for (const Pipeline::Candidate &candidate : candidates) {
            const std::optional<QUrl> url = webLink(candidate.url);
            if (!url)
                continue;
            // Two candidates can share a key. The last one decides, and one without a topic
            // removes what an earlier one set.
            const QString key = urlKey(*url);
            if (const std::optional<QString> topic = Pipeline::topicFor(candidate, plan.followed))
                run.followedByKey.insert(key, *topic);
            else
                run.followedByKey.remove(key);
        }
        run.work += interestWorkItems(candidates);
        run.cost += first->cost;
        run.searched = true;
    }
}

// Candidates among the new items of the followed sites' feeds.
QCoro::Task<void> SearchEngine::searchSites(Run &run)
{
    const SearchPlan &plan = run.plan;
    // QCoro tasks start when they are called, so the feeds are read side by side. The loop below
    // awaits them in the plan's order, which keeps the result independent of which feed answers
    // first.
    std::vector<QCoro::Task<QList<Feeds::Item>>> reads;
    reads.reserve(plan.feedSites.size());
    for (const FeedSite &site : plan.feedSites)
        reads.push_back(m_steps.feedItems(site.feed, run.since, kFeedItemLimit, run.gate));
    QList<Pipeline::SiteItem> pairs;
    for (qsizetype i = 0; i < plan.feedSites.size(); ++i) {
        const QList<Feeds::Item> items = co_await std::move(reads[size_t(i)]);
        for (const Feeds::Item &item : items) {
            // The feed itself was read through the gate, but its items may link anywhere. Each
            // link is tested before the agent is told of it.
            if (run.gate.mayFetch(item.url))
                pairs.append({plan.feedSites.at(i).site, item});
        }
    }
    QSet<QString> seen = knownAddressKeys(m_topics.topics());
    const QList<Pipeline::SiteItem> fresh = freshFeedItems(pairs, seen);
    // Without a new item the agent is not called, and run.searched stays as the other scopes left
    // it.
    if (!fresh.isEmpty()) {
        // The empty list stands for the reflexes: only the judging receives them.
        const BenchProfile profile = Pipeline::profile(m_preferences, run.dependencies, {}, plan.apps, m_language);
        const QStringList known = knownList(m_topics.topics(), [](const Topic &) { return true; });
        std::optional<CandidatesAnswer> answer;
        try {
            answer = co_await m_steps.sites(fresh, profile, known, kSitesCount, run.context);
        } catch (...) {
            noteFailedCall(run, std::current_exception());
            run.errors.append(Strings::tr("Tes sites : ") + describe(std::current_exception()));
        }
        if (answer) {
            run.cost += answer->cost;
            run.searched = true;
            for (const Pipeline::Candidate &candidate : answer->candidates) {
                const std::optional<QUrl> url = webLink(candidate.url);
                if (!url)
                    continue;
                // The agent's `about` must equal a planned project's name exactly. A match files
                // the link in the stack under that project; anything else becomes a suggestion
                // without a project.
                std::optional<QString> project;
                for (const PlannedProject &planned : plan.projects) {
                    if (planned.name == candidate.about) {
                        project = planned.name;
                        break;
                    }
                }
                run.work.append(WorkItem{candidate.title, url, std::nullopt, QStringLiteral("site"),
                                         project ? Gallery::stack : Gallery::suggestion, project, std::nullopt});
            }
        }
    }
}

// ---- Merging, reading and judging ------------------------------------------------------------

QCoro::Task<void> SearchEngine::readAndJudge(Run &run)
{
    // Captures join after the scope searches, so they are read and judged even when no scope found
    // a link.
    for (const Topic &capture : run.plan.pending)
        run.work.append(captureWork(capture));

    const int total = run.plan.stepTotal;
    setPhase(SearchPhase::running(Strings::tr("Lecture et tri"), total - 1, total, run.start));

    // Links on a closed site are dropped here; a capture stays (it must be resolved), but its
    // page is not read either: the reading passes the same gate.
    QSet<QString> seen = knownAddressKeys(m_topics.topics());
    for (const WorkItem &item : run.work) {
        if (!item.replaces && item.url && run.gate.closesSite(*item.url))
            continue;
        if (isNewLink(item, seen, m_topics.topics()))
            run.kept.append(item);
    }

    const std::optional<QString> judgeError = co_await readDigAndJudge(run);
    // Tested before the error, because a skipped judging also returns no error text and would
    // otherwise pass for a finished run.
    if (run.judgingSkipped) {
        co_await finishStopped(run);
        co_return;
    }
    if (judgeError) {
        co_await finishAfterFailedJudge(run, *judgeError);
        co_return;
    }
    co_await finish(run);
}

// Reads the kept items, digs for the unreadable ones and judges the rest. An error text means the
// judging failed. Nothing means success, unless run.judgingSkipped is set. A lost agent leaves as
// AgentLost.
QCoro::Task<std::optional<QString>> SearchEngine::readDigAndJudge(Run &run)
{
    QList<PageRequest> requests;
    for (const WorkItem &item : run.kept)
        requests.append(pageRequest(item));
    run.items = co_await m_steps.read(requests, run.gate);

    // Pages that could not be read are searched again through the agent; what it finds on a
    // closed site is neither read nor kept.
    QList<BenchItem> unreadable;
    for (const BenchItem &item : run.items) {
        if (item.readLevel == ReadLevel::none)
            unreadable.append(item);
    }
    if (!unreadable.isEmpty()) {
        std::optional<DigAnswer> dug;
        try {
            dug = co_await m_steps.dig(unreadable, run.gate, run.context);
        } catch (...) {
            noteFailedCall(run, std::current_exception());
            run.errors.append(Strings::tr("Recherche des pages illisibles : ") + describe(std::current_exception()));
        }
        if (dug) {
            run.cost += dug->cost;
            QHash<QString, BenchItem> found;
            for (const BenchItem &item : dug->items) {
                if (item.url && run.gate.closesSite(*item.url))
                    continue;
                // The first item for an identifier wins. Items on closed sites were skipped before
                // this test, so they do not take the place of a later usable one.
                if (!found.contains(item.id))
                    found.insert(item.id, item);
            }
            for (BenchItem &item : run.items) {
                const auto replacement = found.constFind(item.id);
                if (replacement != found.constEnd()) {
                    // Replaced in its own position, so the pairing with run.kept holds, and under
                    // the same identifier, by which its judgment is found later.
                    item = *replacement;
                    item.id = replacement.key();
                }
            }
        }
    }
    // The watch is the one the scope searches used, so their time-outs count together with one
    // from the digging.
    if (run.calls.outOfTime()) {
        run.judgingSkipped = true;
        co_return std::nullopt;
    }

    // Read only now, after the long waits, so reflexes and learning cases come from the list as it
    // stands at the judging.
    const QList<Topic> stored = m_topics.topics();
    const QDateTime now = m_clock.now();
    const QStringList reflexes = Reflex::instructions(
        Reflex::enabled(Reflex::derive(stored, m_preferences.reflexesSince(), now), m_preferences.disabledReflexes()));
    const BenchProfile profile =
        Pipeline::profile(m_preferences, run.dependencies, reflexes, run.plan.apps, m_language);
    // Only pages with some text go to the judge. The others stay in run.items, and storeTopics()
    // makes their topics without a judgment.
    QList<BenchItem> readable;
    for (const BenchItem &item : run.items) {
        if (item.readLevel != ReadLevel::none)
            readable.append(item);
    }
    const QList<Learning::Case> cases = Learning::cases(stored, true);
    const QHash<QString, QString> projects = projectsByItem(itemProjectPairs(run.kept, run.items));

    const RunContext context = run.context;
    CallWatch &calls = run.calls;
    // The callbacks hold `this` and a reference into the run. That holds up because judge() is
    // awaited in this frame, and the run belongs to the coroutine awaiting it.
    Pipeline::JudgeAgent agent{
        [this] { return m_steps.judgeTemplate(); },
        [this, &calls, context](QString prompt) { return watchedJudgeCall(calls, std::move(prompt), context); }};
    std::optional<Pipeline::JudgeResult> judged;
    QString judgeError;
    try {
        judged = co_await Pipeline::judge(readable, profile, cases, projects, agent, m_clock);
    } catch (...) {
        judgeError = describe(std::current_exception());
    }
    // Asks the watch and not the exception, since judge() may turn a failed call into another
    // error or into a partial result. It comes first, so that a lost agent is not reported as a
    // failed judging.
    if (run.calls.agentLost())
        throw AgentLost{};
    // The returned optional holds a value even if the text is empty, so the caller still takes it
    // for a failure.
    if (!judged)
        co_return judgeError;
    run.cost += judged->cost;
    run.judgments = judged->judgments;
    // What was judged before the time-outs is kept; the stop is told.
    if (run.calls.outOfTime())
        run.errors.append(stopLine(run.calls));
    co_return std::nullopt;
}

// ---- Topics and end of run -------------------------------------------------------------------

QList<Topic> SearchEngine::storeTopics(Run &run)
{
    // Matched by identifier and not by position, because the judge was given only the readable
    // items.
    const QHash<QString, Judgment> judgments = judgmentMap(run.judgments);
    QList<Topic> created;
    QList<Topic> fresh; // added in one change once every one is made
    // The shorter list sets the bound, so the index stays valid should the reading return fewer
    // items than were asked for.
    const qsizetype count = std::min(run.kept.size(), run.items.size());
    for (qsizetype i = 0; i < count; ++i) {
        const WorkItem &source = run.kept.at(i);
        const BenchItem &item = run.items.at(i);
        const auto found = judgments.constFind(item.id);
        const std::optional<Judgment> judgment =
            found == judgments.constEnd() ? std::nullopt : std::optional<Judgment>(*found);
        if (!judgment && item.readLevel != ReadLevel::none)
            continue; // read but not judged: a capture stays pending, a found link is left out
        Topic topic = Pipeline::makeTopic(item, judgment, source.gallery, source.project, m_clock.now());
        // Looks the topic up by the work item's own link, the one searchSubjects() stored. The
        // read item may carry another address after the digging.
        if (source.origin == QLatin1String("interests") && source.url) {
            const auto followed = run.followedByKey.constFind(urlKey(*source.url));
            topic.interest =
                followed == run.followedByKey.constEnd() ? std::nullopt : std::optional<QString>(*followed);
        }
        if (source.replaces) {
            // Taken from the capture before it is resolved, so the new topic keeps the text the
            // person had already seen.
            topic.setSeenText(source.replaces->decodeTexts().seenText);
            m_topics.resolvePending(*source.replaces, topic);
        } else {
            fresh.append(topic);
        }
        created.append(topic);
    }
    if (!fresh.isEmpty())
        m_topics.add(fresh);
    return created;
}

QCoro::Task<void> SearchEngine::finish(Run &run)
{
    // Comes before the date moves: should storing throw, the old date stays and the next run
    // covers the period again.
    const QList<Topic> created = storeTopics(run);

    // When every scope failed, the date stays and the next run searches the same period. A plan
    // without any scope has no period to miss, so it moves the date too.
    if (run.searched || run.plan.noScopeSearch())
        setLastSearch(run.start);

    const QDateTime end = m_clock.now();
    // The duration is in whole seconds, rounded down: 90,500 ms gives 90.
    SearchReport report{run.start, created.size(), run.cost, run.start.msecsTo(end) / 1000,
                        run.uncovered.isEmpty() ? std::nullopt : std::optional<QStringList>(run.uncovered)};
    storeReport(report);

    const QString failure = run.errors.join(QLatin1Char('\n'));
    setPhase(run.errors.isEmpty() ? SearchPhase::idle() : SearchPhase::failed(failure));
    qCInfo(lcSearch).noquote() << "search: ended," << created.size() << "topics," << run.errors.size()
                               << "failed steps";
    co_await m_notifier.notifyResults(created, m_preferences);
    if (!run.errors.isEmpty())
        co_await m_notifier.notifyFailure(failure);
}

QCoro::Task<void> SearchEngine::finishAfterFailedJudge(Run &run, QString error)
{
    // The judge's own failure comes first, then the time-out line when time-outs stopped the
    // calls. No topic is stored, so captures stay pending.
    run.errors.append(Strings::tr("Lecture et tri : ") + error);
    if (run.calls.outOfTime())
        run.errors.append(stopLine(run.calls));
    co_await finishWithoutTopics(run);
}

QCoro::Task<void> SearchEngine::finishStopped(Run &run)
{
    // Reached from search() when the scopes ran out of time, and from readAndJudge() when the
    // judging was left out. Both imply a recorded time-out for stopLine() to describe.
    run.errors.append(stopLine(run.calls));
    qCInfo(lcSearch).noquote() << "search:" << run.calls.timeOuts() << "agent calls timed out; the run stops";
    co_await finishWithoutTopics(run);
}

QCoro::Task<void> SearchEngine::finishWithoutTopics(Run &run)
{
    const QDateTime end = m_clock.now();
    // The report counts no topics but keeps the cost and time spent. setLastSearch() is not called
    // on this path, so the next run starts from the same date.
    storeReport(SearchReport{run.start, 0, run.cost, run.start.msecsTo(end) / 1000,
                             run.uncovered.isEmpty() ? std::nullopt : std::optional<QStringList>(run.uncovered)});
    const QString failure = run.errors.join(QLatin1Char('\n'));
    setPhase(SearchPhase::failed(failure));
    qCInfo(lcSearch).noquote() << "search: ended without judging; nothing stored";
    // Named first because of the rule in searchSubjects() about temporaries inside a co_await
    // expression.
    const QList<Topic> none;
    co_await m_notifier.notifyResults(none, m_preferences);
    co_await m_notifier.notifyFailure(failure);
}

// ---- Studying pending captures ---------------------------------------------------------------

QCoro::Task<void> SearchEngine::wholeList()
{
    // What is already known is every topic, not a start's part of them.
    WholeListWait whole(m_topics, WholeListWait::everyTopic, nullptr);
    // Asked first, because waiting for the signal of a list that is already complete might never
    // end. The waiter lives in this frame, so it is still there when its signal resumes the
    // coroutine.
    if (whole.waiting())
        co_await base::nextSignal(&whole, &WholeListWait::arrived);
}

QCoro::Task<void> SearchEngine::studyPending(QList<Topic> pending)
{
    // An empty list returns before the busy flag is raised, so listeners see no change.
    if (m_busy || m_phase.isRunning() || pending.isEmpty())
        co_return;
    Busy busy(*this);
    co_await wholeList();
    const QString label = Strings::tr("Tes captures");
    // One step out of one, so progressLabel() shows the label without a counter.
    setPhase(SearchPhase::running(label, 0, 1, m_clock.now()));

    // A study is a run whose work is the captures alone: no agent pinned (each call takes the
    // current one), no dependency list, no report and no new last-search date.
    SearchPlan plan;
    plan.pending = pending;
    plan.apps = co_await m_steps.visibleApps(m_preferences.excludedApps(), m_preferences.keptApps());
    Run run(RunContext{}, std::move(plan), AccessGate::of(m_preferences));
    // run.since stays unset: only the scope searches read it, and a study has none.
    run.start = m_clock.now();
    // Goes straight into `kept`, past the closed-site and known-link filter of readAndJudge(): a
    // capture must be resolved whatever its address.
    for (const Topic &capture : pending)
        run.kept.append(captureWork(capture));

    std::optional<QString> judgeError;
    try {
        judgeError = co_await readDigAndJudge(run);
    } catch (const AgentLost &) {
        // AgentLost carries no text, so the message comes from the call error that the watch kept.
        judgeError = describe(run.calls.stopError());
    } catch (...) {
        judgeError = describe(std::current_exception());
    }
    // A skipped judging returns no error text of its own. Without this line the study would go on
    // to store topics as if the judging had taken place.
    if (!judgeError && run.judgingSkipped)
        judgeError = describe(run.calls.lastTimeOut());
    if (judgeError) {
        // A failed study shows in the phase only, without a notification. The captures stay
        // pending and can be studied again.
        setPhase(SearchPhase::failed(labelledText(label, *judgeError)));
        co_return;
    }
    const QList<Topic> studied = storeTopics(run);
    QStringList failures;
    // as_const keeps the loop from detaching the shared Qt list, which would copy it. These lines
    // come from steps that failed while the study as a whole went through, such as the digging.
    for (const QString &error : std::as_const(run.errors))
        failures.append(labelledText(label, error));
    setPhase(failures.isEmpty() ? SearchPhase::idle() : SearchPhase::failed(failures.join(QLatin1Char('\n'))));
    co_await m_notifier.notifyResults(studied, m_preferences);
}

} // namespace pelko
