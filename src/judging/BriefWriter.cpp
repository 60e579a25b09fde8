/*
 * Queues topics and has an agent write a structured digest for each, one at a time. fill() and
 * retry() add identifiers to m_queue and start drain(), a coroutine that takes them from the
 * front, awaits write() and stores the result on the topic. write() builds the prompt from the
 * settings, the project's manifest and the page text, asks the engine and passes the answer to
 * decodeAnswer(). The queue and state members have no lock, so the driving calls and the worker
 * must share one thread. Objects may go away during an await, so drain() holds them through
 * QPointer and tests them again.
 */
#include "judging/BriefWriter.h"

#include "agent/PipelineResource.h"
#include "agent/Placeholders.h"
#include "base/Log.h"
#include "base/NextSignal.h"
#include "base/Paths.h"
#include "judging/Judge.h"
#include "model/Json.h"
#include "model/Preferences.h"
#include "model/TopicList.h"
#include "model/WebLink.h"
#include "model/file/TopicFileSync.h"
#include "reading/AccessGate.h"
#include "reading/Manifest.h"
#include "reading/PageReader.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QNetworkAccessManager>
#include <QStringDecoder>
#include <QTimeZone>

#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroSignal>

#include <algorithm>

namespace pelko {

namespace {

// The agent's answer as the schema describes it. Every key is required; others are ignored.
struct Output {
    struct Source {
        QString title;
        QString url;
        QString adds;

        static Decoded<Source> fromJson(const QJsonValue &value)
        {
            JsonReader in(value);
            Source s;
            s.title = in.required<QString>("title");
            s.url = in.required<QString>("url");
            s.adds = in.required<QString>("adds");
            return in.finish(std::move(s));
        }
        QJsonObject toJson() const
        {
            return JsonWriter().add("title", title).add("url", url).add("adds", adds).object();
        }
    };

    QStringList essentials;
    QList<Brief::Part> details;
    // This key and the next two must be present but may be blank: decodeAnswer() turns blank text
    // into no value at all.
    QString code;
    QString forProject;
    QString unclear;
    QList<Source> sources;
    qint64 minutes = 0;

    static Decoded<Output> fromJson(const QJsonValue &value)
    {
        if (!value.isObject())
            return jsonTypeError("an object", value);
        JsonReader in(value);
        Output o;
        o.essentials = in.required<QStringList>("essentials");
        o.details = in.required<QList<Brief::Part>>("details");
        o.code = in.required<QString>("code");
        o.forProject = in.required<QString>("forProject");
        o.unclear = in.required<QString>("unclear");
        o.sources = in.required<QList<Source>>("sources");
        o.minutes = in.required<qint64>("minutes");
        return in.finish(std::move(o));
    }
    QJsonObject toJson() const { return {}; }
};

// The local path of a project folder as the settings hold it.
QString folderPath(const QUrl &folder)
{
    // A plain path such as "/home/me/app" held as a QUrl has no file scheme and is not a local
    // file for Qt; its path() is then the folder.
    return folder.isLocalFile() ? folder.toLocalFile() : folder.path();
}

// Waits while the topic file is the demonstration data; false when it went away.
QCoro::Task<bool> waitOutDemo(QPointer<TopicFileSync> file)
{
    // The signal says only that the flag changed, so the flag is read again after each one. The
    // QPointer is tested first because the file may be gone by then.
    while (file && file->isDemo())
        co_await base::nextSignal(file.data(), &TopicFileSync::isDemoChanged);
    co_return !file.isNull();
}

} // namespace

// The clock is kept by reference and must outlive the writer. A network manager passed in stays
// its owner's; one made here is a child of the writer and is deleted with it.
BriefWriter::BriefWriter(AgentEngine engine, const Clock &clock, QNetworkAccessManager *network, Options options,
                         QObject *parent)
    : QObject(parent), m_engine(std::move(engine)), m_clock(clock),
      m_network(network ? network : new QNetworkAccessManager(this)), m_options(std::move(options))
{
    if (m_options.home.isEmpty())
        m_options.home = base::Paths::home();
}

BriefWriter::~BriefWriter() = default;

// ---- Queue and worker -------------------------------------------------------------------------

void BriefWriter::fill(TopicList &topics, TopicFileSync &file, Preferences &prefs)
{
    if (file.isDemo())
        return;

    QList<Topic> program = topics.topicsIn(TopicStatus::program);
    // Topics that programOrder ranks as equal keep the order topicsIn() gave them.
    std::stable_sort(program.begin(), program.end(), &TopicList::programOrder);

    bool queued = false;
    for (const Topic &topic : std::as_const(program)) {
        // A topic is in m_queue while it waits and in m_writing once taken, so both are looked at
        // to keep it from being written twice. Failed topics are passed over too, otherwise each
        // fill would ask the agent for them again.
        if (topic.brief || m_failed.contains(topic.id) || m_writing == topic.id || m_queue.contains(topic.id))
            continue;
        m_queue.append(topic.id);
        queued = true;
    }
    if (queued)
        emit queueChanged();

    // The running worker tests m_queue on each turn and so reaches the new topics by itself.
    if (m_running)
        return;
    // Set before the call, because drain() runs at once up to its first suspension and emits
    // signals on the way. A slot that calls fill() again then finds a worker and starts no second
    // one.
    setRunning(true);
    drain(QPointer<TopicList>(&topics), QPointer<TopicFileSync>(&file), QPointer<Preferences>(&prefs));
}

void BriefWriter::retry(const QUuid &id, TopicList &topics, TopicFileSync &file, Preferences &prefs)
{
    // remove() tells whether the topic was there, so the signal goes out only on a real change.
    // The fill that follows queues the other topics that lack a brief as well, and new entries go
    // behind those already waiting.
    if (m_failed.remove(id))
        emit failedChanged();
    fill(topics, file, prefs);
}

QCoro::Task<> BriefWriter::drain(QPointer<TopicList> topics, QPointer<TopicFileSync> file, QPointer<Preferences> prefs)
{
    // The coroutine's frame may outlive the writer. After each await here this pointer is tested
    // before a member is touched.
    const QPointer<BriefWriter> self(this);
    while (!m_queue.isEmpty() && topics && file && prefs) {
        // Demonstration data holds none of the person's topics: wait for their own file.
        if (file->isDemo()) {
            m_waitingOutDemo = true;
            co_await waitOutDemo(file);
            if (!self)
                co_return;
            m_waitingOutDemo = false;
            // Back to the loop's test, since the topics, the file or the settings may have gone
            // during the wait.
            continue;
        }

        const QUuid id = m_queue.takeFirst();
        emit queueChanged();
        // Looked up afresh: since it was queued, the topic may have been removed, moved out of the
        // program or given a brief. Such a topic is passed over without being marked as failed.
        const std::optional<Topic> topic = topics->topic(id);
        if (!topic || topic->status != TopicStatus::program || topic->brief)
            continue;

        // The id has left m_queue, so from here m_writing is what keeps fill() from queuing it
        // again.
        setWriting(id);
        // Stays empty when write() throws, which is how the code after the handlers tells a
        // failure from a finished brief.
        std::optional<Brief> brief;
        try {
            // The topic goes in as a copy. The settings go in by reference, so write() must be
            // done with them before it first suspends.
            brief = co_await write(*topic, *prefs);
        } catch (const AgentError &error) {
            // The failed state is what the person sees; the error goes to the log only.
            qCInfo(lcJudging).noquote() << "brief:" << log::excerpt(error.logDetail());
        } catch (...) {
            qCInfo(lcJudging).noquote() << "brief: the brief could not be written";
        }
        if (!self)
            co_return;
        if (!brief) {
            markFailed(id);
            continue;
        }

        // A brief finished while the demo shows goes to the person's topic once it is back.
        if (file && file->isDemo()) {
            m_waitingOutDemo = true;
            // When the file itself went away there is nowhere to store the brief: it is dropped
            // and the loop is left.
            const bool storeLeft = !(co_await waitOutDemo(file));
            if (!self)
                co_return;
            m_waitingOutDemo = false;
            if (storeLeft)
                break;
        }
        // Looked up once more, because the topic may have been removed while the agent was
        // working.
        if (topics && topics->topic(id)) {
            topics->setBrief(id, brief);
            emit briefStored(id);
        }
    }
    // Also reached when the topics, their file or the settings went away: what was queued is dropped.
    if (!m_queue.isEmpty()) {
        m_queue.clear();
        emit queueChanged();
    }
    setRunning(false);
    setWriting(std::nullopt);
}

void BriefWriter::setWriting(const std::optional<QUuid> &id)
{
    // An unchanged value emits nothing; two empty optionals count as equal.
    if (m_writing == id)
        return;
    m_writing = id;
    emit writingChanged();
}

void BriefWriter::setRunning(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    emit runningChanged();
}

void BriefWriter::markFailed(const QUuid &id)
{
    m_failed.insert(id);
    emit failedChanged();
}

// ---- One brief -----------------------------------------------------------------------------------

QCoro::Task<Brief> BriefWriter::write(Topic topic, const Preferences &prefs)
{
    // Everything read from the settings is read here, before the first suspension.
    Context context = BriefWriter::context(topic, prefs, m_options.language);
    // The gate is a value in this coroutine's frame, so the same rules hold for the folder and the
    // page even if the settings change during an await.
    const AccessGate gate = AccessGate(prefs.exclusions(), m_options.home).withTrustedSites(prefs.prioritySites());
    const QPointer<BriefWriter> self(this);
    if (context.folder) {
        const QString folder = *context.folder;
        // The folder and the gate are captured by copy, so the pool thread reads nothing that
        // belongs to the writer or to this frame.
        QFuture<std::optional<Manifest>> reading =
            QtConcurrent::run([folder, gate] { return Manifest::read(folder, gate); });
        const std::optional<Manifest> manifest = co_await reading;
        // Throwing ends the task without a brief. drain() catches it, finds its own pointer null
        // and returns without marking a failure.
        if (!self)
            throw EngineAgent::CallError::agent(QStringLiteral("brief writer gone"));
        // A folder is set only for a topic with a project, so this sentence directly follows the
        // project line. Without a manifest the profile stays as it is.
        if (manifest)
            context.profile += dependencySentence(manifest->dependencyNames());
    }

    QString content;
    // Text already held by the topic wins and saves the page read. Otherwise the first source is
    // fetched if the gate allows it. When neither applies, content stays empty and contentText()
    // puts the note asking for a web search in its place.
    if (const std::optional<QString> seenText = topic.decodeTexts().seenText; seenText && !seenText->isEmpty()) {
        content = *seenText;
    } else if (!topic.sources.isEmpty() && gate.mayFetch(topic.sources.first().url)) {
        const PageReader::Page page = co_await PageReader::fetch(m_network, topic.sources.first().url, topic.title,
                                                                 m_options.pageTimeoutSeconds, gate);
        if (!self)
            throw EngineAgent::CallError::agent(QStringLiteral("brief writer gone"));
        content = page.text;
    }

    // Both resources must be there before anything is asked.
    const QString templateText =
        Pipeline::resource(QStringLiteral("brief-prompt"), QStringLiteral("md"), m_options.resourceRoot);
    const QString schema =
        Pipeline::resource(QStringLiteral("brief-schema"), QStringLiteral("json"), m_options.resourceRoot);

    const QDateTime now = m_clock.now();
    const QString text = prompt(templateText, now, context.language, context.profile, topicBlock(topic), content);

    AgentRequest request;
    // The schema and the template were loaded above, so a missing one ends the work before the
    // engine is used.
    request.agent = m_engine.requireReady();
    request.schema = schema;
    request.prompt = text;
    request.search = true;
    if (request.agent == EngineAgent::Claude)
        request.model = QString::fromLatin1(kModel);
    const AgentAnswer answer = co_await m_engine.ask(std::move(request));
    co_return decodeAnswer(answer.answer, m_clock.now());
}

// ---- Prompt parts --------------------------------------------------------------------------------

BriefWriter::Context BriefWriter::context(const Topic &topic, const Preferences &prefs, const QString &languageCode)
{
    Context context;
    context.language = Judge::languageName(languageCode);
    // Without a job, and for a project "app" without a description, the profile reads "Job: not
    // given. Their project **app**: a project they work on."
    context.profile = QStringLiteral("Job: ") + (prefs.job().isEmpty() ? QStringLiteral("not given") : prefs.job()) +
        QStringLiteral(". ");
    if (topic.project) {
        context.profile += projectLine(*topic.project, prefs);
        // A project that is unknown to the settings, or whose folder path is empty, still gets its
        // line in the profile but leaves the folder unset, so no manifest is read.
        const auto found = prefs.projects().constFind(*topic.project);
        if (found != prefs.projects().constEnd() && !folderPath(*found).isEmpty())
            context.folder = folderPath(*found);
    }
    return context;
}

QString BriefWriter::projectLine(const QString &project, const Preferences &prefs)
{
    // Trimmed first, so a description of white space alone counts as none and the stock wording is
    // used.
    const QString description = prefs.projectDescriptions().value(project).trimmed();
    return QStringLiteral("Their project **") + project + QStringLiteral("**: ") +
        (description.isEmpty() ? QStringLiteral("a project they work on") : description) + QLatin1Char('.');
}

QString BriefWriter::dependencySentence(const QStringList &names)
{
    if (names.isEmpty())
        return {};
    // Begins with a space because it is appended to a profile that already ends in a full stop.
    return QStringLiteral(" It uses: ") + names.join(QStringLiteral(", ")) + QLatin1Char('.');
}

QString BriefWriter::topicBlock(const Topic &topic)
{
    QStringList lines{QStringLiteral("Title: ") + topic.title};
    if (topic.project)
        lines.append(QStringLiteral("Project: ") + *topic.project);
    const TopicTexts texts = topic.decodeTexts();
    lines.append(QStringLiteral("What the judging step said: ") + texts.summary);
    lines.append(QStringLiteral("Why it matters to them: ") + texts.why);
    // The encoded form turns spaces and non-ASCII characters into percent codes, which keeps the
    // address in one piece on its line.
    if (!topic.sources.isEmpty())
        lines.append(QStringLiteral("Main source: ") + topic.sources.first().url.toString(QUrl::FullyEncoded));
    return lines.join(QLatin1Char('\n'));
}

QString BriefWriter::contentText(const QString &content)
{
    if (content.isEmpty())
        return QStringLiteral("(nothing could be read: search the web for it)");
    // Counts UTF-16 units, and a character outside the basic plane takes two. If unit 20,000 is
    // the first half of such a pair, it is removed and 19,999 are sent.
    QString cut = content.left(kContentLimit);
    // Never leave half of a character at the end.
    if (cut.size() == kContentLimit && cut.back().isHighSurrogate())
        cut.chop(1);
    return cut;
}

QString BriefWriter::prompt(const QString &templateText, const QDateTime &now, const QString &language,
                            const QString &profile, const QString &topicBlock, const QString &content)
{
    // The day is taken in UTC, not in local time: at half past midnight in a UTC+2 zone the prompt
    // still names the day before.
    const QString today = now.toTimeZone(QTimeZone::utc()).date().toString(Qt::ISODate);
    return fillPlaceholders(templateText,
                            {
                                {QStringLiteral("@TODAY"), today},
                                {QStringLiteral("@LANGUAGE"), language},
                                {QStringLiteral("@PROFILE"), profile},
                                {QStringLiteral("@TOPIC"), topicBlock},
                                {QStringLiteral("@CONTENT"), contentText(content)},
                            });
}

// ---- The answer ------------------------------------------------------------------------------------

std::optional<QString> BriefWriter::nonEmpty(const QString &text)
{
    // Trimming serves the test only; text that is kept retains its own leading and trailing
    // spaces.
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return text;
}

// Takes the answer as a whole or not at all: if decoding fails it throws before a brief is begun,
// and drain() then marks the topic as failed.
Brief BriefWriter::decodeAnswer(const QByteArray &answer, const QDateTime &now)
{
    Decoded<Output> output = decodeJsonBytes<Output>(answer);
    if (!output)
        throw AgentSystemError(AgentSystemError::Kind::Json, QStringLiteral("brief: ") + output.errorText());

    Brief brief;
    brief.essentials = output->essentials;
    brief.details = output->details;
    brief.code = nonEmpty(output->code);
    brief.forProject = nonEmpty(output->forProject);
    brief.unclear = nonEmpty(output->unclear);
    // An entry whose address webLink() does not accept is left out with its title and note,
    // without failing the brief, so the list may be shorter than the agent's.
    for (const Output::Source &source : std::as_const(output->sources)) {
        // Only web links are kept as links.
        if (const std::optional<QUrl> url = webLink(source.url))
            brief.sources.append({source.title, *url, source.adds});
    }
    // An answer of 0 or a negative number is stored as 1 minute.
    brief.minutes = std::max<qint64>(output->minutes, 1);
    // The topic file keeps whole seconds: the brief in memory reads the same as the stored one.
    QDateTime writtenAt = now.toUTC();
    // Rebuilding the time from hour, minute and second drops the milliseconds: 10:15:42.873
    // becomes 10:15:42.000.
    writtenAt.setTime(QTime(writtenAt.time().hour(), writtenAt.time().minute(), writtenAt.time().second()));
    brief.writtenAt = writtenAt;
    return brief;
}

} // namespace pelko
