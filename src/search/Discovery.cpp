/*
 * Finds out what a person works with, from two sources: the desktop entries installed on the
 * machine and the manifests of project folders. The scan yields apps in display order, ignored
 * ones included, and a later filter applies the person's own choices. Each project is reduced to a
 * name, a few stack labels and a dependency count. The profile and interest suggestions then
 * combine both results by comparing exact labels and names, so a label renamed in the marker table
 * must be renamed in those comparisons too.
 */
#include "search/Discovery.h"

#include "reading/Manifest.h"
#include "search/DesktopEntry.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <algorithm>

namespace pelko::Discovery {

namespace {

// Our own desktop entries ("pelko.desktop", "pelko-share.desktop"…) are never listed.
bool isOwnEntry(const QString &id)
{
    return id == QLatin1String("pelko.desktop") || id.startsWith(QLatin1String("pelko-"));
}

bool tryExecFound(const QString &program)
{
    // An entry without TryExec reads as an empty value and passes, since it sets no condition.
    if (program.isEmpty())
        return true;
    if (QDir::isAbsolutePath(program)) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable();
    }
    // A program that is not an absolute path is looked up in the executable search path.
    return !QStandardPaths::findExecutable(program).isEmpty();
}

// Gives the free functions here a tr() with the context "Discovery"; the macro has to sit inside a
// class.
struct Strings {
    Q_DECLARE_TR_FUNCTIONS(Discovery)
};

} // namespace

const QStringList &ignoredNames()
{
    // Matched against the whole name, case included, so a longer name that merely starts with one
    // of these is not ignored.
    static const QStringList names = {"Steam",           "Battle.net", "World of Warcraft",
                                      "Ankama Launcher", "Spotify",    "Spotify (old)",
                                      "GarageBand",      "iMovie",     "Self-Service"};
    return names;
}

const QStringList &ignoredCategories()
{
    static const QStringList categories = {"Game", "Audio", "Video"};
    return categories;
}

const QStringList &knownTools()
{
    // Being listed here only moves an app to the front group; the order of this list has no
    // effect, as that group is sorted by name.
    static const QStringList tools = {"Android Studio",
                                      "Xcode",
                                      "Cursor",
                                      "Claude",
                                      "ChatGPT",
                                      "Ghostty",
                                      "iTerm",
                                      "Warp",
                                      "Linear",
                                      "Notion",
                                      "Obsidian",
                                      "Figma",
                                      "Sketch",
                                      "Blender",
                                      "Slack",
                                      "Bruno",
                                      "Postman",
                                      "Docker",
                                      "Visual Studio Code",
                                      "Raycast",
                                      "Arc",
                                      "Google Chrome",
                                      "Firefox",
                                      "Pen"};
    return tools;
}

const QList<QPair<QString, QString>> &stackMarkers()
{
    // Markers are searched in lowercased text, so they must be lowercase themselves. Their order
    // is a priority, because only the first labels are kept. The quotes around "react" and "next"
    // ask for the whole quoted name, so "react-native" alone does not count as React.
    static const QList<QPair<QString, QString>> markers = {
        {"kotlin", "Kotlin"},     {"compose", "Compose"},           {"firebase", "Firebase"},
        {"\"expo\"", "Expo"},     {"react-native", "React Native"}, {"\"next\"", "Next.js"},
        {"\"react\"", "React"},   {"typescript", "TypeScript"},     {"swiftui", "SwiftUI"},
        {"bpy", "Blender"},       {"blender", "Blender"},           {"mcp", "MCP"},
        {"django", "Django"},     {"fastapi", "FastAPI"},           {"supabase", "Supabase"},
        {"remotion", "Remotion"},
    };
    return markers;
}

// One ignored name or one ignored category is enough. The scan uses this to order the apps and
// visibleApps() to hide them.
bool App::isIgnored() const
{
    if (ignoredNames().contains(name))
        return true;
    for (const QString &category : categories) {
        if (ignoredCategories().contains(category))
            return true;
    }
    return false;
}

QStringList applicationFolders()
{
    // Qt lists the person's own folder before the system ones; installedApps() relies on that
    // order when two folders hold the same entry.
    return QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
}

QList<App> installedApps()
{
    return installedApps(applicationFolders());
}

// Expects the folders from most to least important. The result is three groups in a row, known
// tools, others, then ignored apps, each sorted by name; nothing is dropped for being ignored.
QList<App> installedApps(const QStringList &folders)
{
    QSet<QString> seenIds;
    QSet<QString> seenNames;
    QList<App> apps;
    for (const QString &folder : folders) {
        const QDir root(folder);
        if (!root.exists())
            continue;
        QStringList files;
        QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(it.next());
        // The iterator promises no order; sorting makes it predictable which of two entries with
        // the same name is kept.
        files.sort();
        for (const QString &path : std::as_const(files)) {
            // The desktop file ID: the path under the folder with "/" made "-".
            const QString id = root.relativeFilePath(path).replace(QLatin1Char('/'), QLatin1Char('-'));
            if (seenIds.contains(id))
                continue; // an entry of a more important folder stands in for it, hidden or not
            // Recorded before the file is read, so even an unreadable entry masks its namesake in
            // a later folder.
            seenIds.insert(id);
            const auto entry = DesktopEntry::read(path);
            if (!entry || entry->value(QStringLiteral("Type")) != QLatin1String("Application"))
                continue;
            if (entry->flag(QStringLiteral("NoDisplay")) || entry->flag(QStringLiteral("Hidden")) || isOwnEntry(id))
                continue;
            if (!tryExecFound(entry->value(QStringLiteral("TryExec"))))
                continue;
            const QString name = entry->value(QStringLiteral("Name")).trimmed();
            if (name.isEmpty() || seenNames.contains(name))
                continue;
            // Recorded only once the entry has passed every test, unlike the ID: a hidden entry
            // does not use up its name for another one.
            seenNames.insert(name);
            apps.append(App{name, QUrl::fromLocalFile(path), entry->value(QStringLiteral("Icon")),
                            entry->list(QStringLiteral("Categories"))});
        }
    }

    QCollator collator;
    // Digits compare as numbers, so "Tool 2" comes before "Tool 10".
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto byName = [&collator](const App &a, const App &b) { return collator.compare(a.name, b.name) < 0; };
    QList<App> known, others, ignored;
    for (const App &app : std::as_const(apps)) {
        // Tested first, so a known tool that has an ignored category lands among the ignored apps.
        if (app.isIgnored())
            ignored.append(app);
        else if (knownTools().contains(app.name))
            known.append(app);
        else
            others.append(app);
    }
    // Names that differ only in case compare as equal here but were both kept above; a stable sort
    // leaves them in the order they were found.
    std::stable_sort(known.begin(), known.end(), byName);
    std::stable_sort(others.begin(), others.end(), byName);
    std::stable_sort(ignored.begin(), ignored.end(), byName);
    return known + others + ignored;
}

QStringList visibleApps(const QSet<QString> &excluded, const QSet<QString> &kept)
{
    return visibleApps(installedApps(), excluded, kept);
}

// An exclusion wins over everything, even a name that is also in `kept`; `kept` matters only for
// ignored apps, which it brings back. The order of `apps` is preserved.
QStringList visibleApps(const QList<App> &apps, const QSet<QString> &excluded, const QSet<QString> &kept)
{
    QStringList names;
    for (const App &app : apps) {
        if (excluded.contains(app.name))
            continue;
        if (!app.isIgnored() || kept.contains(app.name))
            names.append(app.name);
    }
    return names;
}

Project project(const QString &folder, const AccessGate &gate)
{
    Project result;
    result.folder = folder;
    QString trimmed = folder;
    // A path ending in "/" has an empty file name, so "/work/app//" is cut to "/work/app" and
    // gives "app". The root "/" is left whole and its name stays empty.
    while (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    result.name = QFileInfo(trimmed).fileName();
    // The stack and the count come from separate look-ups, so either can keep its default when its
    // own look-up gives nothing.
    if (const auto found = Manifest::find(folder, gate))
        result.stack = stackNames(found->text, found->name);
    // The count the next-search panel and the territory show for the same folder.
    if (const auto manifest = Manifest::read(folder, gate))
        result.dependencyCount = manifest->dependencyCount();
    return result;
}

// Looks for plain substrings rather than parsing the manifest, so a marker counts wherever it
// appears, comments included. `fileName` adds the language, which the text itself may not mention.
QStringList stackNames(const QString &text, const QString &fileName)
{
    const QString lower = text.toLower();
    QStringList labels;
    for (const auto &[marker, label] : stackMarkers()) {
        if (lower.contains(marker))
            labels.append(label);
    }
    // Put first so that the cut below cannot remove it: a requirements.txt with django, fastapi
    // and supabase gives Python, Django and FastAPI.
    if (fileName == QLatin1String("pyproject.toml") || fileName == QLatin1String("requirements.txt"))
        labels.prepend(QStringLiteral("Python"));
    if (fileName == QLatin1String("Package.swift"))
        labels.prepend(QStringLiteral("Swift"));
    // Must come before the cut: "bpy" and "blender" both give Blender, and the repeat would take
    // one of the three places.
    labels = uniqued(labels);
    if (labels.size() > 3)
        labels = labels.mid(0, 3);
    return labels;
}

// Pools the labels of all projects and the names of all apps, then returns the first profile that
// matches, so the order of the tests decides. A project with both Expo and React is mobile,
// because that test comes before the web one.
QString profileSuggestions(const QList<Project> &projects, const QList<App> &apps)
{
    QSet<QString> stack;
    for (const Project &p : projects) {
        for (const QString &label : p.stack)
            stack.insert(label);
    }
    QSet<QString> names;
    for (const App &app : apps)
        names.insert(app.name);
    const auto anyOf = [](const QSet<QString> &set, std::initializer_list<const char *> values) {
        return std::any_of(values.begin(), values.end(), [&](const char *v) { return set.contains(QLatin1String(v)); });
    };
    if (anyOf(stack, {"Kotlin", "Compose", "Expo", "React Native", "SwiftUI"}) ||
        anyOf(names, {"Android Studio", "Xcode"}))
        return Strings::tr("Développeur mobile");
    if (anyOf(stack, {"React", "Next.js", "TypeScript"}))
        return Strings::tr("Développeur web");
    if (stack.contains(QStringLiteral("Python")))
        return Strings::tr("Développeur Python");
    if (names.contains(QStringLiteral("Figma")))
        return Strings::tr("Designer produit");
    // Reached when nothing matched, empty lists included, so a suggestion is always given.
    return Strings::tr("Développeur");
}

// Pairs each topic with where it came from: a project's name, or the names of the apps. Topics
// from projects come first, in project order.
QList<QPair<QString, QString>> interestSuggestions(const QList<Project> &projects, const QList<App> &apps)
{
    QList<QPair<QString, QString>> interests;
    // The first origin of a topic stands: if two projects use Python, only the first one is named.
    const auto add = [&interests](const QString &topic, const QString &origin) {
        for (const auto &pair : std::as_const(interests)) {
            if (pair.first == topic)
                return;
        }
        interests.append({topic, origin});
    };
    for (const Project &p : projects) {
        const auto holds = [&p](std::initializer_list<const char *> labels) {
            return std::any_of(labels.begin(), labels.end(),
                               [&](const char *l) { return p.stack.contains(QLatin1String(l)); });
        };
        // These tests do not exclude one another: a stack of Expo, React and TypeScript adds both
        // the Expo and the web topic.
        if (holds({"Kotlin", "Compose"}))
            add(QStringLiteral("Android"), p.name);
        if (holds({"Expo", "React Native"}))
            add(QStringLiteral("Expo"), p.name);
        if (holds({"Blender"}))
            add(Strings::tr("3D et Blender"), p.name);
        if (holds({"React", "Next.js"}))
            add(Strings::tr("Web front"), p.name);
        if (holds({"Python"}))
            add(QStringLiteral("Python"), p.name);
    }
    QStringList agents;
    // The names follow this fixed order whatever the order of `apps`: Cursor found before Claude
    // still reads "Claude, Cursor".
    for (const char *name : {"Claude", "Cursor", "ChatGPT"}) {
        if (std::any_of(apps.cbegin(), apps.cend(), [&](const App &app) { return app.name == QLatin1String(name); }))
            agents.append(QLatin1String(name));
    }
    if (!agents.isEmpty())
        add(Strings::tr("Agents IA"), agents.join(QStringLiteral(", ")));
    if (std::any_of(apps.cbegin(), apps.cend(), [](const App &app) { return app.name == QLatin1String("Figma"); }))
        add(Strings::tr("IA pour le design"), QStringLiteral("Figma"));
    return interests;
}

QStringList uniqued(const QStringList &list)
{
    // The set only answers whether an item was seen, as it has no order of its own; the list keeps
    // each item at its first position, which stackNames() needs for its priorities.
    QStringList out;
    QSet<QString> seen;
    for (const QString &item : list) {
        if (!seen.contains(item)) {
            seen.insert(item);
            out.append(item);
        }
    }
    return out;
}

} // namespace pelko::Discovery
