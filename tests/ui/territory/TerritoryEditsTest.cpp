/*
 * Covers the edits a user makes to what the program may look at, all of them functions that write
 * to a Preferences object. Exclusions are one ordered list mixing sites, keywords and folders,
 * where folders are compared by the place they lead to and other entries by their text. A project
 * is a name found in a folder map, a description map or both, so saving must leave it in at least
 * one of them. Real folders in a temporary home let links, tildes and trailing slashes be resolved
 * on disk.
 */
#include "ui/territory/TerritoryEdits.h"
#include "support/TempHome.h"
#include "support/TestContext.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::ui::territory;
namespace Edits = pelko::ui::territory::TerritoryEdits;

namespace {

// The home is replaced wherever it occurs, not just at the front: "/home/ana/x/home/ana/y" becomes
// "~/x~/y". A closing slash on the home is ignored, so "/home/ana/" still gives "~/app" and not
// "~app". A home of "/" must be left out, or each slash in a path would turn into a tilde.
TEST(TerritoryEdits, ShortensEveryOccurrenceOfTheHome)
{
    struct Case {
        QString path, home, shown;
    };
    const QList<Case> cases{
        {"/home/ana/code/app", "/home/ana", "~/code/app"},
        {"/home/ana", "/home/ana", "~"},
        {"/home/ana/x/home/ana/y", "/home/ana", "~/x~/y"},
        {"/srv/projects/app", "/home/ana", "/srv/projects/app"},
        {"/home/ana/app", "/home/ana/", "~/app"},
        {"example.com", "/home/ana", "example.com"},
        // A home at the root, or unknown, changes nothing.
        {"/srv/app", "/", "/srv/app"},
        {"/srv/app", "", "/srv/app"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Edits::shortened(c.path, c.home), c.shown) << c.path.toStdString() << " in " << c.home.toStdString();
}

TEST(TerritoryEdits, ClosedEntryAdds)
{
    test::TempHome home;
    QDir(home.path()).mkpath(QStringLiteral("secret/deep"));
    const QString secret = home.filePath(QStringLiteral("secret"));
    QDir(home.path()).mkpath(QStringLiteral("real"));
    // The link's target comes first and its own name second, so "alias" leads to "real".
    QFile::link(home.filePath(QStringLiteral("real")), home.filePath(QStringLiteral("alias")));

    test::TestContext ctx;
    Preferences &prefs = ctx.preferences;
    using A = Edits::Added;
    // The steps share one preferences object and build on each other: a duplicate is one only
    // because an earlier step added the entry, so their order cannot be changed freely.
    struct Step {
        const char *what;
        bool typed; // typed in the field, else chosen in the folder dialog
        QString text;
        A result;
        bool folder; // how the entry reads (folder or site/keyword)
    };
    // A tilde is resolved against the given home before comparing, which makes "~/secret" and the
    // full path of the same folder equal. A folder inside an excluded one is still accepted. A
    // missing folder cannot be resolved on disk, yet its closing slash is ignored all the same.
    const QList<Step> steps{
        {"site", true, "example.com", A::added, false},
        {"site again, spaces around", true, "  example.com\t", A::duplicate, false},
        {"letter case makes a new site", true, "Example.com", A::added, false},
        {"keyword", true, "pinterest", A::added, false},
        {"blank", true, "   ", A::empty, false},
        {"typed tilde path", true, "~/secret", A::added, true},
        {"same folder chosen", false, secret, A::duplicate, true},
        {"same folder with a trailing slash", true, secret + "/", A::duplicate, true},
        {"a folder inside is its own entry", false, secret + "/deep", A::added, true},
        {"real folder chosen", false, home.filePath("real"), A::added, true},
        {"a link to it is the same folder", true, home.filePath("alias"), A::duplicate, true},
        {"a missing folder typed", true, "/nowhere/at/all", A::added, true},
        {"the same missing folder", false, "/nowhere/at/all/", A::duplicate, true},
    };
    for (const Step &s : steps) {
        const qsizetype before = prefs.exclusions().size();
        const A got =
            s.typed ? Edits::addTyped(prefs, s.text, home.path()) : Edits::addFolder(prefs, s.text, home.path());
        EXPECT_EQ(got, s.result) << s.what;
        EXPECT_EQ(prefs.exclusions().size(), before + (s.result == A::added ? 1 : 0)) << s.what;
        // Looked at only after an addition, because the last entry is then the new one. After a
        // duplicate it may be an unrelated entry.
        if (s.result == A::added) {
            EXPECT_EQ(Edits::isFolderEntry(prefs.exclusions().last()), s.folder) << s.what;
        }
    }
    // Entries stay in the order they were added and in the form first given: "~/secret" keeps its
    // tilde, and the real folder is listed while its link is not.
    EXPECT_EQ(prefs.exclusions(),
              (QStringList{"example.com", "Example.com", "pinterest", "~/secret", secret + "/deep",
                           home.filePath("real"), "/nowhere/at/all"}));
    // Kept as typed, written under its key.
    EXPECT_TRUE(ctx.defaults.contains(QStringLiteral("exclusions")));

    // Removing takes every equal entry, exactly.
    prefs.editExclusions([](QStringList &l) { l.append(QStringLiteral("pinterest")); });
    // The line above puts in a second "pinterest" directly, past the duplicate check in addTyped,
    // so that there are two equal entries to remove.
    Edits::removeEntry(prefs, QStringLiteral("pinterest"));
    EXPECT_FALSE(prefs.exclusions().contains(QStringLiteral("pinterest")));
    EXPECT_TRUE(prefs.exclusions().contains(QStringLiteral("Example.com")));
}

// A project folder with a dependency file, made for the test.
QString fixtureFolder(const test::TempHome &home, const QString &name, const QString &file, const QByteArray &content)
{
    home.write(name + QLatin1Char('/') + file, content);
    return home.filePath(name);
}

TEST(TerritoryEdits, ProjectSaveRemoveAndNames)
{
    test::TempHome home;
    const QString app = fixtureFolder(home, "app", "package.json", R"({"dependencies":{"a":"1"}})");
    test::TestContext ctx;
    Preferences &prefs = ctx.preferences;

    // An empty optional in the last two fields means that the key must be absent from that map,
    // not that its value is empty.
    struct Case {
        const char *what;
        QString typedName;
        QString description;
        std::optional<QString> folder;
        QString key;
        std::optional<QString> storedDescription;
        std::optional<QString> storedFolder;
    };
    // The description is trimmed, and a blank one is stored only as a default, when there is no
    // folder either. "Vide" gets the default sentence because it would otherwise be in neither map
    // and vanish. "App" needs none, since its folder keeps it in existence.
    const QList<Case> cases{
        {"name trimmed, sentence kept", " \tBlog\t ", "Mon blog perso", std::nullopt, "Blog", "Mon blog perso",
         std::nullopt},
        {"nothing but a name", "Vide", "  \n ", std::nullopt, "Vide", Edits::defaultDescription(), std::nullopt},
        {"a folder and no sentence", "App", "", app, "App", std::nullopt, app},
        {"a folder and a sentence", "Both", " Une appli\n", app, "Both", "Une appli", app},
    };
    for (const Case &c : cases) {
        // The key is made first and then passed on, as a caller is expected to do; projectKey is
        // what turns " \tBlog\t " into "Blog".
        const QString key = Edits::projectKey(c.typedName);
        EXPECT_EQ(key, c.key) << c.what;
        Edits::saveProject(prefs, key, c.description, c.folder);
        EXPECT_EQ(prefs.projectDescriptions().contains(key), c.storedDescription.has_value()) << c.what;
        if (c.storedDescription) {
            EXPECT_EQ(prefs.projectDescriptions().value(key), *c.storedDescription) << c.what;
        }
        EXPECT_EQ(prefs.projects().contains(key), c.storedFolder.has_value()) << c.what;
        if (c.storedFolder) {
            // Folders are stored as URLs, so the value is turned back into a local path before it
            // is compared.
            EXPECT_EQ(prefs.projects().value(key).toLocalFile(), *c.storedFolder) << c.what;
        }
        EXPECT_TRUE(Edits::projectExists(prefs, key)) << c.what;
    }
    // The names come from both maps together, sorted, and "Both" is listed once although it has an
    // entry in each.
    EXPECT_EQ(prefs.projectNames(), (QStringList{"App", "Blog", "Both", "Vide"}));
    // A name of spaces gives an empty key, which saveProject ignores. Names lose only spaces and
    // tabs, unlike descriptions, where the line break after "Une appli" is cut as well.
    EXPECT_TRUE(Edits::projectKey(QStringLiteral("   ")).isEmpty());
    EXPECT_EQ(Edits::projectKey(QStringLiteral(" a\n")), QStringLiteral("a\n")); // line breaks stay

    // Saving an existing project again: the folder removed, the sentence kept; then the
    // sentence cleared while a folder is set. The project never disappears and keeps its name.
    Edits::saveProject(prefs, QStringLiteral("Both"), QStringLiteral("Une appli"), std::nullopt);
    // Saving replaces the whole project: passing no folder removes the stored one instead of
    // leaving it alone.
    EXPECT_FALSE(prefs.projects().contains(QStringLiteral("Both")));
    EXPECT_EQ(prefs.projectDescriptions().value(QStringLiteral("Both")), QStringLiteral("Une appli"));
    Edits::saveProject(prefs, QStringLiteral("Blog"), QString(), app);
    // No default sentence is written this time, because the folder alone now keeps "Blog" in the
    // list.
    EXPECT_FALSE(prefs.projectDescriptions().contains(QStringLiteral("Blog")));
    EXPECT_EQ(prefs.projects().value(QStringLiteral("Blog")).toLocalFile(), app);
    EXPECT_EQ(prefs.projectNames(), (QStringList{"App", "Blog", "Both", "Vide"}));

    // An empty key writes nothing.
    Edits::saveProject(prefs, QString(), QStringLiteral("x"), app);
    // Still the four names from before, even though a sentence and a folder were both given.
    EXPECT_EQ(prefs.projectNames().size(), 4);

    // Removing a project takes its folder and its sentence; the others stay.
    Edits::saveProject(prefs, QStringLiteral("Both"), QStringLiteral("Une appli"), app);
    // Saved with a folder again just above, so the removal has an entry to take out of each map.
    Edits::removeProject(prefs, QStringLiteral("Both"));
    EXPECT_FALSE(prefs.projects().contains(QStringLiteral("Both")));
    EXPECT_FALSE(prefs.projectDescriptions().contains(QStringLiteral("Both")));
    EXPECT_EQ(prefs.projectNames(), (QStringList{"App", "Blog", "Vide"}));
}

// With allExcept the rows are the exclusions in stored order, left unsorted. With only they are
// the project names, sorted: "Alpha" has just a description, and "Zed", present in both maps,
// appears once.
TEST(TerritoryEdits, RowsFollowTheMode)
{
    test::TestContext ctx;
    ctx.preferences.setExclusions({"b.com", "/a", "a.com"});
    ctx.preferences.setProjects({{"Zed", QUrl::fromLocalFile("/z")}});
    ctx.preferences.setProjectDescriptions({{"Alpha", "x"}, {"Zed", "y"}});
    EXPECT_EQ(Edits::rows(ctx.preferences, Preferences::AccessMode::allExcept), (QStringList{"b.com", "/a", "a.com"}));
    EXPECT_EQ(Edits::rows(ctx.preferences, Preferences::AccessMode::only), (QStringList{"Alpha", "Zed"}));
}

} // namespace
