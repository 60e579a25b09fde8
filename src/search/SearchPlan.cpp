/*
 * Turns the person's settings, trusted sites and pending captures into the plan of one search, and
 * writes the English sentences that tell the agent how far it may look. planSearch does the whole
 * work in one pass: it drops projects in closed folders, shortens the followed topics, keeps the
 * sites that have a feed, then counts the steps from those results. It only reads its inputs, so
 * the plan is a snapshot that later changes to the settings don't touch.
 */
#include "search/SearchPlan.h"

#include "model/Preferences.h"
#include "reading/ClosedFolders.h"

#include <QCoreApplication>

namespace pelko {

bool SearchPlan::nothingToSearch() const
{
    return projects.isEmpty() && !hasSubjects && feedSites.isEmpty() && pending.isEmpty();
}

// Differs from nothingToSearch() by the captures alone: with one pending capture and nothing else,
// this is true and nothingToSearch() is false, so there is still something to read and judge.
bool SearchPlan::noScopeSearch() const
{
    return projects.isEmpty() && !hasSubjects && feedSites.isEmpty();
}

QString radiusSentence(int zone)
{
    switch (zone) {
    case 0:
        return QStringLiteral("Stay strictly on what this person already uses or names (listed dependencies, tools, "
                              "the subject itself): no alternatives, no neighbouring tools.");
    case 1:
        return QStringLiteral("What they already use or name first; you may add a direct alternative or a "
                              "neighbouring tool or approach when it changes something for them.");
    // Every value other than 0 and 1 lands here, so a number out of range gets the widest radius.
    default:
        return QStringLiteral("What they already use or name first; you may add one or two further topics (a new "
                              "approach, an emerging tool) when they could really serve them.");
    }
}

QString radiusText(int zone, const QStringList &exclusions, const QList<PrioritySite> &sites)
{
    QString text = radiusSentence(zone);
    // Each added sentence starts with a space because it follows a full stop. Exclusions go in as
    // typed, folders and sites alike.
    if (!exclusions.isEmpty())
        text += QStringLiteral(" Never use these sites or folders as a source: ") +
            exclusions.join(QStringLiteral(", ")) + QLatin1Char('.');
    if (!sites.isEmpty()) {
        QStringList addresses;
        for (const PrioritySite &site : sites)
            addresses.append(site.address);
        text += QStringLiteral(" The person trusts these sites: look there first (search them with site:), then "
                               "widen to the rest of the web: ") +
            addresses.join(QStringLiteral(", ")) + QLatin1Char('.');
    }
    return text;
}

QStringList followedTopics(const QStringList &interests)
{
    // mid() accepts a list shorter than the limit: four topics give four, eight give the first
    // six.
    return interests.mid(0, kMaxFollowedTopics);
}

QString weightedTopic(const QString &topic, const QMap<QString, int> &weights)
{
    return topic + QStringLiteral(" (") + QString::number(weights.value(topic, 3)) + QLatin1Char(')');
}

QString nothingToSearchMessage()
{
    // The context "SearchEngine" and the French text together are the key of the translation;
    // changing either one loses it.
    return QCoreApplication::translate(
        "SearchEngine", "Rien à fouiller : ajoute un dossier de projet ou un sujet dans Ton territoire.");
}

SearchPlan planSearch(const Preferences &preferences, const QList<PrioritySite> &sites, const QList<Topic> &pending,
                      const QStringList &apps, const QString &home)
{
    SearchPlan plan;
    const ClosedFolders closed(preferences.exclusions(), home);
    plan.closedFolders = closed.folders();

    const QMap<QString, QUrl> &folders = preferences.projects();
    for (const QString &name : preferences.projectNames()) {
        PlannedProject project{name, std::nullopt};
        const auto found = folders.constFind(name);
        // A project without a folder skips the closed test and stays in the plan by its name
        // alone.
        if (found != folders.constEnd()) {
            const QUrl &folder = *found;
            // toLocalFile() is empty for a URL that isn't a file, hence path() for the others.
            const QString path = folder.isLocalFile() ? folder.toLocalFile() : folder.path();
            if (closed.closes(path))
                continue;
            project.folder = folder;
        }
        plan.projects.append(project);
    }

    plan.followed = followedTopics(preferences.interests());
    for (const QString &topic : plan.followed)
        plan.weighted.append(weightedTopic(topic, preferences.interestWeights()));
    plan.tools = preferences.addedTools();
    plan.apps = apps;
    plan.hasSubjects = !plan.followed.isEmpty() || !plan.tools.isEmpty();

    // A site without a feed gets no place in the sites step, yet the radius text below still names
    // it, since that text takes the full list.
    for (const PrioritySite &site : sites) {
        if (site.feed)
            plan.feedSites.append({site.address, *site.feed});
    }
    plan.pending = pending;

    // All feeds share one step and the last 1 is the reading. Two projects, subjects and three
    // feeds give 2 + 1 + 1 + 1 = 5; an empty plan gives 1.
    plan.stepTotal = int(plan.projects.size()) + (plan.hasSubjects ? 1 : 0) + (plan.feedSites.isEmpty() ? 0 : 1) + 1;
    plan.radius = radiusText(preferences.radiusZone().value, preferences.exclusions(), sites);
    return plan;
}

} // namespace pelko
