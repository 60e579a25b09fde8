/*
 * Drives a real ShareSheet with synthetic keys, clicks and drops and compares what it shows with
 * the ShareModel behind it. Input travels from the widgets to the model, as with a typed reason or
 * a tapped chip, and the model's state comes back as title, symbol, chips and an enabled or
 * disabled button. The sheet reports decisions through its done, cancel and dropped signals, which
 * the tests count. What is shared enters through load, so until that has run the sheet is in its
 * reading state. The last test saves pictures in light and dark.
 */
#include "share/ShareSheet.h"
#include "base/AppGroup.h"
#include "design/Button.h"
#include "design/Theme.h"
#include "design/Tween.h"
#include "model/Clock.h"
#include "platform/Motion.h"
#include "share/ProjectChips.h"
#include "share/ShareModel.h"
#include "share/WhyField.h"
#include "support/Await.h"
#include "support/DesignEnvironment.h"
#include "support/Screens.h"
#include "support/TempHome.h"
#include "support/Waits.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::share;

namespace {

// The members are declared in order of use: the sheet refers to the model and the environment, and
// the model to the group and the clock, so destruction in reverse order takes the sheet down
// first.
struct Sheet {
    test::TempHome home;
    base::AppGroup group{home.filePath("group")};
    FixedClock clock{test::utc("2026-03-05T14:07:09Z")};
    test::DesignEnvironment env;
    std::unique_ptr<ShareModel> model;
    std::unique_ptr<ShareSheet> sheet;

    explicit Sheet(const QStringList &projects = {})
    {
        // The projects are stored before the model is built, so they are there from its start.
        group.setProjects(projects);
        model = std::make_unique<ShareModel>(group, ShareModel::PageTitleSource{}, nullptr, clock);
        sheet = std::make_unique<ShareSheet>(env, *model);
        // With this attribute show() performs the layout and makes the widgets visible to Qt
        // without putting a window on the screen.
        sheet->setAttribute(Qt::WA_DontShowOnScreen);
    }
    void load(const ShareItem &item) { test::await(model->load({item})); }
};

// Without a text no second attachment is made, whereas an empty string still adds an empty one.
// The two cases differ for the sheet's input even though neither should lead to a page text note.
ShareItem link(const QString &title, const QString &url, std::optional<QString> text = std::nullopt)
{
    ShareItem item;
    item.title = title;
    item.attachments.append(ShareAttachment::webLink(QUrl(url)));
    if (text)
        item.attachments.append(ShareAttachment::plainText(*text));
    return item;
}

TEST(ShareSheet, ShowsWhatIsSharedAndGatesAdding)
{
    Sheet s;
    s.sheet->show();
    // An ellipsis takes the title's place while nothing has been loaded.
    EXPECT_EQ(s.sheet->shownTitle(), QString(QChar(0x2026))) << "reading";
    EXPECT_FALSE(s.sheet->addButton()->isEnabled());
    EXPECT_EQ(s.sheet->shownSymbol(), "lightbulb.fill");

    s.load(link("Un article", "https://www.lemonde.fr/a", QString()));
    EXPECT_EQ(s.sheet->shownTitle(), "Un article");
    EXPECT_EQ(s.sheet->shownSite(), "lemonde.fr");
    EXPECT_EQ(s.sheet->shownSymbol(), "link");
    EXPECT_FALSE(s.sheet->showsPageTextNote()) << "an empty text is no text";
    EXPECT_TRUE(s.sheet->addButton()->isEnabled());
    EXPECT_EQ(s.sheet->width(), ShareSheet::sheetWidth);
    EXPECT_FALSE(s.sheet->chips()) << "no projects, no chips section";
    EXPECT_FALSE(s.sheet->showsError());

    // The spies count signals over the whole rest of the test, so the click on the button brings
    // done from 1 to 2 while the Escape before it left done alone.
    QSignalSpy done(s.sheet.get(), &ShareSheet::done);
    QSignalSpy cancel(s.sheet.get(), &ShareSheet::cancel);
    QTest::keyClick(s.sheet->whyField()->editor(), Qt::Key_Return);
    EXPECT_EQ(done.size(), 1) << "Return in the reason field adds";
    QTest::keyClick(s.sheet->whyField()->editor(), Qt::Key_Escape);
    EXPECT_EQ(cancel.size(), 1);
    QTest::mouseClick(s.sheet->addButton(), Qt::LeftButton);
    EXPECT_EQ(done.size(), 2);
}

// A shared file shows a file's symbol and its whole name.
TEST(ShareSheet, AFileShowsItsSymbolAndWholeName)
{
    Sheet s;
    const QString path = s.home.write("Rapport.final.odt", "x");
    s.sheet->show();
    ShareItem item;
    item.attachments.append(ShareAttachment::file(path));
    s.load(item);
    EXPECT_EQ(s.sheet->shownTitle(), "Rapport.final.odt");
    EXPECT_EQ(s.sheet->shownSymbol(), "doc");
    // A local file has an address but no web host, so there is no site to name.
    EXPECT_TRUE(s.sheet->shownSite().isEmpty());
}

// The same gate has to hold on each way of adding. Return is tried before anything is loaded, then
// with a title of spaces from the field and from the sheet itself, and finally the button is
// clicked while disabled.
TEST(ShareSheet, ReturnNeverAddsABlankTitle)
{
    Sheet s;
    s.sheet->show();
    QSignalSpy done(s.sheet.get(), &ShareSheet::done);
    QTest::keyClick(s.sheet->whyField()->editor(), Qt::Key_Return);
    EXPECT_EQ(done.size(), 0) << "still reading";
    ShareItem blank;
    blank.title = "  ";
    s.load(blank);
    EXPECT_FALSE(s.sheet->addButton()->isEnabled());
    QTest::keyClick(s.sheet->whyField()->editor(), Qt::Key_Return);
    QTest::keyClick(s.sheet.get(), Qt::Key_Return);
    QTest::mouseClick(s.sheet->addButton(), Qt::LeftButton);
    EXPECT_EQ(done.size(), 0);
}

TEST(ShareSheet, TheReasonGrowsToThreeLinesAndShiftReturnBreaksALine)
{
    Sheet s;
    s.sheet->show();
    WhyField *why = s.sheet->whyField();
    // Taken while the field is empty, as the base height that the grown field is compared with.
    const int oneLine = why->height();
    QTest::keyClicks(why->editor(), "Pour");
    QTest::keyClick(why->editor(), Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(why->editor(), "le projet");
    // The break typed with Shift arrives in the model as a newline, along with the text around it.
    // Plain Return would have asked to add instead.
    EXPECT_EQ(s.model->why(), "Pour\nle projet");
    EXPECT_EQ(why->shownLines(), 2);
    why->setText("un\ndeux\ntrois\nquatre\ncinq");
    // The pending layout work has to run before the height is read, or the old geometry would be
    // measured.
    QApplication::processEvents();
    EXPECT_EQ(why->shownLines(), 3);
    EXPECT_GT(why->height(), oneLine);
    // Five lines were set and three are shown. The actual height must match what the field asks
    // for at its width, so the layout neither squeezes nor stretches it.
    EXPECT_EQ(why->height(), why->heightForWidth(why->width()));
}

TEST(ShareSheet, ADropAddsWhatTheSheetDoesNotHaveYet)
{
    Sheet s;
    s.sheet->show();
    // Loading an item with nothing in it ends the reading state and leaves the sheet empty, which
    // brings up the invitation to drop something.
    s.load(ShareItem{});
    EXPECT_EQ(s.sheet->shownTitle(), "Dépose ici un lien, un fichier ou un texte.");
    EXPECT_FALSE(s.sheet->addButton()->isEnabled());
    QSignalSpy dropped(s.sheet.get(), &ShareSheet::dropped);
    QMimeData data;
    data.setText("Une idée déposée");
    // The events are built by hand and sent straight to the sheet. The enter event comes first, as
    // in a real drag, where a widget that does not accept it is not offered the drop.
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(s.sheet.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(s.sheet.get(), &drop);
    ASSERT_EQ(dropped.size(), 1);
    // The signal's one argument is the item made from the drop. The test loads it into the model
    // itself, and the sheet then shows it.
    s.load(dropped.first().first().value<ShareItem>());
    EXPECT_EQ(s.sheet->shownTitle(), "Une idée déposée");
    EXPECT_FALSE(s.sheet->showsPageTextNote()) << "a text shared alone is the idea itself, not a page's text";
    EXPECT_TRUE(s.sheet->addButton()->isEnabled());
}

// "J'ai aussi le texte de la page" is said only when the text came with a page's link.
TEST(ShareSheet, ThePageTextNoteNeedsAPage)
{
    const struct {
        const char *name;
        ShareItem item;
        bool said;
    } cases[] = {
        {"a link with its page's text", link("Un article", "https://lemonde.fr/a", QStringLiteral("Le texte lu")),
         true},
        {"a link without text", link("Un article", "https://lemonde.fr/a"), false},
        {"a typed idea",
         [] {
             ShareItem item;
             item.attachments.append(ShareAttachment::plainText(QStringLiteral("hi\n")));
             return item;
         }(),
         false},
    };
    for (const auto &c : cases) {
        // A new sheet for each case, since items loaded into the same model add up and an earlier
        // link would turn the typed idea into a page with text.
        Sheet s;
        s.sheet->show();
        s.load(c.item);
        EXPECT_EQ(s.sheet->showsPageTextNote(), c.said) << c.name;
    }
}

TEST(ProjectChips, OfferTheFirstFiveAndPickOneAtMost)
{
    struct Case {
        QStringList projects;
        std::optional<QString> preselected;
        // Names of the chips clicked, in order. A tap on another chip moves the choice, and a
        // second tap on the chosen one clears it: "Rust", "Rust" ends with no project.
        QStringList taps;
        QStringList shown;
        std::optional<QString> chosen; // the model's project after the taps
        QStringList drawnChosen;       // chips drawn as chosen
    };
    const QStringList six{"Veille", "Rust", "Backend", "iOS", "Design", "Sixième"};
    const QList<Case> cases{
        {{}, std::nullopt, {}, {}, std::nullopt, {}},
        {six, std::nullopt, {}, six.mid(0, 5), std::nullopt, {}},
        {six, std::nullopt, {"Rust"}, six.mid(0, 5), "Rust", {"Rust"}},
        {six, std::nullopt, {"Rust", "iOS"}, six.mid(0, 5), "iOS", {"iOS"}},
        {six, std::nullopt, {"Rust", "Rust"}, six.mid(0, 5), std::nullopt, {}},
        {six, "Sixième", {}, six.mid(0, 5), "Sixième", {}}, // chosen but without a chip
        {six, "Sixième", {"Design"}, six.mid(0, 5), "Design", {"Design"}},
        // Names that differ by case: the title picks the first in list order, one chip only is drawn.
        {{"ios", "iOS"}, "iOS", {}, {"ios", "iOS"}, "ios", {"ios"}},
        {{"ios", "iOS"}, "iOS", {"iOS"}, {"ios", "iOS"}, "iOS", {"iOS"}},
    };
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const Case &one = cases[i];
        Sheet s(one.projects);
        s.sheet->resize(ShareSheet::sheetWidth, 400);
        s.sheet->show();
        ShareItem item;
        // The preselection is not set directly but comes from the title. "Sixième" as a title
        // selects the sixth project, which has no chip, so the model has a project while no chip
        // is drawn as chosen. With the projects "ios" and "iOS", the title "iOS" selects "ios",
        // the first that matches without regard to case.
        item.title = one.preselected.value_or("Sans rapport");
        s.load(item);
        if (one.projects.isEmpty()) {
            EXPECT_FALSE(s.sheet->chips());
            continue;
        }
        ASSERT_TRUE(s.sheet->chips()) << "case " << i;
        // The same pointers are clicked and then read again after the taps, so a change of choice
        // must update the existing chips and not replace them.
        const auto chips = s.sheet->chips()->chips();
        QStringList shown;
        for (ProjectChip *chip : chips)
            shown.append(chip->name());
        EXPECT_EQ(shown, one.shown) << "case " << i;
        for (const QString &tap : one.taps) {
            const auto it = std::find_if(chips.begin(), chips.end(), [&](ProjectChip *c) { return c->name() == tap; });
            ASSERT_NE(it, chips.end());
            QTest::mouseClick(*it, Qt::LeftButton);
        }
        EXPECT_EQ(s.model->project(), one.chosen) << "case " << i;
        QStringList drawn;
        for (ProjectChip *chip : chips) {
            if (chip->isChosen())
                drawn.append(chip->name());
            EXPECT_EQ(chip->y(), chips.first()->y()) << "one line";
        }
        EXPECT_EQ(drawn, one.drawnChosen) << "case " << i;
    }
}

// Five chips have to fit on one line. The long names give up width and end in an ellipsis, while
// "iOS" is short enough to be shown whole.
TEST(ProjectChips, LongNamesShareTheLineAndAreCut)
{
    Sheet s({"Une veille très longue sur les moteurs de rendu", "Backend", "Un autre projet au nom interminable", "iOS",
             "Design des interfaces de bureau"});
    s.sheet->show();
    ShareItem item;
    item.title = "Backend";
    s.load(item);
    const auto chips = s.sheet->chips()->chips();
    ASSERT_EQ(chips.size(), 5);
    const int right = chips.last()->geometry().right();
    EXPECT_LE(right, s.sheet->chips()->width());
    EXPECT_TRUE(chips.first()->shownName().endsWith(QChar(0x2026)));
    EXPECT_EQ(chips[3]->shownName(), "iOS") << "short names keep their width";
}

// Saves the sheet in both appearances under <build>/screenshots/share/.
void screenshot(const QString &name, const QStringList &projects, const std::function<void(Sheet &)> &fill)
{
    const QString folder = QStringLiteral(PELKO_BINARY_DIR "/screenshots/share");
    QDir().mkpath(folder);
    // Index 0 is the light picture and index 1 the dark one; the comparison at the end depends on
    // that order.
    QImage pictures[2];
    for (const auto scheme : {platform::ColorScheme::Light, platform::ColorScheme::Dark}) {
        Sheet s(projects);
        s.sheet->setPalette(design::Theme::palette(scheme));
        s.sheet->show();
        // Keyboard focus goes to widgets of the active window, so without this the wait for the
        // reason field's focus below could run out.
        QApplication::setActiveWindow(s.sheet.get());
        fill(s);
        QApplication::processEvents();
        // The reason field takes the keyboard, then every animation ends.
        EXPECT_TRUE(QTest::qWaitFor([&s] { return s.sheet->whyField()->editor()->hasFocus(); }, pelko::test::waitMs()));
        // A picture taken while a tween is running would catch a half-finished state, so the grab
        // waits until none is left running.
        EXPECT_TRUE(QTest::qWaitFor(
            [&s] {
                const auto tweens = s.sheet->findChildren<design::Tween *>();
                return std::none_of(tweens.begin(), tweens.end(), [](const design::Tween *t) { return t->running(); });
            },
            pelko::test::waitMs()));
        const QString path =
            QStringLiteral("%1/%2-%3.png").arg(folder, name, scheme == platform::ColorScheme::Dark ? "dark" : "light");
        QImage &picture = pictures[scheme == platform::ColorScheme::Dark ? 1 : 0];
        picture = s.sheet->grab().toImage();
        EXPECT_TRUE(picture.save(path)) << path.toStdString();
        EXPECT_TRUE(test::showsSomething(picture)) << path.toStdString();
    }
    // Shows that the palette really changed the drawing; two pictures in the same appearance would
    // fail.
    EXPECT_TRUE(test::darkerThan(pictures[1], pictures[0])) << name.toStdString();
}

TEST(ShareSheet, Screenshots)
{
    screenshot("sheet", {"Veille IA", "Rust", "Backend", "iOS", "Design", "Sixième"}, [](Sheet &s) {
        s.load(link("Rust 1.90 : les nouveautés du compilateur et de Cargo, expliquées pas à pas",
                    "https://www.blog.rust-lang.org/2026/03/05/Rust-1.90.html", "Le texte de la page"));
        s.model->pickProject(QString("Rust"));
    });
    // Nothing is loaded, so the picture shows the sheet still reading.
    screenshot("loading", {}, [](Sheet &) {});
    screenshot("error", {"Veille IA"}, [](Sheet &s) {
        ShareItem idea;
        idea.attachments.append(ShareAttachment::plainText("Essayer le nouveau moteur de mise en page"));
        s.load(idea);
        s.model->setWhy("Pour le projet du trimestre");
        // The reason is also put into the field itself, so that the picture shows it.
        s.sheet->whyField()->setText(s.model->why());
        // The folder has to be gone before a regular file can take its path. With that file in
        // place submit cannot write the item, and the sheet is pictured with its error.
        QFile::remove(s.group.folder());
        QDir(s.group.folder()).removeRecursively();
        QFile blocker(s.group.folder());
        blocker.open(QIODevice::WriteOnly);
        s.model->submit();
    });
}

} // namespace
