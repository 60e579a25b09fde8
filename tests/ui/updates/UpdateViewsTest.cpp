/*
 * Tests the update views against a real Updater that runs over a fake framework. A test plays the
 * framework's part through the driver interface, clicks or types in the view, then reads the
 * updater's phase or the answers the fake recorded. The same UpdateWorld feeds the card alone, the
 * notes sheet, the alerts and finally a whole MainWindow, where the card and both kinds of sheet
 * must follow one updater. Views refer to the world's context and updater, so the world is
 * declared first and outlives them. The last test saves pictures of the card and of the notes
 * sheet.
 */
#include "base/Updater.h"
#include "design/Button.h"
#include "design/ConfirmSheet.h"
#include "design/ElidedLabel.h"
#include "design/Metrics.h"
#include "design/PictureFade.h"
#include "design/Switch.h"
#include "design/TextAction.h"
#include "design/Theme.h"
#include "design/TransitionEffect.h"
#include "model/Preferences.h"
#include "platform/Motion.h"
#include "support/FakeUpdateFramework.h"
#include "support/Frames.h"
#include "support/QtChecks.h"
#include "support/Screens.h"
#include "support/TestContext.h"
#include "support/Waits.h"
#include "ui/main/MainWindow.h"
#include "ui/main/OverlayLayer.h"
#include "ui/updates/UpdateCard.h"
#include "ui/updates/UpdateNotesSheet.h"
#include "ui/updates/UpdatePieces.h"
#include "ui/updates/UpdatePrompts.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <gtest/gtest.h>

#include <cmath>

using namespace pelko;
using namespace pelko::ui::updates;
using base::UpdateChoice;
using base::UpdateItem;
using base::UpdatePhase;
using test::FakeUpdateFramework;

namespace {

// Three list items, which the notes sheet must show as three notes; the first is long enough to
// need wrapping.
const QString notesHtml = QStringLiteral(
    "<ul><li>Le tri se fait maintenant au clavier sans jamais quitter la carte, même quand la liste est très longue "
    "et que tu reviens d’une autre rubrique.</li><li>Les pages illisibles sont cherchées une seconde fois.</li>"
    "<li>Moins de bruit dans les notifications.</li></ul>");

// A test context with an update driver over a fake framework (running version 1.4.2).
struct UpdateWorld {
    test::TestContext tc;
    // What the fake writes down: answers, acknowledgements and the automatic setting. It is
    // declared before the updater that owns the fake, so it is destroyed after it.
    FakeUpdateFramework::Record record;
    // Not owned: the updater holds the framework, and this pointer is valid as long as the updater
    // is.
    FakeUpdateFramework *framework = nullptr;
    std::unique_ptr<base::Updater> updater;
    // A copy of the test context with the updater filled in. Views must be given this one, since
    // tc.context itself is left unchanged.
    std::unique_ptr<app::AppContext> context;

    explicit UpdateWorld(bool installsInPlace = true)
    {
        auto owned = std::make_unique<FakeUpdateFramework>(record);
        owned->setInstallsInPlace(installsInPlace);
        // Taken before the move below, which leaves the local pointer empty.
        framework = owned.get();
        updater = std::make_unique<base::Updater>(std::move(owned), QStringLiteral("1.4.2"));
        context = std::make_unique<app::AppContext>(tc.context);
        context->updates = updater.get();
    }
    // The side of the updater that a framework talks to; tests call it to report checks, finds,
    // progress and failures.
    base::UpdateUserDriver &driver() const { return *updater; }
    // Offers version 1.5.0 with a reply that records the person's choice. With downloaded set, the
    // card goes straight to its ready phase instead of offering to install.
    void found(bool downloaded = false) const
    {
        driver().updateFound(UpdateItem{QStringLiteral("1.5.0"), notesHtml}, downloaded, framework->reply());
    }
    // Goes through the offer and its acceptance before the download starts. Without a progress
    // value no length is reported, so the card has no percentage to show.
    void downloading(std::optional<double> progress) const
    {
        found();
        updater->install();
        driver().downloadStarted();
        if (progress) {
            driver().expectedLength(1000);
            // Rounded to whole bytes, so 0.427 is reported as 427 of 1000 even if the product
            // falls just short of it in floating point.
            driver().dataReceived(quint64(std::llround(*progress * 1000)));
        }
    }
};

// The card on a sidebar-wide stage.
QWidget *onSidebar(UpdateWorld &world, QWidget *stage)
{
    // The holder belongs to the stage and the card to the holder, so deleting the stage removes
    // them all. On a stage 236 wide the margins leave the card 216.
    auto *holder = new QWidget(stage);
    auto *layout = new QHBoxLayout(holder);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(new UpdateCard(*world.context, *world.updater, holder));
    return holder;
}

// A way to bring the updater to a phase, with the words the card must then show. phaseText holds
// the action labels joined by " | ", or the progress line where there are no actions.
struct PhaseCase {
    const char *name;
    std::function<void(UpdateWorld &)> reach;
    const char *subtitle;
    const char *phaseText;
};

// 0.427 must read 42 %, so the percentage is cut, not rounded to 43. Some phases are entered
// directly, without an offer before them.
const PhaseCase phaseCases[] = {
    {"available", [](UpdateWorld &w) { w.found(); }, "Une nouvelle version est prête.", "Nouveautés | Installer"},
    {"downloading", [](UpdateWorld &w) { w.downloading(0.427); }, "Tu peux continuer, je m’en occupe.",
     "Téléchargement… 42 %"},
    {"downloadingFull", [](UpdateWorld &w) { w.driver().extractionStarted(); }, "Tu peux continuer, je m’en occupe.",
     "Téléchargement… 100 %"},
    {"downloadingWithoutSize", [](UpdateWorld &w) { w.downloading(std::nullopt); },
     "Tu peux continuer, je m’en occupe.", "Téléchargement…"},
    {"installing", [](UpdateWorld &w) { w.driver().installing(); }, "Tu peux continuer, je m’en occupe.",
     "Installation…"},
    {"ready", [](UpdateWorld &w) { w.found(true); }, "Prête, pelko se relance en 3 secondes.", "Plus tard | Relancer"},
};

// Found by GoogleTest through the argument's namespace; a failure then names the phase instead of
// dumping the struct's bytes.
void PrintTo(const PhaseCase &c, std::ostream *os)
{
    *os << c.name;
}

class CardPhase : public testing::TestWithParam<PhaseCase> {};

TEST_P(CardPhase, SaysWhereTheUpdateStands)
{
    const PhaseCase &c = GetParam();
    UpdateWorld world;
    // Built before the phase is reached, so the card has to follow the updater's changes and not
    // just read its state once.
    UpdateCard card(*world.context, *world.updater);
    EXPECT_TRUE(card.isHidden());
    c.reach(world);
    EXPECT_FALSE(card.isHidden());
    EXPECT_EQ(card.height(), UpdateCard::kHeight);
    // The expected texts hold accents and typographic marks as UTF-8, which a Latin-1 conversion
    // would garble.
    EXPECT_EQ(card.subtitleText(), QString::fromUtf8(c.subtitle));
    EXPECT_EQ(card.phaseText(), QString::fromUtf8(c.phaseText));
}

INSTANTIATE_TEST_SUITE_P(Table, CardPhase, testing::ValuesIn(phaseCases),
                         [](const testing::TestParamInfo<PhaseCase> &tested) {
                             return std::string(tested.param.name);
                         });

TEST(UpdateCard, ProgressBarFollowsTheFraction)
{
    UpdateWorld world;
    UpdateCard card(*world.context, *world.updater);
    world.downloading(0.427);
    ASSERT_TRUE(card.progressLine()->progress());
    EXPECT_NEAR(*card.progressLine()->progress(), 0.427, 1e-9);
    // A new download start forgets the length and the bytes received, so the fraction must go, not
    // stay at 0.427.
    world.driver().downloadStarted();
    EXPECT_FALSE(card.progressLine()->progress());
}

TEST(UpdateCard, ActionsCarryTheAnswers)
{
    UpdateWorld world;
    UpdateCard card(*world.context, *world.updater);
    world.found();
    card.textAction()->click(); // "Nouveautés"
    EXPECT_TRUE(world.updater->showingNotes());
    card.filledButton()->click(); // "Installer"
    // The list holds exactly one answer, which also shows that opening the notes sent none.
    EXPECT_EQ(world.record.choices, QList<UpdateChoice>{UpdateChoice::install});

    // A second world, because the first offer has already been answered.
    UpdateWorld ready;
    UpdateCard readyCard(*ready.context, *ready.updater);
    ready.found(true);
    EXPECT_FALSE(readyCard.textAction()->toolTip().isEmpty());
    readyCard.textAction()->click(); // "Plus tard"
    // "Plus tard" on a ready update answers dismiss, and the phase goes back to none, which hides
    // the card.
    EXPECT_EQ(ready.record.choices, QList<UpdateChoice>{UpdateChoice::dismiss});
    EXPECT_EQ(ready.updater->phase(), UpdatePhase::none());
    EXPECT_TRUE(readyCard.isHidden());
}

// Where the phase's two actions do not fit side by side (a narrow card, a longer language), the
// text action stands above the button and the card grows by that line, without asking the column
// for more width: a wrapped text below it keeps the height of its lines.
TEST(UpdateCard, ActionsStackWhereTheyDoNotFitAndTheColumnKeepsItsWidth)
{
    UpdateWorld world;
    QWidget stage;
    // The stage counts as shown and is laid out, without a window appearing on the screen.
    stage.setAttribute(Qt::WA_DontShowOnScreen);
    auto *column = new QVBoxLayout(&stage);
    column->setContentsMargins(10, 10, 10, 10);
    auto *card = new UpdateCard(*world.context, *world.updater, &stage);
    auto *below = new design::ElidedLabel(QStringLiteral("Une heure et demie au programme de la semaine"), QFont(),
                                          design::Theme::ink(), 2, &stage);
    column->addWidget(card);
    column->addWidget(below);
    column->addStretch(1);
    stage.resize(300, 400);
    stage.show();
    world.found();

    // Wide, narrow, wide again: the last step checks that the actions return to one line and the
    // card gives back the extra height.
    for (const int width : {300, 170, 300}) {
        SCOPED_TRACE(width);
        stage.resize(width, 400);
        test::settle(stage);
        // The width the actions can use, inside the card's padding on both sides.
        const int inner = card->width() - 2 * design::Space::block;
        const bool fits =
            card->textAction()->sizeHint().width() + design::Space::small + card->filledButton()->sizeHint().width() <=
            inner;
        // Guards the test itself: if fonts or labels change so that 170 fits or 300 does not, this
        // fails rather than leaving one arrangement untested.
        EXPECT_EQ(fits, width == 300);
        EXPECT_EQ(card->actionsStacked(), !fits);
        // Mapped to the card's coordinates, since an action's own position is relative to its
        // direct parent.
        const QRect text(card->textAction()->mapTo(card, QPoint(0, 0)), card->textAction()->size());
        const QRect button(card->filledButton()->mapTo(card, QPoint(0, 0)), card->filledButton()->size());
        EXPECT_TRUE(card->rect().contains(text)) << width;
        EXPECT_TRUE(card->rect().contains(button)) << width;
        EXPECT_GE(button.width(), card->filledButton()->sizeHint().width());
        if (fits) {
            EXPECT_EQ(card->height(), UpdateCard::kHeight);
            EXPECT_EQ(text.center().y(), button.center().y());
        } else {
            EXPECT_GT(card->height(), UpdateCard::kHeight);
            EXPECT_LE(text.bottom(), button.top());
        }
        // 20 is the column's two margins of 10, so the card is 280 wide at 300 and 150 wide at
        // 170.
        EXPECT_EQ(card->width(), width - 20); // the column's width, never more
        EXPECT_EQ(below->height(), below->heightForWidth(below->width()));
    }
}

// On screen the card fades in with the quick animation when an update starts, and its picture
// fades out when it ends (the card itself goes at once), with motion on and with less motion.
TEST(UpdateCard, FadesInWhenAnUpdateStartsAndOutWhenItEnds)
{
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "less motion" : "motion");
        UpdateWorld world;
        world.tc.motion.setReduceMotion(reduce);
        // The eased value at half time, which need not be 0.5; both fades are measured against it.
        const qreal half = platform::Motion::control(reduce).easing.valueForProgress(0.5);
        QWidget stage;
        stage.setAttribute(Qt::WA_DontShowOnScreen);
        stage.resize(236, 200);
        QWidget *holder = onSidebar(world, &stage);
        holder->resize(236, 200);
        stage.show();
        auto *card = holder->findChild<UpdateCard *>();
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->isHidden());

        world.found();
        EXPECT_TRUE(card->isVisible());
        // Direct children only, so an animation belonging to one of the card's buttons is not
        // taken for the fade.
        auto *fade = card->findChild<QVariantAnimation *>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(fade, nullptr);
        EXPECT_EQ(fade->duration(), platform::Motion::control(reduce).durationMs);
        // Paused so that time does not move it between the checks; setCurrentTime then places it
        // exactly.
        fade->pause();
        fade->setCurrentTime(0);
        ASSERT_NE(design::TransitionEffect::of(*card), nullptr);
        EXPECT_DOUBLE_EQ(design::TransitionEffect::of(*card)->opacity(), 0.0);
        fade->setCurrentTime(fade->duration() / 2);
        EXPECT_NEAR(design::TransitionEffect::of(*card)->opacity(), half, 0.02);
        fade->setCurrentTime(fade->duration());
        // At its end the fade removes the effect altogether, so the card at rest is painted
        // without it.
        EXPECT_EQ(card->graphicsEffect(), nullptr);

        world.updater->skip();
        EXPECT_TRUE(card->isHidden());
        // Guarded, because the picture deletes itself when its fade ends; the pointer then turns
        // null, which the last check waits for.
        QPointer<design::PictureFade> leaving = holder->findChild<design::PictureFade *>();
        ASSERT_FALSE(leaving.isNull());
        EXPECT_FALSE(leaving->isArrival());
        // The card is already hidden, so its picture must stand in exactly the same place.
        EXPECT_EQ(leaving->geometry(), card->geometry());
        test::seek(*leaving, 0.0);
        EXPECT_DOUBLE_EQ(leaving->opacity(), 1.0);
        test::seek(*leaving, 0.5);
        // Leaving runs the same easing backwards: opacity is 1 minus the eased value.
        EXPECT_NEAR(leaving->opacity(), 1 - half, 0.02);
        test::seek(*leaving, 1.0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return leaving.isNull(); }, pelko::test::waitMs()));
    }
}

TEST(UpdateNotesSheet, ShowsVersionsAndNotesInOrder)
{
    UpdateWorld world;
    world.found();
    UpdateNotesSheet sheet(*world.context);
    EXPECT_EQ(sheet.shownNotes().size(), 3);
    EXPECT_EQ(sheet.shownNotes().at(2), QStringLiteral("Moins de bruit dans les notifications."));
    EXPECT_EQ(UpdateNotesSheet::versionLine(QStringLiteral("1.5.0"), QStringLiteral("1.4.2")),
              QStringLiteral("pelko 1.5.0 · tu as la 1.4.2"));
    EXPECT_EQ(sheet.width(), UpdateNotesSheet::kWidth);
}

TEST(UpdateNotesSheet, EscapeIsLaterAndKeepsTheOfferReturnInstalls)
{
    UpdateWorld world;
    // A check the person asked for: the offer that follows opens the notes by itself, as the
    // assertion below confirms.
    world.driver().userCheckStarted();
    world.found();
    ASSERT_TRUE(world.updater->showingNotes());
    {
        UpdateNotesSheet sheet(*world.context);
        QTest::keyClick(&sheet, Qt::Key_Escape);
        EXPECT_FALSE(world.updater->showingNotes());
        EXPECT_EQ(world.updater->phase(), UpdatePhase::available());
        // Escape closes the notes without answering the framework, so the offer stays open and can
        // still be accepted below.
        EXPECT_TRUE(world.record.choices.isEmpty());
    }
    world.updater->setShowingNotes(true);
    UpdateNotesSheet sheet(*world.context);
    QTest::keyClick(&sheet, Qt::Key_Return);
    EXPECT_EQ(world.record.choices, QList<UpdateChoice>{UpdateChoice::install});
    EXPECT_FALSE(world.updater->showingNotes());
}

TEST(UpdateNotesSheet, SwitchWritesTheFrameworkSettingAtOnce)
{
    UpdateWorld world;
    world.found();
    UpdateNotesSheet sheet(*world.context);
    ASSERT_NE(sheet.automaticSwitch(), nullptr);
    EXPECT_FALSE(sheet.automaticSwitch()->isChecked());
    sheet.automaticSwitch()->click();
    // The recorded setting is optional: a value of true shows it was written by the click itself,
    // with no further confirmation.
    EXPECT_EQ(world.record.automatic, std::optional<bool>(true));
    EXPECT_TRUE(world.record.choices.isEmpty());
}

TEST(UpdateNotesSheet, WithAFeedOnlyFrameworkInstallHandsOverThePage)
{
    // A framework that cannot install in place: the sheet then has no automatic switch, and its
    // install button carries a tooltip.
    UpdateWorld world(false);
    world.found();
    UpdateNotesSheet sheet(*world.context);
    EXPECT_EQ(sheet.automaticSwitch(), nullptr);
    EXPECT_EQ(sheet.installButton()->text(), QStringLiteral("Installer"));
    EXPECT_FALSE(sheet.installButton()->toolTip().isEmpty());
    sheet.laterButton()->click();
    EXPECT_FALSE(world.updater->showingNotes());
}

TEST(UpdatePrompts, AlertShowsTheMessageAndOkAcknowledgesOnce)
{
    UpdateWorld world;
    QWidget window;
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    UpdatePrompts prompts(world.context->design, *world.updater, window);
    EXPECT_EQ(prompts.alert(), nullptr);
    world.driver().userCheckStarted();
    world.driver().noUpdateFound(world.framework->acknowledgement());
    design::ConfirmSheet *alert = prompts.alert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), QStringLiteral("Tu es à jour"));
    EXPECT_EQ(alert->message(), QStringLiteral("pelko 1.4.2 est la dernière version."));
    // A notice inside the window, over it, with its one button.
    EXPECT_EQ(alert->parentWidget(), &window);
    // The alert covers the whole window, not just the area of its text.
    EXPECT_EQ(alert->geometry(), window.rect());
    ASSERT_EQ(alert->buttons().size(), 1);
    alert->confirmButton()->click();
    // The fake counts acknowledgements, so a second one sent while the alert closes would show as
    // 2.
    EXPECT_EQ(world.record.acknowledgements, 1);
    EXPECT_FALSE(world.updater->message());
    EXPECT_EQ(prompts.alert(), nullptr);
}

TEST(UpdatePrompts, EscapeAcknowledgesToo)
{
    UpdateWorld world;
    QWidget window;
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    UpdatePrompts prompts(world.context->design, *world.updater, window);
    world.driver().userCheckStarted();
    world.driver().failed(QStringLiteral("hors ligne"), world.framework->acknowledgement());
    ASSERT_NE(prompts.alert(), nullptr);
    // The key goes to the button that would hold the focus, not to the sheet, so Escape has to
    // work from there too.
    QTest::keyClick(prompts.alert()->defaultButton(), Qt::Key_Escape);
    EXPECT_EQ(world.record.acknowledgements, 1);
    EXPECT_FALSE(world.updater->message());
}

TEST(UpdateHosting, TheSidebarShowsTheCardAndTheWindowTheNotesSheetAndAlerts)
{
    UpdateWorld world;
    world.tc.preferences.setOnboarded(true);
    ui::main::MainWindow window(*world.context);
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    auto *card = window.findChild<UpdateCard *>(QStringLiteral("updateCard"));
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isHidden());
    world.driver().userCheckStarted();
    world.found();
    EXPECT_FALSE(card->isHidden());
    // Polled with a timeout, since the sheet may appear or go some time after the updater changes.
    // The name is looked up afresh because no pointer to the sheet may be kept across its removal.
    QTRY_VERIFY_WITH_TIMEOUT(window.findChild<UpdateNotesSheet *>(QStringLiteral("updateNotesSheet")) != nullptr,
                             pelko::test::waitMs());
    world.updater->setShowingNotes(false);
    QTRY_VERIFY_WITH_TIMEOUT(window.findChild<UpdateNotesSheet *>(QStringLiteral("updateNotesSheet")) == nullptr,
                             pelko::test::waitMs());
    // Closing the notes leaves the offer standing; the skip below is what ends it and hides the
    // card.
    EXPECT_EQ(world.updater->phase(), UpdatePhase::available());

    world.updater->skip();
    EXPECT_TRUE(card->isHidden());
    world.driver().userCheckStarted();
    world.driver().noUpdateFound(world.framework->acknowledgement());
    auto *alert = window.findChild<design::ConfirmSheet *>(QStringLiteral("updateAlert"));
    ASSERT_NE(alert, nullptr);
    QTest::keyClick(alert->defaultButton(), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return world.record.acknowledgements == 1; }));
}

// The notes sheet is one of the window's sheets: notes found while the feedback form shows wait
// for it to close, and Escape on the sheets puts the notes away in the update driver too.
TEST(UpdateHosting, TheNotesWaitForTheFeedbackFormAndEscapePutsThemAway)
{
    UpdateWorld world;
    world.tc.preferences.setOnboarded(true);
    // The window works on a copy of the context but shares this UI state, so a sheet opened here
    // shows in the window.
    app::UiState &ui = world.tc.ui;
    ui::main::MainWindow window(*world.context);
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.resize(1180, 740);
    window.show();
    ui.openSheet(app::Sheet::feedback);
    ASSERT_EQ(window.shownSheet(), app::Sheet::feedback);

    world.driver().userCheckStarted();
    world.found();
    ASSERT_TRUE(world.updater->showingNotes());
    // Open and shown are two things: the notes are already among the open sheets while the
    // feedback form is the one in view.
    EXPECT_TRUE(ui.isSheetOpen(app::Sheet::releaseNotes));
    EXPECT_EQ(window.shownSheet(), app::Sheet::feedback) << "the form the person is filling stays";
    ui.closeSheet(app::Sheet::feedback);
    EXPECT_EQ(window.shownSheet(), app::Sheet::releaseNotes);

    QTest::keyClick(window.sheetLayer(), Qt::Key_Escape);
    // The UI state, the updater and the window must agree. Were showingNotes left true, the
    // updater would still count the notes as showing with no sheet in view.
    EXPECT_FALSE(ui.sheet());
    EXPECT_FALSE(world.updater->showingNotes());
    EXPECT_FALSE(window.shownSheet());
}

TEST(UpdateScreens, CardInFourPhasesAndTheNotesSheet)
{
    const std::pair<const char *, std::function<void(UpdateWorld &)>> phases[] = {
        {"update-card-available", [](UpdateWorld &w) { w.found(); }},
        {"update-card-downloading", [](UpdateWorld &w) { w.downloading(0.427); }},
        {"update-card-installing",
         [](UpdateWorld &w) {
             // An offer already downloaded and then accepted goes on to installing, with no
             // download in between.
             w.found(true);
             w.updater->install();
         }},
        {"update-card-ready", [](UpdateWorld &w) { w.found(true); }},
    };
    for (const auto &[name, reach] : phases) {
        UpdateWorld world;
        // The phase is reached before the card is built, so here the card must show the right
        // state from its construction, the reverse of the CardPhase tests.
        reach(world);
        const QStringList saved =
            test::saveScreens(world.tc, QStringLiteral("settings"), QString::fromLatin1(name), QSize(236, 132),
                              [&](QWidget *stage) { return onSidebar(world, stage); });
        EXPECT_EQ(saved.size(), 2) << name;
    }
    // Uses the framework that does not install in place, so the picture shows the sheet without
    // its automatic switch.
    UpdateWorld world(false);
    world.found();
    const QStringList saved = test::saveScreens(
        world.tc, QStringLiteral("settings"), QStringLiteral("update-notes"), QSize(560, 380), [&](QWidget *stage) {
            auto *holder = new QWidget(stage);
            auto *layout = new QHBoxLayout(holder);
            layout->addWidget(new UpdateNotesSheet(*world.context, holder), 0, Qt::AlignCenter);
            return holder;
        });
    EXPECT_EQ(saved.size(), 2);
}

} // namespace
