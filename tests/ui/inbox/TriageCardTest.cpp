/*
 * Checks the triage card from its pure rules up to its widgets. Value tables and plain tests cover
 * what a correction saves, how the brief shares its width, and which elements a card shows,
 * without building a widget. The fixture tests then put a real card in an offscreen window, drive
 * its correction editor and brief with clicks, keys and scroll requests, and read the results back
 * from the topic list by id. Animated changes are awaited rather than read at once, and undo
 * history is compared with a count taken before the action. The last test renders cards and the
 * editor to images.
 */
#include "ui/common/topic/TriageCard.h"
#include "app/Commands.h"
#include "design/PanelTextArea.h"
#include "model/TopicList.h"
#include "model/file/TopicFileSync.h"
#include "support/Await.h"
#include "support/Screens.h"
#include "support/TestContext.h"
#include "support/TopicListOnFile.h"
#include "support/Topics.h"
#include "ui/common/brief/BriefReading.h"
#include "ui/common/controls/PillButton.h"
#include "ui/common/judgment/CorrectionEditor.h"
#include "ui/common/judgment/CorrectionRules.h"
#include "ui/common/judgment/CriteriaRow.h"
#include "ui/common/topic/ReasonChip.h"
#include "ui/common/topic/ScoreChip.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::ui::common;

namespace {

// A fixed instant, passed to the save rule and also stamped by correction() below, so whole
// corrections compare equal, time included.
const QDateTime now = QDateTime(QDate(2026, 10, 28), QTime(9, 15), Qt::UTC);

// ---- Saving a correction ------------------------------------------------------------------------

struct SaveCase {
    const char *name;
    // The correction the topic already holds when the draft is saved; nullopt when there is none.
    std::optional<Correction> before;
    // The score set in the draft. The test's topic is judged 6, so 6 here means agreeing with the
    // judge.
    qint64 score;
    QStringList tags;
    QString text;
    // The correction that must result; nullopt means the topic ends up with none, even if it had
    // one before.
    std::optional<Correction> written;
};

class CorrectionSaveTable : public testing::TestWithParam<SaveCase> {};

// The draft first takes the topic's values, then its score, tags and text are all overwritten by
// the case. The earlier correction therefore reaches the rule through the topic alone.
TEST_P(CorrectionSaveTable, writesWhatTheRulesSay)
{
    const SaveCase &c = GetParam();
    Topic topic = test::topic(QStringLiteral("T"), 6);
    topic.correction = c.before;
    CorrectionDraft draft = CorrectionDraft::of(topic);
    draft.score = c.score;
    // Turning the list into a set loses its order, so the order of the saved tags has to come from
    // the rule and not from the case.
    draft.tags = QSet<QString>(c.tags.begin(), c.tags.end());
    draft.text = c.text;
    EXPECT_EQ(correctionToSave(topic, draft, now), c.written) << c.name;
}

// For the text, {} gives an absent optional, which is not the same as a present but empty string.
Correction correction(qint64 score, QStringList tags, std::optional<QString> text)
{
    return Correction{score, std::move(tags), std::move(text), now};
}

// The judge's score is 6 throughout. Score 6 with no tag and blank text says nothing new, so an
// earlier 3 is removed, while 6 with one tag is kept. Score 7 with blank text is still kept,
// because it differs from 6, and its text becomes absent rather than empty.
INSTANTIATE_TEST_SUITE_P(
    Rules, CorrectionSaveTable,
    testing::Values(
        SaveCase{
            "judge's score, nothing else: removes", correction(3, {}, {}), 6, {}, QStringLiteral(" \n "), std::nullopt},
        SaveCase{"judge's score with a reason is kept",
                 std::nullopt,
                 6,
                 {QStringLiteral("déjà vu")},
                 {},
                 correction(6, {QStringLiteral("déjà vu")}, {})},
        SaveCase{"tags follow the fixed order",
                 std::nullopt,
                 4,
                 {QStringLiteral("pas fiable"), QStringLiteral("trop général")},
                 {},
                 correction(4, {QStringLiteral("trop général"), QStringLiteral("pas fiable")}, {})},
        SaveCase{"unknown tags are dropped",
                 correction(2, {QStringLiteral("autre chose")}, {}),
                 2,
                 {QStringLiteral("autre chose"), QStringLiteral("déjà vu")},
                 {},
                 correction(2, {QStringLiteral("déjà vu")}, {})},
        SaveCase{"text trimmed",
                 std::nullopt,
                 7,
                 {},
                 QStringLiteral("  trop tôt pour moi \n"),
                 correction(7, {}, QStringLiteral("trop tôt pour moi"))},
        SaveCase{"blank text is absent", std::nullopt, 7, {}, QStringLiteral("   "), correction(7, {}, std::nullopt)}));

// Without a correction the draft opens on the judge's 6 with no tags or text; once a correction of
// 3 exists, its score, tags and text take over completely.
TEST(CorrectionDraft, startsFromTheCorrectionOrTheJudge)
{
    Topic topic = test::topic(QStringLiteral("T"), 6);
    EXPECT_EQ(CorrectionDraft::of(topic), (CorrectionDraft{6, {}, {}}));
    topic.correction =
        correction(3, {QStringLiteral("déjà vu"), QStringLiteral("pas fiable")}, QStringLiteral("vu hier"));
    EXPECT_EQ(
        CorrectionDraft::of(topic),
        (CorrectionDraft{3, {QStringLiteral("déjà vu"), QStringLiteral("pas fiable")}, QStringLiteral("vu hier")}));
}

// ---- The brief's columns ------------------------------------------------------------------------

struct ColumnCase {
    // The width given to the brief, in the same units as the columns it is shared into.
    qreal width;
    BriefReading::Columns columns;
};

class BriefColumnTable : public testing::TestWithParam<ColumnCase> {};

TEST_P(BriefColumnTable, sharesTheWidth)
{
    EXPECT_EQ(BriefReading::columnsFor(GetParam().width), GetParam().columns) << GetParam().width;
}

// The cases sit on both sides of each change. At 800 the first column is 0. From 840 the first two
// are equal and share what 440 and 160 leave: at 900, (900 - 440 - 160) / 2 = 150. They stop at
// 180, reached at 960, and 959 gives 179.5, so halves are not rounded. Beyond that the third
// column grows, 1100 - 520 = 580, until it stops at 680: at 1300 it would otherwise be 780.
INSTANTIATE_TEST_SUITE_P(Widths, BriefColumnTable,
                         testing::Values(ColumnCase{0, {0, 180, 0}}, ColumnCase{800, {0, 180, 500}},
                                         ColumnCase{840, {120, 120, 440}}, ColumnCase{900, {150, 150, 440}},
                                         ColumnCase{959, {179.5, 179.5, 440}}, ColumnCase{960, {180, 180, 440}},
                                         ColumnCase{1100, {180, 180, 580}}, ColumnCase{1300, {180, 180, 680}}));

TEST(BriefReadingParts, linksFollowWhatTheBriefHolds)
{
    Brief brief;
    using P = BriefReading::Part;
    EXPECT_EQ(BriefReading::partsOf(brief), QList<P>{P::essentials});
    // Setting the field is enough for its part to appear, even with a null string: presence
    // counts, not length.
    brief.forProject = QString();
    brief.unclear = QString();
    EXPECT_EQ(BriefReading::partsOf(brief), (QList<P>{P::essentials, P::project, P::unclear}));
    // With everything filled in, the parts come in this fixed order; the shorter lists above are
    // the same order with gaps.
    EXPECT_EQ(BriefReading::partsOf(test::sampleBrief()),
              (QList<P>{P::essentials, P::details, P::project, P::unclear, P::sources}));
    // With no project name the title addresses the reader instead of naming a project.
    EXPECT_EQ(BriefReading::title(P::project, std::nullopt), QStringLiteral("Pour toi"));
    EXPECT_EQ(BriefReading::title(P::project, QStringLiteral("kovalo")), QStringLiteral("Pour kovalo"));
}

// ---- What the card shows -----------------------------------------------------------------------

TEST(TriageCardElements, byModeAndContent)
{
    Topic full = test::judged(QStringLiteral("T"), 7);
    full.setChanges(QStringList{QStringLiteral("Un")});
    full.setRisks(QStringLiteral("Peu"));
    using E = TriageCard::Elements;
    // The flags are positional, so a change in the order of the fields of Elements must be carried
    // into these lists. The same topic shows three elements with false and six with true; the last
    // flag stays off because there is no brief.
    EXPECT_EQ(TriageCard::elementsFor(full, false), (E{true, true, false, false, false, true, false}));
    EXPECT_EQ(TriageCard::elementsFor(full, true), (E{true, true, true, true, true, true, false}));
    Topic bare = full;
    bare.setTldr(QString());
    bare.criteria.reset();
    bare.setChanges(QStringList{});
    bare.setRisks(QString());
    bare.sources.clear();
    // With its content stripped, the topic shows nothing even in the fuller mode: an element
    // without content is left out rather than shown empty.
    EXPECT_EQ(TriageCard::elementsFor(bare, true), (E{false, false, false, false, false, false, false}));
    // The bare topic above keeps its summary, so the summary is removed on its own here, with the
    // rest of the content in place.
    Topic noSummary = full;
    noSummary.setSummary(QString());
    EXPECT_FALSE(TriageCard::elementsFor(noSummary, true).inDetail);
    Topic briefed = full;
    briefed.brief = test::sampleBrief();
    // In the fuller mode a brief replaces the other elements instead of joining them; in the other
    // mode, checked next, it changes nothing.
    EXPECT_EQ(TriageCard::elementsFor(briefed, true), (E{false, false, false, false, false, false, true}));
    EXPECT_EQ(TriageCard::elementsFor(briefed, false), TriageCard::elementsFor(full, false));
}

class TriageCardTest : public testing::Test {
protected:
    // Runs before each test, so the context is already offline when a card is built from it.
    void SetUp() override { test::offline(ctx); }

    // The card of a topic filling an offscreen window of that size, on screen.
    TriageCard *shownCard(QWidget &window, const Topic &topic, bool reading, QSize size = QSize(900, 900))
    {
        // Must be set before show(): the window then gets its show and layout events without
        // appearing on the screen.
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.resize(size);
        // The window owns the card as its parent, so the returned pointer is valid only as long as
        // the caller's window lives.
        auto *card = new TriageCard(ctx, topic, reading, &window);
        card->setGeometry(window.rect());
        window.show();
        // Delivers the pending show and layout events, so that callers can click and measure
        // straight away.
        QCoreApplication::processEvents();
        return card;
    }

    // A fixture member outlives the windows declared inside the test bodies, so cards are
    // destroyed before the context they refer to.
    test::TestContext ctx;
};

TEST_F(TriageCardTest, disagreeingPicksSevenAndCtrlReturnSavesOneUndoStep)
{
    const Topic topic = test::judged(QStringLiteral("PostgreSQL 17 et le JSON"), 5);
    // The card works from its own topic, but saving goes to the topic list, where the checks look
    // it up by id.
    ctx.addTopics({topic});
    QWidget window;
    TriageCard *card = shownCard(window, topic, false);

    ASSERT_NE(card->criteriaRow(), nullptr);
    PillButton *button = card->criteriaRow()->correctionButton();
    EXPECT_EQ(button->label(), QStringLiteral("Pas d’accord ?"));
    QTest::mouseClick(button, Qt::LeftButton);
    CorrectionEditor *editor = card->criteriaRow()->editor();
    ASSERT_NE(editor, nullptr);
    // There is nothing to remove yet, so the editor has no remove button; the test further down,
    // which starts with a correction, expects one.
    EXPECT_EQ(editor->removeButton(), nullptr);
    // Chips are indexed by score. With no correction, the chosen chip and the judge's chip are the
    // same one, 5.
    EXPECT_TRUE(editor->scoreChips().at(5)->isChosen());
    EXPECT_TRUE(editor->scoreChips().at(5)->isJudges());

    QTest::mouseClick(editor->scoreChips().at(7), Qt::LeftButton);
    EXPECT_TRUE(editor->scoreChips().at(7)->isChosen());
    EXPECT_FALSE(editor->scoreChips().at(5)->isChosen());
    // The ring moves over with the selection animation and ends on 7 alone.
    EXPECT_TRUE(test::waitFor(
        [&] { return editor->scoreChips().at(7)->ring() == 1.0 && editor->scoreChips().at(5)->ring() == 0.0; }));
    // Counted after the topic was added, so the difference measures the save alone.
    const qsizetype before = ctx.topics.historySize();
    QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);

    ASSERT_TRUE(ctx.topics.topic(topic.id)->correction);
    EXPECT_EQ(ctx.topics.topic(topic.id)->correction->score, 7);
    EXPECT_EQ(ctx.topics.topic(topic.id)->correction->at, ctx.clock.now());
    EXPECT_EQ(ctx.topics.historySize(), before + 1);
    EXPECT_TRUE(test::waitFor([&] { return bool(card->criteriaRow()->editor() == nullptr); })); // the popover closed

    // A single undo takes the whole correction away, and the judge's own 5 was not altered by it.
    ctx.commands.undo();
    EXPECT_EQ(ctx.topics.topic(topic.id)->correction, std::nullopt);
    EXPECT_EQ(ctx.topics.topic(topic.id)->score, 5);
}

// The reason grows from one to three lines; Return alone saves nothing, Ctrl+Return saves from the
// field as from anywhere in the editor, and the popover grows with the field.
TEST_F(TriageCardTest, theReasonGrowsToThreeLinesAndCtrlReturnInItSaves)
{
    const Topic topic = test::judged(QStringLiteral("Rust 2024 stabilisé"), 6);
    ctx.addTopics({topic});
    QWidget window;
    TriageCard *card = shownCard(window, topic, false);
    card->criteriaRow()->openEditor();
    CorrectionEditor *editor = card->criteriaRow()->editor();
    ASSERT_NE(editor, nullptr);
    design::PanelTextArea *field = editor->field();
    // Lets the layout settle first, so that oneLine is a real height to compare with later.
    QCoreApplication::processEvents();
    const int oneLine = field->height();
    EXPECT_EQ(field->shownLines(), 1);
    const qsizetype before = ctx.topics.historySize();

    QTest::keyClicks(field, QStringLiteral("Trop vague"));
    QTest::keyClick(field, Qt::Key_Return);
    // After Return the draft still holds just the typed words, with no line break at the end.
    EXPECT_EQ(editor->draft().text, QStringLiteral("Trop vague"));
    EXPECT_EQ(ctx.topics.historySize(), before); // Return alone saves nothing

    // Five lines against a limit of three: the field stops growing at three, yet all five lines
    // are saved at the end.
    field->setText(QStringLiteral("un\ndeux\ntrois\nquatre\ncinq"));
    QCoreApplication::processEvents();
    EXPECT_EQ(field->shownLines(), 3);
    EXPECT_GT(field->height(), oneLine);
    EXPECT_EQ(field->height(), field->sizeHint().height());
    QWidget *popover = editor->window();
    // Maps the bottom edge of the field into the popover's coordinates; if the popover had not
    // grown too, that edge would fall below its height.
    EXPECT_LE(field->mapTo(popover, QPoint(0, field->height())).y(), popover->height()); // nothing cut

    QTest::keyClick(field, Qt::Key_Return, Qt::ControlModifier);
    // The count dates from before the typing, so the edits and the save together add one step.
    EXPECT_EQ(ctx.topics.historySize(), before + 1);
    ASSERT_TRUE(ctx.topics.topic(topic.id)->correction);
    EXPECT_EQ(ctx.topics.topic(topic.id)->correction->text, QStringLiteral("un\ndeux\ntrois\nquatre\ncinq"));
    EXPECT_TRUE(test::waitFor([&] { return bool(card->criteriaRow()->editor() == nullptr); }));
}

// A reason chip turns on and off with the selection animation (its short ease with reduced
// motion): its look passes between the quiet capsule and the accent wash, then rests at the end.
TEST_F(TriageCardTest, aReasonChipPassesBetweenItsLooks)
{
    const Topic topic = test::judged(QStringLiteral("Rust 2024 stabilisé"), 6);
    ctx.addTopics({topic});
    // Each pass builds a new window and editor, so the chips start at rest. Toggling them changes
    // the draft alone, and nothing is saved into the context the passes share.
    for (const bool reduce : {false, true}) {
        ctx.motion.setReduceMotion(reduce);
        QWidget window;
        TriageCard *card = shownCard(window, topic, false);
        card->criteriaRow()->openEditor();
        CorrectionEditor *editor = card->criteriaRow()->editor();
        ASSERT_NE(editor, nullptr);
        QCoreApplication::processEvents();
        ReasonChip *chip = editor->tagChips().at(1);
        EXPECT_EQ(chip->look(), 0.0);
        QTest::mouseClick(chip, Qt::LeftButton);
        // The state flips at once while the look runs behind it from 0 to 1, so isOn() is read
        // straight away and the final look only after isMoving() ends.
        EXPECT_TRUE(chip->isOn());
        EXPECT_TRUE(chip->isMoving());
        EXPECT_LT(chip->look(), 1.0);
        EXPECT_TRUE(test::waitFor([&] { return !chip->isMoving(); }));
        EXPECT_EQ(chip->look(), 1.0);
        EXPECT_TRUE(editor->draft().tags.contains(chip->tag()));
        QTest::mouseClick(chip, Qt::LeftButton);
        EXPECT_FALSE(chip->isOn());
        EXPECT_TRUE(test::waitFor([&] { return !chip->isMoving(); }));
        EXPECT_EQ(chip->look(), 0.0);
        // Covers the clicked chip and its neighbours: switching one on and off leaves none of them
        // tinted.
        for (ReasonChip *other : editor->tagChips())
            EXPECT_EQ(other->look(), 0.0) << other->tag().toStdString();
    }
}

// A link of the brief scrolls its part to the top with the panel animation (a short ease with
// reduced motion, never a jump) and ends exactly there.
TEST_F(TriageCardTest, aBriefLinkScrollsItsPartToTheTop)
{
    Topic topic = test::judged(QStringLiteral("PostgreSQL 17 et le JSON"), 7);
    topic.brief = test::sampleBrief();
    ctx.addTopics({topic});
    for (const bool reduce : {false, true}) {
        ctx.motion.setReduceMotion(reduce);
        QWidget window;
        // The window is low on purpose, so the brief is taller than its view; the check on the
        // bar's maximum stops the test if there is nothing to scroll.
        TriageCard *card = shownCard(window, topic, true, QSize(1300, 500));
        BriefReading *brief = card->briefReading();
        ASSERT_NE(brief, nullptr);
        QScrollBar *bar = brief->scrollArea()->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 0);
        brief->scrollTo(BriefReading::Part::sources);
        // The target is known as soon as scrollTo() returns, while the bar is still on its way;
        // later waits compare the two.
        EXPECT_GT(brief->scrollTarget(), 0);
        EXPECT_LT(bar->value(), brief->scrollTarget()); // it moves there
        EXPECT_TRUE(test::waitFor([&] { return bar->value() == brief->scrollTarget(); }));
        const int down = bar->value();
        brief->scrollTo(BriefReading::Part::essentials);
        EXPECT_LT(brief->scrollTarget(), down);
        EXPECT_TRUE(test::waitFor([&] { return bar->value() == brief->scrollTarget(); }));
    }
}

TEST_F(TriageCardTest, escapeWritesNothingAndRemovingClears)
{
    Topic topic = test::judged(QStringLiteral("T"), 5);
    topic.correction = correction(3, {QStringLiteral("déjà vu")}, QStringLiteral("vu"));
    ctx.addTopics({topic});
    QWidget window;
    TriageCard *card = shownCard(window, topic, false);
    EXPECT_EQ(card->criteriaRow()->correctionButton()->label(), QStringLiteral("Ta note : 3"));
    card->criteriaRow()->openEditor();
    CorrectionEditor *editor = card->criteriaRow()->editor();
    ASSERT_NE(editor, nullptr);
    // The reader's 3 is the chosen chip while the judge's mark stays on 5, so the two can sit on
    // different chips.
    EXPECT_TRUE(editor->scoreChips().at(3)->isChosen());
    EXPECT_TRUE(editor->scoreChips().at(5)->isJudges());
    const qsizetype before = ctx.topics.historySize();
    QTest::keyClick(editor, Qt::Key_Return); // Return alone is no shortcut
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(ctx.topics.historySize(), before);
    EXPECT_EQ(ctx.topics.topic(topic.id)->correction, topic.correction);
    // The first popover has to be gone before the editor is opened again below, or the next lines
    // could reach the old one.
    EXPECT_TRUE(test::waitFor([&] { return bool(card->criteriaRow()->editor() == nullptr); }));

    card->criteriaRow()->openEditor();
    ASSERT_NE(card->criteriaRow()->editor()->removeButton(), nullptr);
    QTest::mouseClick(card->criteriaRow()->editor()->removeButton(), Qt::LeftButton);
    EXPECT_EQ(ctx.topics.topic(topic.id)->correction, std::nullopt);
}

// The dots are held between 0 and 5, so 9 fills five, but the accessible name still says the
// stored 9.
TEST_F(TriageCardTest, gaugesClampTheirDotsAndSayTheStoredNumber)
{
    EXPECT_EQ(CriterionGauge::filledDots(-2), 0);
    EXPECT_EQ(CriterionGauge::filledDots(3), 3);
    EXPECT_EQ(CriterionGauge::filledDots(9), 5);
    CriterionGauge gauge(ctx.context.design, QStringLiteral("Impact"), 9, false);
    EXPECT_EQ(gauge.accessibleName(), QStringLiteral("Impact 9 sur 5"));
}

// ---- Screenshots -------------------------------------------------------------------------------

TEST_F(TriageCardTest, screenshots)
{
    Topic topic = test::judged(QStringLiteral("PostgreSQL 17 : le JSON devient un citoyen de première classe"), 8);
    topic.setChanges(QStringList{QStringLiteral("`JSON_TABLE` remplace tes conversions maison."),
                                 QStringLiteral("Les index **GIN** sont plus petits.")});
    topic.setRisks(QStringLiteral("Une migration d’une heure ; les extensions doivent suivre."));
    Topic briefed = topic;
    briefed.brief = test::sampleBrief();
    Topic corrected = topic;
    corrected.correction = correction(6, {QStringLiteral("déjà vu")}, {});
    // Only the plain topic joins the list; the corrected and briefed cards are drawn from the
    // copies handed to them.
    ctx.addTopics({topic});
    for (const int width : {900, 1300}) {
        const QString w = QString::number(width);
        const QSize size(width, 860);
        // The callback builds the card on the stage it is given, which becomes its parent and
        // owner.
        test::saveScreens(ctx, QStringLiteral("inbox"), QStringLiteral("card-inbox-") + w, size,
                          [&](QWidget *stage) { return new TriageCard(ctx, corrected, false, stage); });
        test::saveScreens(ctx, QStringLiteral("inbox"), QStringLiteral("card-reading-") + w, size,
                          [&](QWidget *stage) { return new TriageCard(ctx, topic, true, stage); });
        test::saveScreens(ctx, QStringLiteral("inbox"), QStringLiteral("card-reading-brief-") + w, size,
                          [&](QWidget *stage) { return new TriageCard(ctx, briefed, true, stage); });
        test::saveScreens(ctx, QStringLiteral("inbox"), QStringLiteral("card-inbox-brief-") + w, size,
                          [&](QWidget *stage) { return new TriageCard(ctx, briefed, false, stage); });
    }
    const QStringList editor =
        test::saveScreens(ctx, QStringLiteral("inbox"), QStringLiteral("correction-editor"), QSize(500, 420),
                          [&](QWidget *stage) { return new CorrectionEditor(ctx, corrected, stage); });
    EXPECT_EQ(editor.size(), 2);
}

} // namespace
