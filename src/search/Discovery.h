#pragma once

#include "reading/AccessGate.h"

#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

namespace pelko {

// What the person works with, found without asking: the applications installed on this desktop
// (from XDG desktop entries), the technologies and dependency counts of the project folders they
// picked, and from these a suggested job title and first interests. Reads the file system only,
// synchronously.
namespace Discovery {

// An application found among the desktop entries.
struct App {
    QString name;            // the entry's Name
    std::optional<QUrl> url; // the desktop entry file; present for every scanned application
    QString icon;            // the entry's Icon: a theme icon name or an absolute path
    QStringList categories;  // the entry's Categories

    // Left out by default: an ignored name, or a game, audio or video application.
    bool isIgnored() const;

    friend bool operator==(const App &, const App &) = default;
};

// A project folder the person picked.
struct Project {
    QString folder;
    QString name;      // the folder's last path component
    QStringList stack; // at most three technology labels
    int dependencyCount = 0;

    friend bool operator==(const Project &, const Project &) = default;
};

// Application names left out by default.
const QStringList &ignoredNames();
// Desktop entry categories left out by default.
const QStringList &ignoredCategories();
// Applications listed first.
const QStringList &knownTools();
// Markers searched in a lower-cased dependency file, with the label each yields, in order.
const QList<QPair<QString, QString>> &stackMarkers();

// The folders scanned for desktop entries, most important first: the "applications" folder of
// XDG_DATA_HOME, then of each XDG_DATA_DIRS folder.
QStringList applicationFolders();

// The installed applications in display order: known tools, then other applications, then the
// ignored ones, each group sorted by name as a file browser would. An entry is left out when
// it is not an application, is marked NoDisplay or Hidden, its TryExec program is missing, or
// it is our own. A desktop file ID found in several folders counts once, from the first
// folder; then a name counts once, the first one found.
QList<App> installedApps();
QList<App> installedApps(const QStringList &folders);

// The names of the applications to show: not excluded, and not ignored unless kept.
QStringList visibleApps(const QSet<QString> &excluded, const QSet<QString> &kept);
QStringList visibleApps(const QList<App> &apps, const QSet<QString> &excluded, const QSet<QString> &kept);

// A project with the stack of its dependency file and the dependency count of its manifest
// (Manifest::dependencyCount: the one count every screen shows for a folder), read through `gate`.
Project project(const QString &folder, const AccessGate &gate = {});

// At most three technology labels from a dependency file's whole text and its relative name.
QStringList stackNames(const QString &text, const QString &fileName);

// A suggested job title.
QString profileSuggestions(const QList<Project> &projects, const QList<App> &apps);
// Suggested interests as (topic, origin) pairs, one per topic.
QList<QPair<QString, QString>> interestSuggestions(const QList<Project> &projects, const QList<App> &apps);

// The list without repeats, first occurrences kept in order.
QStringList uniqued(const QStringList &list);

} // namespace Discovery
} // namespace pelko
