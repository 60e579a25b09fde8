#include "ui/territory/ReflexesCard.h"
#include "app/UiState.h"
#include "design/SegmentedControl.h"
#include "design/Switch.h"
#include "design/TextAction.h"
#include "model/Preferences.h"
#include "support/QtChecks.h"
#include "support/Screens.h"
#include "support/TestContext.h"
#include "support/Waits.h"
#include "ui/main/MainWindow.h"
#include "ui/main/OverlayLayer.h"
#include "ui/main/ScreenRegistry.h"
#include "ui/territory/ReflexFixtures.h"
#include "ui/territory/ReflexRow.h"
#include "ui/territory/ReflexesModel.h"
#include "ui/territory/ReflexesSheet.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::ui::territory;

namespace {

QStringList titles(const QList<ReflexRow *> &rows)
{
    QStringList out;
    for (const auto *row : rows)
        out << row->title();
    return out;
}

struct Sheet {
    test::TestContext ctx;
    ReflexesModel model{ctx.topics, ctx.preferences, ctx.clock};
    std::unique_ptr<ReflexesSheet> sheet;
    explicit Sheet(const QList<Topic> &topics)
    {
        ctx.addTopics(topics);
        sheet = std::make_unique<ReflexesSheet>(ctx.context.design, model);
        sheet->show();
        QCoreApplication::processEvents();
    }
};

} // namespace

// Five reflexes: the card lists three with switches; switching one off keeps it listed, dimmed.
TEST(ReflexesCard, FirstThreeWithSwitches)
{
    test::TestContext ctx;
    ctx.addTopics(test::fiveReflexTopics());
    ReflexesCard card(ctx.context);
    card.resize(440, 320);
    card.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(card.seeAll()->text(), "Voir les 5 ›");
    ASSERT_EQ(card.rows().size(), 3);
    ReflexRow *first = card.rows().first();
    EXPECT_EQ(first->arrow(), "↑ +2");
    EXPECT_FALSE(first->isDimmed());
    ASSERT_NE(first->toggle(), nullptr);
    EXPECT_TRUE(first->toggle()->isChecked());

    QTest::mouseClick(first->toggle(), Qt::LeftButton);
    EXPECT_EQ(ctx.preferences.disabledReflexes(), QSet<QString>{"stack-first"});
    QCoreApplication::processEvents();
    ASSERT_EQ(card.rows().size(), 3);
    EXPECT_TRUE(card.rows().first()->isDimmed());
    EXPECT_FALSE(card.rows().first()->toggle()->isChecked());
    EXPECT_EQ(card.model().activeCount(), 4);
}

// Nothing learned: the progress and as many examples as the height allows.
TEST(ReflexesCard, EmptyStateFitsTheHeight)
{
    test::TestContext ctx;
    QWidget host; // the page sets its cards' geometry; a window would hold its minimum size
    host.resize(700, 500);
    ReflexesCard card(ctx.context, &host);
    host.show();
    struct Case {
        int height;
        ReflexesCard::EmptyForm form;
    } cases[] = {{400, ReflexesCard::EmptyForm::twoExamples}, {60, ReflexesCard::EmptyForm::plain}};
    for (const Case &c : cases) {
        card.resize(420, c.height);
        QCoreApplication::processEvents();
        EXPECT_EQ(card.emptyForm(), c.form) << c.height;
    }
    // Between the two, one example.
    QSet<int> seen;
    for (int height = 60; height <= 400; height += 3) {
        card.resize(420, height);
        QCoreApplication::processEvents();
        seen.insert(int(card.emptyForm()));
    }
    EXPECT_EQ(seen, (QSet<int>{0, 1, 2}));
    card.resize(420, 400);
    QCoreApplication::processEvents();
    EXPECT_EQ(card.progressText(), "J’apprends de tes tris : 0 décisions sur 10. Ils ressembleront à ça :");
    EXPECT_EQ(card.seeAll()->text(), "Voir ›");
    // A narrow card drops its subtitle whole.
    card.resize(600, 300);
    QCoreApplication::processEvents();
    EXPECT_TRUE(card.showsSubtitle());
    card.resize(200, 300);
    QCoreApplication::processEvents();
    EXPECT_FALSE(card.showsSubtitle());
}

// The sheet: sections by group, the query on titles, the filter on switches.
TEST(ReflexesSheet, SectionsQueryAndFilter)
{
    Sheet s(test::fiveReflexTopics());
    EXPECT_EQ(s.sheet->countText(), "5 appris tout seul de tes choix · 5 actifs");
    EXPECT_EQ(s.sheet->sectionTitles(), (QStringList{"CE QUI REMONTE · 1", "CE QUI DESCEND · 3", "CE QUI ATTEND · 1"}));
    EXPECT_EQ(s.sheet->rows().size(), 5);
    // Every title starts at the same place: "→ réserve" takes two lines in the arrow's column
    // rather than widen it.
    bool waits = false;
    for (const ReflexRow *row : s.sheet->rows()) {
        const auto *arrow = row->findChild<QWidget *>(QStringLiteral("arrow"));
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->width(), ReflexRow::kArrowWidth) << row->arrow().toStdString();
        waits = waits || row->arrow() == QStringLiteral("→ réserve");
    }
    EXPECT_TRUE(waits);

    QTest::keyClicks(s.sheet->queryField(), "STACK");
    QCoreApplication::processEvents();
    EXPECT_EQ(titles(s.sheet->rows()), QStringList{"Les mises à jour de ta stack passent avant les nouveautés."});
    s.sheet->queryField()->clear();

    s.model.setOn("kind-video", false);
    QCoreApplication::processEvents();
    EXPECT_EQ(s.sheet->countText(), "5 appris tout seul de tes choix · 4 actifs");
    QTest::mouseClick(s.sheet->filterControl(), Qt::LeftButton, {},
                      s.sheet->filterControl()->segmentRect(2).center().toPoint());
    QCoreApplication::processEvents();
    EXPECT_EQ(s.sheet->sectionTitles(), QStringList{"CE QUI DESCEND · 1"});
    ASSERT_EQ(s.sheet->rows().size(), 1);
    EXPECT_TRUE(s.sheet->rows().first()->isDimmed());
    // Switched back on from the sheet, it leaves "Coupés".
    QTest::mouseClick(s.sheet->rows().first()->toggle(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(s.ctx.preferences.disabledReflexes().isEmpty());
    EXPECT_TRUE(s.sheet->rows().isEmpty());
    EXPECT_TRUE(s.sheet->sectionTitles().isEmpty());
}

// Rows and section titles that a query, the filter or a switch sends away fade out where they
// stood, then go; the ones that stay are the same views; with the spring or the reduced motion.
TEST(ReflexesSheet, LeavingRowsAndSectionsFadeOut)
{
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "reduced motion" : "spring");
        Sheet s(test::fiveReflexTopics());
        s.ctx.motion.setReduceMotion(reduce);
        ASSERT_EQ(s.sheet->rows().size(), 5);
        ReflexRow *stack = s.sheet->rows().first();

        // A query: four rows and two sections leave, the row found stays as it was.
        QTest::keyClicks(s.sheet->queryField(), "STACK");
        EXPECT_EQ(s.sheet->rows(), QList<ReflexRow *>{stack});
        EXPECT_EQ(s.sheet->sectionTitles(), QStringList{"CE QUI REMONTE · 1"});
        EXPECT_EQ(s.sheet->leavingCount(), 6);
        QTRY_COMPARE_WITH_TIMEOUT(s.sheet->leavingCount(), 0, pelko::test::waitMs());
        EXPECT_EQ(s.sheet->rows(), QList<ReflexRow *>{stack});
        s.sheet->queryField()->clear();
        ASSERT_EQ(s.sheet->rows().size(), 5);

        // "Actifs", then a switch turned off from the sheet: its row leaves, its section counts one less.
        QTest::mouseClick(s.sheet->filterControl(), Qt::LeftButton, {},
                          s.sheet->filterControl()->segmentRect(1).center().toPoint());
        QTRY_COMPARE_WITH_TIMEOUT(s.sheet->leavingCount(), 0, pelko::test::waitMs());
        ReflexRow *video = nullptr; // the first of the three that push down
        for (ReflexRow *row : s.sheet->rows())
            if (!video && row->arrow().startsWith(QStringLiteral("\u2193")))
                video = row;
        ASSERT_NE(video, nullptr);
        QTest::mouseClick(video->toggle(), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(s.sheet->rows().size(), 4);
        EXPECT_FALSE(s.sheet->rows().contains(video));
        EXPECT_EQ(s.sheet->leavingCount(), 1);
        EXPECT_TRUE(s.sheet->sectionTitles().contains("CE QUI DESCEND · 2"));
        QTRY_COMPARE_WITH_TIMEOUT(s.sheet->leavingCount(), 0, pelko::test::waitMs());
        EXPECT_EQ(s.sheet->rows().size(), 4);
    }
}

// "Tout oublier…": cancel changes nothing; confirming starts learning again from now.
TEST(ReflexesSheet, ForgetAll)
{
    Sheet s(test::fiveReflexTopics());
    s.model.setOn("long-later", false);
    bool closed = false;
    QObject::connect(s.sheet.get(), &ReflexesSheet::closeRequested, [&] { closed = true; });

    QTest::mouseClick(s.sheet->forgetButton(), Qt::LeftButton);
    ASSERT_NE(s.sheet->confirmation(), nullptr);
    EXPECT_TRUE(s.sheet->confirmation()->message().startsWith("Je repars de zéro : les 5 réflexes appris"));
    QAbstractButton *cancel = nullptr;
    QAbstractButton *forget = nullptr;
    for (QAbstractButton *b : s.sheet->confirmation()->buttons())
        (b->text() == "Annuler" ? cancel : forget) = b;
    ASSERT_NE(cancel, nullptr);
    cancel->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(closed);
    EXPECT_FALSE(s.ctx.preferences.reflexesSince().has_value());

    QTest::mouseClick(s.sheet->forgetButton(), Qt::LeftButton);
    ASSERT_NE(s.sheet->confirmation(), nullptr);
    for (QAbstractButton *b : s.sheet->confirmation()->buttons())
        if (b->text() == "Tout oublier")
            b->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(closed);
    EXPECT_EQ(s.ctx.preferences.reflexesSince(), s.ctx.clock.now());
    EXPECT_TRUE(s.ctx.preferences.disabledReflexes().isEmpty());
    EXPECT_EQ(s.model.decisions(), 0);
    EXPECT_EQ(s.ctx.topics.topics().size(), 20);
    // Nothing learned: the explanation and the five examples, without switches.
    EXPECT_EQ(s.sheet->sectionTitles(), (QStringList{"CE QUI REMONTE", "CE QUI DESCEND", "CE QUI ATTEND"}));
    ASSERT_EQ(s.sheet->rows().size(), 5);
    EXPECT_EQ(s.sheet->rows().first()->toggle(), nullptr);
    EXPECT_TRUE(s.sheet->rows().first()->isDimmed());
}

// "Terminé" and Return close the sheet and change nothing.
TEST(ReflexesSheet, DoneCloses)
{
    Sheet s({});
    int closes = 0;
    QObject::connect(s.sheet.get(), &ReflexesSheet::closeRequested, [&] { ++closes; });
    QTest::mouseClick(s.sheet->doneButton(), Qt::LeftButton);
    QTest::keyClick(s.sheet.get(), Qt::Key_Return);
    EXPECT_EQ(closes, 2);
    EXPECT_FALSE(s.ctx.preferences.reflexesSince().has_value());
}

// "Voir…" opens the sheet of the main window over the territory; Escape, Return and "Terminé"
// close it, and the keyboard goes back to the button. Each opening is a new sheet.
TEST(ReflexesCard, OpensTheSheetOfTheMainWindow)
{
    test::TestContext ctx;
    ctx.preferences.setOnboarded(true);
    ctx.addTopics(test::fiveReflexTopics());
    ui::main::MainWindow window(ctx.context);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.setSection(app::AppSection::territory);
    ReflexesCard *card = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((card = window.findChild<ReflexesCard *>()) != nullptr, pelko::test::waitMs());
    QTRY_VERIFY_WITH_TIMEOUT(card->isVisible(), pelko::test::waitMs());

    const auto open = [&]() -> ReflexesSheet * {
        card->seeAll()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(card->seeAll(), Qt::Key_Space);
        EXPECT_TRUE(ctx.ui.isSheetOpen(app::Sheet::reflexes));
        EXPECT_EQ(window.shownSheet(), ui::main::Sheet::reflexes);
        return qobject_cast<ReflexesSheet *>(window.sheetLayer()->content());
    };
    const auto closedBackOnTheButton = [&] {
        EXPECT_FALSE(ctx.ui.isSheetOpen(app::Sheet::reflexes));
        EXPECT_FALSE(window.sheetLayer()->isPresenting());
        EXPECT_TRUE(card->seeAll()->hasFocus());
    };

    ReflexesSheet *sheet = open();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->rows().size(), 5);
    EXPECT_TRUE(sheet->queryField()->hasFocus());
    QTest::keyClicks(sheet->queryField(), "stack");
    EXPECT_EQ(sheet->rows().size(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    closedBackOnTheButton();

    sheet = open();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->queryField()->text().isEmpty()); // a new sheet
    EXPECT_EQ(sheet->rows().size(), 5);
    QTest::mouseClick(sheet->doneButton(), Qt::LeftButton);
    closedBackOnTheButton();

    sheet = open();
    ASSERT_NE(sheet, nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    closedBackOnTheButton();
    QTRY_VERIFY_WITH_TIMEOUT(!window.sheetLayer()->isVisible(), pelko::test::waitMs());
}

// Forgetting from the sheet of the main window closes it through the interface state.
TEST(ReflexesSheet, ForgettingClosesTheWindowsSheet)
{
    test::TestContext ctx;
    ctx.addTopics(test::fiveReflexTopics());
    ctx.ui.openSheet(app::Sheet::reflexes);
    ReflexesSheet sheet(ctx.context);
    sheet.show();
    EXPECT_EQ(sheet.rows().size(), 5);
    sheet.askToForget();
    ASSERT_NE(sheet.confirmation(), nullptr);
    for (QAbstractButton *b : sheet.confirmation()->buttons())
        if (b->text() == "Tout oublier")
            b->click();
    EXPECT_FALSE(ctx.ui.isSheetOpen(app::Sheet::reflexes));
    EXPECT_TRUE(ctx.preferences.reflexesSince().has_value());
}

// Pictures: the card empty and with five reflexes, the sheet on "Coupés".
TEST(ReflexesCard, Screens)
{
    test::TestContext ctx;
    EXPECT_EQ(test::saveScreens(ctx, "territory", "reflexes-empty", QSize(440, 300),
                                [&](QWidget *) { return new ReflexesCard(ctx.context); })
                  .size(),
              2);
    ctx.addTopics(test::fiveReflexTopics());
    ctx.preferences.setDisabledReflexes({"kind-video", "long-later"});
    EXPECT_EQ(test::saveScreens(ctx, "territory", "reflexes-five", QSize(440, 300),
                                [&](QWidget *) { return new ReflexesCard(ctx.context); })
                  .size(),
              2);
    ReflexesModel model(ctx.topics, ctx.preferences, ctx.clock);
    EXPECT_EQ(test::saveScreens(ctx, "territory", "reflexes-sheet-off", QSize(640, 560),
                                [&](QWidget *) {
                                    auto *sheet = new ReflexesSheet(ctx.context.design, model);
                                    sheet->filterControl()->setCurrent(2);
                                    emit sheet->filterControl()->chosen(2);
                                    return sheet;
                                })
                  .size(),
              2);
}
