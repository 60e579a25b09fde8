#include "ui/common/territory/AppsGrid.h"
#include "design/PanelField.h"
#include "design/Popover.h"
#include "model/Preferences.h"
#include "support/HeardEvents.h"
#include "support/QtChecks.h"
#include "support/Screens.h"
#include "support/TempHome.h"
#include "support/TestContext.h"
#include "support/ToolTips.h"
#include "support/Waits.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::ui::common;
using Kind = AppsGrid::Tile::Kind;

namespace {

QList<Discovery::App> someApps()
{
    const auto app = [](const QString &name, const QStringList &categories = {}) {
        return Discovery::App{name, QUrl::fromLocalFile("/nowhere/" + name + ".desktop"), {}, categories};
    };
    return {app("Figma"),
            app("Ghostty"),
            app("Inkscape"),
            app("Obsidian"),
            app("Visual Studio Code"),
            app("Zed"),
            app("Kdenlive", {"Video"}),
            app("Spotify"),
            app("Steam")};
}

struct Grid {
    test::TestContext ctx;
    QWidget window; // room for the add popover, which opens inside the grid's window
    QLineEdit *before = new QLineEdit(&window);
    AppsGrid &grid = *new AppsGrid(ctx.context, someApps(), &window);
    Grid()
    {
        window.resize(420, 420);
        before->setGeometry(10, 10, 200, 24);
        grid.setGeometry(10, 44, grid.sizeHint().width(), grid.sizeHint().height());
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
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
    ASSERT_EQ(tiles.size(), 12);
    EXPECT_EQ(tiles[0].kind, Kind::tool);
    EXPECT_EQ(tiles[1].name, "Miro");
    EXPECT_EQ(tiles[2].kind, Kind::add);
    EXPECT_EQ(tiles[3].name, "Figma");
    EXPECT_EQ(g.grid.heightForWidth(400), 2 * 44 + 6);
    EXPECT_EQ(g.grid.tileRect(7).top(), 50);
    EXPECT_EQ(g.grid.tileRect(0).size(), QSize(44, 44));
    EXPECT_EQ(g.grid.toolTipOf(tiles[0]), "Canva · Le retirer");
    EXPECT_EQ(g.grid.toolTipOf(tiles[2]), "Ajouter un outil");
    EXPECT_EQ(g.grid.toolTipOf(tiles[3]), "Figma · L’écarter");
    EXPECT_EQ(g.grid.toolTipOf(tiles[g.indexOf("Steam")]), "Steam · Le reprendre");
}

// An application's name, read from its desktop file, reads as the text it is in its tooltip.
TEST(AppsGrid, AnApplicationNameFromOutsideShowsAsTextInItsTooltip)
{
    test::TestContext ctx;
    QWidget window;
    window.resize(420, 420);
    const QList<Discovery::App> apps{
        Discovery::App{test::hostileText, QUrl::fromLocalFile("/nowhere/hostile.desktop"), {}, {}}};
    auto *grid = new AppsGrid(ctx.context, apps, &window);
    grid->setGeometry(10, 44, grid->sizeHint().width(), grid->sizeHint().height());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto tiles = grid->tiles();
    int index = -1;
    for (int i = 0; i < tiles.size(); ++i)
        if (tiles[i].kind == Kind::app)
            index = i;
    ASSERT_GE(index, 0);
    const std::optional<QString> shown = test::toolTipShownAt(grid, grid->tileRect(index).center());
    ASSERT_TRUE(shown);
    EXPECT_EQ(*shown, test::hostileText + QStringLiteral(" · L’écarter"));
}

// Clicks move applications across through the settings, and remove tools.
TEST(AppsGrid, ClicksEditTheSettings)
{
    Grid g;
    auto &prefs = g.ctx.preferences;
    g.click("Steam");
    EXPECT_EQ(prefs.keptApps(), QSet<QString>{"Steam"});
    g.click("Steam");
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
    QTest::keyClicks(field, "Canva ");
    EXPECT_TRUE(g.grid.popover()->addButton()->isEnabled());
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_FALSE(g.grid.isAdding());
    EXPECT_EQ(g.ctx.preferences.addedTools(), QStringList{"Canva"});
    EXPECT_TRUE(g.grid.draft().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(design::Popover::openPopovers().isEmpty(), pelko::test::waitMs());

    g.click(1); // the add tile, after Canva
    ASSERT_TRUE(g.grid.isAdding());
    QTest::keyClicks(g.grid.popover()->field(), "figma");
    QTest::mouseClick(g.grid.popover()->addButton(), Qt::LeftButton);
    EXPECT_FALSE(g.grid.isAdding());
    EXPECT_EQ(g.ctx.preferences.addedTools(), QStringList{"Canva"});
}

// The add popover is the window's own floating surface under the add tile; closed by a click
// elsewhere or Escape, it keeps what was typed for the next time and gives the keyboard back.
TEST(AppsGrid, ThePopoverStandsUnderTheAddTileAndKeepsTheDraft)
{
    Grid g;
    g.click(0);
    ASSERT_TRUE(g.grid.isAdding());
    auto *popover = qobject_cast<design::Popover *>(g.grid.popover()->parentWidget());
    ASSERT_NE(popover, nullptr);
    EXPECT_EQ(popover->parentWidget(), &g.window);
    const QRect addTile(g.grid.mapTo(&g.window, g.grid.tileRect(0).topLeft()), g.grid.tileRect(0).size());
    EXPECT_GT(popover->geometry().top() + design::Popover::shadowMargin, addTile.bottom());
    EXPECT_EQ(popover->placement().side, design::Popover::Side::below);
    ASSERT_TRUE(popover->placement().arrow.has_value()); // pointing at the add tile's middle
    EXPECT_EQ(popover->geometry().left() + design::Popover::shadowMargin + *popover->placement().arrow,
              addTile.center().x());
    EXPECT_TRUE(g.grid.popover()->field()->hasFocus());
    QTest::keyClicks(g.grid.popover()->field(), "Miro");
    QTest::keyClick(g.grid.popover()->field(), Qt::Key_Escape);
    EXPECT_FALSE(g.grid.isAdding());
    EXPECT_TRUE(g.grid.hasFocus());
    EXPECT_TRUE(g.ctx.preferences.addedTools().isEmpty());

    g.click(0);
    ASSERT_TRUE(g.grid.isAdding());
    EXPECT_EQ(g.grid.popover()->field()->text(), "Miro");
    EXPECT_TRUE(g.grid.popover()->addButton()->isEnabled());
    QTest::mouseClick(&g.window, Qt::LeftButton, {}, QPoint(400, 400)); // outside
    EXPECT_FALSE(g.grid.isAdding());
    EXPECT_EQ(g.grid.draft(), "Miro");
}

// The grid is one stop of the Tab chain; the arrows walk the tiles without wrapping, Space and
// Return do what a click does, and the ring follows the keyboard only.
TEST(AppsGrid, KeyboardWalksAndActivatesTheTiles)
{
    Grid g;
    auto &prefs = g.ctx.preferences;
    g.before->setFocus();
    QTest::keyClick(g.before, Qt::Key_Tab);
    ASSERT_TRUE(g.grid.hasFocus());
    EXPECT_EQ(g.grid.currentTile(), 0);
    EXPECT_TRUE(g.grid.showsFocusRing());

    QTest::keyClick(&g.grid, Qt::Key_Left); // the start holds
    EXPECT_EQ(g.grid.currentTile(), 0);
    QTest::keyClick(&g.grid, Qt::Key_Right);
    EXPECT_EQ(g.grid.tiles().at(g.grid.currentTile()).name, "Figma");
    QTest::keyClick(&g.grid, Qt::Key_Space);
    EXPECT_EQ(prefs.excludedApps(), QSet<QString>{"Figma"});
    QTest::keyClick(&g.grid, Qt::Key_Return);
    EXPECT_TRUE(prefs.excludedApps().isEmpty());

    QTest::keyClick(&g.grid, Qt::Key_Down); // one row down: seven tiles on
    EXPECT_EQ(g.grid.tiles().at(g.grid.currentTile()).name, "Spotify");
    QTest::keyClick(&g.grid, Qt::Key_Down); // no row below: stays
    EXPECT_EQ(g.grid.tiles().at(g.grid.currentTile()).name, "Spotify");
    QTest::keyClick(&g.grid, Qt::Key_End);
    EXPECT_EQ(g.grid.tiles().at(g.grid.currentTile()).name, "Steam");
    QTest::keyClick(&g.grid, Qt::Key_Enter);
    EXPECT_EQ(prefs.keptApps(), QSet<QString>{"Steam"});

    // Home and Space open the add popover; its field takes the keyboard; Return adds.
    QTest::keyClick(&g.grid, Qt::Key_Home);
    QTest::keyClick(&g.grid, Qt::Key_Space);
    ASSERT_TRUE(g.grid.isAdding());
    QTest::keyClicks(QApplication::focusWidget(), "Canva");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(prefs.addedTools(), QStringList{"Canva"});
    EXPECT_TRUE(g.grid.hasFocus());
    // The tool came first: Space on it removes it.
    QTest::keyClick(&g.grid, Qt::Key_Home);
    EXPECT_EQ(g.grid.tiles().at(g.grid.currentTile()).kind, Kind::tool);
    QTest::keyClick(&g.grid, Qt::Key_Space);
    EXPECT_TRUE(prefs.addedTools().isEmpty());

    // A click moves the keyboard's tile there without the ring; the next key shows it again.
    g.click("Zed");
    EXPECT_EQ(g.grid.tiles().at(g.grid.currentTile()).name, "Zed");
    EXPECT_FALSE(g.grid.showsFocusRing());
    QTest::keyClick(&g.grid, Qt::Key_Left);
    EXPECT_EQ(g.grid.tiles().at(g.grid.currentTile()).name, "Visual Studio Code");
    EXPECT_TRUE(g.grid.showsFocusRing());
}

// Assistive tools see one child per tile: its name, its state, and what pressing it does.
TEST(AppsGrid, EachTileHasAnAccessibleNameAndAction)
{
    Grid g;
    g.ctx.preferences.setAddedTools({"Canva"});
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(&g.grid);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->text(QAccessible::Name), "Tes apps et outils");
    ASSERT_EQ(grid->childCount(), 11);
    const auto action = [](QAccessibleInterface *tile) {
        return tile->actionInterface()->localizedActionName(QAccessibleActionInterface::pressAction());
    };
    struct Expected {
        int index;
        QString name;
        QAccessible::Role role;
        QString action;
        bool checked;
    };
    const Expected table[] = {
        {0, "Canva", QAccessible::Button, "Le retirer", false},
        {1, "Ajouter un outil", QAccessible::Button, "Ajouter un outil", false},
        {2, "Figma", QAccessible::CheckBox, "L’écarter", true},
        {10, "Steam", QAccessible::CheckBox, "Le reprendre", false},
    };
    for (const Expected &e : table) {
        QAccessibleInterface *tile = grid->child(e.index);
        ASSERT_NE(tile, nullptr) << e.index;
        EXPECT_EQ(tile->text(QAccessible::Name), e.name);
        EXPECT_EQ(tile->role(), e.role) << e.index;
        ASSERT_NE(tile->actionInterface(), nullptr);
        EXPECT_EQ(action(tile), e.action) << e.index;
        EXPECT_EQ(tile->state().checked, e.checked) << e.index;
        EXPECT_EQ(grid->indexOfChild(tile), e.index);
        EXPECT_EQ(tile->rect().size(), QSize(44, 44));
    }
    // The description is the tooltip; pressing does what a click does, and the state follows.
    QAccessibleInterface *figma = grid->child(2);
    EXPECT_EQ(figma->text(QAccessible::Description), "Figma · L’écarter");
    figma->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(g.ctx.preferences.excludedApps(), QSet<QString>{"Figma"});
    EXPECT_FALSE(figma->state().checked);
    EXPECT_EQ(action(figma), "Le reprendre");
    grid->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(g.ctx.preferences.addedTools().isEmpty());
    EXPECT_EQ(grid->childCount(), 10);

    // The tile the keyboard is on is the focused child.
    g.grid.setFocus(Qt::TabFocusReason);
    g.grid.setCurrentTile(3);
    ASSERT_NE(grid->focusChild(), nullptr);
    EXPECT_EQ(grid->focusChild()->text(QAccessible::Name), "Inkscape");
    EXPECT_TRUE(grid->focusChild()->state().focused);
}

// Tab onto the grid, then the arrows: the last focus a screen reader is told of is the tile under
// the keyboard (told after the grid's own, or the reader stays on the grid and says its name).
TEST(AppsGrid, TheTileUnderTheKeyboardIsTheLastFocusTold)
{
    test::HeardEvents heard;
    Grid g;
    g.before->setFocus();
    heard.clear();
    QTest::keyClick(g.before, Qt::Key_Tab);
    ASSERT_TRUE(g.grid.hasFocus());
    for (const int key : {0, int(Qt::Key_Right), int(Qt::Key_Down)}) {
        SCOPED_TRACE(key);
        if (key != 0) {
            heard.clear();
            QTest::keyClick(&g.grid, Qt::Key(key));
        }
        QTest::qWait(0);
        QCoreApplication::processEvents();
        const auto told = heard.lastFocus();
        ASSERT_TRUE(told.has_value()) << heard.describe().toStdString();
        QAccessibleInterface *tile = QAccessible::queryAccessibleInterface(&g.grid)->child(g.grid.currentTile());
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(told->name, tile->text(QAccessible::Name)) << heard.describe().toStdString();
    }
}

// Tiles that come grow in where they go, the others slide to their new places, an application
// crossing over turns grey or back, a removed tool fades where it stood; all end where the
// lists say, with the spring or with the reduced motion.
TEST(AppsGrid, TilesComeGoAndCrossOverWithTheQuickMotion)
{
    for (const bool reduce : {false, true}) {
        Grid g;
        g.ctx.motion.setReduceMotion(reduce);
        const auto settled = [&] {
            if (g.grid.isMoving() || g.grid.leavingCount() > 0)
                return false;
            for (int i = 0; i < int(g.grid.tiles().size()); ++i)
                if (!(g.grid.lookOf(i) == g.grid.targetOf(i)))
                    return false;
            return true;
        };
        ASSERT_TRUE(settled());
        const QPointF addWas = g.grid.lookOf(0).topLeft;

        g.ctx.preferences.setAddedTools({"Canva"});
        ASSERT_EQ(g.grid.tiles().at(0).name, "Canva");
        EXPECT_TRUE(g.grid.isMoving());
        EXPECT_LT(g.grid.lookOf(0).presence, 1.0);   // Canva comes in
        EXPECT_EQ(g.grid.lookOf(1).topLeft, addWas); // the add tile starts where it was
        EXPECT_NE(g.grid.targetOf(1).topLeft, addWas);
        QTRY_VERIFY_WITH_TIMEOUT(settled(), pelko::test::waitMs());

        g.click("Figma");
        const int figma = g.indexOf("Figma");
        EXPECT_LT(g.grid.lookOf(figma).grey, 1.0);
        QTRY_VERIFY_WITH_TIMEOUT(settled(), pelko::test::waitMs());
        EXPECT_EQ(g.grid.lookOf(figma).grey, 1.0);

        g.click("Canva"); // removed: it fades where it stood
        EXPECT_EQ(g.grid.leavingCount(), 1);
        EXPECT_EQ(g.grid.tiles().at(0).kind, Kind::add);
        QTRY_VERIFY_WITH_TIMEOUT(settled(), pelko::test::waitMs());
        EXPECT_EQ(g.grid.lookOf(0).topLeft, addWas);
    }
}

// Pictures of the grid, with tools, icons from a theme and applications without one.
TEST(AppsGrid, Screens)
{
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
                                    grid->setGeometry(12, 12, 316, grid->heightForWidth(316));
                                    return box;
                                })
                  .size(),
              2);
    // The add popover open under the add tile, with a name typed.
    EXPECT_EQ(test::saveScreens(ctx, "territory", "apps-grid-popover", QSize(420, 260),
                                [&](QWidget *stage) {
                                    auto *box = new QWidget(stage);
                                    auto *grid = new AppsGrid(ctx.context, apps, box);
                                    grid->setGeometry(12, 12, 316, grid->heightForWidth(316));
                                    QTimer::singleShot(0, grid, [grid] {
                                        grid->openPopover();
                                        QTest::keyClicks(grid->popover()->field(), "Miro");
                                    });
                                    return box;
                                })
                  .size(),
              2);
}
