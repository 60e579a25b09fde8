/*
 * Drives the access card with synthetic mouse and key events, then compares what it shows with
 * what the preferences hold. The preferences are the shared state: a test changes them directly
 * and expects the card to follow, or clicks in the card or its popovers and expects the stored
 * lists to change. The access mode decides which list the card shows and what its add button
 * opens, so it is set, or left at its default, before either is checked. Popovers disappear
 * asynchronously, which is why their closing is waited for rather than checked at once. The last
 * test builds the whole page instead and saves pictures of it in several states.
 */
#include "ui/territory/AccessCard.h"
#include "design/PanelField.h"
#include "design/Popover.h"
#include "design/SegmentedControl.h"
#include "design/TextAction.h"
#include "design/Type.h"
#include "support/InterfaceLanguage.h"
#include "support/Screens.h"
#include "support/TempHome.h"
#include "support/TestContext.h"
#include "support/Waits.h"
#include "ui/territory/AccessRows.h"
#include "ui/territory/ClosedPopover.h"
#include "ui/territory/ProjectEditor.h"
#include "ui/territory/ProjectList.h"
#include "ui/territory/TerritoryScreen.h"

#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::ui::territory;
using Mode = Preferences::AccessMode;

namespace {

// Puts one card in a shown top-level window, so that clicks, visibility and popovers behave as on
// screen. The context is passed by reference and handed to the card, so declare it before the
// Window: locals are destroyed in reverse order, and the card then goes first.
struct Window {
    QWidget window;
    // Owned by the window member through Qt's parent link, so it must not be deleted here.
    AccessCard *card;
    explicit Window(test::TestContext &ctx)
    {
        card = new AccessCard(ctx, AccessCard::pageRows, &window);
        // The card covers x 560 to 980 and y 20 to 350 of a 1000 by 700 window. The free space on
        // the left lets a test click outside it, for example at (5, 5).
        card->setGeometry(560, 20, 420, 330);
        window.resize(1000, 700);
        window.show();
    }
};

TEST(AccessCard, ClosedEntriesFoldAfterThree)
{
    test::TempHome home;
    test::TestContext ctx;
    ctx.preferences.setAccessMode(Mode::allExcept);
    // Five entries of three kinds: a full path under the home, a path with a tilde, and plain
    // sites. With three rows on the card, 5 - 3 = 2 are left for the overflow text.
    ctx.preferences.setExclusions({home.filePath("a"), "~/b", "example.com", "d.org", "e.net"});
    Window w(ctx);
    AccessCard *card = w.card;

    EXPECT_EQ(card->introduction(), QStringLiteral("Il lit tout ce que tu lui ouvres, sauf :"));
    // The shown rows report the entries as stored, so the first one is still the full path. Only
    // the row widget shortens it to ~/a, as checked further down.
    EXPECT_EQ(card->shownRows(), (QStringList{home.filePath("a"), "~/b", "example.com"}));
    EXPECT_EQ(card->overflowText(), QStringLiteral("et 2 autres ›"));
    EXPECT_EQ(card->addText(), QStringLiteral("+ Fermer un dossier ou un site"));
    EXPECT_TRUE(card->emptyLine().isEmpty());
    const auto rows = card->rowWidgets();
    // An ASSERT rather than an EXPECT, because the indexing below would run past the end of a
    // shorter list.
    ASSERT_EQ(rows.size(), 3);
    auto *first = qobject_cast<AccessRow *>(rows[0]);
    auto *site = qobject_cast<AccessRow *>(rows[2]);
    EXPECT_EQ(first->shownEntry(), QStringLiteral("~/a"));
    EXPECT_EQ(first->symbol(), QStringLiteral("folder"));
    EXPECT_TRUE(first->shownNote().isEmpty());
    EXPECT_EQ(site->symbol(), QStringLiteral("globe"));
    EXPECT_EQ(site->shownNote(), QStringLiteral("site"));
    // Each remove mark says what it removes.
    EXPECT_EQ(first->removeButton()->accessibleName(), QStringLiteral("Retirer ~/a"));
    EXPECT_EQ(site->removeButton()->accessibleName(), QStringLiteral("Retirer example.com"));

    // Removing a row removes every equal entry; the link follows.
    ctx.preferences.editExclusions([](QStringList &l) { l.append(QStringLiteral("example.com")); });
    // The duplicate counts as an entry of its own: six stored, three shown, three left over.
    EXPECT_EQ(card->overflowText(), QStringLiteral("et 3 autres ›"));
    // One more reads in the singular, as the application's French table of plural forms says.
    const test::InterfaceLanguage french(QStringLiteral("fr"));
    ASSERT_TRUE(french.loaded());
    // The third row is example.com, stored twice by now. Removing it drops both copies, so six
    // entries become four and 4 - 3 = 1 is left over. The row is asked for again because the list
    // has changed since the first lookup.
    QTest::mouseClick(qobject_cast<AccessRow *>(card->rowWidgets()[2])->removeButton(), Qt::LeftButton);
    EXPECT_EQ(ctx.preferences.exclusions(), (QStringList{home.filePath("a"), "~/b", "d.org", "e.net"}));
    EXPECT_EQ(card->overflowText(), QStringLiteral("et 1 autre ›"));
    // Exactly three entries fit, so there is no overflow text at all, not a count of zero.
    ctx.preferences.setExclusions({"x.org", "y.org", "z.org"});
    EXPECT_TRUE(card->overflowText().isEmpty());
    ctx.preferences.setExclusions({});
    EXPECT_EQ(card->emptyLine(), QStringLiteral("Rien de fermé pour l’instant."));
}

TEST(AccessCard, ModeSwitchAndProjects)
{
    test::TempHome home;
    test::TestContext ctx;
    Window w(ctx);
    AccessCard *card = w.card;
    // A new person sees the projects.
    EXPECT_EQ(card->mode(), Mode::only);
    EXPECT_EQ(card->emptyLine(), QStringLiteral("Aucun dossier : la fouille reste générale."));
    EXPECT_EQ(card->addText(), QStringLiteral("+ Ajouter un projet"));
    EXPECT_TRUE(card->rowWidgets().isEmpty());

    // The card's list joins two stores by name. Shop has a folder and an empty description, Blog
    // has a description and no folder, and both get a row. The symbol tells them apart: a folder
    // for Shop, lines of text for Blog.
    ctx.preferences.setProjects({{"Shop", QUrl::fromLocalFile(home.filePath("code/shop"))}});
    ctx.preferences.setProjectDescriptions({{"Blog", "Mon blog"}, {"Shop", ""}});
    // Set while the card shows projects, so it must not add a row now. It appears only after the
    // switch to the other mode.
    ctx.preferences.setExclusions({"example.com"});
    ASSERT_EQ(card->rowWidgets().size(), 2);
    auto *blog = qobject_cast<ProjectRow *>(card->rowWidgets()[0]);
    auto *shop = qobject_cast<ProjectRow *>(card->rowWidgets()[1]);
    EXPECT_EQ(blog->symbol(), QStringLiteral("text.alignleft"));
    EXPECT_EQ(blog->detail(), QStringLiteral("Mon blog"));
    EXPECT_EQ(shop->symbol(), QStringLiteral("folder"));

    // The segment of the other mode switches; the lists stay as they are.
    design::SegmentedControl *modes = card->modeSwitch();
    // Segment 0 stands for allExcept and segment 1 for only. The click is aimed at the middle of
    // the segment's own rectangle, so it holds whatever the label widths are.
    QTest::mouseClick(modes, Qt::LeftButton, {}, modes->segmentRect(0).center().toPoint());
    EXPECT_EQ(card->mode(), Mode::allExcept);
    // The choice is also stored under the accessMode key as the mode's name, not only kept in the
    // card.
    EXPECT_EQ(ctx.defaults.string(QStringLiteral("accessMode")), std::optional<QString>(QStringLiteral("allExcept")));
    EXPECT_EQ(card->shownRows(), QStringList{"example.com"});
    QTest::mouseClick(modes, Qt::LeftButton, {}, modes->segmentRect(1).center().toPoint());
    EXPECT_EQ(card->mode(), Mode::only);
    // A click on the chosen segment writes the mode again.
    ctx.defaults.remove(QStringLiteral("accessMode"));
    // The key was removed just before, since the earlier click had already stored "only" and the
    // check below would pass even if this click wrote nothing.
    QTest::mouseClick(modes, Qt::LeftButton, {}, modes->segmentRect(1).center().toPoint());
    EXPECT_EQ(ctx.defaults.string(QStringLiteral("accessMode")), std::optional<QString>(QStringLiteral("only")));
    // Each segment is as wide as its semibold 12 label, padded 10, the two 2 apart.
    for (int i = 0; i < 2; ++i) {
        // Padding of 10 on both sides makes the width label + 20. The tolerance of 1 leaves room
        // for rounding in the segment's layout.
        const qreal label = QFontMetricsF(design::Type::label.font()).horizontalAdvance(modes->labels().at(i));
        EXPECT_NEAR(modes->segmentRect(i).width(), label + 20, 1) << i;
    }
    EXPECT_DOUBLE_EQ(modes->segmentRect(1).left() - modes->segmentRect(0).right(), 2);
    EXPECT_EQ(ctx.preferences.exclusions(), QStringList{"example.com"});
    EXPECT_EQ(ctx.preferences.projectNames(), (QStringList{"Blog", "Shop"}));

    // A project's remove mark takes its folder and its sentence.
    QTest::mouseClick(qobject_cast<ProjectRow *>(card->rowWidgets()[1])->removeButton(), Qt::LeftButton);
    // Row 1 was Shop, the only project with a folder, so the folder list ends up empty while Blog
    // stays through its description.
    EXPECT_EQ(ctx.preferences.projectNames(), QStringList{"Blog"});
    EXPECT_TRUE(ctx.preferences.projects().isEmpty());

    // A click on a row opens its editor beside it; the add button opens a new one.
    QTest::mouseClick(card->rowWidgets()[0], Qt::LeftButton, {}, QPoint(60, 20));
    // The popover is null while nothing is open, so this is checked before its content is read.
    ASSERT_NE(card->popover(), nullptr);
    auto *editor = qobject_cast<ProjectEditor *>(card->popover()->content());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->title(), QStringLiteral("Blog"));
    EXPECT_TRUE(card->popover()->isVisible());
    // Escape closes it without writing.
    QTest::keyClick(editor->descriptionField(), Qt::Key_Escape);
    // The popover goes away only after events have run. From here on the old editor pointer must
    // not be used; it is assigned again below from the next popover.
    EXPECT_TRUE(QTest::qWaitFor([&] { return card->popover() == nullptr; }, pelko::test::waitMs()));
    EXPECT_EQ(ctx.preferences.projectDescriptions().value("Blog"), QStringLiteral("Mon blog"));

    // The mode is still only, so the add button opens a project editor. In allExcept the same
    // button opens the list of closed entries.
    QTest::mouseClick(card->addButton(), Qt::LeftButton);
    ASSERT_NE(card->popover(), nullptr);
    editor = qobject_cast<ProjectEditor *>(card->popover()->content());
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isNew());
}

TEST(AccessCard, AModeSwitchBringsTheOtherListIn)
{
    // The same expectations hold with and without reduced motion: the new list comes in through an
    // effect both times, and the effect must end both times.
    for (const bool reduce : {false, true}) {
        // A new context for each turn, so the mode switched in the first turn does not carry over
        // into the second.
        test::TestContext ctx;
        ctx.motion.setReduceMotion(reduce);
        ctx.preferences.setExclusions({"example.com"});
        Window w(ctx);
        AccessCard *card = w.card;
        // Counts the rows, plus the row holding the add button, that carry a graphics effect at
        // this moment. It asks the card again on each call, because a mode switch replaces the
        // rows.
        const auto fading = [&] {
            QList<QWidget *> views = card->rowWidgets();
            views << card->addButton()->parentWidget();
            return std::count_if(views.begin(), views.end(), [](QWidget *v) { return v->graphicsEffect() != nullptr; });
        };
        EXPECT_EQ(fading(), 0) << reduce; // the first fill shows at once

        design::SegmentedControl *modes = card->modeSwitch();
        QTest::mouseClick(modes, Qt::LeftButton, {}, modes->segmentRect(0).center().toPoint());
        EXPECT_EQ(card->shownRows(), QStringList{"example.com"}) << reduce;
        // One row for example.com plus the action row makes 2. This is read right after the click,
        // before the event loop can finish the effect.
        EXPECT_EQ(fading(), 2) << reduce; // the row and the action row come in
        // The effect has to be taken off the widgets at the end, not just reach full opacity, or
        // the count would never return to 0.
        EXPECT_TRUE(QTest::qWaitFor([&] { return fading() == 0; }, pelko::test::waitMs())) << reduce;
        EXPECT_TRUE(card->rowWidgets()[0]->isVisible()) << reduce;

        // An entry added to the list on screen shows at once.
        ctx.preferences.setExclusions({"example.com", "x.com"});
        // No waiting here: the check comes straight after the change, so even a brief effect on
        // the new row would be counted.
        EXPECT_EQ(fading(), 0) << reduce;
    }
}

TEST(AccessCard, EveryProjectStaysReachableInModeOnly)
{
    test::TestContext ctx;
    // Descriptions alone are enough to make five projects; none has a folder. The mode is left at
    // its default, only.
    ctx.preferences.setProjectDescriptions({{"A", "a"}, {"B", "b"}, {"C", "c"}, {"D", "d"}, {"E", "e"}});
    Window w(ctx);
    AccessCard *card = w.card;
    EXPECT_EQ(card->shownRows(), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(card->overflowText(), QStringLiteral("et 2 autres ›"));
    QTest::mouseClick(card->overflowButton(), Qt::LeftButton);
    ASSERT_NE(card->popover(), nullptr);
    auto *list = qobject_cast<ProjectList *>(card->popover()->content());
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(card->popover()->isVisible());
    // The list holds all five, the three on the card included, so index 4 is E, which the card
    // itself does not show.
    ASSERT_EQ(list->rows().size(), 5);
    EXPECT_EQ(list->rows()[4]->name(), QStringLiteral("E"));

    // The fifth opens in an editor beside the list, which stays open.
    QTest::mouseClick(list->rows()[4], Qt::LeftButton, {}, QPoint(60, 20));
    // The editor sits in a second popover that belongs to the list, not to the card. The card's
    // popover must go on holding the list, or the pointers used below would be lost.
    ASSERT_NE(list->editorPopover(), nullptr);
    auto *editor = qobject_cast<ProjectEditor *>(list->editorPopover()->content());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->title(), QStringLiteral("E"));
    ASSERT_NE(card->popover(), nullptr);
    EXPECT_TRUE(card->popover()->isVisible());
    // A click inside the nested editor must not count as a click outside the list's popover, which
    // would close it. It is sent to the viewport because that is the widget of a text edit that
    // receives the mouse.
    QTest::mouseClick(editor->descriptionField()->viewport(), Qt::LeftButton);
    ASSERT_NE(card->popover(), nullptr);
    EXPECT_TRUE(card->popover()->isVisible());
    editor->descriptionField()->setPlainText(QStringLiteral("eee"));
    editor->save();
    EXPECT_EQ(ctx.preferences.projectDescriptions().value("E"), QStringLiteral("eee"));

    // And it can be removed from the list.
    QTest::mouseClick(list->rows()[4]->removeButton(), Qt::LeftButton);
    EXPECT_FALSE(ctx.preferences.projectNames().contains("E"));
    EXPECT_EQ(list->rows().size(), 4);
}

TEST(ClosedPopover, AddsTypedEntriesAndChosenFolders)
{
    test::TempHome home;
    test::TestContext ctx;
    ctx.preferences.setAccessMode(Mode::allExcept);
    Window w(ctx);
    QTest::mouseClick(w.card->addButton(), Qt::LeftButton);
    ASSERT_NE(w.card->popover(), nullptr);
    auto *popover = qobject_cast<ClosedPopover *>(w.card->popover()->content());
    ASSERT_NE(popover, nullptr);
    EXPECT_EQ(popover->countText(), QStringLiteral("aucune exception"));

    // Types a text and confirms it with Return. The field must be empty afterwards whether or not
    // the text was added, and this is checked for duplicates and blanks too.
    const auto type = [&](const QString &text) {
        popover->field()->setText(text);
        QTest::keyClick(popover->field(), Qt::Key_Return);
        EXPECT_TRUE(popover->field()->text().isEmpty());
    };
    type(QStringLiteral("  reddit.com "));
    type(QStringLiteral("reddit.com"));
    type(QStringLiteral("   "));
    type(QStringLiteral("~/Private"));
    // Four inputs give two entries: the first is stored without its outer spaces, the second is
    // then a duplicate, and the blank one is dropped.
    EXPECT_EQ(ctx.preferences.exclusions(), (QStringList{"reddit.com", "~/Private"}));
    EXPECT_EQ(popover->countText(), QStringLiteral("2 exceptions"));

    // The folder dialog: a folder is added once; the typed text stays; a cancel changes nothing.
    const QString work = home.filePath("work");
    QDir().mkpath(work);
    int asked = 0;
    // Replaces the real dialog, which would block the test. The lambda refers to local variables,
    // so it must not be called after they are gone; a second chooser takes its place below.
    popover->setFolderChooser([&](QWidget *, const FolderRequest &request) -> std::optional<QString> {
        ++asked;
        EXPECT_TRUE(request.title.isEmpty() && request.acceptLabel.isEmpty()) << "the desktop's own dialog, as it is";
        return work;
    });
    popover->field()->setText(QStringLiteral("en cours"));
    QTest::mouseClick(popover->folderButton(), Qt::LeftButton);
    // The second click asks again and gets the same folder back, so the chooser has run twice
    // while the folder is stored once.
    QTest::mouseClick(popover->folderButton(), Qt::LeftButton);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(ctx.preferences.exclusions(), (QStringList{"reddit.com", "~/Private", work}));
    EXPECT_EQ(popover->field()->text(), QStringLiteral("en cours"));
    // An empty optional stands for a cancelled dialog, so the three entries must stay as they are.
    popover->setFolderChooser([](QWidget *, const FolderRequest &) { return std::optional<QString>(); });
    popover->chooseFolder();
    EXPECT_EQ(ctx.preferences.exclusions().size(), 3);
    EXPECT_EQ(popover->rows().size(), 3);
    EXPECT_EQ(popover->rows()[2]->shownEntry(), QStringLiteral("~/work"));

    // The card's own rows follow, and a remove in the popover shows in the card.
    EXPECT_EQ(w.card->shownRows().size(), 3);
    // Row 0 is reddit.com. Removing it leaves two of the three entries, and both the card and the
    // count text must say so.
    QTest::mouseClick(popover->rows()[0]->removeButton(), Qt::LeftButton);
    EXPECT_EQ(w.card->shownRows(), (QStringList{"~/Private", work}));
    EXPECT_EQ(popover->countText(), QStringLiteral("2 exceptions"));

    // A click elsewhere in the window closes it.
    QTest::mouseClick(&w.window, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.card->popover() == nullptr; }, pelko::test::waitMs()));
}

// The page with some territory, for the pictures.
void fill(test::TestContext &ctx, const test::TempHome &home)
{
    // Five closed entries, two more than the card has rows for, so pictures in allExcept mode can
    // also show the overflow link.
    ctx.preferences.setExclusions(
        {home.filePath("Documents/impots"), "~/Private", "facebook.com", "pinterest", "x.com"});
    // Together with the descriptions below this gives three projects: Kovalo with both a folder
    // and a description, Site perso with a folder only, and the channel with a description only.
    ctx.preferences.setProjects({{"Kovalo", QUrl::fromLocalFile(home.filePath("code/kovalo"))},
                                 {"Site perso", QUrl::fromLocalFile(home.filePath("code/site"))}});
    ctx.preferences.setProjectDescriptions({{"Kovalo", "Une appli de budget familial en Kotlin et Compose."},
                                            {"Ma chaîne YouTube", "Des vidéos de vulgarisation sur l’énergie."}});
    ctx.preferences.setRadiusLevel(3);
}

AccessCard *accessCardOf(QWidget *stage)
{
    // Searches the whole tree below the stage and returns null if the page has not been built yet,
    // so call it only after that.
    return stage->findChild<AccessCard *>();
}

// Opens a popover of the page's access card once the stage is laid out.
void openLater(QWidget *stage, const std::function<void(AccessCard *)> &open)
{
    // Callers use this before they create the page, so the work waits for the event loop. The
    // stage is the timer's context, which cancels the call if the stage is destroyed first. The
    // function is captured by value because the caller's temporary is gone by the time the timer
    // fires.
    QTimer::singleShot(0, stage, [stage, open] {
        // Let the page and its cards settle into their places first.
        for (int i = 0; i < 3; ++i) {
            // Laying out an outer widget can post new layout requests for the widgets inside it,
            // so a single pass may not be enough.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
        }
        open(accessCardOf(stage));
    });
}

TEST(TerritoryScreens, PageAndAccessPictures)
{
    test::TempHome home;
    // The path must match the folder that fill gives to Kovalo, since the editor picture further
    // down waits for this manifest to load.
    home.write("code/kovalo/gradle/libs.versions.toml",
               "[versions]\nkotlin = \"2.0.21\"\ncompose = \"1.7.5\"\nroom = \"2.6.1\"\n\n[libraries]\nx = { module = "
               "\"a:b\" }\n");
    test::TestContext ctx;
    fill(ctx, home);

    // Builds the page inside the stage it is given, which becomes its parent and so deletes it.
    // The context is shared by all the pictures, so a mode set for one stays in force until it is
    // changed.
    const auto page = [&](QWidget *stage) { return new TerritoryScreen(ctx, stage); };
    EXPECT_EQ(test::saveScreens(ctx, "territory", "page-1400x800", QSize(1400, 800), page).size(), 2);
    EXPECT_EQ(test::saveScreens(ctx, "territory", "page-1000x500", QSize(1000, 500), page).size(), 2);

    // Mode "Tout, sauf…" with the closed entries open.
    ctx.preferences.setAccessMode(Mode::allExcept);
    EXPECT_EQ(test::saveScreens(ctx, "territory", "access-closed-popover", QSize(1400, 800),
                                [&](QWidget *stage) {
                                    // Queued before the page exists; it runs once the page is in
                                    // place. In allExcept mode, add opens the closed entries.
                                    openLater(stage, [](AccessCard *card) { card->add(); });
                                    return page(stage);
                                })
                  .size(),
              2);
    // Mode "Seulement…" with a project's editor open, its manifest unfolded.
    ctx.preferences.setAccessMode(Mode::only);
    EXPECT_EQ(test::saveScreens(ctx, "territory", "access-only-editor", QSize(1400, 800),
                                [&](QWidget *stage) {
                                    openLater(stage, [](AccessCard *card) {
                                        card->openProject(QStringLiteral("Kovalo"), card->rowWidgets()[0]);
                                        auto *editor = qobject_cast<ProjectEditor *>(card->popover()->content());
                                        // The manifest is loaded asynchronously. Waiting here,
                                        // inside the timer's callback, keeps the file from being
                                        // unfolded before there is anything to show.
                                        EXPECT_TRUE(QTest::qWaitFor([editor] { return editor->manifestLoaded(); },
                                                                    pelko::test::waitMs()));
                                        editor->toggleFile();
                                    });
                                    return page(stage);
                                })
                  .size(),
              2);
    // Mode "Seulement…" with a new project's editor.
    EXPECT_EQ(test::saveScreens(ctx, "territory", "access-only-new", QSize(1400, 800),
                                [&](QWidget *stage) {
                                    // The same call as for the closed entries, but the mode is now
                                    // only, so it opens an empty project editor instead.
                                    openLater(stage, [](AccessCard *card) { card->add(); });
                                    return page(stage);
                                })
                  .size(),
              2);
}

} // namespace
