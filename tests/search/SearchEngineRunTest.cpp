/*
 * Drives SearchEngine through whole runs and capture studies with scripted steps, and checks what
 * ends up in the phase, the topic list, the settings and the notices. A World wires the engine to
 * memory-backed settings, a topic file in a temporary home, a fixed clock and a recording
 * notifier. A test fills the preferences and replaces callbacks in FakeSteps first, then waits for
 * run or studyPending and reads the recorded calls and the resulting state. Read items get
 * identifiers by position, and these come back through the judge prompt, which is how a callback
 * recognises a batch.
 */
#include "RecordingNotifier.h"
#include "base/KeyValueStore.h"
#include "model/AccentTheme.h"
#include "model/Clock.h"
#include "model/Preferences.h"
#include "model/TopicList.h"
#include "model/file/TopicFileSync.h"
#include "search/SearchBackend.h"
#include "search/SearchEngine.h"
#include "search/SearchNotifier.h"
#include "support/TempHome.h"
#include "support/TopicListOnFile.h"

#include <QSignalSpy>
#include <qcoro/qcorotask.h>
#include <qcoro/qcorotimer.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <stdexcept>

using namespace pelko;
using namespace std::chrono_literals;

namespace {

// Scripted world: every answer comes from a function the test sets; every call is recorded.
struct FakeSteps final : SearchBackend {
    // Ready by default, so a run passes the agent check unless a test says otherwise.
    EngineAgent::Status status = EngineAgent::Status::Ready;
    // Above zero, the candidates step suspends, which leaves a run unfinished while the test does
    // something else.
    std::chrono::milliseconds delay{0};
    QStringList calls; // "candidates", "sites", "dig", "judge", "read", "feed", "lookup"
    QList<QList<PageRequest>> reads;
    // One entry per judge call, including the calls that then fail.
    QList<QStringList> judgedIds;
    std::function<CandidatesAnswer(int call)> onCandidates = [](int) { return CandidatesAnswer{}; };
    std::function<CandidatesAnswer()> onSites = [] { return CandidatesAnswer{}; };
    std::function<DigAnswer(const QList<BenchItem> &)> onDig = [](const QList<BenchItem> &) { return DigAnswer{}; };
    // Answers every item as judged unless set.
    std::function<std::optional<QStringList>(const QStringList &ids)> onJudge = [](const QStringList &ids) {
        return std::optional<QStringList>(ids);
    };
    // The level each read item gets, by title.
    std::function<ReadLevel(const PageRequest &)> levelOf = [](const PageRequest &) { return ReadLevel::full; };
    // Returned whatever feed address is asked for, so it serves every site a test sets.
    QList<Feeds::Item> feed;
    QList<QList<Pipeline::SiteItem>> offered; // the feed items given to each sites step
    Feeds::Lookup lookup;

    EngineAgent currentAgent() const override { return EngineAgent::Claude; }
    // This is what the engine finds when it checks the agent. A sign-in lost later in a run is
    // simulated by a callback that throws instead.
    EngineAgent::Status agentStatus(EngineAgent) const override { return status; }
    QCoro::Task<QStringList> visibleApps(QSet<QString>, QSet<QString>) override { co_return QStringList(); }

    QCoro::Task<Feeds::Lookup> findFeed(QString, AccessGate) override
    {
        calls.append("lookup");
        co_return lookup;
    }
    QCoro::Task<QList<Feeds::Item>> feedItems(QUrl, QDateTime, int, AccessGate) override
    {
        calls.append("feed");
        co_return feed;
    }
    QCoro::Task<std::optional<Manifest>> readManifest(QUrl, AccessGate) override { co_return std::nullopt; }
    QCoro::Task<QList<BenchItem>> read(QList<PageRequest> requests, AccessGate) override
    {
        // One entry per read step, however many pages it carries; the requests themselves go into
        // reads.
        calls.append("read");
        reads.append(requests);
        QList<BenchItem> items;
        // Numbering restarts with each read step and follows the order of the requests: id-0 is
        // the first page, id-2 the third. Several judge callbacks depend on this.
        int n = 0;
        for (const PageRequest &request : requests) {
            BenchItem item;
            item.id = QStringLiteral("id-%1").arg(n++);
            item.title = request.title;
            item.url = request.url;
            item.readLevel = levelOf(request);
            // An unreadable page has no content, as opposed to a page read in full.
            item.content = item.readLevel == ReadLevel::none ? QString() : QStringLiteral("text");
            item.origin = request.origin;
            items.append(item);
        }
        co_return items;
    }
    QCoro::Task<CandidatesAnswer> candidates(Pipeline::Scope, QDateTime, QStringList, QString, int, RunContext) override
    {
        // Counted before the append, so the first call is 0. The count goes on across scopes,
        // second passes and later runs on the same object.
        const int call = int(calls.count("candidates"));
        calls.append("candidates");
        // The call is already recorded when it suspends, and the answer is computed after the
        // wait. An exception from the callback reaches whoever awaits the task.
        if (delay.count() > 0)
            co_await QCoro::sleepFor(delay);
        co_return onCandidates(call);
    }
    QCoro::Task<CandidatesAnswer> sites(QList<Pipeline::SiteItem> items, BenchProfile, QStringList, int,
                                        RunContext) override
    {
        calls.append("sites");
        // Kept before the answer, so a test can compare what was offered with what the agent then
        // named.
        offered.append(items);
        co_return onSites();
    }
    QCoro::Task<DigAnswer> dig(QList<BenchItem> unreadable, AccessGate, RunContext) override
    {
        calls.append("dig");
        co_return onDig(unreadable);
    }
    QString judgeTemplate() override { return QStringLiteral("@ITEMS"); }
    QCoro::Task<std::pair<QList<Judgment>, double>> judgeCall(QString prompt, RunContext) override
    {
        calls.append("judge");
        QStringList ids;
        for (const QString &line : prompt.split('\n')) {
            // The identifier follows the eight characters of the marker: "### id: id-2" gives
            // "id-2".
            if (line.startsWith(QStringLiteral("### id: ")))
                ids.append(line.mid(8));
        }
        // Recorded before the callback runs, because the callback may throw an error of its own,
        // such as a time-out.
        judgedIds.append(ids);
        const std::optional<QStringList> judged = onJudge(ids);
        // No answer becomes an ordinary error, whose text the tests expect at the end of the
        // failure message.
        if (!judged)
            throw std::runtime_error("le juge a échoué");
        QList<Judgment> judgments;
        for (const QString &id : *judged) {
            Judgment judgment;
            judgment.id = id;
            // This relevance is what the tests later find as the score 8 of a judged topic; a
            // topic without a judgment has 0.
            judgment.relevance = 8;
            judgment.summary = QStringLiteral("résumé");
            judgments.append(judgment);
        }
        co_return std::pair{judgments, 0.5};
    }
};

// The last argument names the followed interest a link is about. It is left empty for links that
// come from a site.
Pipeline::Candidate candidate(const QString &title, const QString &url, const QString &about = {})
{
    return {title, url, QStringLiteral("article"), about};
}

// Members are built in the order they are declared, and the engine takes references to those above
// it, so it must stay below them. The topics and topicFile members are names for parts of onFile,
// not copies.
struct World {
    test::TempHome home;
    // Time stands still during a run, so its start, its phases and the stored search date are the
    // same instant.
    FixedClock clock{test::utc("2026-10-26T08:00:00Z")};
    base::MemoryKeyValueStore settingsStore;
    AccentState accent;
    Preferences prefs{settingsStore, accent};
    test::TopicListOnFile onFile{home.filePath("topics.json"), clock};
    TopicList &topics = onFile.topics;
    TopicFileSync &topicFile = onFile.file;
    FakeSteps steps;
    test::RecordingNotifier notifier;
    SearchEngine engine{topics, topicFile, prefs, steps, notifier, clock, QStringLiteral("fr")};
    QList<SearchPhase> phases;

    World()
    {
        // Connected once the members exist. The phase is read back from the engine on each signal,
        // so the list holds the phases in the order they were announced.
        QObject::connect(&engine, &SearchEngine::phaseChanged, [this] { phases.append(engine.phase()); });
    }
    // Returns when the run has ended. The start is by hand, which matters in demo mode, where an
    // automatic start does nothing.
    void run() { QCoro::waitFor(engine.run(SearchEngine::Start::byHand)); }
};

// Builds a pending topic as a capture leaves it, dated six days before the clock of World. It is
// not in the list until a test adds it.
Topic capture(const QString &title, const QString &url, const QString &seen = {})
{
    Topic topic;
    // A fresh identifier per call, so the studied version can be matched to the capture it
    // replaces.
    topic.id = QUuid::createUuid();
    topic.title = title;
    topic.status = TopicStatus::pending;
    topic.gallery = Gallery::list;
    topic.capturedURL = QUrl(url);
    // The seen text stays unset, rather than being set to an empty one, when none is given.
    if (!seen.isEmpty())
        topic.setSeenText(seen);
    topic.foundAt = test::utc("2026-10-20T08:00:00Z");
    return topic;
}

} // namespace

TEST(SearchEngineRun, AnAgentThatIsNotReadyStopsTheRunWithOneNotice)
{
    World w;
    // An interest gives the run something to search, so the agent's state is what stops it.
    w.prefs.setInterests({"Rust"});
    w.steps.status = EngineAgent::Status::NotSignedIn;
    w.run();
    EXPECT_EQ(w.engine.phase(), SearchPhase::agentNotReady(EngineAgent::Claude));
    EXPECT_EQ(w.notifier.failures,
              QStringList({QStringLiteral("Claude Code n’est plus connecté. Ouvre pelko pour te reconnecter.")}));
    // The check comes before every step, including reading and feeds, which need no agent.
    EXPECT_TRUE(w.steps.calls.isEmpty());
    EXPECT_FALSE(w.settingsStore.contains("lastSearch"));
    EXPECT_FALSE(w.settingsStore.contains("lastReport"));
    // Leave to notify was asked first, and the run went on to its end all the same.
    EXPECT_EQ(w.notifier.authorizationRequests, 1);
}

TEST(SearchEngineRun, ASecondRunOrStudyWhileOneRunsChangesNothing)
{
    World w;
    w.prefs.setInterests({"Rust"});
    // The delay holds the first run inside its candidates step while the other two calls are made.
    w.steps.delay = 50ms;
    w.steps.onCandidates = [](int) { return CandidatesAnswer{{candidate("A", "https://a.example/1", "Rust")}, 0.1}; };
    // The task starts at once and hands control back at its first suspension, so the engine is
    // already busy on the next line.
    QCoro::Task<void> first = w.engine.run(SearchEngine::Start::byHand);
    ASSERT_TRUE(w.engine.isBusy());
    QCoro::Task<void> second = w.engine.run(SearchEngine::Start::byHand);
    // Ready without being waited for: the refused call returned without suspending.
    EXPECT_TRUE(second.isReady());
    QCoro::Task<void> study = w.engine.studyPending({capture("C", "https://c.example/")});
    EXPECT_TRUE(study.isReady());
    // Lets the first run finish. The counts below then belong to it alone: one candidates call,
    // one topic, one notice and one request for leave to notify.
    QCoro::waitFor(std::move(first));
    EXPECT_EQ(w.steps.calls.count("candidates"), 1);
    EXPECT_EQ(w.topics.topics().size(), 1);
    EXPECT_EQ(w.notifier.results.size(), 1);
    EXPECT_EQ(w.notifier.authorizationRequests, 1);
    EXPECT_FALSE(w.engine.isBusy());
}

TEST(SearchEngineRun, NothingToSearchWritesNothing)
{
    // Two ways to have nothing to search: no settings at all, or a site already checked and known
    // to have no feed.
    for (bool sitesWithoutFeed : {false, true}) {
        World w;
        if (sitesWithoutFeed)
            w.prefs.setPrioritySites({PrioritySite{"quiet.example", std::nullopt, true}});
        // Taken after the preferences are set, so that setting the site does not count as a write
        // by the run.
        const int writesBefore = w.settingsStore.totalWrites();
        w.run();
        EXPECT_EQ(
            w.engine.phase(),
            SearchPhase::failed("Rien à fouiller : ajoute un dossier de projet ou un sujet dans Ton territoire."));
        EXPECT_EQ(w.settingsStore.totalWrites(), writesBefore);
        EXPECT_EQ(w.settingsStore.writeCount("lastSearch") + w.settingsStore.writeCount("lastReport"), 0);
        EXPECT_TRUE(w.topics.topics().isEmpty());
        // A run with nothing to search says so in its phase and sends no notice, unlike a run
        // whose agent fails.
        EXPECT_TRUE(w.notifier.failures.isEmpty());
        EXPECT_TRUE(w.notifier.results.isEmpty());
    }
}

TEST(SearchEngineRun, PhasesGoInOrderAndTheLabelCounts)
{
    World w;
    // Two projects, the interests, the sites and the final reading make five steps, hence the "/5"
    // in the labels below.
    w.prefs.setProjectDescriptions({{"Atlas", "maps"}, {"Blog", "writing"}});
    w.prefs.setInterests({"Rust"});
    w.prefs.setPrioritySites({PrioritySite{"news.example", QUrl("https://news.example/feed"), true}});
    w.steps.feed = {Feeds::Item{"Nouvelle", QUrl("https://news.example/p/1"), std::nullopt}};
    QStringList labels;
    QObject::connect(&w.engine, &SearchEngine::phaseChanged, [&] { labels.append(w.engine.progressLabel()); });
    w.run();
    EXPECT_EQ(
        labels,
        QStringList({"Atlas (1/5)", "Blog (2/5)", "Tes sujets (3/5)", "Tes sites (4/5)", "Lecture et tri (5/5)", ""}));
    EXPECT_EQ(w.engine.phase(), SearchPhase::idle());
    // The first five phases are the running ones; the sixth is idle, which gave the empty label.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(w.phases[i].startedAt, test::utc("2026-10-26T08:00:00Z"));

    // With a total of one step the label leaves out the count.
    w.engine.setPhase(SearchPhase::running("Tes captures", 0, 1, w.clock.now()));
    EXPECT_EQ(w.engine.progressLabel(), QStringLiteral("Tes captures"));
    QSignalSpy spy(&w.engine, &SearchEngine::phaseChanged);
    // The clock is fixed, so this phase equals the current one, start time included, and setting
    // it must not signal.
    w.engine.setPhase(SearchPhase::running("Tes captures", 0, 1, w.clock.now()));
    EXPECT_EQ(spy.count(), 0);
}

// The topics a run found come into the list together: one change for all of them, so that every
// reader runs once, not once per topic.
TEST(SearchEngineRun, FoundTopicsComeInWithOneChange)
{
    World w;
    w.prefs.setInterests({"Rust"});
    w.steps.onCandidates = [](int) {
        return CandidatesAnswer{{candidate("Un", "https://one.example/rust", "Rust"),
                                 candidate("Deux", "https://two.example/rust", "Rust"),
                                 candidate("Trois", "https://three.example/rust", "Rust")},
                                0};
    };
    // The spy is set up before the run so that it sees the change the run makes.
    QSignalSpy updated(&w.topics, &TopicList::topicsUpdated);
    w.run();
    ASSERT_EQ(w.topics.topics().size(), 3);
    // Adding the topics one by one would give three signals here.
    ASSERT_EQ(updated.size(), 1);
    const TopicChange change = updated[0][0].value<TopicChange>();
    EXPECT_EQ(change.added.size(), 3);
    EXPECT_TRUE(change.changed.isEmpty());
}

TEST(SearchEngineRun, ALinkOnAClosedSiteIsNeitherReadNorJudged)
{
    World w;
    w.prefs.setInterests({"Rust"});
    w.prefs.setExclusions({"https://www.spam.example/", "/nowhere"});
    w.steps.onCandidates = [](int) {
        return CandidatesAnswer{{candidate("Spam", "https://blog.spam.example/rust", "Rust"),
                                 candidate("Bon", "https://good.example/rust", "Rust")},
                                0};
    };
    w.run();
    // The closed link is dropped before the read step, so no page is fetched for it.
    ASSERT_EQ(w.steps.reads.size(), 1);
    ASSERT_EQ(w.steps.reads[0].size(), 1);
    EXPECT_EQ(w.steps.reads[0][0].title, QStringLiteral("Bon"));
    ASSERT_EQ(w.topics.topics().size(), 1);
    EXPECT_EQ(w.topics.topics()[0].title, QStringLiteral("Bon"));
    // The interest named by the candidate is carried through to the stored topic.
    EXPECT_EQ(w.topics.topics()[0].interest, QStringLiteral("Rust"));
}

TEST(SearchEngineRun, AFeedItemOnAClosedSiteIsNeverOffered)
{
    World w;
    w.prefs.setPrioritySites({PrioritySite{"news.example", QUrl("https://news.example/feed"), true}});
    w.prefs.setExclusions({"news.example/Sponsored/", "~/private"});
    w.steps.feed = {Feeds::Item{"Article", QUrl("https://news.example/2026/article"), std::nullopt},
                    Feeds::Item{"Publicité", QUrl("https://news.example/sponsored/offer"), std::nullopt},
                    Feeds::Item{"Ailleurs", QUrl("https://www.news.example/sponsored"), std::nullopt}};
    // The agent names a page it was not offered, so the links it returns have to be filtered as
    // well as the feed items.
    w.steps.onSites = [] {
        return CandidatesAnswer{{candidate("Publicité", "https://news.example/sponsored/offer"),
                                 candidate("Article", "https://news.example/2026/article")},
                                0};
    };
    w.run();
    ASSERT_EQ(w.steps.offered.size(), 1);
    ASSERT_EQ(w.steps.offered[0].size(), 1);
    // An offered entry is a pair; its second half is the feed item.
    EXPECT_EQ(w.steps.offered[0][0].second.title, QStringLiteral("Article"));
    // Even when the agent names the closed page again, it is not read.
    ASSERT_EQ(w.steps.reads.size(), 1);
    ASSERT_EQ(w.steps.reads[0].size(), 1);
    EXPECT_EQ(w.steps.reads[0][0].title, QStringLiteral("Article"));
}

TEST(SearchEngineRun, EveryAgentCallFailing)
{
    World w;
    w.prefs.setProjectDescriptions({{"Atlas", "maps"}});
    w.prefs.setInterests({"Rust"});
    // An earlier date is set so that the test can tell a date left alone from one moved by the
    // run.
    w.prefs.setLastSearch(test::utc("2026-10-20T08:00:00Z"));
    w.topics.add({capture("Capturé", "https://c.example/page")});
    w.steps.onCandidates = [](int) -> CandidatesAnswer { throw std::runtime_error("hors ligne"); };
    // Nothing can be read, which sends the items to the re-search, and that fails too.
    w.steps.levelOf = [](const PageRequest &) { return ReadLevel::none; };
    w.steps.onDig = [](const QList<BenchItem> &) -> DigAnswer { throw std::runtime_error("hors ligne"); };
    w.run();
    // The judge had nothing readable: the unreadable capture still becomes its fallback topic.
    EXPECT_EQ(w.engine.phase(),
              SearchPhase::failed("Atlas : hors ligne\nTes sujets : hors ligne\n"
                                  "Recherche des pages illisibles : hors ligne"));
    // The date does not move, so the period whose search failed is covered again next time.
    EXPECT_EQ(w.settingsStore.date("lastSearch"), test::utc("2026-10-20T08:00:00Z"));
    ASSERT_TRUE(w.engine.lastReport());
    // The capture turned into a fallback topic counts as added, which is why a results notice goes
    // out beside the failure notice.
    EXPECT_EQ(w.engine.lastReport()->added, 1);
    EXPECT_EQ(w.notifier.failures.size(), 1);
    EXPECT_EQ(w.notifier.results.size(), 1);
    ASSERT_EQ(w.topics.topics().size(), 1);
    EXPECT_EQ(w.topics.topics()[0].status, TopicStatus::inbox);
    // No judgment was made, hence no score, yet the topic leaves the pending state.
    EXPECT_EQ(w.topics.topics()[0].score, 0);
}

TEST(SearchEngineRun, AFailedJudgeStoresNothing)
{
    World w;
    w.prefs.setInterests({"Rust"});
    w.steps.onCandidates = [](int) { return CandidatesAnswer{{candidate("A", "https://a.example/1", "Rust")}, 0.25}; };
    w.steps.onJudge = [](const QStringList &) { return std::optional<QStringList>(); };
    w.run();
    EXPECT_TRUE(w.topics.topics().isEmpty());
    EXPECT_EQ(w.engine.phase(), SearchPhase::failed("Lecture et tri : le juge a échoué"));
    // With no date stored, the next run does not take this period as done, although a report is
    // written.
    EXPECT_FALSE(w.settingsStore.contains("lastSearch"));
    ASSERT_TRUE(w.engine.lastReport());
    EXPECT_EQ(w.engine.lastReport()->added, 0);
    // The cost is that of the candidates call alone, since the failed judge calls returned none.
    EXPECT_DOUBLE_EQ(w.engine.lastReport()->costUSD, 0.25);
    EXPECT_EQ(w.notifier.results, QList<QList<Topic>>({{}}));
    EXPECT_EQ(w.notifier.failures.size(), 1);
}

TEST(SearchEngineRun, TheLastReportIsLoadedOnlyWhenItReads)
{
    // The two reports differ in their date format. A date that does not parse makes the whole
    // report unreadable, not just that field.
    struct Case {
        QByteArray json;
        bool loads;
    } cases[] = {
        {R"({"added": 3, "costUSD": 0.5, "date": "2026-10-26T08:00:00Z", "seconds": 95})", true},
        {R"({"added": 3, "costUSD": 0.5, "date": "26/10/2026", "seconds": 95})", false},
    };
    for (const Case &c : cases) {
        test::TempHome home;
        FixedClock clock(test::utc("2026-10-26T09:00:00Z"));
        base::MemoryKeyValueStore settingsStore;
        // The engine loads the report when it is built, so the value must be in the store first.
        // World builds its engine on an empty store, so it does not serve here.
        settingsStore.setValue("lastReport", c.json);
        AccentState accent;
        Preferences prefs(settingsStore, accent);
        test::TopicListOnFile onFile(home.filePath("topics.json"), clock);
        // Bound by reference and by position: these are the members of onFile itself, and the
        // names depend on their order.
        auto &[topics, topicFile] = onFile;
        FakeSteps steps;
        test::RecordingNotifier notifier;
        SearchEngine engine(topics, topicFile, prefs, steps, notifier, clock, QStringLiteral("fr"));
        EXPECT_EQ(engine.lastReport().has_value(), c.loads);
        if (c.loads) {
            // The stored report has no such field. It loads all the same and leaves the value
            // unset.
            EXPECT_FALSE(engine.lastReport()->uncovered.has_value());
        }
    }
}

TEST(SearchEngineStudy, CapturesAreReplacedByTheirStudiedVersions)
{
    World w;
    // The first capture carries seen text to show that studying a topic does not lose it.
    const Topic first = capture("Premier", "https://one.example/", "texte vu");
    const Topic second = capture("Second", "https://two.example/");
    const Topic third = capture("Troisième", "https://three.example/");
    w.topics.add({first, second, third});
    // The second cannot be read and the re-search finds it; the third is read but never judged.
    w.steps.levelOf = [](const PageRequest &r) {
        return r.title == QLatin1String("Second") ? ReadLevel::none : ReadLevel::full;
    };
    w.steps.onDig = [](const QList<BenchItem> &items) {
        // The found page is a copy of the item that was sent, so it keeps its identifier and still
        // belongs to the second capture.
        BenchItem found = items.first();
        found.readLevel = ReadLevel::full;
        found.content = QStringLiteral("trouvé");
        return DigAnswer{{found}, 0.1};
    };
    w.steps.onJudge = [](QStringList ids) {
        // The third capture is read as id-2. Removing it from every answer leaves it unjudged
        // after the second pass as well.
        ids.removeAll(QStringLiteral("id-2"));
        return std::optional<QStringList>(ids);
    };
    QCoro::waitFor(w.engine.studyPending({first, second, third}));
    // A study is a single step, whatever the number of captures.
    EXPECT_EQ(w.phases.first(), SearchPhase::running("Tes captures", 0, 1, w.clock.now()));
    EXPECT_EQ(w.engine.phase(), SearchPhase::idle());
    ASSERT_EQ(w.topics.topics().size(), 3);
    // The studied topics keep their identifiers and their places in the list.
    EXPECT_EQ(w.topics.topics()[0].id, first.id);
    EXPECT_EQ(w.topics.topics()[0].status, TopicStatus::inbox);
    EXPECT_EQ(w.topics.topics()[0].score, 8);
    EXPECT_EQ(w.topics.topics()[0].decodeTexts().seenText, QStringLiteral("texte vu"));
    EXPECT_EQ(w.topics.topics()[1].id, second.id);
    EXPECT_EQ(w.topics.topics()[1].status, TopicStatus::inbox);
    EXPECT_EQ(w.topics.topics()[2], third); // read but not judged: still pending
    ASSERT_EQ(w.notifier.results.size(), 1);
    // The notice counts the two studied captures, not the one left pending.
    EXPECT_EQ(w.notifier.results[0].size(), 2);
    // A study is not a search: it moves no search date and writes no report.
    EXPECT_EQ(w.settingsStore.writeCount("lastSearch") + w.settingsStore.writeCount("lastReport"), 0);

    // When the judge fails for every capture, the list stays as it was and the failure shows in
    // the phase without a results notice.
    World failing;
    failing.topics.add({first});
    failing.steps.onJudge = [](const QStringList &) { return std::optional<QStringList>(); };
    QCoro::waitFor(failing.engine.studyPending({first}));
    EXPECT_EQ(failing.engine.phase(), SearchPhase::failed("Tes captures : le juge a échoué"));
    EXPECT_EQ(failing.topics.topics(), QList<Topic>({first}));
    EXPECT_TRUE(failing.notifier.results.isEmpty());
}

TEST(SearchEngineStudy, APageDugUpOnAClosedSiteIsNeitherJudgedNorStored)
{
    World w;
    w.prefs.setExclusions({"spam.example"});
    const Topic lost = capture("Perdu", "https://gone.example/page");
    w.topics.add({lost});
    w.steps.levelOf = [](const PageRequest &) { return ReadLevel::none; };
    w.steps.onDig = [](const QList<BenchItem> &items) {
        BenchItem copy = items.first();
        // The re-search brings back readable content, but from a subdomain of the excluded site.
        // The filter must therefore run again on what was dug up and not just on the links sent to
        // be read.
        copy.url = QUrl("https://copy.spam.example/perdu");
        copy.readLevel = ReadLevel::full;
        copy.content = QStringLiteral("copie");
        return DigAnswer{{copy}, 0.1};
    };
    QCoro::waitFor(w.engine.studyPending({lost}));
    EXPECT_TRUE(w.steps.judgedIds.isEmpty()) << "nothing readable was left to judge";
    ASSERT_EQ(w.topics.topics().size(), 1);
    // The capture itself is kept, with its own identifier. Losing the copy does not lose the
    // topic.
    const Topic studied = w.topics.topics()[0];
    EXPECT_EQ(studied.id, lost.id);
    for (const TopicSource &source : studied.sources)
        EXPECT_NE(source.url.host(), QStringLiteral("copy.spam.example"));
    EXPECT_EQ(w.engine.phase(), SearchPhase::idle());

    // The search does the same with the same code: its captures and found links alike.
    World search;
    // No project, interest or site is set, so the pending capture is the whole of this run's work.
    search.prefs.setExclusions({"spam.example"});
    search.topics.add({lost});
    // The callbacks capture nothing, so copying them ties the two worlds together in no way.
    search.steps.levelOf = w.steps.levelOf;
    search.steps.onDig = w.steps.onDig;
    search.run();
    EXPECT_TRUE(search.steps.judgedIds.isEmpty());
    ASSERT_EQ(search.topics.topics().size(), 1);
    for (const TopicSource &source : search.topics.topics()[0].sources)
        EXPECT_NE(source.url.host(), QStringLiteral("copy.spam.example"));
}

TEST(SearchEngineStudy, AFailedReSearchIsReportedAndTheRestIsStudied)
{
    World w;
    const Topic readable = capture("Lisible", "https://one.example/");
    const Topic unreadable = capture("Illisible", "https://two.example/");
    w.topics.add({readable, unreadable});
    // One of the two captures is unreadable, so the re-search runs while the other can go to the
    // judge.
    w.steps.levelOf = [](const PageRequest &r) {
        return r.title == QLatin1String("Illisible") ? ReadLevel::none : ReadLevel::full;
    };
    w.steps.onDig = [](const QList<BenchItem> &) -> DigAnswer { throw std::runtime_error("hors ligne"); };
    QCoro::waitFor(w.engine.studyPending({readable, unreadable}));
    // The message nests: the study, then the step inside it, then the error of the call.
    EXPECT_EQ(w.engine.phase(), SearchPhase::failed("Tes captures : Recherche des pages illisibles : hors ligne"));
    ASSERT_EQ(w.topics.topics().size(), 2);
    EXPECT_EQ(w.topics.topics()[0].status, TopicStatus::inbox);
    EXPECT_EQ(w.topics.topics()[0].score, 8);
    ASSERT_EQ(w.notifier.results.size(), 1);
    // Both captures are in the notice: the readable one was judged, and the failed re-search did
    // not drop the other.
    EXPECT_EQ(w.notifier.results[0].size(), 2);
}

TEST(SearchEngineRun, BusyAndLastSearchAreAnnouncedWhenTheyChange)
{
    World w;
    w.prefs.setInterests({"Rust"});
    w.steps.onCandidates = [](int) { return CandidatesAnswer{{candidate("A", "https://a.example/1", "Rust")}, 0.1}; };
    QList<bool> busy;
    // The state is read inside the signal, which shows that it has already changed when the signal
    // goes out.
    QObject::connect(&w.engine, &SearchEngine::busyChanged, [&] { busy.append(w.engine.isBusy()); });
    QSignalSpy lastSearch(&w.engine, &SearchEngine::lastSearchChanged);
    w.run();
    EXPECT_EQ(busy, QList<bool>({true, false}));
    EXPECT_EQ(lastSearch.count(), 1);
    // The stored date is the clock's time, which is the start of the run as well, since the clock
    // does not move.
    EXPECT_EQ(w.engine.lastSearch(), w.clock.now());
    // The same date again is no change; another one, or none, is.
    w.engine.setLastSearch(w.clock.now());
    EXPECT_EQ(lastSearch.count(), 1);
    w.engine.setLastSearch(std::nullopt);
    w.engine.setLastSearch(std::nullopt);
    // Clearing the date is the second change; clearing it again adds none.
    EXPECT_EQ(lastSearch.count(), 2);
    // A run that returns at once (one is running) changes neither.
    w.engine.setPhase(SearchPhase::running("Tes sujets", 0, 1, w.clock.now()));
    // The date was just cleared, so a run that went through would set it again and be counted as a
    // third change. Neither the phase set by hand nor the refused run announces busy.
    w.run();
    EXPECT_EQ(busy.size(), 2);
    EXPECT_EQ(lastSearch.count(), 2);
}

TEST(SearchEngineRun, DemoModeHoldsTheScheduleAndGivesWayToThePerson)
{
    World w;
    w.prefs.setInterests({"Rust"});
    w.steps.onCandidates = [](int) { return CandidatesAnswer{{candidate("A", "https://a.example/1", "Rust")}, 0.1}; };
    w.topicFile.setDemo(true);
    ASSERT_TRUE(w.topicFile.isDemo());
    // An automatic start in demo mode returns before any step and leaves demo mode on, with no
    // search date set.
    QCoro::waitFor(w.engine.run(SearchEngine::Start::automatic));
    EXPECT_TRUE(w.steps.calls.isEmpty());
    EXPECT_TRUE(w.topicFile.isDemo());
    EXPECT_FALSE(w.engine.lastSearch());

    // The same engine now runs in full, because the earlier call left nothing behind that would
    // block it.
    QCoro::waitFor(w.engine.run(SearchEngine::Start::byHand));
    EXPECT_FALSE(w.topicFile.isDemo()) << "a search started by hand turns demo mode off first";
    EXPECT_EQ(w.steps.calls.count("candidates"), 1);
    // The found topic is the only one in the list once demo mode is off.
    ASSERT_EQ(w.topics.topics().size(), 1);
    EXPECT_EQ(w.topics.topics()[0].title, QStringLiteral("A"));
}

TEST(SearchEngineRun, FeedLookUpsAreWrittenBackOnlyWhenFinal)
{
    struct Case {
        Feeds::Lookup::Outcome outcome;
        PrioritySite expected;
    };
    const QUrl feed("https://news.example/feed");
    const Case cases[] = {
        {Feeds::Lookup::Outcome::Found, {"news.example", feed, true}},
        {Feeds::Lookup::Outcome::NoneFound, {"news.example", std::nullopt, true}},
        {Feeds::Lookup::Outcome::NetworkFailed, {"news.example", std::nullopt, false}}, // looked up again next time
    };
    for (const Case &c : cases) {
        World w;
        // The interest keeps the run going when the site turns out to have no feed, since a site
        // without one gives nothing to search.
        w.prefs.setInterests({"Rust"});
        // Not yet checked, so the run has to look for the feed.
        w.prefs.setPrioritySites({PrioritySite{"news.example", std::nullopt, false}});
        w.steps.lookup.outcome = c.outcome;
        if (c.outcome == Feeds::Lookup::Outcome::Found)
            w.steps.lookup.feed = feed;
        w.run();
        // Found and NoneFound are final and mark the site as checked. A network failure leaves the
        // entry as it was.
        EXPECT_EQ(w.prefs.prioritySites(), QList<PrioritySite>({c.expected}));
        EXPECT_EQ(w.steps.calls.count("lookup"), 1);
        // A second run on the same settings shows the effect of the mark: a checked site stays at
        // one look-up, an unchecked one reaches two.
        w.run();
        EXPECT_EQ(w.steps.calls.count("lookup"), c.expected.checked ? 1 : 2);
    }
}

namespace {

// Thrown as the engine's own error type, so that it is told apart from the plain runtime errors
// used in other tests.
const EngineAgent::CallError kTimedOut = EngineAgent::CallError::timedOut(QStringLiteral("Claude Code"));
const QString kTimedOutText = QStringLiteral("Claude Code n’a pas répondu à temps.");

// `count` links about Rust, each on its own page.
CandidatesAnswer rustLinks(int count)
{
    // The links share a host but have different paths, so that they count as different pages.
    CandidatesAnswer answer;
    for (int i = 0; i < count; ++i)
        answer.candidates.append(
            candidate(QStringLiteral("Rust %1").arg(i), QStringLiteral("https://r.example/%1").arg(i), "Rust"));
    return answer;
}

// Two described projects, a followed topic, a trusted site with one new item, and a pending
// capture, which is returned.
Topic everyKindOfScope(World &w)
{
    // With these settings candidates call 0 is Atlas, 1 is Blog and 2 is the interests. The cases
    // below pick a scope by that number.
    w.prefs.setProjectDescriptions({{"Atlas", "maps"}, {"Blog", "writing"}});
    w.prefs.setInterests({"Rust"});
    // The feed address is already known, so no look-up appears among the recorded calls.
    w.prefs.setPrioritySites({PrioritySite{"news.example", QUrl("https://news.example/feed"), true}});
    w.steps.feed = {Feeds::Item{"Nouvelle", QUrl("https://news.example/p/1"), std::nullopt}};
    Topic pending = capture("Capturé", "https://c.example/page");
    w.topics.add({pending});
    return pending;
}

// The agent steps the run made, in order.
QStringList agentCalls(const World &w)
{
    // Works on a copy so that the full record stays available. Page reading and feeds are taken
    // out because they do not ask the agent.
    QStringList calls = w.steps.calls;
    calls.removeAll("read");
    calls.removeAll("feed");
    return calls;
}

} // namespace

// Once two agent calls of a run have timed out, the run asks the agent nothing more and ends
// failed with the time-out. Before the judging, nothing is stored; what the judge answered
// before the time-outs is kept.
TEST(SearchEngineRun, TwoTimedOutCallsStopTheRun)
{
    struct Case {
        const char *label;
        std::function<void(World &)> setUp;
        QStringList calls; // the agent steps made, in order
        QString message;
        int stored;       // topics in the inbox afterwards
        bool searchMoves; // "lastSearch" set to the run's start
    };
    // The time-outs fall in different places: both in the project searches, one there and one in
    // the re-search, or both in the judging.
    const Case cases[] = {
        {"two projects",
         [](World &w) { w.steps.onCandidates = [](int) -> CandidatesAnswer { throw kTimedOut; }; },
         {"candidates", "candidates"},
         "Atlas : " + kTimedOutText + "\nBlog : " + kTimedOutText + "\nFouille arrêtée : " + kTimedOutText,
         0,
         false},
        {"a project and the re-search",
         [](World &w) {
             w.steps.onCandidates = [](int call) -> CandidatesAnswer {
                 // The first time-out alone does not stop the run: the two other candidates calls
                 // and the sites step still follow.
                 if (call == 0)
                     throw kTimedOut;
                 return rustLinks(1);
             };
             // The links cannot be read, so the re-search is called and brings the second
             // time-out. No judge call follows.
             w.steps.levelOf = [](const PageRequest &) { return ReadLevel::none; };
             w.steps.onDig = [](const QList<BenchItem> &) -> DigAnswer { throw kTimedOut; };
         },
         {"candidates", "candidates", "candidates", "sites", "dig"},
         "Atlas : " + kTimedOutText + "\nRecherche des pages illisibles : " + kTimedOutText +
             "\nFouille arrêtée : " + kTimedOutText,
         0,
         false},
        {"judge batches",
         [](World &w) {
             // The links all come from the interests call, which leaves the projects empty.
             w.steps.onCandidates = [](int call) { return call == 2 ? rustLinks(40) : CandidatesAnswer{}; };
             w.steps.onJudge = [](const QStringList &ids) -> std::optional<QStringList> {
                 // The first batch is the one that starts with id-0. It is judged; the batches
                 // after it time out.
                 if (ids.first() != QLatin1String("id-0"))
                     throw kTimedOut;
                 return ids;
             };
         },
         // Batches of 15, 15 and 10: the first is judged, the two others time out, and the
         // unjudged items are not sent again.
         {"candidates", "candidates", "candidates", "sites", "judge", "judge", "judge"},
         "Fouille arrêtée : " + kTimedOutText,
         15,
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        World w;
        // The scopes are set before the case replaces callbacks, so a case changes just the
        // answers it is about.
        const Topic pending = everyKindOfScope(w);
        c.setUp(w);
        w.run();

        EXPECT_EQ(agentCalls(w), c.calls);
        EXPECT_EQ(w.engine.phase(), SearchPhase::failed(c.message));
        // A single notice carries the same text as the phase, even when it lists several errors.
        EXPECT_EQ(w.notifier.failures, QStringList{c.message});
        // The results notice goes out even when nothing was stored.
        ASSERT_EQ(w.notifier.results.size(), 1);
        EXPECT_EQ(w.notifier.results[0].size(), c.stored);
        EXPECT_EQ(w.topics.topicsIn(TopicStatus::inbox).size(), c.stored);
        // The date moves when the judging kept something. In the two other cases the same period
        // is searched again.
        EXPECT_EQ(w.settingsStore.contains("lastSearch"), c.searchMoves);
        ASSERT_TRUE(w.engine.lastReport());
        EXPECT_EQ(w.engine.lastReport()->added, c.stored);
        // The capture stays pending here. After ordinary errors that do not stop the run it would
        // have become a fallback topic.
        if (c.stored == 0) {
            EXPECT_EQ(w.topics.topics(), QList<Topic>({pending}));
        }
    }
}

// An agent that answers "not signed in" ends the run at once, as the check before the run would:
// no further call, no topic, no report, the same search period next time, one notice.
TEST(SearchEngineRun, ASignInLostDuringTheRunEndsItAsNotReady)
{
    // Declared outside the loop because the callbacks hold it by reference, so it has to outlive
    // the worlds that use it.
    const EngineAgent::CallError signedOut = EngineAgent::CallError::notSignedIn(QStringLiteral("Claude Code"));
    struct Case {
        const char *label;
        std::function<void(World &)> setUp;
        QStringList calls;
    };
    // The sign-in is lost at three different points. One such answer is enough, while a time-out
    // has to happen twice.
    const Case cases[] = {
        {"the followed topics",
         [&](World &w) {
             w.steps.onCandidates = [&](int call) -> CandidatesAnswer {
                 // Calls 0 and 1 have already brought links back by now; they are dropped, and
                 // neither the sites nor the reading follow.
                 if (call == 2)
                     throw signedOut;
                 return rustLinks(2);
             };
         },
         {"candidates", "candidates", "candidates"}},
        // Rust brought nothing back: its second pass is the fourth call.
        {"the sites",
         [&](World &w) { w.steps.onSites = [&]() -> CandidatesAnswer { throw signedOut; }; },
         {"candidates", "candidates", "candidates", "candidates", "sites"}},
        // The first batch was judged, the second found the agent signed out: nothing is kept.
        {"the judge",
         [&](World &w) {
             // 20 links are enough for a second judge batch.
             w.steps.onCandidates = [](int call) { return call == 2 ? rustLinks(20) : CandidatesAnswer{}; };
             w.steps.onJudge = [&](const QStringList &ids) -> std::optional<QStringList> {
                 // The second batch throws at once, so there is no second pass over it and the
                 // judgments of the first are dropped.
                 if (ids.first() != QLatin1String("id-0"))
                     throw signedOut;
                 return ids;
             };
         },
         {"candidates", "candidates", "candidates", "sites", "judge", "judge"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        World w;
        const Topic pending = everyKindOfScope(w);
        // Set beforehand so that the check below proves the date was left alone rather than
        // absent.
        w.prefs.setLastSearch(test::utc("2026-10-20T08:00:00Z"));
        c.setUp(w);
        w.run();

        EXPECT_EQ(agentCalls(w), c.calls);
        EXPECT_EQ(w.engine.phase(), SearchPhase::agentNotReady(EngineAgent::Claude));
        EXPECT_EQ(w.notifier.failures,
                  QStringList({QStringLiteral("Claude Code n’est plus connecté. Ouvre pelko pour te reconnecter.")}));
        // No results notice, unlike a run stopped by time-outs, which sends an empty one.
        EXPECT_TRUE(w.notifier.results.isEmpty());
        EXPECT_EQ(w.topics.topics(), QList<Topic>({pending}));
        EXPECT_EQ(w.settingsStore.date("lastSearch"), test::utc("2026-10-20T08:00:00Z"));
        // The missing report is checked in the store and in the engine, so neither the saved nor
        // the current one is changed.
        EXPECT_FALSE(w.settingsStore.contains("lastReport"));
        EXPECT_FALSE(w.engine.lastReport());
        EXPECT_FALSE(w.engine.isBusy());
    }
}

// The study of captures asks nothing more of an agent that answered "not signed in", keeps no
// capture judged before, and says why.
TEST(SearchEngineStudy, ASignInLostStopsTheJudgeCalls)
{
    World w;
    QList<Topic> pending;
    // 20 captures give judge batches of 15 and 5.
    for (int i = 0; i < 20; ++i)
        pending.append(capture(QStringLiteral("Capture %1").arg(i), QStringLiteral("https://c.example/%1").arg(i)));
    w.topics.add(pending);
    w.steps.onJudge = [](const QStringList &ids) -> std::optional<QStringList> {
        // The first batch is judged, and the second finds the agent signed out.
        if (ids.first() != QLatin1String("id-0"))
            throw EngineAgent::CallError::notSignedIn(QStringLiteral("Claude Code"));
        return ids;
    };
    QCoro::waitFor(w.engine.studyPending(pending));
    // Two calls and no more: the five unjudged captures are not sent again.
    EXPECT_EQ(w.steps.calls.count("judge"), 2);
    // A study ends as failed under its own label, where a search would end as agent not ready.
    EXPECT_EQ(w.engine.phase(), SearchPhase::failed("Tes captures : Claude Code n’est plus connecté."));
    // Whole topics are compared, so the fifteen judged captures must still be pending and
    // unchanged.
    EXPECT_EQ(w.topics.topics(), pending);
    EXPECT_TRUE(w.notifier.results.isEmpty());
}
