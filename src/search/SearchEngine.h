#pragma once

#include "agent/EngineAgent.h"
#include "agent/RunContext.h"
#include "model/Judgment.h"
#include "model/Topic.h"
#include "search/Feeds.h"
#include "search/SearchReport.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <exception>
#include <optional>
#include <utility>

namespace pelko {

class CallWatch;
class Clock;
class Preferences;
class SearchNotifier;
class SearchBackend;
class TopicFileSync;
class TopicList;
struct PlannedProject;
struct SearchPlan;

// Where the search engine stands: a search or a study under way (its step label, the step's
// place and the number of steps, and when it started), the message of the last one that failed,
// the agent that was not ready, or nothing under way.
struct SearchPhase {
    enum class Kind { running, failed, agentNotReady, idle };

    Kind kind = Kind::idle;
    QString label;       // running: a project name, "Tes sujets", "Tes sites", "Lecture et tri", "Tes captures"
    int index = 0;       // running: zero-based
    int total = 0;       // running
    QDateTime startedAt; // running: the same for every step of one run
    QString message;     // failed
    std::optional<EngineAgent> agent; // agentNotReady

    static SearchPhase running(QString label, int index, int total, QDateTime startedAt);
    static SearchPhase failed(QString message);
    static SearchPhase agentNotReady(EngineAgent agent);
    static SearchPhase idle() { return {}; }

    bool isRunning() const { return kind == Kind::running; }
    bool operator==(const SearchPhase &) const = default;
};

// The one object through which the application runs a search ("fouille") and studies captured
// links, and shows their progress. Main thread only; everything long is awaited, never blocking.
//
// One search or study at a time: `run` and `studyPending` decide at their entry, before their
// first suspension, whether another is under way, and return at once when one is.
//
// Every page a run reads passes one access gate, taken from the settings when the run starts:
// links on a closed site are never read, judged or cited, whether a search step, a feed or the
// re-search of unreadable pages brought them.
class SearchEngine final : public QObject {
    Q_OBJECT

public:
    // Who started a search.
    enum class Start {
        automatic, // the schedule: nothing happens while the topic file shows the demonstration data
        byHand,    // the person: demo mode is turned off first
    };

    // The topic list, its file and the settings are the application's own (they outlive the
    // engine); a run waits for the whole list before it reads it. The settings keep the last
    // search's date and report, and the last report is loaded from them here.
    // `language` is the code of the interface language ("fr"), handed to the judge's profile.
    SearchEngine(TopicList &topics, TopicFileSync &topicFile, Preferences &preferences, SearchBackend &steps,
                 SearchNotifier &notifier, const Clock &clock, QString language, QObject *parent = nullptr);

    const SearchPhase &phase() const { return m_phase; }
    // Views set it back to idle; observers hear of it only when it changes.
    void setPhase(const SearchPhase &phase);

    const std::optional<SearchReport> &lastReport() const { return m_lastReport; }
    // Every write is announced.
    void setLastReport(const std::optional<SearchReport> &report);

    // The date of the last completed search, or nothing.
    std::optional<QDateTime> lastSearch() const;
    // Announced by lastSearchChanged() when the date changes.
    void setLastSearch(const std::optional<QDateTime> &date);

    // The running step's label, with "(i/n)" when the run has two steps or more; empty otherwise.
    QString progressLabel() const;

    // Whether a search or a study is under way (including the feed look-ups before the first
    // step); announced by busyChanged() when it changes.
    bool isBusy() const { return m_busy; }

    // Runs one search with `agent`, or the current agent, unless one is running. Never throws.
    QCoro::Task<void> run(Start start, std::optional<EngineAgent> agent = std::nullopt);
    // Studies these pending captures at once, in order, unless a search or a study is running.
    QCoro::Task<void> studyPending(QList<Topic> pending);
    // Looks up a trusted site's feed the way a search does (for a site the person just added);
    // `ownNetwork`: the person said the site lies on their own network, so its host may resolve
    // there. Never throws. Runs beside a search: it changes nothing by itself.
    QCoro::Task<Feeds::Lookup> findFeed(QString address, bool ownNetwork = false) const;

    // The message of a signed-out agent, naming it.
    static QString agentNotReadyMessage(EngineAgent agent);

signals:
    void phaseChanged();
    void lastReportChanged();
    void lastSearchChanged();
    void busyChanged();

private:
    struct Run;
    class Busy;

    QCoro::Task<void> search(RunContext context);
    QCoro::Task<void> lookUpFeeds();
    // Waits until the list holds every topic (a start may hold only a part of them).
    QCoro::Task<void> wholeList();
    QCoro::Task<void> searchScopes(Run &run);
    QCoro::Task<void> searchProject(Run &run, const PlannedProject &project);
    QCoro::Task<void> searchSubjects(Run &run);
    QCoro::Task<void> searchSites(Run &run);
    QCoro::Task<void> readAndJudge(Run &run);
    QCoro::Task<std::optional<QString>> readDigAndJudge(Run &run);
    QList<Topic> storeTopics(Run &run);
    QCoro::Task<void> finish(Run &run);
    QCoro::Task<void> finishAfterFailedJudge(Run &run, QString error);
    // Ends a run whose agent calls timed out too often, before its judging.
    QCoro::Task<void> finishStopped(Run &run);
    // Ends a run with no topic: report, failed phase, notifications.
    QCoro::Task<void> finishWithoutTopics(Run &run);
    // Notes a failed agent step of the run; throws through the run body when the agent is lost.
    void noteFailedCall(Run &run, const std::exception_ptr &error);
    // One judge call, noted in `calls`; refused without a call once `calls` is stopped.
    QCoro::Task<std::pair<QList<Judgment>, double>> watchedJudgeCall(CallWatch &calls, QString prompt,
                                                                     RunContext context);
    void storeReport(const SearchReport &report);
    void setBusy(bool busy);

    TopicList &m_topics;
    TopicFileSync &m_topicFile;
    Preferences &m_preferences;
    SearchBackend &m_steps;
    SearchNotifier &m_notifier;
    const Clock &m_clock;
    QString m_language;
    SearchPhase m_phase;
    std::optional<SearchReport> m_lastReport;
    bool m_busy = false;
};

} // namespace pelko
