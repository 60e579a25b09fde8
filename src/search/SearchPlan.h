#pragma once

#include "model/PrioritySite.h"
#include "model/Topic.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace pelko {

class Preferences;

// A project to search: its name and, when the person gave one, its folder.
struct PlannedProject {
    QString name;
    std::optional<QUrl> folder;
    bool operator==(const PlannedProject &) const = default;
};

// A trusted site that publishes a feed: the site's address as the settings hold it, and its feed.
struct FeedSite {
    QString site;
    QUrl feed;
    bool operator==(const FeedSite &) const = default;
};

// What one search will do, worked out from the person's territory before anything is asked of
// the agent. The trusted sites are taken as they stand after their feed look-ups.
struct SearchPlan {
    // The closed folders (exclusions that are paths), tilde expanded, in the person's order.
    QStringList closedFolders;
    // Every project name in order, except those whose folder is closed.
    QList<PlannedProject> projects;
    // The first six followed topics, and the same written with their weight: "topic (3)".
    QStringList followed;
    QStringList weighted;
    QStringList tools;
    QStringList apps;
    // Followed topics or tools to search (applications alone are only context).
    bool hasSubjects = false;
    QList<FeedSite> feedSites;
    QList<Topic> pending;
    // The number of steps shown in the phase: one per project, the subjects, the sites, the reading.
    int stepTotal = 1;
    // The English text on how far a search may wander, with the closed and the trusted sites.
    QString radius;

    // Nothing at all would be searched, read or judged: no project, no subject, no trusted site
    // with a feed, no pending capture.
    bool nothingToSearch() const;
    // No agent search of any kind is planned (captures alone, if any).
    bool noScopeSearch() const;
};

// How many followed topics a search takes, at most.
inline constexpr int kMaxFollowedTopics = 6;

// The plan of a search for these settings, the trusted sites after their look-ups, the pending
// captures in stored order, the visible applications and the home folder (for "~").
SearchPlan planSearch(const Preferences &preferences, const QList<PrioritySite> &sites, const QList<Topic> &pending,
                      const QStringList &apps, const QString &home);

// The radius sentence of a zone (0, 1 or 2).
QString radiusSentence(int zone);
// The sentence of the zone, then the exclusions as typed, then the trusted sites' addresses.
QString radiusText(int zone, const QStringList &exclusions, const QList<PrioritySite> &sites);

// The first followed topics and each one written with its weight (3 when it has none).
QStringList followedTopics(const QStringList &interests);
QString weightedTopic(const QString &topic, const QMap<QString, int> &weights);

// The message of a run that finds nothing to search.
QString nothingToSearchMessage();

} // namespace pelko
