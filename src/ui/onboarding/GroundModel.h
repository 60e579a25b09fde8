#pragma once

#include "model/PrioritySite.h"
#include "reading/AccessGate.h"
#include "search/Discovery.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>

#include <functional>

namespace pelko {
class Preferences;
}

namespace pelko::ui::onboarding {

// One interest of the ground step and why it is there.
struct Interest {
    QString topic;
    QString origin; // a project's name, application names, or "ton envie" for the person's own
    friend bool operator==(const Interest &, const Interest &) = default;
};

// What the ground step shows and edits before the first search: the project folders (read
// through the access gate, off the interface thread), the applications, the job, the interests
// and the trusted sites. launch() writes them into the settings, in the order the rest of the
// application reads them.
class GroundModel final : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxInterests = 6;
    static QString ownOrigin() { return QStringLiteral("ton envie"); }

    // `installedApps` is read off the interface thread when the model starts (tests give a list).
    using AppSource = std::function<QList<Discovery::App>()>;
    GroundModel(Preferences &preferences, AppSource installedApps, QObject *parent = nullptr);

    // ---- State ---------------------------------------------------------------------------------
    const QList<Discovery::Project> &projects() const { return m_projects; }
    const QList<Discovery::App> &apps() const { return m_apps; }
    const QSet<QString> &excluded() const { return m_excluded; }
    const QSet<QString> &kept() const { return m_kept; }
    const QStringList &added() const { return m_added; }
    const QList<PrioritySite> &sites() const { return m_sites; }
    const QList<Interest> &interests() const { return m_interests; }
    const QString &job() const { return m_job; }
    bool isScanning() const { return m_pendingScans > 0; }

    static bool isFollowed(const Discovery::Project &project);
    int followedCount() const;
    int dependencySum() const;
    QList<Discovery::App> effectiveApps() const;
    // The launch can be pressed: a followed project, an interest or a trusted site.
    bool canLaunch() const;

    // ---- Edits ---------------------------------------------------------------------------------
    // Each time the step shows: the saved sites, and the saved folders read again (or the
    // suggestions at once when none was saved).
    void prepare();
    // Reads the folders off the interface thread, then lists them (see add()).
    void addFolders(const QStringList &folders);
    // Lists scanned projects: a folder already listed takes its new reading in place; a new
    // folder whose name is taken is named "name (parent)". Then refreshes the suggestions.
    void add(const QList<Discovery::Project> &scanned);
    void removeProject(const QString &folder);
    // Sets an application aside, or takes it back.
    void toggleApp(const QString &name);
    // Adds a tool by name (not listed yet); false when blank or already there.
    bool addTool(const QString &name);
    // The three application values as an editor (the apps grid) writes them, whole.
    void setExcluded(const QSet<QString> &excluded);
    void setKept(const QSet<QString> &kept);
    void setAdded(const QStringList &added);
    // The job as the person types it: kept until the next refresh, which replaces it while a
    // project is listed (the job then follows the projects and applications).
    void setJob(const QString &job);
    // Adds the typed interest: trimmed of spaces and tabs, not empty, not already listed, and
    // only while fewer than six are listed. False when nothing was added.
    bool addDraft(const QString &draft);
    void removeTopic(const QString &topic);
    // The trusted sites as their editor (the territory's sites row) writes them, whole.
    void setSites(const QList<PrioritySite> &sites);
    // The suggested interests before the person's own ones (six at most), and the job when it is
    // empty or a project is listed.
    void refreshSuggestions();
    // Writes the settings: projects, job, interests, excluded and kept applications, added
    // tools, trusted sites, in this order.
    void launch();

    // ---- Pieces, public for tests ----------------------------------------------------------
    // Reads each folder through `gate`: its name, stack and dependency count. Blocking.
    static QList<Discovery::Project> scan(const QStringList &folders, const AccessGate &gate);
    // `draft` without space separators and tabs at both ends (line breaks stay).
    static QString trimmedDraft(const QString &draft);
    // The interests after a refresh: the first suggestions not equal to an own entry, as many as
    // the own entries leave free out of six, then the own entries.
    static QList<Interest> merged(const QList<QPair<QString, QString>> &suggestions, const QList<Interest> &current);
    // A name for `project` that no project of `listed` has: its own, then "name (parent)", then
    // "name (parent) 2"…
    static QString distinctName(const Discovery::Project &project, const QList<Discovery::Project> &listed);

signals:
    void changed();
    // A scan of folders ended (the projects are listed).
    void scanned();

private:
    Preferences &m_preferences;
    QList<Discovery::Project> m_projects;
    QList<Discovery::App> m_apps;
    QSet<QString> m_excluded;
    QSet<QString> m_kept;
    QStringList m_added;
    QList<PrioritySite> m_sites;
    QList<Interest> m_interests;
    QString m_job;
    int m_pendingScans = 0;
};

} // namespace pelko::ui::onboarding
