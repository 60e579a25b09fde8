/*
 * Checks the rule that decides which installed applications count as in or out, and the edits that
 * change it, against real desktop entries written to a temporary folder. A fixture scans that
 * folder, then binds the choice under test to its own preferences and to a counter of change
 * notices. The tests change those preferences directly or through the choice, then read the result
 * back from the preferences, the counter and the search's own filter. Initials are checked apart,
 * as plain text in and text out.
 */
#include "ui/common/territory/AppsChoice.h"
#include "model/Preferences.h"
#include "search/Discovery.h"
#include "support/TempHome.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::ui::common;

namespace {

// Categories and Icon lines are left out when empty, so an entry can lack the key altogether. The
// text ends with a newline, which lets a caller append further keys, as the NoDisplay entry does.
QByteArray entry(const QString &name, const QString &categories = {}, const QString &icon = {})
{
    QByteArray text = "[Desktop Entry]\nType=Application\nName=" + name.toUtf8() + "\nExec=true\n";
    if (!categories.isEmpty())
        text += "Categories=" + categories.toUtf8() + "\n";
    if (!icon.isEmpty())
        text += "Icon=" + icon.toUtf8() + "\n";
    return text;
}

// A folder of desktop entries: two ordinary applications, a game, a music player by name and by
// category, and a video editor.
struct Desktop {
    test::TempHome home;
    QList<Discovery::App> apps;
    test::TestContext ctx;
    int told = 0;
    // Starts with no applications because the desktop files don't exist yet; the constructor body
    // replaces it after the scan. It must stay declared after `ctx`, whose preferences its
    // initializer uses.
    AppsChoice choice{{}, AppsChoice::Values::of(ctx.preferences), [this] { ++told; }};

    Desktop()
    {
        home.write("applications/figma.desktop", entry("Figma", "Graphics;", "figma"));
        home.write("applications/code.desktop", entry("Visual Studio Code", "Development;IDE;", "vscode"));
        // Neither Steam's category nor Spotify's missing one tells of games or music, so these two
        // can only go out by what they are called.
        home.write("applications/steam.desktop", entry("Steam", "Network;"));
        home.write("applications/spotify.desktop", entry("Spotify"));
        home.write("applications/tuxracer.desktop", entry("Tux Racer", "Game;ArcadeGame;"));
        home.write("applications/kdenlive.desktop", entry("Kdenlive", "AudioVideo;Video;"));
        home.write("applications/hidden.desktop", entry("Hidden thing") + "NoDisplay=true\n");
        apps = Discovery::installedApps({home.filePath("applications")});
        // The callback captures `this`, so a Desktop has to stay where it was built: a copy's
        // choice would still count into the first one.
        choice = AppsChoice(apps, AppsChoice::Values::of(ctx.preferences), [this] { ++told; });
    }
    // The name must be one of the scanned applications, since the search result is dereferenced as
    // is.
    const Discovery::App &app(const QString &name) const
    {
        return *std::find_if(apps.cbegin(), apps.cend(), [&](const Discovery::App &a) { return a.name == name; });
    }
    QStringList out() const
    {
        QStringList names;
        for (const auto &a : apps)
            if (choice.isOut(a))
                names << a.name;
        // Sorted so that expected lists can be written alphabetically, whatever order the scan
        // gives.
        names.sort();
        return names;
    }
    // The grid's rule and the search's rule give the same applications.
    void expectSameAsSearch() const
    {
        // Left unsorted: the search must agree on the order of `apps` as well as on its members.
        QStringList in = Discovery::visibleApps(apps, ctx.preferences.excludedApps(), ctx.preferences.keptApps());
        QStringList ours;
        for (const auto &a : apps)
            if (!choice.isOut(a))
                ours << a.name;
        EXPECT_EQ(ours, in);
    }
};

} // namespace

// Out by default, by choice, or both; the grid's rule is the search's rule.
TEST(AppsChoice, InAndOutRule)
{
    struct Case {
        const char *name;
        QSet<QString> excluded;
        QSet<QString> kept;
        QStringList out;
    } cases[] = {
        {"defaults", {}, {}, {"Kdenlive", "Spotify", "Steam", "Tux Racer"}},
        {"kept game", {}, {"Tux Racer"}, {"Kdenlive", "Spotify", "Steam"}},
        {"excluded tool", {"Figma"}, {}, {"Figma", "Kdenlive", "Spotify", "Steam", "Tux Racer"}},
        {"excluded wins over kept", {"Steam"}, {"Steam"}, {"Kdenlive", "Spotify", "Steam", "Tux Racer"}},
        {"names compare exactly", {"figma"}, {"steam"}, {"Kdenlive", "Spotify", "Steam", "Tux Racer"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Desktop d;
        // Seven files are written, but the NoDisplay one is not listed.
        ASSERT_EQ(d.apps.size(), 6);
        // Set after the choice was built: its answers must follow the current preferences, not
        // those at construction.
        d.ctx.preferences.setExcludedApps(c.excluded);
        d.ctx.preferences.setKeptApps(c.kept);
        EXPECT_EQ(d.out(), c.out);
        d.expectSameAsSearch();
    }
}

// Clicks: a default-out application comes back through `kept`; any goes out through `excluded`.
TEST(AppsChoice, ToggleSequences)
{
    Desktop d;
    auto &prefs = d.ctx.preferences;
    // The second argument is the state before the click: true asks to bring the application in,
    // false to put it out.
    const auto click = [&](const QString &name) { d.choice.toggle(d.app(name), d.choice.isOut(d.app(name))); };

    click("Steam");
    EXPECT_EQ(prefs.keptApps(), QSet<QString>{"Steam"});
    EXPECT_TRUE(prefs.excludedApps().isEmpty());
    click("Steam");
    EXPECT_EQ(prefs.excludedApps(), QSet<QString>{"Steam"});
    EXPECT_TRUE(prefs.keptApps().isEmpty());
    // Leaving `excluded` is not enough for Steam, which would still be out by default, so it must
    // enter `kept` again.
    click("Steam");
    EXPECT_TRUE(prefs.excludedApps().isEmpty());
    EXPECT_EQ(prefs.keptApps(), QSet<QString>{"Steam"});
    EXPECT_EQ(d.told, 3);

    click("Figma");
    EXPECT_EQ(prefs.excludedApps(), QSet<QString>{"Figma"});
    click("Figma");
    EXPECT_TRUE(prefs.excludedApps().isEmpty());
    EXPECT_EQ(prefs.keptApps(), QSet<QString>{"Steam"}); // an ordinary app never enters `kept`

    prefs.setExcludedApps({"Kdenlive"});
    prefs.setKeptApps({"Kdenlive", "Steam"});
    click("Kdenlive"); // in both sets: out, one click brings it in
    EXPECT_FALSE(d.choice.isOut(d.app("Kdenlive")));
    d.expectSameAsSearch();
}

// Adding a tool: trimmed, never twice ignoring case, never an application's name.
TEST(AppsChoice, AddingTools)
{
    Desktop d;
    auto &prefs = d.ctx.preferences;
    // The steps share one Desktop, so `added` and `told` are running totals: a duplicate or blank
    // draft leaves both unchanged.
    struct Step {
        QString draft;
        AppsChoice::Added result;
        QStringList added;
        int told;
    } steps[] = {
        {"  Canva  ", AppsChoice::Added::tool, {"Canva"}, 1},
        {"canva", AppsChoice::Added::duplicate, {"Canva"}, 1},
        {" \t\n", AppsChoice::Added::blank, {"Canva"}, 1},
        {"Miro", AppsChoice::Added::tool, {"Canva", "Miro"}, 2},
        {"figma", AppsChoice::Added::tookApp, {"Canva", "Miro"}, 3}, // already in: told anyway
        {"steam", AppsChoice::Added::tookApp, {"Canva", "Miro"}, 4}, // out by default: taken back
    };
    for (const Step &s : steps) {
        EXPECT_EQ(d.choice.add(s.draft), s.result) << s.draft.toStdString();
        EXPECT_EQ(prefs.addedTools(), s.added) << s.draft.toStdString();
        EXPECT_EQ(d.told, s.told) << s.draft.toStdString();
    }
    // "steam" matched without regard to case but is stored under the application's own spelling;
    // Figma, already in, was not added.
    EXPECT_EQ(prefs.keptApps(), QSet<QString>{"Steam"});

    // Set directly, the list can hold repeats that `add` would refuse. Removal takes out both
    // exact "Notion" entries and spares "notion".
    prefs.setAddedTools({"Notion", "Canva", "notion", "Notion"});
    d.choice.removeTool("Notion");
    EXPECT_EQ(prefs.addedTools(), (QStringList{"Canva", "notion"}));

    EXPECT_FALSE(AppsChoice::canAdd("  \t "));
    EXPECT_TRUE(AppsChoice::canAdd(" x "));
    EXPECT_TRUE(AppsChoice::canAdd("\n")); // only spaces and tabs disable the button
}

// Initials of tools and of applications found in desktop entries.
TEST(AppsChoice, Initials)
{
    Desktop d;
    EXPECT_EQ(AppsChoice::initials(d.app("Visual Studio Code").name), "VS");
    EXPECT_EQ(AppsChoice::initials(d.app("Figma").name), "Fi");
    EXPECT_EQ(AppsChoice::initials(d.app("Tux Racer").name), "TR");
    // Two or more words, split at spaces or hyphens, give the capitals of the first two; a single
    // word gives a capital and a small letter, so "UX" becomes "Ux". A letter is a whole visible
    // character: "e" with its combining accent counts as one, as does the emoji.
    struct Case {
        QString name;
        QString initials;
    } cases[] = {
        {"google-docs", "GD"},
        {"Notion", "No"},
        {"UX", "Ux"},
        {"x", "X"},
        {"iTerm", "It"},
        {"Jean-Luc Studio", "JL"},
        {"élan vital", "ÉV"},
        {"ÉCRAN", "Éc"},
        {"e\u0301tude", "E\u0301t"},
        {"🦀 Rust", "🦀R"},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AppsChoice::initials(c.name), c.initials) << c.name.toStdString();
}
