/*
 * Checks what is found on a person's machine: installed applications read from desktop entries,
 * and projects described by their manifest files. Application tests scan fixture folders or a
 * temporary home, then check order, precedence, exclusions and the entry parser beneath them.
 * Project tests go from manifest text to stack labels and dependency counts, and end with the
 * profile and interest suggestions drawn from projects and applications together. List order is
 * part of most expectations, so a change of sorting breaks them even when the contents stay the
 * same.
 */
#include "search/Discovery.h"
#include "reading/Manifest.h"
#include "search/DesktopEntry.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pelko;
using pelko::test::fixture;

namespace {

// The order is a rule, not a detail: the home folder comes before the system one, and the earlier
// folder wins when both hold the same entry.
QStringList fixtureFolders()
{
    return {fixture("search/desktop/home/applications"), fixture("search/desktop/system/applications")};
}

QStringList names(const QList<Discovery::App> &apps)
{
    QStringList out;
    for (const auto &app : apps)
        out << app.name;
    return out;
}

// Builds a project in memory. The path under "/p/" is not read from disk, and the dependency count
// is left at 0.
Discovery::Project withStack(const QString &name, QStringList stack)
{
    return Discovery::Project{"/p/" + name, name, std::move(stack), 0};
}

Discovery::App app(const QString &name)
{
    return Discovery::App{name, std::nullopt, {}, {}};
}

} // namespace

TEST(DiscoveryApps, DesktopEntriesInDisplayOrder)
{
    const QList<Discovery::App> apps = Discovery::installedApps(fixtureFolders());
    // Comparing the whole list checks three things at once: the order of the groups, the order
    // within each group, and that nothing else is listed. Comparing numbers by value puts "App 9"
    // before "App 10", where plain text order would reverse them.
    EXPECT_EQ(names(apps),
              QStringList({// known tools
                           "Blender", "Obsidian", "Visual Studio Code",
                           // other applications, numbers compared by value
                           "App 9", "App 10", "Editor", "Escaped Name", "Files", "Shell Tool", "Sub Tool", "VLC", "Zed",
                           // games, audio and video, ignored names
                           "Chess", "Rhythmbox", "Steam"}));

    const auto find = [&apps](const QString &name) {
        return *std::find_if(apps.cbegin(), apps.cend(), [&](const Discovery::App &a) { return a.name == name; });
    };
    // The person's own folder comes first, for a file ID and for a name.
    EXPECT_EQ(find("Obsidian").url, QUrl::fromLocalFile(fixture("search/desktop/home/applications/obsidian.desktop")));
    EXPECT_EQ(find("Obsidian").icon, "/opt/obsidian/icon.png");
    EXPECT_EQ(find("Visual Studio Code").url,
              QUrl::fromLocalFile(fixture("search/desktop/home/applications/code.desktop")));
    EXPECT_EQ(find("Visual Studio Code").categories, QStringList({"Development", "IDE"}));
    EXPECT_EQ(find("Files").icon, "org.gnome.Nautilus");
    EXPECT_EQ(find("Escaped Name").categories, QStringList({"Utility;Odd", "Tools"}));
    for (const auto &a : apps)
        EXPECT_TRUE(a.url.has_value()) << a.name.toStdString();
}

TEST(DiscoveryApps, WhatIsLeftOut)
{
    const QStringList listed = names(Discovery::installedApps(fixtureFolders()));
    struct Case {
        const char *name;
        const char *why;
    };
    const Case leftOut[] = {
        {"Firefox", "the person's own entry with the same ID says Hidden"},
        {"Helper", "NoDisplay"},
        {"Ghost Tool", "its TryExec program is missing"},
        {"Web Site", "not an application"},
        {"Pelko", "our own entry"},
        {"Pelko Share", "our own entry"},
        {"Not An Entry", "no [Desktop Entry] group"},
        {"New Window", "a key of another group"},
        {"Fichiers", "localised names are not used"},
    };
    for (const Case &c : leftOut)
        EXPECT_FALSE(listed.contains(c.name)) << c.name << ": " << c.why;

    // A folder that does not exist gives an empty list and no error.
    EXPECT_TRUE(Discovery::installedApps({"/nonexistent/applications"}).isEmpty());
}

TEST(DiscoveryApps, TheXdgFoldersAreScanned)
{
    test::TempHome home;
    home.write(".local/share/applications/mine.desktop", "[Desktop Entry]\nType=Application\nName=Mine\nExec=mine\n");
    home.write("usr/share/applications/theirs.desktop",
               "[Desktop Entry]\nType=Application\nName=Theirs\nExec=theirs\n");
    // This entry has the same file ID as the one in the home folder, so it is dropped whole and
    // "Mine Old" must not appear.
    home.write("usr/share/applications/mine.desktop", "[Desktop Entry]\nType=Application\nName=Mine Old\nExec=mine\n");
    const QStringList folders = Discovery::applicationFolders();
    ASSERT_GE(folders.size(), 2);
    EXPECT_EQ(folders.first(), home.filePath(".local/share/applications"));
    EXPECT_EQ(names(Discovery::installedApps()), QStringList({"Mine", "Theirs"}));
}

TEST(DiscoveryApps, VisibleApplications)
{
    const QList<Discovery::App> apps = Discovery::installedApps(fixtureFolders());
    // The second argument lists names to exclude and the third names to keep although they would
    // be ignored. "Steam" is in both to show which one wins.
    const QStringList shown = Discovery::visibleApps(apps, {"Blender", "Steam"}, {"Steam", "Chess"});
    EXPECT_FALSE(shown.contains("Blender"));   // excluded
    EXPECT_FALSE(shown.contains("Steam"));     // exclusion wins over keeping
    EXPECT_TRUE(shown.contains("Chess"));      // ignored, but kept
    EXPECT_FALSE(shown.contains("Rhythmbox")); // ignored
    // The order of the full list is kept: with "Blender" gone, "Obsidian" moves to the front.
    EXPECT_EQ(shown.first(), "Obsidian");
    EXPECT_EQ(shown.last(), "Chess");
    // The three missing names are "Blender", "Steam" and "Rhythmbox", so 15 applications leave 12.
    EXPECT_EQ(shown.size(), apps.size() - 3);

    EXPECT_TRUE(app("Steam").isIgnored());
    EXPECT_TRUE((Discovery::App{"Radio", std::nullopt, {}, {"AudioVideo", "Audio"}}.isIgnored()));
    // The "AudioVideo" category alone would suggest a player, but together with the editing
    // category the application counts as a tool and is not ignored.
    EXPECT_FALSE((Discovery::App{"Editor", std::nullopt, {}, {"AudioVideo", "AudioVideoEditing"}}.isIgnored()));
    EXPECT_FALSE(app("steam").isIgnored()); // names compare exactly
}

TEST(DiscoveryApps, DesktopEntryReader)
{
    // After C++ unescaping, the comment value reads a\nb\tc\\d\xe. The parser turns the first two
    // escapes into a line break and a tab and the double backslash into one, and leaves the
    // unknown \x as it stands. "Name" appears twice to show that the first value wins.
    const auto entry = DesktopEntry::parse("[Desktop Entry]\nName = Spaced  \nName=Second\nComment=a\\nb\\tc\\\\d\\xe\n"
                                           "NoDisplay=1\nHidden=True\nKeywords=a\\;b;c;;d\n[Other]\nIcon=x\n");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->value("Name"), "Spaced");
    EXPECT_EQ(entry->value("Comment"), "a\nb\tc\\d\\xe");
    EXPECT_TRUE(entry->flag("NoDisplay"));
    // Flags are compared exactly: "1" counts as set, while "True" with a capital does not.
    EXPECT_FALSE(entry->flag("Hidden"));
    EXPECT_FALSE(entry->flag("Missing"));
    // An escaped semicolon belongs to the item and an empty item is dropped, so "a\;b;c;;d" gives
    // three items.
    EXPECT_EQ(entry->list("Keywords"), QStringList({"a;b", "c", "d"}));
    EXPECT_FALSE(entry->contains("Icon"));
    EXPECT_FALSE(DesktopEntry::parse("Name=x\n"));
}

TEST(DiscoveryProjects, StackLabels)
{
    struct Case {
        const char *file;
        const char *text;
        QStringList labels;
    };
    // Labels come in a fixed order rather than that of the text: the first row names typescript,
    // react, next and expects the reverse. No row expects more than three labels, though two of
    // the texts name a further package, supabase and mcp. A go.mod file gives no label here.
    const Case cases[] = {
        {"package.json",
         R"({"dependencies": {"typescript": "5", "react": "18", "next": "14"}})",
         {"Next.js", "React", "TypeScript"}},
        {"requirements.txt", "Django==5\nfastapi\nsupabase\n", {"Python", "Django", "FastAPI"}},
        {"pyproject.toml", "[project]\nname = \"addon\"\n", {"Python"}},
        {"Package.swift", "// swift-tools-version\n.product(name: \"SwiftUIX\")", {"Swift", "SwiftUI"}},
        {"requirements.txt", "bpy\n# a Blender add-on\n", {"Python", "Blender"}},
        {"gradle/libs.versions.toml",
         "[versions]\nkotlin = \"2.0\"\ncompose-bom = \"x\"\nfirebase = \"1\"\nmcp = \"1\"",
         {"Kotlin", "Compose", "Firebase"}},
        {"go.mod", "module example.com/app\n", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(Discovery::stackNames(c.text, c.file), c.labels);
    }
}

// A folder shows one dependency count wherever it appears: the manifest's (first run, next-search
// panel, territory), by the manifest's own line rule.
TEST(DiscoveryProjects, TheDependencyCountIsTheManifests)
{
    struct Case {
        const char *file;
        const char *text;
        int count;
    };
    // The counts are not always the number of packages. Cargo.toml lists two but expects 3, which
    // matches its three lines with an equals sign. In requirements.txt the commented x=1 and the
    // bare pandas do not count, which leaves 2. For package.json the three groups add up: 3 + 2 +
    // 1 = 6.
    const Case cases[] = {
        {"Cargo.toml", "[package]\nname = \"plain\"\n[dependencies]\nserde = \"1\"\ntokio = \"1\"\n", 3},
        {"package.json",
         R"({"dependencies": {"a": "1", "b": "1", "c": "1"}, "devDependencies": {"d": "1", "e": "1"}, "peerDependencies": {"f": "1"}})",
         6},
        {"requirements.txt", "requests==2\n# x=1\nflask>=3\n\npandas\n", 2},
        {"Gemfile", "", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        // A new folder for each row, so no manifest from an earlier row can be picked up.
        QTemporaryDir dir;
        QFile file(dir.filePath(c.file));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.text);
        // Closing writes the buffered text to disk before the folder is read by path.
        file.close();
        const Discovery::Project project = Discovery::project(dir.path());
        EXPECT_EQ(project.dependencyCount, c.count);
        const std::optional<Manifest> manifest = Manifest::read(dir.path());
        // A folder without a readable manifest counts as 0, so both sides can be compared in
        // either case.
        EXPECT_EQ(manifest ? manifest->dependencyCount() : 0, project.dependencyCount);
    }

    QTemporaryDir dir;
    QDir(dir.path()).mkpath("shop");
    QFile file(dir.filePath("shop/package.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"dependencies": {"react": "18", "expo": "50"}, "devDependencies": {"typescript": "5"}})");
    file.close();
    // The slash at the end must not leave the name empty: it is still "shop".
    const Discovery::Project project = Discovery::project(dir.filePath("shop") + "/");
    EXPECT_EQ(project.name, "shop");
    EXPECT_EQ(project.stack, QStringList({"Expo", "React", "TypeScript"}));
    EXPECT_EQ(project.dependencyCount, 3);
    // The parent folder holds its manifest one level down, in "shop". Its empty stack shows that
    // subfolders are not searched for one.
    const Discovery::Project bare = Discovery::project(dir.path());
    EXPECT_TRUE(bare.stack.isEmpty());
    EXPECT_EQ(bare.dependencyCount, 0);
}

TEST(DiscoveryProjects, Suggestions)
{
    // With nothing to go on, a general profile is still given, whereas the interests stay empty.
    EXPECT_EQ(Discovery::profileSuggestions({}, {}), QString::fromUtf8("Développeur"));
    EXPECT_TRUE(Discovery::interestSuggestions({}, {}).isEmpty());
    EXPECT_EQ(Discovery::profileSuggestions({withStack("a", {"Python", "React"})}, {}),
              QString::fromUtf8("Développeur web"));
    // A project's stack weighs more than a design application. "Figma" decides the profile only
    // when there is no project, as in the next check.
    EXPECT_EQ(Discovery::profileSuggestions({withStack("a", {"Python"})}, {app("Figma")}),
              QString::fromUtf8("Développeur Python"));
    EXPECT_EQ(Discovery::profileSuggestions({}, {app("Figma")}), "Designer produit");
    // Here the application outweighs the stack: "Android Studio" turns a TypeScript project into a
    // mobile profile.
    EXPECT_EQ(Discovery::profileSuggestions({withStack("a", {"TypeScript"})}, {app("Android Studio")}),
              QString::fromUtf8("Développeur mobile"));

    // Each result pairs an interest with what it was drawn from. "Python" is in two projects but
    // is listed once, under "api", the first. Kotlin and Compose together give one "Android", and
    // Next.js and React one "Web front". For applications the names are joined, and "Claude" comes
    // before "ChatGPT" although it was passed in last.
    const auto interests = Discovery::interestSuggestions({withStack("api", {"Python", "Django"}),
                                                           withStack("app", {"Kotlin", "Compose", "Python"}),
                                                           withStack("site", {"Next.js", "React", "Blender"})},
                                                          {app("ChatGPT"), app("Figma"), app("Claude")});
    const QList<QPair<QString, QString>> expected = {
        {"Python", "api"},
        {"Android", "app"},
        {"3D et Blender", "site"},
        {"Web front", "site"},
        {"Agents IA", "Claude, ChatGPT"},
        {"IA pour le design", "Figma"},
    };
    EXPECT_EQ(interests, expected);
    // Duplicates go and the first occurrence keeps its place, so the result is not sorted.
    EXPECT_EQ(Discovery::uniqued({"b", "a", "b", "c", "a"}), QStringList({"b", "a", "c"}));
}
