/*
 * Carries out what the windows ask for. Changes of topics go to the topic list, searches to the
 * engine and saving to the topic file, while navigation is left as requests in the interface state
 * or sent out as signals. The writable data is there from construction, but the context only once
 * it is attached, so a command that calls context() must not run earlier. Searches and studies are
 * coroutines started and let go: those commands return before the work is done.
 */
#include "app/Commands.h"

#include "app/AppContext.h"
#include "app/SourceImage.h"
#include "app/UiState.h"
#include "base/AppGroup.h"
#include "base/FileWrite.h"
#include "base/Log.h"
#include "judging/BriefWriter.h"
#include "judging/Calibration.h"
#include "model/Clock.h"
#include "model/Preferences.h"
#include "model/TopicList.h"
#include "model/TopicSearch.h"
#include "model/WebLink.h"
#include "model/file/TopicFile.h"
#include "model/file/TopicFileSync.h"
#include "platform/Motion.h"
#include "search/SearchEngine.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace pelko::app {

namespace {

// The topic list's last undo step; what it brings back moves with the undo's own spring, slower than a
// decision's.
void undoLastStep(TopicList &topics, const AppContext *context)
{
    // Without a context there is no motion to use; the step is undone all the same, only not
    // animated.
    if (!context) {
        topics.undo();
        return;
    }
    platform::Motion &motion = context->design.motion;
    motion.transact(motion.undo(), [&topics] { topics.undo(); });
}

// A link captured bare is titled by its host until its page is read: the title the page declares
// then becomes the capture's (and its link's), while the capture still waits for the next search
// under its host's name. Nothing changes when the page says nothing or the person retitled it.
void titleFromPage(QObject *owner, TopicList &topics, SourceImage &pages, const QUuid &id, const QUrl &link)
{
    // The page may answer much later, so the id and the link are captured by value, and nothing
    // runs if the owner has gone by then. The list is captured by reference and must outlive the
    // owner.
    QCoro::connect(pages.pageTitle(link), owner, [&topics, id, link](const std::optional<QString> &title) {
        // Looked up again when the answer comes: the topic may have been removed, decided or
        // retitled in the meantime.
        const std::optional<Topic> topic = topics.topic(id);
        const QString host = link.host();
        if (!title || !topic || topic->status != TopicStatus::pending || topic->title != host)
            return;
        topics.modify(id, [&](Topic &t) {
            QList<TopicSource> sources;
            for (TopicSource source : std::as_const(t.sources)) {
                // Only the source that has both this link and the host as its title is renamed;
                // the others are carried over as they are.
                if (source.url == link && source.title == host)
                    source.title = *title;
                sources << source;
            }
            t.title = *title;
            t.sources = KeptSources(sources);
        });
    });
}

} // namespace

Commands::Commands(DataWriters data, QObject *parent) : QObject(parent), m_data(data) {}

void Commands::triage(const QUuid &id, TopicStatus status)
{
    m_data.topics.move(id, status);
}

void Commands::decide(const QUuid &id, TopicStatus status)
{
    // An unknown id stops here, so no calibration note is left for a topic that cannot move.
    const std::optional<Topic> topic = m_data.topics.topic(id);
    if (!topic)
        return;
    // The hint compares the topic as it was before the move with the status chosen, so it is made
    // before triage(). Once calibrated, the note is left alone.
    if (!context().preferences.calibrated())
        context().ui.setCalibrationNote(Calibration::hint(*topic, status));
    triage(id, status);
}

void Commands::startFirstTriage()
{
    Preferences &preferences = context().preferences;
    // Only the first call sets the start; later ones keep the earlier time. offerCalibration()
    // relies on it to know that a first triage has begun.
    if (!preferences.calibrated() && !preferences.calibrationStart())
        preferences.setCalibrationStart(context().clock.now());
}

void Commands::offerCalibration()
{
    const Preferences &preferences = context().preferences;
    // The panel is offered only when a first triage was started, is not yet calibrated and has
    // left the inbox empty.
    if (preferences.calibrated() || !preferences.calibrationStart() || !m_data.topics.inbox().isEmpty())
        return;
    context().ui.setCalibrationNote(std::nullopt);
    context().ui.openPanel(Panel::calibration);
}

void Commands::finishCalibration()
{
    if (!context().preferences.calibrated())
        context().preferences.setCalibrated(true);
}

void Commands::rate(const QUuid &id, Worth worth)
{
    m_data.topics.setWorth(id, worth);
}

void Commands::undo()
{
    if (!m_data.topics.canUndo())
        return;
    // Both are read before the undo: afterwards the list's next step is another one, and the
    // topic's former state is gone.
    const std::optional<QUuid> id = m_data.topics.nextUndone();
    const std::optional<Topic> before = id ? m_data.topics.topic(*id) : std::nullopt;
    undoLastStep(m_data.topics, m_context);
    const std::optional<Topic> topic = id ? m_data.topics.topic(*id) : std::nullopt;
    // Nothing is announced when the step names no topic, or when undoing it took the topic out of
    // the list.
    if (!topic)
        return;
    // What the step put back shows in what it changed; a rating given again as it was changes
    // nothing, and is put back as a rating.
    UndoKind kind = UndoKind::move;
    // A changed status wins: a topic back from the programme to the inbox is a move, whatever else
    // changed with it. With the same status, a differing correction comes next, then the rating.
    // If none of these applies and the topic has no rating, it stays a move.
    if (before && before->status == topic->status) {
        if (before->correction != topic->correction)
            kind = UndoKind::correction;
        else if (before->worth != topic->worth || topic->worth)
            kind = UndoKind::worth;
    }
    emit undone(*topic, kind);
}

bool Commands::canUndo() const
{
    return m_data.topics.canUndo();
}

void Commands::takeBackDecision(const QUuid &id, TopicStatus decided, bool latest)
{
    TopicList &topics = m_data.topics;
    const auto topic = topics.topic(id);
    // A topic that has moved on since is left alone: decided for the programme but now in the
    // library, it stays there.
    if (!topic || topic->status != decided)
        return;
    // The decision is still the topic list's last change: its undo step restores it exactly.
    // Otherwise only that topic goes back to the inbox; later changes stay.
    if (latest && topics.canUndo())
        undoLastStep(topics, m_context);
    else
        topics.move(id, TopicStatus::inbox);
}

void Commands::setCorrection(const QUuid &id, const std::optional<Correction> &correction)
{
    m_data.topics.setCorrection(id, correction);
}

void Commands::setNote(const QUuid &id, const std::optional<QString> &note)
{
    m_data.topics.setNote(id, note);
}

void Commands::setProject(const QUuid &id, const std::optional<QString> &project)
{
    m_data.topics.setProject(id, project);
}

bool Commands::canSearchNow() const
{
    return !m_data.engine.isBusy();
}

void Commands::searchNow()
{
    // A request made while the engine is busy is dropped, not queued.
    if (!canSearchNow())
        return;
    // Started now; the task object may go, the search runs to its end.
    [[maybe_unused]] auto running = search();
}

// Does not check whether the engine is busy; searchNow() does so before calling it.
QCoro::Task<void> Commands::search()
{
    // A search asked for by hand turns demo mode off first (the engine does it).
    co_await m_data.engine.run(SearchEngine::Start::byHand);
}

void Commands::addPending(const QList<Topic> &items)
{
    if (!items.isEmpty())
        m_data.topics.add(items);
}

Topic Commands::captureTopic(const QString &title, const std::optional<QUrl> &link, const QString &why,
                             const std::optional<QString> &project, const QDateTime &now)
{
    // Only builds the topic; capture() is what stores it. The link serves twice, as the single
    // source and as the captured address, and an empty reason leaves the note unset instead of
    // storing an empty one.
    Topic topic;
    topic.id = QUuid::createUuid();
    topic.title = title;
    topic.score = 0;
    topic.gallery = Gallery::list;
    topic.project = project;
    topic.minutes = 30;
    topic.setWhy(why);
    if (link)
        topic.sources = {TopicSource{title, *link}};
    topic.status = TopicStatus::pending;
    topic.postponedCount = 0;
    topic.foundAt = now;
    topic.capturedURL = link;
    if (!why.isEmpty())
        topic.note = why;
    return topic;
}

std::optional<Topic> Commands::capture(const QString &title, const std::optional<QUrl> &link, const QString &why,
                                       const std::optional<QString> &project)
{
    // A title of nothing but spaces is refused before anything is stored or announced.
    if (title.trimmed().isEmpty())
        return std::nullopt;
    const Topic topic = captureTopic(title, link, why, project, context().clock.now());
    // Stored before the signal, so that whoever receives the id can already find the topic.
    m_data.topics.add({topic});
    emit captured(topic.id);
    // The page is asked for its title only when the capture bears the bare host, such as
    // "example.org" for a page of that site. A title the person typed is never replaced.
    if (link && isWebLink(*link) && title == link->host())
        titleFromPage(this, m_data.topics, context().pictures, topic.id, *link);
    return topic;
}

void Commands::takeBack(const QUuid &id)
{
    // The topic may already be gone, for instance by an undo; then there is nothing to remove.
    if (m_data.topics.topic(id))
        m_data.topics.remove(id);
}

void Commands::studyNow(const QList<Topic> &pending)
{
    if (pending.isEmpty() || m_data.engine.isBusy())
        return;
    // Started now; the study runs to its end.
    [[maybe_unused]] auto running = m_data.engine.studyPending(pending);
}

void Commands::dismissSearchFailure()
{
    // Only these two phases are cleared. A failure dismissed late, when a new search is already
    // running, must not set that search's phase back to idle.
    const SearchPhase::Kind kind = m_data.engine.phase().kind;
    if (kind == SearchPhase::Kind::failed || kind == SearchPhase::Kind::agentNotReady)
        m_data.engine.setPhase(SearchPhase::idle());
}

void Commands::setDemo(bool on)
{
    m_data.topicFile.setDemo(on);
}

void Commands::retrySave()
{
    m_data.topicFile.save();
}

bool Commands::saveBeforeQuitting()
{
    // An earlier failure gets one more try before the program ends.
    if (!m_data.topicFile.saveError().isEmpty())
        m_data.topicFile.save();
    // The error is read after the flush, since the flush itself may fail. True means that the
    // write went through and no error remains.
    return m_data.topicFile.flush() && m_data.topicFile.saveError().isEmpty();
}

namespace {

// The person's documents folder, or their home where there is none.
QString documentsFolder()
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // mkpath also succeeds when the folder exists, so the home folder is used only if there is no
    // documents path or it cannot be made.
    if (!documents.isEmpty() && QDir().mkpath(documents))
        return documents;
    return QDir::homePath();
}

// Whether a file can be made in `folder` now (tried, then removed).
bool canMakeFileIn(const QString &folder)
{
    // A real file is tried because permissions alone do not tell of a full or read-only disk. The
    // X's become random characters, and the file is removed when the probe goes out of scope.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".pelko-probe-XXXXXX")));
    return probe.open();
}

} // namespace

QString Commands::placeForUnsavedCopy() const
{
    const QString beside = QFileInfo(m_data.topicFile.filePath()).absolutePath();
    return canMakeFileIn(beside) ? beside : documentsFolder();
}

Commands::KeptCopy Commands::keepTopicsBesideFile()
{
    m_data.topicFile.flush(); // the whole list in, first
    // The time is in UTC and to the second, so names sort by age and do not depend on the time
    // zone.
    const QString name = QFileInfo(m_data.topicFile.filePath()).fileName() + QStringLiteral(".unsaved-") +
        context().clock.now().toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    // Encoded once from memory, so each place tried gets the same bytes.
    const QByteArray bytes = TopicFile::encode(m_data.topics.topics());
    KeptCopy kept;
    // One or two places: the topic file's folder then the documents, or the documents alone when
    // the first choice already fell on them.
    QStringList places{placeForUnsavedCopy()};
    if (const QString documents = documentsFolder(); !places.contains(documents))
        places.append(documents); // should the first place refuse the copy after all
    for (const QString &place : std::as_const(places)) {
        const QDir folder(place);
        kept.path = folder.filePath(name);
        // A copy never takes the name of one made in the same second: the second gets "-2", the
        // third "-3".
        for (int n = 2; QFileInfo::exists(kept.path) && n < 1000; ++n)
            kept.path = folder.filePath(name + QStringLiteral("-%1").arg(n));
        const auto failure = base::FileWrite::replace(kept.path, bytes);
        if (!failure) {
            // Drops the reason left by a first place that refused, since an empty error is how the
            // caller sees success. When every place fails, the path and the error are those of the
            // last one tried.
            kept.error.clear();
            qCWarning(lcTopics).noquote() << "topics: the topics not saved are kept in" << kept.path;
            return kept;
        }
        kept.error = failure->reason;
        qCWarning(lcTopics).noquote() << "topics: the topics could not be kept in" << kept.path << ":"
                                      << failure->reason;
    }
    return kept;
}

void Commands::retryBrief(const QUuid &id)
{
    m_data.briefs.retry(id, m_data.topics, m_data.topicFile, context().preferences);
}

void Commands::chooseAccent(AccentTheme accent)
{
    // The application hands the new accent on to the other programs when the setting changes.
    context().preferences.setAccent(accent);
}

std::optional<AppSection> Commands::takeStoredSection()
{
    Preferences &preferences = context().preferences;
    const std::optional<QString> stored = preferences.requestedSection();
    if (!stored)
        return std::nullopt;
    // The request is used up only when it names a section, so the next call finds none. A text
    // that matches no section is left stored.
    const std::optional<AppSection> section = Sections::fromRawValue(*stored);
    if (section)
        preferences.setRequestedSection(std::nullopt);
    return section;
}

void Commands::openSection(AppSection section)
{
    context().ui.setRequestedSection(section);
}

bool Commands::openTopic(const QUuid &id)
{
    const auto topic = m_data.topics.topic(id);
    if (!topic)
        return false;
    const auto section = Sections::of(topic->status);
    // Pending and dismissed topics have no section to show them. Both checks come before any
    // request is made, so a false answer leaves the interface as it was.
    if (!section)
        return false;
    context().ui.setRequestedSection(*section);
    context().ui.setRequestedTopic(id);
    return true;
}

void Commands::openSettings()
{
    // Chosen before the panel opens, so the settings appear on this pane and not on the one last
    // used.
    context().ui.setSettingsPane(SettingsPane::appearance);
    context().ui.openPanel(Panel::settings);
}

void Commands::showShortcuts()
{
    context().ui.openSheet(Sheet::shortcuts);
}

void Commands::focusSearch()
{
    context().ui.setSearchFocused(true);
}

void Commands::toggleSidebar()
{
    // Only a signal: the commands know no window, so whoever is connected does the work.
    emit sidebarToggleRequested();
}

void Commands::submitSearch()
{
    emit searchSubmitted();
}

void Commands::focusContent()
{
    emit contentFocusRequested();
}

void Commands::sendFeedback()
{
    [[maybe_unused]] auto capturing = context().ui.presentFeedback(false);
}

void Commands::searchWith(EngineAgent agent)
{
    // The same guard as searchNow(), but this run is given the agent to use.
    if (!canSearchNow())
        return;
    // Started now; the search runs to its end.
    [[maybe_unused]] auto running = m_data.engine.run(SearchEngine::Start::byHand, agent);
}

bool Commands::addSearchIdea(const QString &query)
{
    const TopicQuery parsed = TopicQuery::parse(query);
    if (parsed.isEmpty())
        return false;
    // Only the text part of the query becomes the title, and no link is given, so no page is read.
    // If the capture refuses that text, the field keeps what was typed.
    if (!capture(parsed.text, std::nullopt, QString(), std::nullopt))
        return false;
    context().ui.setQuery(QString());
    return true;
}

void Commands::closePanel(Panel panel)
{
    UiState &ui = context().ui;
    // Closing the calibration panel counts as finishing it. This is checked before the panel
    // closes, because afterwards it would no longer be reported open.
    if (panel == Panel::calibration && ui.isPanelOpen(Panel::calibration))
        context().preferences.setCalibrated(true);
    ui.closePanel(panel);
}

void Commands::closePanels()
{
    UiState &ui = context().ui;
    // The same rule when all panels close at once: calibration ends only if its panel was among
    // them.
    if (ui.isPanelOpen(Panel::calibration))
        finishCalibration();
    ui.closePanels();
}

void Commands::closeSheet(Sheet sheet)
{
    context().ui.closeSheet(sheet);
}

void Commands::closeSheets()
{
    context().ui.closeSheets();
}

void Commands::requestCapture()
{
    emit captureRequested();
}

} // namespace pelko::app
