/*
 * Drives a ProjectEditor through its form fields, buttons and keys, then checks both what it shows
 * and what reaches the preferences. Setting a folder starts a reading that ends later and is
 * announced by manifestRead, so a test puts a spy on that signal first, changes the folder, then
 * waits with waitRead before it looks at the manifest. Folders come from real files in a temporary
 * home or, where the moment of the answer matters, from promises the test finishes itself. A
 * project is stored as up to two entries under its name, a folder and a description, and the
 * saving tests check both maps.
 */
#include "ui/territory/ProjectEditor.h"
#include "design/ElidedLabel.h"
#include "design/PanelField.h"
#include "design/Popover.h"
#include "support/TempHome.h"
#include "support/TestContext.h"
#include "support/Waits.h"

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QPromise>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::ui::territory;

namespace {

// The folder is captured by value, so the chooser can outlive the argument; `asked` is kept as a
// pointer and must live as long as the chooser, or be null to count nothing. An empty optional
// plays a dialog the user cancelled.
FolderChooser choosing(const std::optional<QString> &folder, int *asked = nullptr)
{
    return [folder, asked](QWidget *, const FolderRequest &) {
        if (asked)
            ++*asked;
        return folder;
    };
}

// Waits until the editor applied (or dropped) the reading of `folder`.
bool waitRead(ProjectEditor &, QSignalSpy &spy, const QString &folder)
{
    // Looks through everything the spy has recorded, so a reading that ended before the call is
    // found at once. It matches on the first argument alone: a dropped reading counts too, and so
    // does an earlier reading of the same folder.
    return QTest::qWaitFor(
        [&] {
            for (const QList<QVariant> &call : std::as_const(spy))
                if (call.at(0).toString() == folder)
                    return true;
            return false;
        },
        pelko::test::waitMs());
}

TEST(ProjectEditor, NewProjectFromAFolderReadsItsManifest)
{
    test::TempHome home;
    home.write("code/shop/package.json",
               R"({"dependencies":{"react":"18","vite":"5"},"devDependencies":{"vitest":"1"}})");
    // A second manifest in the same folder: package.json alone gives react, vite and vitest, hence
    // the 3 dependencies expected below. Counting serde as well would give 4.
    home.write("code/shop/Cargo.toml", "[dependencies]\nserde = \"1\"\n");
    home.write("code/notes/README.md", "nothing to read");
    test::TestContext ctx;
    ProjectEditor editor(ctx, std::nullopt);
    // Placed before any folder is chosen, so that no reading can end unrecorded.
    QSignalSpy reads(&editor, &ProjectEditor::manifestRead);
    editor.show();

    EXPECT_EQ(editor.kicker(), QStringLiteral("NOUVEAU PROJET"));
    EXPECT_EQ(editor.title(), QStringLiteral("Ce que tu suis"));
    EXPECT_FALSE(editor.saveButton()->isEnabled());
    EXPECT_EQ(editor.folderTitle(), QStringLiteral("Aucun dossier"));
    EXPECT_EQ(editor.chooseText(), QStringLiteral("Choisir…"));
    EXPECT_FALSE(editor.folderHint().isEmpty());

    // Choosing a folder names the project after it and reads the first known manifest.
    const QString shop = home.filePath("code/shop");
    editor.setFolderChooser(choosing(shop));
    editor.chooseFolder();
    EXPECT_EQ(editor.nameField()->text(), QStringLiteral("shop"));
    EXPECT_EQ(editor.folderPath(), QStringLiteral("~/code/shop"));
    EXPECT_EQ(editor.chooseText(), QStringLiteral("Changer…"));
    EXPECT_TRUE(editor.folderHint().isEmpty());
    // An ASSERT, as the lines after it read through the optional and would be undefined on an
    // empty one.
    ASSERT_TRUE(waitRead(editor, reads, shop));
    ASSERT_TRUE(editor.manifest().has_value());
    EXPECT_EQ(editor.manifest()->name, QStringLiteral("package.json"));
    EXPECT_EQ(editor.previewText(),
              QStringLiteral("Seul fichier lu : package.json\n3 dépendances · envoyé à chaque fouille"));
    EXPECT_FALSE(editor.showingFile());
    EXPECT_FALSE(editor.fileView()->isVisible());
    // The file fades in when unfolded, and out before it goes.
    editor.toggleFile();
    EXPECT_TRUE(editor.showingFile());
    EXPECT_TRUE(editor.fileView()->isVisible());
    // The graphics effect is there only while the fade runs, so its removal is how the test knows
    // the fade ended.
    EXPECT_NE(editor.fileView()->graphicsEffect(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor.fileView()->graphicsEffect() == nullptr; }, pelko::test::waitMs()));
    editor.toggleFile();
    EXPECT_FALSE(editor.showingFile());
    // showingFile() turns false at once, while the view stays visible until its fade out is over;
    // the two are checked apart for that reason.
    EXPECT_TRUE(editor.fileView()->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !editor.fileView()->isVisible(); }, pelko::test::waitMs()));
    // Unfolded once more, so the next folder, which has no manifest, is chosen while a file is
    // open.
    editor.toggleFile();

    // A typed name stays when another folder is chosen; a folder without manifest says so.
    editor.nameField()->setText(QStringLiteral("  Boutique "));
    const QString notes = home.filePath("code/notes");
    editor.setFolderChooser(choosing(notes));
    editor.chooseFolder();
    // The field keeps the spaces as typed; they are trimmed only on saving, as the "Boutique" key
    // shows at the end.
    EXPECT_EQ(editor.nameField()->text(), QStringLiteral("  Boutique "));
    ASSERT_TRUE(waitRead(editor, reads, notes));
    EXPECT_FALSE(editor.manifest().has_value());
    EXPECT_EQ(editor.previewText(),
              QStringLiteral("Pas de fichier de dépendances ici : rien n’est lu, il fouille d’après la phrase."));

    // A cancelled dialog changes nothing.
    editor.setFolderChooser(choosing(std::nullopt));
    editor.chooseFolder();
    EXPECT_EQ(editor.folder(), notes);

    // Ctrl+Return saves under the trimmed name, and the host is told to close.
    QSignalSpy dismissed(&editor, &ProjectEditor::dismissed);
    editor.descriptionField()->setPlainText(QStringLiteral("Une boutique en ligne\n"));
    editor.descriptionField()->setFocus();
    // Sent to the description field, the widget that would otherwise handle Return itself: the
    // shortcut has to work while the sentence is being typed.
    QTest::keyClick(editor.descriptionField(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(dismissed.count(), 1);
    EXPECT_EQ(ctx.preferences.projects().value("Boutique").toLocalFile(), notes);
    EXPECT_EQ(ctx.preferences.projectDescriptions().value("Boutique"), QStringLiteral("Une boutique en ligne"));
}

TEST(ProjectEditor, ANewProjectNeverTakesAnExistingName)
{
    test::TestContext ctx;
    // A description with no folder is enough to make the name taken.
    ctx.preferences.setProjectDescriptions({{"Blog", "Mon blog"}});
    ProjectEditor editor(ctx, std::nullopt);
    editor.show();
    QSignalSpy dismissed(&editor, &ProjectEditor::dismissed);

    for (const QString &typed : {QStringLiteral("Blog"), QStringLiteral(" Blog\t")}) {
        editor.nameField()->setText(typed);
        EXPECT_TRUE(editor.nameTaken()) << typed.toStdString();
        EXPECT_FALSE(editor.saveButton()->isEnabled());
        EXPECT_FALSE(editor.takenHint().isEmpty());
        // Both ways to save are tried, the direct call and the button: save() has to refuse by
        // itself and not count on the button being disabled.
        editor.save();
        QTest::mouseClick(editor.saveButton(), Qt::LeftButton);
    }
    EXPECT_EQ(dismissed.count(), 0);
    EXPECT_EQ(ctx.preferences.projectDescriptions().value("Blog"), QStringLiteral("Mon blog"));

    // Spaces alone: no name, no save, no hint.
    editor.nameField()->setText(QStringLiteral("   "));
    EXPECT_FALSE(editor.saveButton()->isEnabled());
    EXPECT_TRUE(editor.takenHint().isEmpty());

    // Another name saves; with no folder and no sentence it is "un projet".
    editor.nameField()->setText(QStringLiteral("blog"));
    // Names are compared with their case, so "blog" is free although "Blog" exists.
    EXPECT_TRUE(editor.saveButton()->isEnabled());
    QTest::mouseClick(editor.saveButton(), Qt::LeftButton);
    EXPECT_EQ(dismissed.count(), 1);
    EXPECT_EQ(ctx.preferences.projectDescriptions().value("blog"), QStringLiteral("un projet"));
    // With no folder chosen the map gets no entry at all, not an empty URL.
    EXPECT_FALSE(ctx.preferences.projects().contains("blog"));
}

TEST(ProjectEditor, ExistingProjectKeepsItsNameAndEscapeWritesNothing)
{
    test::TempHome home;
    home.write("app/go.mod", "module x\n\nrequire (\n\tgithub.com/a/b v1.0.0\n)\n");
    const QString app = home.filePath("app");
    test::TestContext ctx;
    ctx.preferences.setProjects({{"App", QUrl::fromLocalFile(app)}});
    ctx.preferences.setProjectDescriptions({{"App", "Mon appli"}});

    {
        ProjectEditor editor(ctx, QStringLiteral("App"));
        QSignalSpy reads(&editor, &ProjectEditor::manifestRead);
        editor.show();
        EXPECT_EQ(editor.kicker(), QStringLiteral("PROJET"));
        EXPECT_EQ(editor.title(), QStringLiteral("App"));
        // The name is the key of both stored maps and stays fixed for an existing project, so
        // there is no field to type it in.
        EXPECT_EQ(editor.nameField(), nullptr);
        EXPECT_EQ(editor.description(), QStringLiteral("Mon appli"));
        EXPECT_EQ(editor.folder(), app);
        ASSERT_TRUE(waitRead(editor, reads, app));
        EXPECT_EQ(editor.manifest()->name, QStringLiteral("go.mod"));

        // Escape: nothing written.
        QSignalSpy dismissed(&editor, &ProjectEditor::dismissed);
        editor.descriptionField()->setPlainText(QStringLiteral("autre chose"));
        editor.removeFolder();
        QTest::keyClick(&editor, Qt::Key_Escape);
        // dismissed only asks the host to close. It comes after Escape as after a save, so the
        // preferences must be read to tell which of the two happened.
        EXPECT_EQ(dismissed.count(), 1);
        EXPECT_EQ(ctx.preferences.projects().value("App").toLocalFile(), app);
        EXPECT_EQ(ctx.preferences.projectDescriptions().value("App"), QStringLiteral("Mon appli"));
    }
    {
        // The folder removed, the sentence kept: saved under the same name.
        ProjectEditor editor(ctx, QStringLiteral("App"));
        // No event loop runs between the constructor and the checks below, so the removal must
        // leave the editor without manifest or preview at once.
        editor.removeFolder();
        EXPECT_FALSE(editor.manifestLoaded());
        EXPECT_TRUE(editor.previewText().isEmpty());
        editor.save();
        EXPECT_FALSE(ctx.preferences.projects().contains("App"));
        EXPECT_EQ(ctx.preferences.projectDescriptions().value("App"), QStringLiteral("Mon appli"));
        // The description alone keeps the project in the list of names.
        EXPECT_EQ(ctx.preferences.projectNames(), QStringList{"App"});
    }
}

// The texts of the editor that got less height than their lines need (none: every one whole).
QStringList squeezedTexts(const ProjectEditor &editor)
{
    // A label is squeezed when its height is under what its text needs at its present width: 17
    // given where two lines need 34 is reported as "(17 of 34)". Hidden and empty labels are
    // skipped, since their height says nothing.
    QStringList squeezed;
    for (const design::ElidedLabel *label : editor.findChildren<design::ElidedLabel *>())
        if (label->isVisibleTo(&editor) && !label->text().isEmpty() &&
            label->height() < label->heightForWidth(label->width()))
            squeezed << QStringLiteral("%1 (%2 of %3)")
                            .arg(label->text())
                            .arg(label->height())
                            .arg(label->heightForWidth(label->width()));
    return squeezed;
}

// In its popover, the editor of an existing project lays its texts out whole as soon as the
// folder's reading arrives and as its file unfolds (not squeezed to a line, or less, until a
// later pass); in a short window the unfolded file gives up height so the form stays inside.
TEST(ProjectEditor, InAPopoverTheTextsStayWholeAsTheReadingArrivesAndTheFormFitsItsWindow)
{
    // At 800 the file gets its full height; at 540 it has to shrink, though not below its minimum.
    for (const int windowHeight : {800, 540}) {
        SCOPED_TRACE(windowHeight);
        test::TestContext ctx;
        ctx.preferences.setProjects({{QStringLiteral("Kovalo"), QUrl::fromLocalFile(QStringLiteral("/work/kovalo"))}});
        ctx.preferences.setProjectDescriptions(
            {{QStringLiteral("Kovalo"),
              QStringLiteral("Une appli de budget pour les familles, en Kotlin et Compose, qui se synchronise.")}});
        QWidget window;
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.resize(1280, windowHeight);
        auto *anchor = new QWidget(&window);
        anchor->setGeometry(1000, 300, 200, 30);
        window.show();
        auto *editor = new ProjectEditor(ctx, QStringLiteral("Kovalo"));
        std::shared_ptr<QPromise<std::optional<Manifest>>> reading;
        // Set before the popover opens, so this reader gets the request. The promise is kept
        // outside the lambda so the test can answer once the popover is laid out.
        editor->setManifestReader([&reading](const QString &) {
            reading = std::make_shared<QPromise<std::optional<Manifest>>>();
            reading->start();
            return reading->future();
        });
        auto *popover = new design::Popover(editor);
        popover->open(anchor, design::Popover::Side::leading);
        ASSERT_TRUE(QTest::qWaitFor([&] { return reading != nullptr; }, pelko::test::waitMs()));
        QStringList whenRead;
        // Measured inside the signal, at the moment the reading is applied. Measured after the
        // wait, a later layout pass could already have hidden a squeezed text.
        QObject::connect(editor, &ProjectEditor::manifestRead, editor,
                         [&whenRead, editor] { whenRead = squeezedTexts(*editor); });
        reading->addResult(Manifest{QStringLiteral("gradle/libs.versions.toml"),
                                    QStringLiteral("[versions]\nkotlin = \"2.0.21\"\ncompose = \"1.7.5\"\n")});
        reading->finish();
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor->manifestLoaded(); }, pelko::test::waitMs()));
        EXPECT_TRUE(whenRead.isEmpty()) << whenRead.join(QStringLiteral("; ")).toStdString();

        editor->toggleFile();
        // Checked with no wait after the toggle: the layout must be right before control returns
        // to the event loop.
        EXPECT_TRUE(squeezedTexts(*editor).isEmpty())
            << squeezedTexts(*editor).join(QStringLiteral("; ")).toStdString();
        // The form may take the window's height less 16: 784 of 800, 524 of 540.
        EXPECT_LE(editor->height(), windowHeight - 16);
        EXPECT_GE(editor->fileView()->height(), ProjectEditor::minimumFileHeight);
        if (windowHeight == 800)
            EXPECT_EQ(editor->fileView()->height(), ProjectEditor::fileHeight);
        else
            EXPECT_LT(editor->fileView()->height(), ProjectEditor::fileHeight);
        popover->close();
    }
}

TEST(ProjectEditor, ALateReadingOfAReplacedFolderIsDropped)
{
    test::TestContext ctx;
    ProjectEditor editor(ctx, std::nullopt);
    // Readings that end when the test says so.
    QMap<QString, std::shared_ptr<QPromise<std::optional<Manifest>>>> pending;
    editor.setManifestReader([&pending](const QString &folder) {
        // Held by shared pointer because a QPromise can be moved but not copied, while the map
        // hands out copies of its values.
        auto promise = std::make_shared<QPromise<std::optional<Manifest>>>();
        promise->start();
        pending.insert(folder, promise);
        return promise->future();
    });
    QSignalSpy reads(&editor, &ProjectEditor::manifestRead);
    // Call it only for a folder the editor has already asked about: for another, value() gives a
    // null pointer. Since it runs right after setFolder, the reader must be called within
    // setFolder.
    const auto finish = [&](const QString &folder, const QString &name) {
        pending.value(folder)->addResult(Manifest{name, QStringLiteral("x = \"1\"")});
        pending.value(folder)->finish();
    };

    editor.setFolder(QStringLiteral("/work/first"));
    editor.setFolder(QStringLiteral("/work/second"));
    // The second answers first, then the first, late.
    finish("/work/second", "Cargo.toml");
    ASSERT_TRUE(waitRead(editor, reads, "/work/second"));
    finish("/work/first", "package.json");
    ASSERT_TRUE(waitRead(editor, reads, "/work/first"));
    EXPECT_EQ(editor.manifest()->name, QStringLiteral("Cargo.toml"));
    EXPECT_EQ(editor.previewFolder(), QStringLiteral("/work/second"));
    // Signals are recorded in order of arrival: index 0 is the second folder's, index 1 the first
    // folder's. The second argument tells whether the reading was applied.
    EXPECT_FALSE(reads.at(1).at(1).toBool()); // the first one's answer was dropped

    // Replacing the folder keeps the last preview until the new answer arrives.
    editor.setFolder(QStringLiteral("/work/third"));
    // manifestLoaded() stays true while the third reading is pending, so it does not prove the
    // preview belongs to the current folder; previewFolder() tells whose it is.
    EXPECT_TRUE(editor.manifestLoaded());
    EXPECT_EQ(editor.previewFolder(), QStringLiteral("/work/second"));
    finish("/work/third", "go.mod");
    ASSERT_TRUE(waitRead(editor, reads, "/work/third"));
    EXPECT_EQ(editor.manifest()->name, QStringLiteral("go.mod"));
}

TEST(ProjectEditor, AClosedProjectFolderIsNotRead)
{
    test::TempHome home;
    // A manifest that could be read, so its absence below comes from the exclusion and not from an
    // empty folder.
    home.write("secret/package.json", R"({"dependencies":{"a":"1"}})");
    const QString secret = home.filePath("secret");
    test::TestContext ctx;
    ctx.preferences.setExclusions({secret});
    ProjectEditor editor(ctx, std::nullopt);
    QSignalSpy reads(&editor, &ProjectEditor::manifestRead);
    editor.setFolder(secret);
    ASSERT_TRUE(waitRead(editor, reads, secret));
    // An excluded folder still ends as a finished reading, signal included, with no manifest in
    // it; whoever waits for the answer is not left hanging.
    EXPECT_TRUE(editor.manifestLoaded());
    EXPECT_FALSE(editor.manifest().has_value());
}

} // namespace
