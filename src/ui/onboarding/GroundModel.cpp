/*
 * Holds the choices made before the first search and turns them into settings. Folders and
 * installed applications are read on worker threads; each result returns through a future watcher
 * to the model's own thread, where the lists are changed. Changes to projects or applications then
 * go through refreshSuggestions(), which recomputes the suggested interests, and sometimes the
 * job, before emitting changed(). Edits to interests and sites emit changed() directly. Nothing
 * reaches the preferences until launch(), so prepare() should come first to load the saved sites
 * and folders.
 */
#include "ui/onboarding/GroundModel.h"

#include "base/HandOver.h"
#include "model/Preferences.h"
#include "reading/Blanks.h"

#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QMap>
#include <QPointer>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

namespace pelko::ui::onboarding {

namespace {

// Gives the name of the folder that holds this one: "/home/work/api" gives "work". A folder
// directly under the root, such as "/api", gives an empty string, which distinctName() handles.
QString parentName(const QString &folder)
{
    QString path = QDir::cleanPath(folder);
    return QFileInfo(QFileInfo(path).path()).fileName();
}

QString cleanFolder(const QString &folder)
{
    return QDir::cleanPath(folder);
}

} // namespace

GroundModel::GroundModel(Preferences &preferences, AppSource installedApps, QObject *parent)
    : QObject(parent), m_preferences(preferences)
{
    if (!installedApps)
        return;
    // One counter serves the application scan and the folder scans, which may overlap;
    // isScanning() stays true until the last of them ends.
    ++m_pendingScans;
    auto *watcher = new QFutureWatcher<QList<Discovery::App>>(this);
    // Connected before setFuture(), so that even a scan that ends at once is noticed. With the
    // model as context, the handler runs in the model's thread and may change its members without
    // a lock.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        base::handOverTaken(&base::qtQueues); // the scan's end
        --m_pendingScans;
        m_apps = watcher->result();
        watcher->deleteLater();
        refreshSuggestions();
        emit scanned();
    });
    watcher->setFuture(QtConcurrent::run(base::handedOver(std::move(installedApps))));
}

// A recognised stack is enough: a project with no dependencies but a non-empty stack still counts
// and is saved by launch().
bool GroundModel::isFollowed(const Discovery::Project &project)
{
    return project.dependencyCount > 0 || !project.stack.isEmpty();
}

int GroundModel::followedCount() const
{
    return int(std::count_if(m_projects.cbegin(), m_projects.cend(), isFollowed));
}

int GroundModel::dependencySum() const
{
    int sum = 0;
    for (const auto &project : m_projects)
        sum += project.dependencyCount;
    return sum;
}

QList<Discovery::App> GroundModel::effectiveApps() const
{
    QList<Discovery::App> result;
    // Exclusion wins over everything: an ignored application appears only when kept, and an
    // excluded one stays out even if kept. Tools added by hand follow, without these checks.
    for (const auto &app : m_apps)
        if (!m_excluded.contains(app.name) && (!app.isIgnored() || m_kept.contains(app.name)))
            result << app;
    for (const QString &name : m_added)
        result << Discovery::App{name, std::nullopt, {}, {}};
    return result;
}

bool GroundModel::canLaunch() const
{
    return followedCount() > 0 || !m_interests.isEmpty() || !m_sites.isEmpty();
}

void GroundModel::prepare()
{
    if (m_sites.isEmpty())
        m_sites = m_preferences.prioritySites();
    // Saved folders are read only while no project is listed, so showing the step again keeps the
    // current list. The early return leaves the suggestions to add(), which refreshes them once
    // the scan ends.
    if (m_projects.isEmpty() && !m_preferences.projects().isEmpty()) {
        if (!m_preferences.job().isEmpty())
            m_job = m_preferences.job();
        QStringList folders;
        for (const QUrl &url : m_preferences.projects())
            folders << (url.isLocalFile() ? url.toLocalFile() : url.toString());
        addFolders(folders);
        emit changed();
        return;
    }
    refreshSuggestions();
}

QList<Discovery::Project> GroundModel::scan(const QStringList &folders, const AccessGate &gate)
{
    QList<Discovery::Project> result;
    // Cleaning the path makes "/work/api/" and "/work/api" the same folder for the reading.
    for (const QString &folder : folders)
        result << Discovery::project(cleanFolder(folder), gate);
    return result;
}

void GroundModel::addFolders(const QStringList &folders)
{
    if (folders.isEmpty())
        return;
    ++m_pendingScans;
    // The gate as the settings stand now: closed folders are never read.
    const AccessGate gate = AccessGate::of(m_preferences);
    auto *watcher = new QFutureWatcher<QList<Discovery::Project>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        base::handOverTaken(&base::qtQueues); // the scan's end
        --m_pendingScans;
        const auto result = watcher->result();
        watcher->deleteLater();
        add(result);
        emit scanned();
    });
    // The folders and the gate are captured by value and scan() is static, so the worker thread
    // touches no member of the model.
    watcher->setFuture(QtConcurrent::run(base::handedOver([folders, gate] { return scan(folders, gate); })));
}

QString GroundModel::distinctName(const Discovery::Project &project, const QList<Discovery::Project> &listed)
{
    // A project's own folder does not count as a clash. With "/work/api" listed as "api",
    // "/home/api" becomes "api (home)"; if another folder already has that name, it becomes "api
    // (home) 2".
    const auto taken = [&](const QString &name) {
        return std::any_of(listed.cbegin(), listed.cend(),
                           [&](const Discovery::Project &p) { return p.name == name && p.folder != project.folder; });
    };
    if (!taken(project.name))
        return project.name;
    const QString parent = parentName(project.folder);
    QString base = parent.isEmpty() ? project.name : QStringLiteral("%1 (%2)").arg(project.name, parent);
    if (!taken(base))
        return base;
    for (int n = 2;; ++n) {
        QString candidate = QStringLiteral("%1 %2").arg(base).arg(n);
        if (!taken(candidate))
            return candidate;
    }
}

void GroundModel::add(const QList<Discovery::Project> &scanned)
{
    // Taken by copy because the name may change. Each project is compared with the list as it
    // grows, so two folders of the same name in one scan also get distinct names.
    for (Discovery::Project project : scanned) {
        const auto same = std::find_if(m_projects.begin(), m_projects.end(),
                                       [&](const Discovery::Project &p) { return p.folder == project.folder; });
        if (same != m_projects.end()) {
            // The same folder read again: its new reading, under the name it already has.
            project.name = same->name;
            *same = project;
            continue;
        }
        project.name = distinctName(project, m_projects);
        m_projects << project;
    }
    refreshSuggestions();
}

void GroundModel::removeProject(const QString &folder)
{
    m_projects.removeIf([&](const Discovery::Project &p) { return p.folder == folder; });
    refreshSuggestions();
}

void GroundModel::toggleApp(const QString &name)
{
    // For an ignored application, the first toggle keeps it, the second excludes it and drops the
    // keep, and the third lifts the exclusion and keeps it again. A name that is not in the
    // scanned list can only be an added tool, which is removed.
    const auto app =
        std::find_if(m_apps.cbegin(), m_apps.cend(), [&](const Discovery::App &a) { return a.name == name; });
    if (app == m_apps.cend()) {
        m_added.removeAll(name);
    } else if (m_excluded.contains(name) || (app->isIgnored() && !m_kept.contains(name))) {
        m_excluded.remove(name);
        if (app->isIgnored())
            m_kept.insert(name);
    } else {
        m_excluded.insert(name);
        m_kept.remove(name);
    }
    refreshSuggestions();
}

bool GroundModel::addTool(const QString &name)
{
    const QString tool = name.trimmed();
    // Compared with all scanned applications, including those set aside, and with exact case.
    if (tool.isEmpty() || m_added.contains(tool) ||
        std::any_of(m_apps.cbegin(), m_apps.cend(), [&](const Discovery::App &a) { return a.name == tool; }))
        return false;
    m_added << tool;
    refreshSuggestions();
    return true;
}

void GroundModel::setExcluded(const QSet<QString> &excluded)
{
    // An unchanged value stops here, which spares a refresh and a changed() signal that would
    // rebuild the step.
    if (excluded == m_excluded)
        return;
    m_excluded = excluded;
    refreshSuggestions();
}

void GroundModel::setKept(const QSet<QString> &kept)
{
    if (kept == m_kept)
        return;
    m_kept = kept;
    refreshSuggestions();
}

void GroundModel::setAdded(const QStringList &added)
{
    if (added == m_added)
        return;
    m_added = added;
    refreshSuggestions();
}

void GroundModel::setJob(const QString &job)
{
    // Kept until the next refresh of the suggestions: while a project is listed, the job follows
    // the projects and applications; without one, what the person typed stays.
    m_job = job;
}

QString GroundModel::trimmedDraft(const QString &draft)
{
    return trimmedBlanks(draft);
}

bool GroundModel::addDraft(const QString &draft)
{
    const QString topic = trimmedDraft(draft);
    if (topic.isEmpty() || m_interests.size() >= kMaxInterests)
        return false;
    if (std::any_of(m_interests.cbegin(), m_interests.cend(), [&](const Interest &i) { return i.topic == topic; }))
        return false;
    // The own origin is what makes merged() carry this entry through later refreshes.
    m_interests << Interest{topic, ownOrigin()};
    emit changed();
    return true;
}

void GroundModel::removeTopic(const QString &topic)
{
    m_interests.removeIf([&wanted = topic](const Interest &i) { return i.topic == wanted; });
    // No refresh here: it could put a suggestion that was just removed straight back.
    emit changed();
}

void GroundModel::setSites(const QList<PrioritySite> &sites)
{
    if (sites == m_sites)
        return;
    m_sites = sites;
    emit changed();
}

QList<Interest> GroundModel::merged(const QList<QPair<QString, QString>> &suggestions, const QList<Interest> &current)
{
    QList<Interest> own;
    for (const Interest &interest : current)
        if (interest.origin == ownOrigin())
            own << interest;
    // With own topics A and B, four places remain. Suggestions B, C, D, E, F, G then give C, D, E,
    // F, A, B: the duplicate B uses no place, and G comes after the room has run out.
    qsizetype room = std::max<qsizetype>(0, kMaxInterests - own.size());
    QList<Interest> result;
    for (const auto &suggestion : suggestions) {
        // Variables of their own: clang 14, which clang-tidy runs on, cannot capture a structured binding.
        const auto &topic = suggestion.first;
        const auto &origin = suggestion.second;
        if (room == 0)
            break;
        const bool mine = std::any_of(own.cbegin(), own.cend(), [&](const Interest &i) { return i.topic == topic; });
        if (mine)
            continue;
        result << Interest{topic, origin};
        --room;
    }
    return result + own;
}

void GroundModel::refreshSuggestions()
{
    const auto apps = effectiveApps();
    m_interests = merged(Discovery::interestSuggestions(m_projects, apps), m_interests);
    // Once the last project is removed, a non-empty job stays as it is.
    if (m_job.isEmpty() || !m_projects.isEmpty())
        m_job = Discovery::profileSuggestions(m_projects, apps);
    emit changed();
}

void GroundModel::launch()
{
    // The map is keyed by name, so the distinct names given by add() keep one project from
    // replacing another.
    QMap<QString, QUrl> projects;
    for (const auto &project : m_projects)
        if (isFollowed(project))
            projects.insert(project.name, QUrl::fromLocalFile(project.folder));
    QStringList topics;
    for (const Interest &interest : m_interests)
        topics << interest.topic;
    m_preferences.setProjects(projects);
    m_preferences.setJob(m_job);
    m_preferences.setInterests(topics);
    m_preferences.setExcludedApps(m_excluded);
    m_preferences.setKeptApps(m_kept);
    m_preferences.setAddedTools(m_added);
    m_preferences.setPrioritySites(m_sites);
}

} // namespace pelko::ui::onboarding
