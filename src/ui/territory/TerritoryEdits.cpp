/*
 * Turns typed text and chosen folders into edits of Preferences, which holds all the state;
 * nothing is kept here. Folder entries are compared in canonical form with "~" expanded, yet
 * stored as they were written or cleaned. A project is spread over two maps under one name,
 * folders and descriptions, so saving and removing have to touch both.
 */
#include "ui/territory/TerritoryEdits.h"

#include "reading/Blanks.h"
#include "reading/ClosedFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QUrl>

namespace pelko::ui::territory::TerritoryEdits {

namespace {

// The folder an entry names, "~" standing for the home folder.
QString expanded(const QString &entry, const QString &home)
{
    // Only "~" alone or followed by a slash is expanded: with home "/home/me", "~/Docs" gives
    // "/home/me/Docs", while "~bob" comes back unchanged.
    if (entry == QLatin1String("~"))
        return home;
    if (entry.startsWith(QLatin1String("~/")))
        return home + entry.mid(1);
    return entry;
}

bool folderClosed(const QStringList &exclusions, const QString &path, const QString &home)
{
    const QString wanted = ClosedFolders::canonical(expanded(path, home));
    for (const QString &entry : exclusions) {
        // Identical text settles it without canonical paths; sites and keywords are then skipped,
        // as they name no folder.
        if (entry == path)
            return true;
        if (isFolderEntry(entry) && ClosedFolders::canonical(expanded(entry, home)) == wanted)
            return true;
    }
    return false;
}

Added append(Preferences &preferences, const QString &entry)
{
    preferences.editExclusions([&](QStringList &list) { list.append(entry); });
    return Added::added;
}

} // namespace

QString shortened(const QString &path, const QString &home)
{
    // Trailing slashes go first, otherwise home "/home/me/" would turn "/home/me/Docs" into
    // "~Docs" instead of "~/Docs".
    QString root = home;
    while (root.size() > 1 && root.endsWith(QLatin1Char('/')))
        root.chop(1);
    // A home at the root of the disk would turn every slash into a tilde.
    if (root.isEmpty() || root == QLatin1String("/"))
        return path;
    QString out = path;
    return out.replace(root, QStringLiteral("~"));
}

bool isFolderEntry(const QString &entry)
{
    return entry.startsWith(QLatin1Char('/')) || entry.startsWith(QLatin1Char('~'));
}

Added addTyped(Preferences &preferences, const QString &typed, const QString &home)
{
    const QString entry = trimmedBlanks(typed);
    if (entry.isEmpty())
        return Added::empty;
    const QStringList &list = preferences.exclusions();
    const bool known = isFolderEntry(entry) ? folderClosed(list, entry, home) : list.contains(entry);
    return known ? Added::duplicate : append(preferences, entry);
}

Added addFolder(Preferences &preferences, const QString &path, const QString &home)
{
    // Cleaning drops a final slash and resolves "..", so "/a/b/../c/" is stored as "/a/c". A
    // relative path is refused and reported as empty.
    QString entry = QDir::cleanPath(path);
    if (entry.isEmpty() || !entry.startsWith(QLatin1Char('/')))
        return Added::empty;
    return folderClosed(preferences.exclusions(), entry, home) ? Added::duplicate : append(preferences, entry);
}

void removeEntry(Preferences &preferences, const QString &entry)
{
    // Matches the exact text: removing "~/Docs" leaves an entry spelled "/home/me/Docs" in place.
    preferences.editExclusions([&](QStringList &list) { list.removeAll(entry); });
}

QStringList rows(const Preferences &preferences, Preferences::AccessMode mode)
{
    return mode == Preferences::AccessMode::allExcept ? preferences.exclusions() : preferences.projectNames();
}

void removeProject(Preferences &preferences, const QString &name)
{
    preferences.editProjects([&](QMap<QString, QUrl> &projects) { projects.remove(name); });
    preferences.editProjectDescriptions([&](QMap<QString, QString> &descriptions) { descriptions.remove(name); });
}

QString projectKey(const QString &typed)
{
    return trimmedBlanks(typed);
}

bool projectExists(const Preferences &preferences, const QString &key)
{
    return preferences.projects().contains(key) || preferences.projectDescriptions().contains(key);
}

QString defaultDescription()
{
    return QCoreApplication::translate("TerritoryEdits", "un projet");
}

void saveProject(Preferences &preferences, const QString &key, const QString &description,
                 const std::optional<QString> &folder)
{
    if (key.isEmpty())
        return;
    const QString text = description.trimmed();
    // Left unset only when there is a folder but no sentence, and the edit below then removes any
    // earlier description. With neither, the default text is stored, so the project still exists
    // in one of the two maps.
    std::optional<QString> value;
    if (!text.isEmpty())
        value = text;
    else if (!folder)
        value = defaultDescription();
    preferences.editProjectDescriptions([&](QMap<QString, QString> &descriptions) {
        if (value)
            descriptions.insert(key, *value);
        else
            descriptions.remove(key);
    });
    // No folder means the project has none from now on: an earlier one is removed, not kept.
    preferences.editProjects([&](QMap<QString, QUrl> &projects) {
        if (folder)
            projects.insert(key, QUrl::fromLocalFile(*folder));
        else
            projects.remove(key);
    });
}

} // namespace pelko::ui::territory::TerritoryEdits
