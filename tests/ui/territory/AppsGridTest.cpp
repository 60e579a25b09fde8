/*
 * Drives an AppsGrid the way a user would, with mouse clicks and key presses, and checks the
 * effect in the preferences it was built on. A shared fixture shows the grid over a fixed list of
 * applications. The tests change preferences or click tiles, then read back the tiles, tooltips,
 * popover state and stored lists. Grid and preferences are linked both ways: a change made in one
 * is expected to show in the other without rebuilding the grid. The last test renders the grid to
 * pictures instead.
 */
#include "design/PanelField.h"
#include "model/Preferences.h"
#include "support/Screens.h"
#include "support/TempHome.h"
#include "support/TestContext.h"
#include "ui/territory/AppsGrid.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::ui::territory;
using Kind = AppsGrid::Tile::Kind;

namespace {

// The order matters: the tests expect Figma right after the add tile, and the picture test sets
// icons by position in this list.
QList<Discovery::App> someApps()
{
    const auto app = [](const QString &name, const QStringList &categories = {}) {
        return Discovery::App{name, QUrl::fromLocalFile("/nowhere/" + name + ".desktop"), {}, categories};
    };
    return {app("Figma"), app("Ghostty"), app("Inkscape"), app("Obsidian"), app("Visual Studio Code"),
            app("Zed"), app("Kdenlive", {"Video"}), app("Spotify"), app("Steam")};
}

// ctx must stay declared before grid, since grid is built from ctx.context and has to be destroyed
// first.
struct Grid {
    test::TestContext ctx;
    AppsGrid grid{ctx.context, someApps()};
    Grid()
    {
        // Tile rectangles depend on the widget's size, so it gets its final size and its pending
        // events run before a test clicks.
        grid.resize(grid.sizeHint());
        grid.show();
        QCoreApplication::processEvents();
    }
    // Looked up afresh for each click, because adding or removing a tool shifts the tiles after
    // it. The add tile is skipped, so a name finds only a tool or an application.
    int indexOf(const QString &name) const
    {
        const auto tiles = grid.tiles();
        for (int i = 0; i < tiles.size(); ++i)
            if (tiles[i].name == name && tiles[i].kind != Kind::add)
                return i;
        return -1;
    }
    void click(int index) { QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.tileRect(index).center()); }
    void click(const QString &name) { click(indexOf(name)); }
};

} // namespace

// Tools first, then the add tile, then the applications; seven columns of 44-pixel tiles.
TEST(AppsGrid, TilesAndTooltips)
{
    Grid g;
    g.ctx.preferences.setAddedTools({"Canva", "Miro"});
    const auto tiles = g.grid.tiles();
    // 2 tools + 1 add tile + 9 applications = 12.
    ASSERT_EQ(tiles.size(), 12);
    EXPECT_EQ(tiles[0].kind, Kind::tool);
    EXPECT_EQ(tiles[1].name, "Miro");
    EXPECT_EQ(tiles[2].kind, Kind::add);
    EXPECT_EQ(tiles[3].name, "Figma");
    // Twelve tiles at seven a row fill two rows: 44 + 6 + 44 = 94. Index 7 is the first tile of
    // the second row, so its top is 44 + 6 = 50.
    EXPECT_EQ(g.grid.heightForWidth(400), 2 * 44 + 6);
    EXPECT_EQ(g.grid.tileRect(7).top(), 50);
    EXPECT_EQ(g.grid.tileRect(0).size(), QSize(44, 44));
    EXPECT_EQ(g.grid.toolTipOf(tiles[0]), "Canva · Le retirer");
    EXPECT_EQ(g.grid.toolTipOf(tiles[2]), "Ajouter un outil");
    EXPECT_EQ(g.grid.toolTipOf(tiles[3]), "Figma · L’écarter");
    EXPECT_EQ(g.grid.toolTipOf(tiles[g.indexOf("Steam")]), "Steam · Le reprendre");
}

// Clicks move applications across through the settings, and remove tools.
TEST(AppsGrid, ClicksEditTheSettings)
{
    Grid g;
    auto &prefs = g.ctx.preferences;
    g.click("Steam");
    EXPECT_EQ(prefs.keptApps(), QSet<QString>{"Steam"});
    g.click("Steam");
    // The second click does more than undo the first: Steam leaves the kept set and is recorded as
    // excluded.
    EXPECT_EQ(prefs.excludedApps(), QSet<QString>{"Steam"});
    EXPECT_TRUE(prefs.keptApps().isEmpty());
    g.click("Figma");
    EXPECT_EQ(prefs.excludedApps(), (QSet<QString>{"Steam", "Figma"}));
    prefs.setAddedTools({"Canva", "Miro"});
    g.click("Canva");
    EXPECT_EQ(prefs.addedTools(), QStringList{"Miro"});
}

// The add tile opens the popover; Return adds the tool and closes it.
TEST(AppsGrid, AddingThroughThePopover)
{
    Grid g;
    g.click(0); // the add tile comes first without tools
    ASSERT_TRUE(g.grid.isAdding());
    auto *field = g.grid.popover()->field();
    EXPECT_FALSE(g.grid.popover()->addButton()->isEnabled());
    QTest::keyClicks(field, "  ");
    EXPECT_FALSE(g.grid.popover()->addButton()->isEnabled());
    // The field now holds "  Canva ", yet "Canva" is what gets stored, so the name is trimmed on
    // the way.
    QTest::keyClicks(field, "Canva ");
    EXPECT_TRUE(g.grid.popover()->addButton()->isEnabled());
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_FALSE(g.grid.isAdding());
    EXPECT_EQ(g.ctx.preferences.addedTools(), QStringList{"Canva"});
    EXPECT_TRUE(field->text().isEmpty());

    g.click(1); // the add tile, after Canva
    ASSERT_TRUE(g.grid.isAdding());
    // Differs from the application Figma only in capitals: the popover closes, but no tool is
    // added.
    QTest::keyClicks(g.grid.popover()->field(), "figma");
    QTest::mouseClick(g.grid.popover()->addButton(), Qt::LeftButton);
    EXPECT_FALSE(g.grid.isAdding());
    EXPECT_EQ(g.ctx.preferences.addedTools(), QStringList{"Canva"});
}

// Pictures of the grid, with tools, icons from a theme and applications without one.
TEST(AppsGrid, Screens)
{
    // Holds the icon files, so it must outlive the rendering below.
    test::TempHome home;
    // A small icon theme of our own: two applications have an icon file, the others none.
    const QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48">)"
                           R"(<rect x="4" y="4" width="40" height="40" rx="10" fill="#3B7DD8"/>)"
                           R"(<circle cx="24" cy="24" r="10" fill="#FFFFFF"/></svg>)";
    const QByteArray svg2 = R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48">)"
                            R"(<rect x="4" y="4" width="40" height="40" rx="10" fill="#2A2A2A"/>)"
                            R"(<path d="M14 16 L22 24 L14 32" stroke="#7CF08A" stroke-width="4" fill="none"/></svg>)";
    const QString figma = home.write("icons/editor.svg", svg);
    const QString ghostty = home.write("icons/term.svg", svg2);
    QList<Discovery::App> apps = someApps();
    apps[0].icon = figma;
    apps[1].icon = ghostty;
    apps[7].icon = figma; // Spotify: an icon, greyed while out

    test::TestContext ctx;
    ctx.preferences.setAddedTools({"Canva", "Notion"});
    ctx.preferences.setExcludedApps({"Zed"});
    EXPECT_EQ(test::saveScreens(ctx, "territory", "apps-grid", QSize(340, 170),
                                [&](QWidget *stage) {
                                    auto *box = new QWidget(stage);
                                    auto *grid = new AppsGrid(ctx.context, apps, box);
                                    // 316 is the 340-pixel stage less a 12-pixel margin on each
                                    // side; the height follows from that width.
                                    grid->setGeometry(12, 12, 316, grid->heightForWidth(316));
                                    return box;
                                })
                  .size(),
              2);
}
