#pragma once

#include "agent/AgentEngine.h"
#include "model/Clock.h"
#include "model/Topic.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUuid>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class QNetworkAccessManager;

namespace pelko {

class Preferences;
class TopicFileSync;
class TopicList;

struct BriefWriterOptions {
    // Where "prompts/brief-prompt.md" and "schemas/brief-schema.json" are looked up.
    QString resourceRoot = QStringLiteral(":");
    // Request time-out of the page read, in seconds.
    int pageTimeoutSeconds = 15;
    // The code of the interface language ("fr"): the brief is written in it.
    QString language = QStringLiteral("fr");
    // What "~" stands for in the closed folders (the person's home folder when empty).
    QString home;
};

// Writes the reading briefs of the week's program: every topic kept for the program gets a short
// structured digest (essentials, titled sections, code to look at, what it means for the project,
// what stays unclear, the sources read) that the agent writes with web search allowed.
//
// Nothing is read that the access gate of the settings refuses: the topic's first source is
// not fetched when it lies on a closed site, and the project's dependency file is not read when
// the project's folder is closed (it is read off the interface thread otherwise).
//
// One writer for the process, on the main thread. It keeps a first-in, first-out queue of topic
// identifiers and writes one brief at a time; the page read and the agent call are awaited, so
// fill() and retry() may append to the queue while a brief is being written and the same worker
// reaches the new topics after the older ones. A finished brief is stored on the topic as it is
// stored now (only the brief field changes). Topics whose brief failed are remembered in
// failed() until retry() or the end of the process; nothing is retried on its own and the
// error itself is dropped (the topic inspector shows the failed state).
//
// Demonstration data never gets a brief: fill() does nothing while the topic file shows the demo.
// When the demo is switched on while a brief is being written, the worker waits for it to be
// switched off before it writes that brief on the person's own topic and goes on with the
// queue, so that no brief is lost in the demonstration file.
class BriefWriter final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    using Options = BriefWriterOptions;

    // What a brief is written from, built on the main thread from the topic and the settings.
    struct Context {
        QString language;              // English name of the interface language ("French")
        QString profile;               // "Job: …. Their project **…**: …."
        std::optional<QString> folder; // the project's folder, when the topic has a project with one
    };

    static constexpr int kContentLimit = 20'000;    // characters of page text sent at most
    static constexpr const char *kModel = "sonnet"; // asked of `claude`; `codex` uses its default

    // `network` is used for page reads (one of the writer's own when null).
    BriefWriter(AgentEngine engine, const Clock &clock, QNetworkAccessManager *network = nullptr, Options options = {},
                QObject *parent = nullptr);
    ~BriefWriter() override;

    // ---- State (main thread) -------------------------------------------------------------------

    // The topic whose brief is being written, or the last one attempted while the worker runs.
    std::optional<QUuid> writing() const { return m_writing; }
    // Topics whose last attempt failed; in memory only.
    const QSet<QUuid> &failed() const { return m_failed; }
    bool hasFailed(const QUuid &id) const { return m_failed.contains(id); }
    // Topics waiting, first to be written first.
    const QList<QUuid> &queue() const { return m_queue; }
    // A worker exists.
    bool running() const { return m_running; }
    // The worker waits for the demonstration data to go (holding a finished brief, if any).
    bool waitingOutDemo() const { return m_waitingOutDemo; }

    // ---- Driving it -----------------------------------------------------------------------------

    // Queues every program topic (program order) that has no brief and is not failed, being
    // written or already queued, then starts the worker unless one runs. Nothing in demo mode.
    // The list, its file and the settings must outlive the worker (the worker stops if one goes).
    void fill(TopicList &topics, TopicFileSync &file, Preferences &prefs);
    // Forgets the topic's failure and fills again (in demo mode only the failure is forgotten).
    void retry(const QUuid &id, TopicList &topics, TopicFileSync &file, Preferences &prefs);

    // Writes one brief. The settings are read before the first suspension only. Throws
    // EngineAgent::CallError (agent not ready, call failed or timed out, missing resource) or
    // AgentSystemError (unreadable resource, answer that does not decode).
    QCoro::Task<Brief> write(Topic topic, const Preferences &prefs);

    // ---- The parts of a brief's prompt ------------------------------------------------------------

    // The language (from its code, "fr"), the profile (job and project line, without
    // dependencies) and the folder.
    static Context context(const Topic &topic, const Preferences &prefs, const QString &languageCode);
    // "Their project **name**: description." ("a project they work on" without a description).
    static QString projectLine(const QString &project, const Preferences &prefs);
    // " It uses: a, b, c." or nothing when there is no name.
    static QString dependencySentence(const QStringList &names);
    // Title, project, what the judging step said, why it matters, main source: one line each,
    // only those that exist.
    static QString topicBlock(const Topic &topic);
    // The page text as sent: cut to kContentLimit characters, or the note asking the agent to
    // search when it is empty.
    static QString contentText(const QString &content);
    // The template with @TODAY, @LANGUAGE, @PROFILE, @TOPIC and @CONTENT filled in one pass.
    static QString prompt(const QString &templateText, const QDateTime &now, const QString &language,
                          const QString &profile, const QString &topicBlock, const QString &content);

    // The agent's answer as a brief written at `now`; throws AgentSystemError when the answer
    // lacks a key or has a value of the wrong type.
    static Brief decodeAnswer(const QByteArray &answer, const QDateTime &now);
    // The text, or nothing when it is empty or only white space.
    static std::optional<QString> nonEmpty(const QString &text);

signals:
    void writingChanged();
    void failedChanged();
    void queueChanged();
    void runningChanged();
    // A brief was stored on the topic.
    void briefStored(const QUuid &id);

private:
    QCoro::Task<> drain(QPointer<TopicList> topics, QPointer<TopicFileSync> file, QPointer<Preferences> prefs);
    void setWriting(const std::optional<QUuid> &id);
    void setRunning(bool running);
    void markFailed(const QUuid &id);

    AgentEngine m_engine;
    const Clock &m_clock;
    QNetworkAccessManager *m_network = nullptr;
    Options m_options;

    std::optional<QUuid> m_writing;
    QSet<QUuid> m_failed;
    QList<QUuid> m_queue;
    bool m_running = false;
    bool m_waitingOutDemo = false;
};

} // namespace pelko
