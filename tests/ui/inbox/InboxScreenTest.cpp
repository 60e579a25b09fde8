#include "ui/inbox/InboxScreen.h"
#include "app/Commands.h"
#include "app/UiState.h"
#include "design/InlineMarkdown.h"
#include "design/MoreBelowHint.h"
#include "design/PictureFade.h"
#include "design/WidgetPicture.h"
#include "model/Preferences.h"
#include "model/TopicList.h"
#include "model/file/TopicFile.h"
#include "model/file/TopicFileSync.h"
#include "platform/Motion.h"
#include "support/Await.h"
#include "support/Frames.h"
#include "support/HeldRead.h"
#include "support/InterfaceLanguage.h"
#include "support/OnScreen.h"
#include "support/Screens.h"
#include "support/TestContext.h"
#include "support/TopicListOnFile.h"
#include "support/Topics.h"
#include "support/Waits.h"
#include "ui/common/controls/PillButton.h"
#include "ui/common/topic/InboxNavigation.h"
#include "ui/common/topic/TriageCard.h"
#include "ui/common/topic/TriageHint.h"
#include "ui/inbox/DecisionGhost.h"
#include "ui/inbox/InboxKeys.h"
#include "ui/inbox/InboxRowDelegate.h"
#include "ui/inbox/TriageBar.h"

#include <QAbstractScrollArea>
#include <QAnimationDriver>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace pelko;
using namespace pelko::ui::inbox;
using namespace pelko::ui::common;

namespace {

// ---- The key table ----------------------------------------------------------------------------

struct KeyCase {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    std::optional<InboxAction> action;
};

class InboxKeyTable : public testing::TestWithParam<KeyCase> {};

TEST_P(InboxKeyTable, mapsKeysToActions)
{
    const KeyCase &c = GetParam();
    EXPECT_EQ(inboxActionFor(c.key, c.modifiers, c.text), c.action) << c.key << " " << c.text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Keys, InboxKeyTable,
    testing::Values(KeyCase{Qt::Key_Left, Qt::NoModifier, {}, InboxAction::toSidebar},
                    KeyCase{Qt::Key_Up, Qt::NoModifier, {}, InboxAction::up},
                    KeyCase{Qt::Key_Down, Qt::NoModifier, {}, InboxAction::down},
                    KeyCase{Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), InboxAction::toggleExpanded},
                    KeyCase{Qt::Key_Escape, Qt::NoModifier, {}, InboxAction::collapse},
                    KeyCase{Qt::Key_PageUp, Qt::NoModifier, {}, InboxAction::pageUp},
                    KeyCase{Qt::Key_PageDown, Qt::NoModifier, {}, InboxAction::pageDown},
                    KeyCase{Qt::Key_G, Qt::NoModifier, QStringLiteral("g"), InboxAction::keep},
                    KeyCase{Qt::Key_G, Qt::ShiftModifier, QStringLiteral("G"), InboxAction::keep},
                    KeyCase{Qt::Key_G, Qt::NoModifier, QStringLiteral("G"), InboxAction::keep}, // caps lock
                    KeyCase{Qt::Key_L, Qt::NoModifier, QStringLiteral("l"), InboxAction::later},
                    KeyCase{Qt::Key_X, Qt::NoModifier, QStringLiteral("x"), InboxAction::dismiss},
                    KeyCase{Qt::Key_X, Qt::ShiftModifier, QStringLiteral("X"), InboxAction::dismiss},
                    KeyCase{Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a"), std::nullopt},
                    KeyCase{Qt::Key_G, Qt::ControlModifier, QStringLiteral("\x07"), std::nullopt},
                    KeyCase{Qt::Key_G, Qt::AltModifier, QStringLiteral("g"), std::nullopt},
                    KeyCase{Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), std::nullopt},
                    KeyCase{Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), std::nullopt}));

// What each decision is to the person, in the order of the bar: the label and key cap of its
// button (the screen's own texts, written here once), where it sends the topic and the sidebar row
// that flashes for it.
struct DecisionCase {
    Decision decision;
    const char *label;
    const char *keyCap;
    TopicStatus target;
    std::optional<app::AppSection> pulsed;
};

const DecisionCase kDecisions[] = {
    {Decision::keep, "Garder", "G", TopicStatus::program, app::AppSection::program},
    {Decision::later, "Plus tard", "L", TopicStatus::reserve, app::AppSection::reserve},
    {Decision::dismiss, "Pas pour moi", "X", TopicStatus::dismissed, std::nullopt},
};

TEST(TriageDecisions, keysLabelsAndTargets)
{
    ASSERT_EQ(Decisions::all().size(), qsizetype(std::size(kDecisions)));
    for (qsizetype i = 0; i < Decisions::all().size(); ++i) {
        const DecisionCase &c = kDecisions[i];
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Decisions::all().at(i), c.decision);
        EXPECT_EQ(Decisions::label(c.decision), QString::fromUtf8(c.label));
        // The decision's key cap types the key that makes it.
        const QString cap = Decisions::keyCap(c.decision);
        ASSERT_EQ(cap.size(), 1);
        EXPECT_EQ(cap, QString::fromUtf8(c.keyCap));
        EXPECT_EQ(inboxActionFor(Qt::Key_unknown, Qt::NoModifier, cap.toLower()), actionOf(c.decision));
        EXPECT_EQ(decisionOf(actionOf(c.decision)), c.decision);
        EXPECT_EQ(Decisions::target(c.decision), c.target);
        EXPECT_EQ(Decisions::pulsed(c.decision), c.pulsed);
    }
    for (const QString &typed : {QString(), QStringLiteral("gl"), QStringLiteral(" g")})
        EXPECT_EQ(inboxActionFor(Qt::Key_unknown, Qt::NoModifier, typed), std::nullopt) << typed.toStdString();
}

// From the key press, the card lifts, then flies (620 ms, 500 ms to set it aside, 200 ms with
// reduced motion); the sidebar row flashes when 85% of the flight is done, and the decision's
// sequence ends a settling time after the flash.
TEST(TriageDecisions, theFlashFallsLateInTheFlightAndTheSequenceSettlesAfterIt)
{
    struct Case {
        Decision decision;
        bool reduce;
        int flightMs;
    };
    const Case cases[] = {{Decision::keep, false, 620}, {Decision::later, false, 620}, {Decision::dismiss, false, 500},
                          {Decision::keep, true, 200},  {Decision::later, true, 200},  {Decision::dismiss, true, 200}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << Decisions::label(c.decision).toStdString()
                                        << (c.reduce ? ", reduced motion" : ", full motion"));
        EXPECT_EQ(Decisions::flightMs(c.decision, c.reduce), c.flightMs);
        const int pulse = InboxScreen::pulseMs(c.decision, c.reduce);
        EXPECT_EQ(pulse, DecisionGhost::liftMs + c.flightMs * 85 / 100);
        EXPECT_EQ(InboxScreen::sequenceMs(c.decision, c.reduce), pulse + InboxScreen::settleMs);
    }
}

// ---- Navigation ---------------------------------------------------------------------------------

TEST(InboxNavigation, currentMovesAndNextAfterDecision)
{
    const QList<Topic> list = test::fiveTopics();
    using namespace InboxNavigation;
    EXPECT_EQ(currentRow({}, std::nullopt), std::nullopt);
    EXPECT_EQ(currentRow(list, std::nullopt), 0);
    EXPECT_EQ(currentRow(list, QUuid::createUuid()), 0); // moved out of the inbox elsewhere
    EXPECT_EQ(currentRow(list, list[3].id), 3);
    EXPECT_EQ(moved(list, std::nullopt, 1), list[1].id);
    EXPECT_EQ(moved(list, list[0].id, -1), list[0].id);
    EXPECT_EQ(moved(list, list[4].id, 1), list[4].id);
    EXPECT_EQ(moved({}, std::nullopt, 1), std::nullopt);
    EXPECT_EQ(nextAfterDecision(list, list[2].id), list[3].id);
    EXPECT_EQ(nextAfterDecision(list, list[4].id), list[3].id);
    EXPECT_EQ(nextAfterDecision(list.mid(0, 1), list[0].id), std::nullopt);
    EXPECT_EQ(nextAfterDecision(list, QUuid::createUuid()), list[1].id); // unknown counts as the first
}

// ---- The leaving card --------------------------------------------------------------------------

TEST(DecisionGhostLook, phasesDecisionsAndReducedMotion)
{
    const QRectF frame(400, 250, 400, 300); // centre (600, 400)
    for (const Decision d : Decisions::all()) {
        for (const bool reduce : {false, true}) {
            const auto still = DecisionGhost::lookFor(d, 0, reduce, frame);
            EXPECT_EQ(still.scale, 1);
            EXPECT_EQ(still.tint, 0);
            EXPECT_EQ(still.badgeOpacity, 0);
            EXPECT_EQ(still.offset, QPointF());
            EXPECT_EQ(DecisionGhost::lookFor(d, -3, reduce, frame).scale, 1);
            const auto lifted = DecisionGhost::lookFor(d, 1, reduce, frame);
            EXPECT_DOUBLE_EQ(lifted.scale, 0.97);
            EXPECT_EQ(lifted.badgeOpacity, 1);
            EXPECT_EQ(lifted.badgeScale, 1);
            EXPECT_EQ(lifted.opacity, 1);
            const auto gone = DecisionGhost::lookFor(d, 7, reduce, frame);
            EXPECT_DOUBLE_EQ(gone.scale, DecisionGhost::goneScale(d));
            EXPECT_EQ(gone.opacity, 0);
            if (reduce) {
                EXPECT_EQ(gone.offset, QPointF());
                EXPECT_EQ(gone.rotation, 0);
            }
        }
    }
    EXPECT_EQ(DecisionGhost::lookFor(Decision::keep, 2, false, frame).offset, QPointF(-490, -262));
    EXPECT_EQ(DecisionGhost::lookFor(Decision::keep, 2, false, QRectF()).offset, QPointF(110, 138));
    EXPECT_EQ(DecisionGhost::lookFor(Decision::later, 2, false, frame).offset, QPointF(0, 140));
    EXPECT_EQ(DecisionGhost::lookFor(Decision::dismiss, 2, false, frame).offset, QPointF(760, 60));
    EXPECT_EQ(DecisionGhost::lookFor(Decision::dismiss, 2, false, frame).rotation, 12);
    EXPECT_EQ(DecisionGhost::goneScale(Decision::keep), 0.06);
    EXPECT_EQ(DecisionGhost::goneScale(Decision::later), 0.9);
    EXPECT_EQ(DecisionGhost::goneScale(Decision::dismiss), 0.92);
}

// ---- The screen ---------------------------------------------------------------------------------

// Puts the inbox on an invisible screen of 1300 by 800, with the keyboard.
void showWithKeys(InboxScreen &screen)
{
    screen.setAttribute(Qt::WA_DontShowOnScreen);
    screen.resize(1300, 800);
    screen.show();
    screen.setFocus();
    QCoreApplication::processEvents();
}

class InboxScreenTest : public testing::Test {
protected:
    void SetUp() override
    {
        test::offline(ctx);
        topics = test::fiveTopics();
        ctx.addTopics(topics);
    }

    std::unique_ptr<InboxScreen> shown()
    {
        auto screen = std::make_unique<InboxScreen>(ctx);
        showWithKeys(*screen);
        return screen;
    }

    Topic stored(int i) const { return *ctx.topics.topic(topics[i].id); }

    test::TestContext ctx;
    QList<Topic> topics;
};

TEST_F(InboxScreenTest, downDownKeepLaterDismissThenUndo)
{
    auto screen = shown();
    ASSERT_TRUE(screen->current());
    EXPECT_EQ(screen->current()->id, topics[0].id);
    EXPECT_EQ(screen->card()->topic().id, topics[0].id);

    QTest::keyClick(screen.get(), Qt::Key_Down);
    QTest::keyClick(screen.get(), Qt::Key_Down);
    EXPECT_EQ(screen->current()->id, topics[2].id);
    EXPECT_EQ(screen->list()->currentIndex().row(), 2);

    const QDateTime now = ctx.clock.now();
    QTest::keyClick(screen.get(), Qt::Key_G, Qt::NoModifier);
    EXPECT_EQ(stored(2).status, TopicStatus::program);
    EXPECT_EQ(stored(2).triagedAt, now);
    EXPECT_EQ(screen->current()->id, topics[3].id); // the one below
    EXPECT_EQ(screen->card()->topic().id, topics[3].id);

    ctx.clock.advance(60);
    QTest::keyClick(screen.get(), Qt::Key_L, Qt::ShiftModifier); // "L"
    EXPECT_EQ(stored(3).status, TopicStatus::reserve);
    EXPECT_EQ(stored(3).postponedCount, 1);
    EXPECT_EQ(stored(3).triagedAt, now.addSecs(60));
    EXPECT_EQ(screen->current()->id, topics[4].id);

    QTest::keyClick(screen.get(), Qt::Key_X);
    EXPECT_EQ(stored(4).status, TopicStatus::dismissed);
    EXPECT_EQ(screen->current()->id, topics[1].id); // the last one went: the one above
    EXPECT_EQ(screen->topics().size(), 2);
    for (int i : {0, 1})
        EXPECT_EQ(stored(i).status, TopicStatus::inbox);
    EXPECT_EQ(ctx.topics.historySize(), 3);

    // Ctrl+Z is the application's command, not the screen's.
    QKeyEvent undoKey(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a"));
    QCoreApplication::sendEvent(screen.get(), &undoKey);
    EXPECT_FALSE(undoKey.isAccepted());
    ctx.commands.undo();
    EXPECT_EQ(stored(4).status, TopicStatus::inbox);
    EXPECT_EQ(screen->topics().size(), 3);
    EXPECT_EQ(screen->current()->id, topics[1].id); // the selection stays
    EXPECT_EQ(screen->list()->currentIndex().row(), 1);
}

TEST_F(InboxScreenTest, keysInQuickSuccessionEachActOnTheirOwnTopic)
{
    auto screen = shown();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(screen.get(), Qt::Key_G);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(stored(i).status, TopicStatus::program) << i;
    EXPECT_EQ(stored(3).status, TopicStatus::inbox);
    EXPECT_EQ(screen->current()->id, topics[3].id);
    // Each kept topic flashes the program row once, at its own time.
    QSignalSpy pulses(&ctx.ui, &app::UiState::pulsingChanged);
    EXPECT_TRUE(test::waitFor([&] { return bool(pulses.count() >= 1); }));
}

TEST_F(InboxScreenTest, arrowsSpaceEscapeAndOtherKeys)
{
    auto screen = shown();
    QTest::keyClick(screen.get(), Qt::Key_Up);
    EXPECT_EQ(screen->current()->id, topics[0].id);
    for (int i = 0; i < 9; ++i)
        QTest::keyClick(screen.get(), Qt::Key_Down);
    EXPECT_EQ(screen->current()->id, topics[4].id);

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(screen.get(), &escape);
    EXPECT_FALSE(escape.isAccepted()); // not enlarged: passed on

    QTest::keyClick(screen.get(), Qt::Key_Space);
    EXPECT_TRUE(ctx.ui.expanded());
    EXPECT_TRUE(screen->card()->isReading());
    QTest::keyClick(screen.get(), Qt::Key_Escape);
    EXPECT_FALSE(ctx.ui.expanded());
    EXPECT_FALSE(screen->card()->isReading());

    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(screen.get(), &other);
    EXPECT_FALSE(other.isAccepted());
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QCoreApplication::sendEvent(screen.get(), &left);
    EXPECT_FALSE(left.isAccepted()); // the main window gives the keyboard to the sidebar
}

TEST_F(InboxScreenTest, barClicksDecideAndRowsClickSelect)
{
    auto screen = shown();
    // Each button of the bar shows its decision's label.
    for (const Decision decision : Decisions::all()) {
        ASSERT_NE(screen->bar()->button(decision), nullptr);
        EXPECT_EQ(screen->bar()->button(decision)->label(), Decisions::label(decision));
    }
    QTest::mouseClick(screen->bar()->button(Decision::later), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    EXPECT_EQ(stored(0).status, TopicStatus::reserve);
    const QRect row = screen->list()->visualRect(screen->list()->model()->index(2, 0));
    QTest::mouseClick(screen->list()->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    EXPECT_EQ(screen->current()->id, topics[3].id);
}

// A click inside the card, in either layout, on its text or beside it, leaves the arrows to the
// list: Down selects the next topic rather than scrolling the card's text.
TEST_F(InboxScreenTest, aClickInTheCardLeavesTheArrowsToTheList)
{
    struct Place {
        const char *name;
        std::function<QPoint(const TriageCard &, const QWidget &)> at; // in the screen
    };
    const Place places[] = {
        {"on its text",
         [](const TriageCard &card, const QWidget &screen) {
             const auto texts = card.findChildren<design::InlineMarkdownLabel *>();
             for (const design::InlineMarkdownLabel *text : texts)
                 if (text->isVisible() && !text->text().isEmpty())
                     return text->mapTo(&screen, text->rect().center());
             return QPoint(-1, -1);
         }},
        {"beside its text",
         [](const TriageCard &card, const QWidget &screen) {
             const QWidget *body = card.findChild<QAbstractScrollArea *>()->viewport();
             return body->mapTo(&screen, QPoint(4, body->height() - 4));
         }},
    };
    for (const bool reading : {false, true}) {
        for (const Place &place : places) {
            SCOPED_TRACE(std::string(reading ? "enlarged card, " : "card, ") + place.name);
            ctx.ui.setExpanded(reading);
            InboxScreen screen(ctx);
            screen.resize(1300, 800);
            screen.show();
            screen.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
            screen.setFocus();
            ASSERT_TRUE(
                test::waitFor([&] { return screen.card() && screen.card()->isVisible() && !screen.isMoving(); }));
            ASSERT_EQ(screen.current()->id, topics[0].id);
            ASSERT_EQ(screen.card()->isReading(), reading);

            // Through the window, as the pointer's click comes.
            const QPoint at = place.at(*screen.card(), screen);
            ASSERT_TRUE(screen.rect().contains(at));
            QTest::mouseClick(screen.windowHandle(), Qt::LeftButton, {}, at);
            QWidget *keyboard = QApplication::focusWidget();
            ASSERT_NE(keyboard, nullptr);
            QTest::keyClick(keyboard, Qt::Key_Down);
            EXPECT_EQ(screen.current()->id, topics[1].id);
            EXPECT_EQ(screen.list()->currentIndex().row(), 1);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
            EXPECT_EQ(screen.current()->id, topics[0].id);
        }
    }
}

TEST_F(InboxScreenTest, requestedTopicIsServedWhenInTheInbox)
{
    ctx.ui.setRequestedTopic(topics[3].id);
    auto screen = shown();
    EXPECT_EQ(screen->current()->id, topics[3].id);
    EXPECT_EQ(ctx.ui.requestedTopic(), std::nullopt);
    ctx.topics.move(topics[4].id, TopicStatus::reserve);
    ctx.ui.setRequestedTopic(topics[4].id);
    EXPECT_EQ(ctx.ui.requestedTopic(), topics[4].id); // left for another screen
    EXPECT_EQ(screen->current()->id, topics[3].id);
}

TEST_F(InboxScreenTest, firstTriageWritesLessonsAndOpensCalibrationAfterTheLast)
{
    ASSERT_FALSE(ctx.preferences.calibrated());
    auto screen = shown();
    ASSERT_TRUE(ctx.preferences.calibrationStart()); // the first triage started when the inbox showed
    QTest::keyClick(screen.get(), Qt::Key_G);
    EXPECT_TRUE(ctx.ui.calibrationNote());
    // The line under the bar is the first triage's: its progress and the lesson just written.
    EXPECT_TRUE(screen->hint()->showsProgress());
    EXPECT_EQ(screen->hint()->note(), ctx.ui.calibrationNote());
    EXPECT_TRUE(screen->hint()->undoButton()->isVisible());
    EXPECT_EQ(screen->hint()->progress().done, 1);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(screen.get(), Qt::Key_X);
    EXPECT_FALSE(ctx.ui.isPanelOpen(app::Panel::calibration));
    ctx.ui.setExpanded(true);
    QTest::keyClick(screen.get(), Qt::Key_L); // the last one
    EXPECT_TRUE(screen->topics().isEmpty());
    EXPECT_FALSE(ctx.ui.expanded());                           // the enlarged card shrinks with the last decision
    EXPECT_FALSE(ctx.ui.isPanelOpen(app::Panel::calibration)); // not before the card has flown
    EXPECT_TRUE(test::waitFor([&] { return bool(ctx.ui.isPanelOpen(app::Panel::calibration)); }));
    EXPECT_EQ(ctx.ui.calibrationNote(), std::nullopt);
}

TEST_F(InboxScreenTest, anUndoBeforeTheEndKeepsTheCalibrationClosed)
{
    ctx.topics.move(topics[1].id, TopicStatus::program);
    ctx.topics.move(topics[2].id, TopicStatus::program);
    ctx.topics.move(topics[3].id, TopicStatus::program);
    ctx.topics.move(topics[4].id, TopicStatus::program);
    auto screen = shown();
    QTest::keyClick(screen.get(), Qt::Key_G);
    ctx.commands.undo();
    // The flash comes 0.25 s before the end of the sequence and lasts 0.42 s.
    EXPECT_TRUE(test::waitFor([&] { return bool(ctx.ui.pulsing() == app::AppSection::program); }));
    EXPECT_TRUE(test::waitFor([&] { return bool(ctx.ui.pulsing() == std::nullopt); }));
    EXPECT_FALSE(ctx.ui.isPanelOpen(app::Panel::calibration));
}

TEST_F(InboxScreenTest, calibratedPeopleGetNoLessonAndNoPanel)
{
    ctx.preferences.setCalibrated(true);
    for (int i = 1; i < 5; ++i)
        ctx.topics.move(topics[i].id, TopicStatus::program);
    auto screen = shown();
    EXPECT_EQ(ctx.preferences.calibrationStart(), std::nullopt);
    QTest::keyClick(screen.get(), Qt::Key_X);
    EXPECT_EQ(ctx.ui.calibrationNote(), std::nullopt);
    EXPECT_TRUE(test::waitFor([&] { return bool(screen->ghost() == nullptr); }));
    EXPECT_FALSE(ctx.ui.isPanelOpen(app::Panel::calibration));
}

TEST_F(InboxScreenTest, theLeavingCardIsOnlyAPictureOfADecisionAlreadyMade)
{
    auto screen = shown();
    QTest::keyClick(screen.get(), Qt::Key_G);
    EXPECT_EQ(stored(0).status, TopicStatus::program); // at once, before any flight
    ASSERT_NE(screen->ghost(), nullptr);
    EXPECT_TRUE(screen->ghost()->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_FALSE(screen->card()->isVisible()); // the next card waits under the lifted one
    EXPECT_TRUE(test::waitFor([&] { return bool(screen->ghost() && screen->ghost()->phase() == 2); }));
    // It comes out as its picture (or is already there).
    EXPECT_TRUE(screen->cardArrival() != nullptr || screen->card()->isVisible());
    EXPECT_TRUE(test::waitFor([&] { return bool(screen->ghost() == nullptr); }));
}

// The leaving card's picture is taken after the frame that follows the key, on a window really
// painted: it is still the decided card as it was shown, pixel for pixel, for each decision.
TEST_F(InboxScreenTest, theLeavingCardsPictureIsTheCardAsShown)
{
    const struct {
        Qt::Key key;
        Decision decision;
    } cases[] = {{Qt::Key_G, Decision::keep}, {Qt::Key_L, Decision::later}, {Qt::Key_X, Decision::dismiss}};
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.decision));
        auto screen = std::make_unique<InboxScreen>(ctx);
        screen->resize(1300, 800);
        screen->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
        screen->setFocus();
        ASSERT_TRUE(test::waitFor([&] { return screen->card() != nullptr && !screen->isMoving(); }));
        QPointer<TriageCard> decided = screen->card();
        const QImage before = design::pictureOf(*decided).toImage();
        QTest::keyClick(screen.get(), c.key);
        ASSERT_NE(screen->ghost(), nullptr);
        EXPECT_EQ(screen->ghost()->decision(), c.decision);
        // Not taken while the key is handled: the frame that follows shows the card where it was,
        // as it was, and the ghost only once the picture is taken.
        EXPECT_TRUE(screen->ghost()->picture().isNull());
        EXPECT_TRUE(decided->isVisible());
        EXPECT_FALSE(screen->ghost()->isVisible());
        EXPECT_TRUE(test::waitFor([&] { return screen->ghost() && screen->ghost()->phase() >= 1; }));
        ASSERT_NE(screen->ghost(), nullptr);
        EXPECT_TRUE(screen->ghost()->isVisible());
        EXPECT_TRUE(decided.isNull() || !decided->isVisible());
        const QImage taken = screen->ghost()->picture().toImage();
        EXPECT_EQ(taken.size(), before.size());
        EXPECT_TRUE(taken == before);
        EXPECT_TRUE(test::waitFor([&] { return !screen->ghost(); }));
        ctx.commands.undo();
        QCoreApplication::processEvents();
    }
}

// A key pressed right after the screen's first frame finds the next card made ahead: it is not
// made while the key is handled.
TEST_F(InboxScreenTest, theNextCardIsMadeAheadRightAfterTheFirstFrame)
{
    auto screen = std::make_unique<InboxScreen>(ctx);
    screen->resize(1300, 800);
    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    screen->setFocus();
    // A pass of the event loop after the frame, well within the quiet time later cards wait for.
    QCoreApplication::processEvents();
    TriageCard *spare = screen->spare();
    ASSERT_NE(spare, nullptr);
    EXPECT_EQ(spare->topic().id, topics[1].id);
    EXPECT_FALSE(spare->isVisible());
    QTest::keyClick(screen.get(), Qt::Key_G);
    EXPECT_EQ(stored(0).status, TopicStatus::program);
    EXPECT_EQ(screen->card(), spare);
    EXPECT_EQ(screen->card()->topic().id, topics[1].id);
}

// What an inbox screen shows: the card's topic and place, the pane's, the bar's and the hint's
// places, the list's current row.
struct InboxShown {
    QUuid card;
    QRect pane;
    QRect slot;
    QRect bar;
    QRect hint;
    int row = -1;
    bool operator==(const InboxShown &) const = default;
};

InboxShown shownBy(const InboxScreen &screen)
{
    InboxShown shown;
    if (const TriageCard *card = screen.card()) {
        shown.card = card->topic().id;
        shown.slot = card->parentWidget()->geometry();
    }
    shown.pane = screen.list()->parentWidget()->geometry();
    shown.bar = screen.bar()->geometry();
    shown.hint = screen.hint()->geometry();
    shown.row = screen.list()->currentIndex().row();
    return shown;
}

// Made into a window on show (a section change), the screen shows its rows first and its card at
// the turn after its first frame, without motion, and as a screen made at once would, whatever
// happened meanwhile.
TEST(InboxScreenTurns, theCardComesAfterTheFirstFrameAsIfMadeAtOnce)
{
    struct Case {
        const char *name;
        std::function<void(InboxScreen &, test::TestContext &, const QList<Topic> &)> meanwhile;
    };
    const Case cases[] = {
        {"nothing", [](InboxScreen &, test::TestContext &, const QList<Topic> &) {}},
        {"a decision key",
         [](InboxScreen &screen, test::TestContext &, const QList<Topic> &) { screen.decide(Decision::later); }},
        {"Down", [](InboxScreen &screen, test::TestContext &, const QList<Topic> &) { screen.moveSelection(1); }},
        {"the first topic kept elsewhere",
         [](InboxScreen &, test::TestContext &ctx, const QList<Topic> &topics) {
             ctx.commands.decide(topics[0].id, TopicStatus::program);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        test::TestContext ctx;
        test::offline(ctx);
        ctx.preferences.setCalibrated(true);
        const QList<Topic> topics = test::fiveTopics();
        ctx.addTopics(topics);

        QWidget stage;
        stage.resize(1300, 800);
        stage.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&stage));
        auto *screen = new InboxScreen(ctx, &stage);
        screen->setGeometry(stage.rect());
        screen->show();
        EXPECT_EQ(screen->card(), nullptr) << "the card waits for the screen's first frame";
        const QRect pane = screen->list()->parentWidget()->geometry();
        c.meanwhile(*screen, ctx, topics);
        ASSERT_TRUE(QTest::qWaitFor([&] { return screen->card() != nullptr; }, pelko::test::waitMs()));
        EXPECT_EQ(screen->cardArrival(), nullptr) << "the first card comes without motion";
        EXPECT_EQ(screen->spare(), nullptr) << "the next card waits for the quiet time";

        auto atOnce = std::make_unique<InboxScreen>(ctx);
        if (const auto chosen = screen->selection())
            atOnce->select(*chosen);
        atOnce->setAttribute(Qt::WA_DontShowOnScreen);
        atOnce->resize(1300, 800);
        atOnce->show();
        QCoreApplication::processEvents();
        const InboxShown two = shownBy(*screen);
        EXPECT_EQ(two, shownBy(*atOnce));
        EXPECT_EQ(two.card, screen->current()->id);
        EXPECT_EQ(two.pane, pane) << "the pane kept the card's room";
        EXPECT_TRUE(QTest::qWaitFor([&] { return screen->spare() != nullptr; }, pelko::test::waitMs()))
            << "made in the quiet time";
    }
}

// ---- Motion ------------------------------------------------------------------------------------

// Another topic's card grows in from 97 % while it fades in (it only fades with reduced motion),
// and ends drawn directly, with no effect left on it.
TEST_F(InboxScreenTest, anotherTopicsCardArrivesAndSettles)
{
    for (const bool reduce : {false, true}) {
        ctx.motion.setReduceMotion(reduce);
        auto screen = shown();
        QTest::keyClick(screen.get(), Qt::Key_Down);
        EXPECT_EQ(screen->card()->topic().id, topics[1].id);
        EXPECT_LT(screen->cardOpacity(), 1.0);
        EXPECT_DOUBLE_EQ(screen->cardScale(), reduce ? 1.0 : InboxScreen::cardHiddenScale);
        EXPECT_TRUE(test::waitFor([&] { return !screen->isMoving(); }));
        EXPECT_EQ(screen->cardOpacity(), 1.0);
        EXPECT_EQ(screen->cardScale(), 1.0);
        EXPECT_EQ(screen->card()->parentWidget()->graphicsEffect(), nullptr);
        // The same topic made again with new data does not arrive a second time.
        ctx.topics.setNote(topics[1].id, QStringLiteral("à relire"));
        EXPECT_EQ(screen->cardOpacity(), 1.0);
        EXPECT_FALSE(screen->isMoving());
    }
}

// The card arriving is a picture of itself, body and shadow, fading (and growing with motion)
// over the screen while the live card waits hidden: its body never comes out dark, as a
// graphics effect over its scroll area drew it. Held at its start, half-way and end.
TEST_F(InboxScreenTest, theArrivingCardIsAPictureThatNeverDrawsItsBodyDark)
{
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "less motion" : "motion");
        ctx.motion.setReduceMotion(reduce);
        auto screen = shown();
        QTest::keyClick(screen.get(), Qt::Key_Down);
        design::PictureFade *arrival = screen->cardArrival();
        ASSERT_NE(arrival, nullptr);
        QWidget *slot = screen->card()->parentWidget();
        EXPECT_FALSE(slot->isVisible());
        EXPECT_EQ(slot->graphicsEffect(), nullptr);
        const qreal half = platform::Motion::control(reduce).easing.valueForProgress(0.5);
        const qreal hidden = reduce ? 1.0 : InboxScreen::cardHiddenScale;

        test::seek(*arrival, 0.0);
        EXPECT_DOUBLE_EQ(screen->cardOpacity(), 0.0);
        EXPECT_DOUBLE_EQ(screen->cardScale(), hidden);
        test::seek(*arrival, 0.5);
        EXPECT_NEAR(screen->cardOpacity(), half, 0.02);
        EXPECT_NEAR(screen->cardScale(), hidden + (1 - hidden) * half, 0.002);
        // Half-way, the middle of the card's body is a half-faded light surface, never dark.
        const QRect card = screen->card()->geometry().translated(slot->pos());
        const QImage frame = screen->grab().toImage();
        const QColor body = frame.pixelColor(card.center().x(), card.top() + card.height() * 2 / 3);
        EXPECT_GT(body.lightness(), 160) << body.name().toStdString();
        if (!reduce) {
            const QString folder = QStringLiteral(PELKO_BINARY_DIR "/screenshots/motion/inbox");
            QDir().mkpath(folder);
            EXPECT_TRUE(frame.save(folder + QStringLiteral("/card-arriving-light.png")));
        }
        test::seek(*arrival, 1.0);
        EXPECT_EQ(screen->cardArrival(), nullptr);
        EXPECT_TRUE(slot->isVisible());
        EXPECT_TRUE(screen->card()->isVisible());
        EXPECT_EQ(screen->cardOpacity(), 1.0);
    }
}

// A decision taken back: the restored row comes back with the undo's spring, as the card, the
// selection and the header do. Half-way it stands part of its height and faded (with less motion:
// at its height, faded); the rows under it make room as it grows.
TEST_F(InboxScreenTest, aRowTakenBackComesInOnTheUndoMotion)
{
    // The darkest ink drawn in a part of the list: a row's title at full strength is near black.
    const auto darkest = [](const QImage &picture, const QRect &part) {
        int least = 255;
        for (int y = part.top(); y <= part.bottom(); ++y)
            for (int x = part.left(); x <= part.right(); ++x)
                least = std::min(least, qGray(picture.pixel(x, y)));
        return least;
    };
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "less motion" : "motion");
        ctx.motion.setReduceMotion(reduce);
        auto screen = shown();
        QListView *list = screen->list();
        const auto *rows = qobject_cast<const InboxRowDelegate *>(list->itemDelegate());
        ASSERT_NE(rows, nullptr);
        // The last topic, away from the selection, decided elsewhere and taken back.
        const QUuid last = topics[4].id;
        ctx.commands.triage(last, TopicStatus::reserve);
        ASSERT_TRUE(test::waitFor([&] { return !screen->isMoving() && !screen->ghost(); }));
        const auto rectOf = [&] { return list->visualRect(list->model()->index(int(screen->topics().size()) - 1, 0)); };
        ctx.commands.undo();
        ASSERT_EQ(stored(4).status, TopicStatus::inbox);
        ASSERT_EQ(screen->topics().last().id, last);
        const qreal halfWay = test::halfWayTime(platform::Motion::undo(reduce).easing);
        test::holdEveryMove(*screen, halfWay);
        QCoreApplication::processEvents(); // the rows laid out again
        EXPECT_NEAR(rows->arrivalOf(last).value_or(1.0), 0.5, 0.05) << "the row comes in with motion";
        const QRect half = rectOf();
        const QImage halfPicture = list->viewport()->grab().toImage();
        test::holdEveryMove(*screen, 1.0);
        QCoreApplication::processEvents();
        EXPECT_FALSE(rows->arrivalOf(last).has_value());
        const QRect whole = rectOf();
        const QImage wholePicture = list->viewport()->grab().toImage();
        ASSERT_GT(whole.height(), 40);
        if (reduce) {
            EXPECT_EQ(half.height(), whole.height()) << "with less motion the row does not grow";
        } else {
            EXPECT_GT(half.height(), whole.height() / 4);
            EXPECT_LT(half.height(), whole.height() * 3 / 4);
        }
        // Faded half-way: its darkest ink plainly lighter than once it is whole.
        const int inkHalf = darkest(halfPicture, half.intersected(list->viewport()->rect()));
        const int inkWhole = darkest(wholePicture, whole.intersected(list->viewport()->rect()));
        EXPECT_GT(inkHalf, inkWhole + 40) << inkHalf << " against " << inkWhole;
        screen.reset();
        while (ctx.topics.canUndo())
            ctx.topics.undo();
    }
}

// The animations of the process advanced by the test, frame by frame: every move steps on the
// same frame, as the animation timer steps them on screen.
class FrameClock : public QAnimationDriver {
public:
    FrameClock() { install(); }
    ~FrameClock() override { uninstall(); }
    FrameClock(const FrameClock &) = delete;
    FrameClock &operator=(const FrameClock &) = delete;

    qint64 elapsed() const override { return m_now; }
    // The next frame, `ms` later.
    void next(int ms)
    {
        m_now += ms;
        advance();
    }

private:
    qint64 m_now = 0;
};

// A decision taken back, the keyboard left on the row below, in lists that fit the screen or run
// past it (before the row comes back, or only as it grows): at each frame of the growth, driven
// by the test, what the window shows is what it shows painted again whole (no row drawn where it
// stood a frame before, the fade at the list's foot drawn with the rows under it), no two rows
// stand over one another, and once the "Suite" capsule shows, no row's text is left under it: it
// came in over the last row still drawn half strong. The row growing fades out at its foot rather
// than standing cut through its letters where it meets the row below.
TEST_F(InboxScreenTest, aRowTakenBackGrowsWithEveryFramePaintedWhole)
{
    // The darkest ink in a part of a picture, as its lightness (255: none darker than white).
    const auto lightest = [](const QImage &picture, const QRect &part) {
        int least = 255;
        for (int y = part.top(); y <= part.bottom(); ++y)
            for (int x = part.left(); x <= part.right(); ++x)
                least = std::min(least, qGray(picture.pixel(x, y)));
        return least;
    };
    ctx.motion.setReduceMotion(false);
    const QString folder = QStringLiteral(PELKO_BINARY_DIR "/screenshots/motion/inbox/undo-frames");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    // Lists that fit the screen or run past it, before the row comes back or only once it has.
    for (int more = 0; more < 4; ++more) {
        SCOPED_TRACE(more);
        if (more > 0)
            ctx.addTopics({test::judged(QStringLiteral("Un sujet de plus, le %1").arg(more), 4)});
        while (ctx.topics.canUndo())
            ctx.topics.undo();
        auto screen = std::make_unique<InboxScreen>(ctx);
        screen->resize(1300, 800);
        screen->show();
        screen->setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
        QListView *list = screen->list();
        const auto *rows = qobject_cast<const InboxRowDelegate *>(list->itemDelegate());
        ASSERT_NE(rows, nullptr);
        QTest::keyClick(screen.get(), Qt::Key_X);
        ASSERT_EQ(stored(0).status, TopicStatus::dismissed);
        ASSERT_TRUE(test::waitFor([&] { return !screen->isMoving() && !screen->ghost(); }));
        test::settle(*screen);
        const QUuid below = screen->current()->id;

        FrameClock clock;
        ctx.commands.undo();
        ASSERT_EQ(stored(0).status, TopicStatus::inbox);
        ASSERT_TRUE(rows->arrivalOf(topics[0].id).has_value()) << "the row grows back";
        int frame = 0;
        for (; frame < 90 && (rows->arrivalOf(topics[0].id) || screen->isMoving()); ++frame) {
            SCOPED_TRACE(frame);
            clock.next(16);
            // The frame's turn, then its paint (asked for on that turn), as the window shows it.
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            const QImage shown = test::onScreen(*screen);
            ASSERT_FALSE(shown.isNull());
            const QImage whole = test::repaintedWhole(*screen);
            const QRect stale = test::differingArea(shown, whole);
            const QString name = QStringLiteral("%1/%2-%3").arg(folder).arg(more).arg(frame, 2, 10, QLatin1Char('0'));
            if (more == 2) // the list that comes to run past the screen as the row grows: a person looks at it
                shown.save(name + QStringLiteral("-shown.png"));
            if (!stale.isEmpty())
                whole.save(name + QStringLiteral("-whole.png"));
            EXPECT_TRUE(stale.isEmpty()) << "stale at " << stale.x() << "," << stale.y() << " " << stale.width() << "×"
                                         << stale.height() << ", the row come "
                                         << rows->arrivalOf(topics[0].id).value_or(1.0);
            // Once the "Suite" capsule shows, no row's text is drawn in its band.
            const auto *hint = list->findChild<const design::MoreBelowHint *>();
            ASSERT_NE(hint, nullptr);
            if (hint->capsuleOpacity() > 0) {
                const QRect capsule = hint->capsuleRect().translated(list->mapTo(screen.get(), QPoint()));
                const QRect viewport = list->viewport()->geometry().translated(list->mapTo(screen.get(), QPoint()));
                const QRect band(viewport.left(), viewport.bottom() + 1 - design::MoreBelowHint::bandHeight,
                                 capsule.left() - viewport.left(), design::MoreBelowHint::bandHeight);
                EXPECT_GT(lightest(shown, band), 200)
                    << "a row's text under the capsule drawn at " << hint->capsuleOpacity();
            }
            // The row growing is cut where it meets the row below: its foot fades out there,
            // no letter of it stands sliced across.
            const auto grown = std::find_if(screen->topics().begin(), screen->topics().end(),
                                            [&](const Topic &t) { return t.id == topics[0].id; });
            ASSERT_NE(grown, screen->topics().end());
            const QRect growing = list->visualRect(list->model()->index(int(grown - screen->topics().begin()), 0))
                                      .translated(list->viewport()->mapTo(screen.get(), QPoint()));
            if (rows->arrivalOf(topics[0].id) && growing.height() > 4) {
                const QRect foot(growing.left(), growing.bottom() - 1, growing.width(), 2);
                EXPECT_GT(lightest(shown, foot & screen->rect()), 200)
                    << "the growing row cut straight at " << growing.height() << " px";
            }
            for (int row = 0; row + 1 < list->model()->rowCount(); ++row) {
                const QRect upper = list->visualRect(list->model()->index(row, 0));
                const QRect lower = list->visualRect(list->model()->index(row + 1, 0));
                EXPECT_LT(upper.bottom(), lower.top()) << "rows " << row << " and " << row + 1;
            }
        }
        EXPECT_FALSE(rows->arrivalOf(topics[0].id).has_value()) << "the row grew whole";
        EXPECT_EQ(screen->current()->id, below);
    }
}

// Enlarging moves the card and the bar to their places in the other layout while the list fades
// (reduced motion: they are there at once and the card fades in). Keys keep acting meanwhile.
TEST_F(InboxScreenTest, theLayoutSwitchMovesTheCardAndNeverHoldsADecision)
{
    for (const bool reduce : {false, true}) {
        ctx.motion.setReduceMotion(reduce);
        ctx.ui.setExpanded(false);
        while (ctx.topics.canUndo())
            ctx.topics.undo();
        auto screen = shown();
        QWidget *slot = screen->card()->parentWidget();
        const QRect normal = slot->geometry();
        EXPECT_FALSE(
            slot->geometry().intersects(screen->list()->parentWidget()->geometry())); // the list keeps its clicks
        QTest::keyClick(screen.get(), Qt::Key_Space);
        ASSERT_TRUE(ctx.ui.expanded());
        EXPECT_TRUE(screen->card()->isReading());
        if (reduce) {
            EXPECT_NE(slot->geometry(), normal);
            EXPECT_LT(screen->cardOpacity(), 1.0);
        } else {
            EXPECT_EQ(slot->geometry(), normal); // it starts where it was
            EXPECT_EQ(screen->paneOpacity(), 1.0);
        }
        EXPECT_TRUE(test::waitFor([&] { return !screen->isMoving(); }));
        const QRect enlarged = slot->geometry();
        EXPECT_GT(enlarged.width(), normal.width());
        EXPECT_EQ(screen->paneOpacity(), 0.0);
        EXPECT_FALSE(screen->list()->isVisible());
        EXPECT_EQ(screen->cardOpacity(), 1.0);

        // A decision in the middle of the way back is made at once, on the topic on show.
        QTest::keyClick(screen.get(), Qt::Key_Escape);
        QTest::keyClick(screen.get(), Qt::Key_X);
        EXPECT_EQ(stored(0).status, TopicStatus::dismissed);
        EXPECT_EQ(screen->current()->id, topics[1].id);
        EXPECT_TRUE(test::waitFor([&] { return !screen->isMoving() && !screen->ghost(); }));
        EXPECT_EQ(slot->geometry(), normal);
        EXPECT_EQ(screen->paneOpacity(), 1.0);
        EXPECT_TRUE(screen->list()->isVisible());
        EXPECT_EQ(screen->cardOpacity(), 1.0);
        EXPECT_EQ(slot->graphicsEffect(), nullptr);
    }
}

// The list pane leaves as a picture of itself when the card is enlarged and comes back the same
// way, with the panel animation under either setting: no graphics effect lies over the list, so
// it never comes out dark on the way, and the screen keeps the keyboard. Held at the start,
// half-way and end of each fade.
TEST_F(InboxScreenTest, theListPaneFadesAsAPictureThatNeverDrawsItsListDark)
{
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "less motion" : "motion");
        ctx.motion.setReduceMotion(reduce);
        ctx.ui.setExpanded(false);
        auto screen = shown();
        QWidget *pane = screen->list()->parentWidget();
        QWidget *slot = screen->card()->parentWidget();
        const QRect normal = slot->geometry();
        const QPoint inList = pane->geometry().center();
        ASSERT_FALSE(normal.contains(inList));
        const qreal half = platform::Motion::panel(reduce).easing.valueForProgress(0.5);
        const auto lightness = [&] { return screen->grab().toImage().pixelColor(inList).lightness(); };

        QTest::keyClick(screen.get(), Qt::Key_Space);
        design::PictureFade *leaving = screen->paneFade();
        ASSERT_NE(leaving, nullptr);
        EXPECT_FALSE(leaving->isArrival());
        EXPECT_FALSE(pane->isVisible());
        EXPECT_EQ(pane->graphicsEffect(), nullptr);
        test::seek(*leaving, 0.0);
        EXPECT_DOUBLE_EQ(screen->paneOpacity(), 1.0);
        test::seek(*leaving, 0.5);
        EXPECT_NEAR(screen->paneOpacity(), 1.0 - half, 0.02);
        // With motion the card starts from its place beside the list: the list's picture shows.
        if (!reduce) {
            ASSERT_FALSE(slot->geometry().contains(inList));
            EXPECT_GT(lightness(), 160);
        }
        test::seek(*leaving, 1.0);
        EXPECT_EQ(screen->paneFade(), nullptr);
        EXPECT_EQ(screen->paneOpacity(), 0.0);
        EXPECT_TRUE(test::waitFor([&] { return !screen->isMoving(); }));

        QTest::keyClick(screen.get(), Qt::Key_Escape);
        design::PictureFade *arriving = screen->paneFade();
        ASSERT_NE(arriving, nullptr);
        EXPECT_TRUE(arriving->isArrival());
        EXPECT_EQ(pane->graphicsEffect(), nullptr);
        EXPECT_EQ(screen->focusWidget(), screen.get()) << "the screen keeps the keyboard";
        test::seek(*arriving, 0.0);
        EXPECT_DOUBLE_EQ(screen->paneOpacity(), 0.0);
        test::seek(*arriving, 0.5);
        EXPECT_NEAR(screen->paneOpacity(), half, 0.02);
        // The card back in its place (the list's picture held half-way): the list is light.
        ASSERT_TRUE(test::waitFor([&] { return slot->geometry() == normal; }));
        EXPECT_NEAR(screen->paneOpacity(), half, 0.02);
        EXPECT_GT(lightness(), 160);
        if (!reduce) {
            const QString folder = QStringLiteral(PELKO_BINARY_DIR "/screenshots/motion/inbox");
            QDir().mkpath(folder);
            EXPECT_TRUE(screen->grab().save(folder + QStringLiteral("/list-returning-light.png")));
        }
        test::seek(*arriving, 1.0);
        EXPECT_EQ(screen->paneFade(), nullptr);
        EXPECT_TRUE(pane->isVisible());
        EXPECT_EQ(screen->paneOpacity(), 1.0);
        EXPECT_TRUE(test::waitFor([&] { return !screen->isMoving(); }));
    }
}

// Keys pressed quickly while cards arrive and leave each act on the topic on show at that moment.
TEST_F(InboxScreenTest, quickKeysDuringTheMotionEachActOnTheirOwnTopic)
{
    ctx.motion.setReduceMotion(false);
    auto screen = shown();
    QTest::keyClick(screen.get(), Qt::Key_Down); // topic 1 arriving
    QTest::keyClick(screen.get(), Qt::Key_G);    // decides topic 1 at once
    QTest::keyClick(screen.get(), Qt::Key_L);    // topic 2, hidden under the leaving card
    QTest::keyClick(screen.get(), Qt::Key_Up);   // back to topic 0
    QTest::keyClick(screen.get(), Qt::Key_X);
    EXPECT_EQ(stored(1).status, TopicStatus::program);
    EXPECT_EQ(stored(2).status, TopicStatus::reserve);
    EXPECT_EQ(stored(0).status, TopicStatus::dismissed);
    EXPECT_EQ(stored(3).status, TopicStatus::inbox);
    EXPECT_EQ(screen->current()->id, topics[3].id);
    // The next card shows once the last leaving card flies, and settles fully drawn.
    EXPECT_TRUE(test::waitFor([&] { return !screen->ghost() && !screen->isMoving(); }));
    EXPECT_TRUE(screen->card()->isVisible());
    EXPECT_EQ(screen->card()->topic().id, topics[3].id);
    EXPECT_EQ(screen->cardOpacity(), 1.0);
}

// ---- Screenshots -------------------------------------------------------------------------------

// During the first triage the line under the bar is the calibration's: its progress and the lesson
// of the latest decision, with "Annuler".
// A topic list that starts from its record and reads its whole file meanwhile, the read held by the
// test: five topics to sort among many the record does not hold.
class InboxDuringTheReadTest : public testing::Test {
protected:
    ~InboxDuringTheReadTest() override { read.release(); }

    static void prepare(const QString &path, const QList<Topic> &toSort)
    {
        QList<Topic> all = toSort;
        for (int i = 0; i < 40; ++i)
            all.append(test::topic(QStringLiteral("En réserve %1").arg(i), 4, TopicStatus::reserve));
        FixedClock clock(test::utc("2026-10-28T09:15:00Z"));
        test::TopicListOnFile writerPair(path, clock);
        auto &[writer, writerFile] = writerPair;
        writer.add(all);
        ASSERT_TRUE(writerFile.flush());
    }

    test::HeldRead read;
    QList<Topic> topics = test::fiveTopics();
    test::TestContext ctx{{[this](const QString &path) { prepare(path, topics); }, read.gate()}};
};

// A decision key while the whole file is still being read: the row leaves the list at once and
// the next topic is current, as after the read; the decision reaches the file with every topic.
TEST_F(InboxDuringTheReadTest, decisionKeysActAtOnce)
{
    test::offline(ctx);
    // A person whose first triage is long over.
    ctx.preferences.setCalibrationStart(test::utc("2026-03-02T08:00:00Z"));
    ctx.preferences.setCalibrated(true);
    ASSERT_FALSE(ctx.topics.isComplete());
    InboxScreen screen(ctx);
    showWithKeys(screen);
    ASSERT_TRUE(screen.current());
    EXPECT_EQ(screen.current()->id, topics[0].id);

    QTest::keyClick(&screen, Qt::Key_G);
    EXPECT_EQ(screen.topics().size(), 4);
    EXPECT_EQ(screen.current()->id, topics[1].id);
    EXPECT_EQ(screen.card()->topic().id, topics[1].id);
    QTest::keyClick(&screen, Qt::Key_L);
    EXPECT_EQ(screen.current()->id, topics[2].id);
    ctx.commands.undo(); // "Plus tard" on the second one
    EXPECT_EQ(screen.topics().size(), 4);
    EXPECT_EQ(ctx.topics.count(TopicStatus::program), 1);
    EXPECT_EQ(ctx.topics.count(TopicStatus::reserve), 40);
    EXPECT_TRUE(read.holding()) << "no key waited for the whole file";
    EXPECT_FALSE(ctx.topics.isComplete());

    read.release();
    ASSERT_TRUE(test::waitFor([&] { return ctx.topics.isComplete(); }, pelko::test::waitMs()));
    EXPECT_EQ(screen.topics().size(), 4);
    ASSERT_TRUE(ctx.topicFile.flush());
    QFile file(ctx.topicFile.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto written = TopicFile::decode(file.readAll());
    ASSERT_TRUE(written.ok());
    EXPECT_EQ(written.value().size(), 45);
    EXPECT_EQ(written.value(), ctx.topics.topics());
    EXPECT_EQ(ctx.topics.topic(topics[0].id)->status, TopicStatus::program);
    EXPECT_EQ(ctx.topics.topic(topics[1].id)->status, TopicStatus::inbox);
    EXPECT_EQ(ctx.topics.topic(topics[1].id)->postponedCount, 0);
}

TEST_F(InboxScreenTest, firstTriageScreenshots)
{
    ASSERT_FALSE(ctx.preferences.calibrated());
    EXPECT_EQ(test::saveScreens(ctx, QStringLiteral("inbox"), QStringLiteral("inbox-first-triage"), QSize(1300, 820),
                                [this](QWidget *stage) {
                                    while (ctx.topics.canUndo())
                                        ctx.topics.undo();
                                    auto *screen = new InboxScreen(ctx, stage);
                                    QTimer::singleShot(0, screen, [screen] {
                                        screen->decide(Decision::keep);
                                        if (screen->ghost())
                                            screen->ghost()->deleteLater();
                                    });
                                    return screen;
                                })
                  .size(),
              2);
}

TEST_F(InboxScreenTest, screenshots)
{
    ctx.preferences.setCalibrated(true);
    EXPECT_EQ(test::saveScreens(ctx, QStringLiteral("inbox"), QStringLiteral("inbox-five"), QSize(1300, 820),
                                [this](QWidget *stage) { return new InboxScreen(ctx, stage); })
                  .size(),
              2);
    ctx.ui.setExpanded(true);
    EXPECT_EQ(test::saveScreens(ctx, QStringLiteral("inbox"), QStringLiteral("inbox-expanded"), QSize(1300, 820),
                                [this](QWidget *stage) { return new InboxScreen(ctx, stage); })
                  .size(),
              2);
    ctx.ui.setExpanded(false);
    for (const Decision decision : Decisions::all()) {
        const QString name = QStringLiteral("flight-") +
            QStringList{QStringLiteral("keep"), QStringLiteral("later"), QStringLiteral("dismiss")}.at(int(decision));
        EXPECT_EQ(test::saveScreens(ctx, QStringLiteral("inbox"), name, QSize(1300, 820),
                                    [this, decision](QWidget *stage) {
                                        while (ctx.topics.canUndo())
                                            ctx.topics.undo();
                                        auto *screen = new InboxScreen(ctx, stage);
                                        QTimer::singleShot(0, screen, [screen, decision] {
                                            screen->decide(decision);
                                            if (screen->ghost())
                                                screen->ghost()->holdAt(1);
                                        });
                                        return screen;
                                    })
                      .size(),
                  2);
    }
}

// The keyboard hint under the bar is never wider than the bar above it, in every language of the
// interface and at the widths the inbox has in the windows of a small screen, a usual one and a
// large one: a longer hint wraps between its pieces onto another line, each piece whole, every
// line inside the bar's width and below it, clear of the window's bottom.
TEST_F(InboxScreenTest, theKeyboardHintIsNoWiderThanTheBarAboveIt)
{
    ctx.preferences.setCalibrated(true);
    for (const QString &code : test::InterfaceLanguage::all()) {
        const test::InterfaceLanguage language(code);
        ASSERT_TRUE(language.loaded()) << code.toStdString();
        for (const QSize size : {QSize(860, 700), QSize(1000, 740), QSize(1300, 800)}) {
            SCOPED_TRACE(code.toStdString() + " " + std::to_string(size.width()));
            InboxScreen screen(ctx);
            screen.setAttribute(Qt::WA_DontShowOnScreen);
            screen.resize(size);
            screen.show();
            test::settle(screen);
            const QRect bar = screen.bar()->geometry();
            TriageHint *hint = screen.hint();
            ASSERT_TRUE(hint->isVisible());
            EXPECT_LE(hint->width(), bar.width());
            EXPECT_GE(hint->geometry().left(), bar.left());
            EXPECT_LE(hint->geometry().right(), bar.right());
            EXPECT_GT(hint->geometry().top(), bar.bottom());
            EXPECT_LE(hint->geometry().bottom(), screen.rect().bottom());
            hint->grab();
            QString shown;
            for (const design::PaintedText &line : hint->paintedTexts()) {
                EXPECT_FALSE(line.elided()) << line.shown.toStdString();
                EXPECT_TRUE(hint->rect().contains(line.rect.toAlignedRect())) << line.shown.toStdString();
                shown += (shown.isEmpty() ? QString() : QStringLiteral(" · ")) + line.shown;
            }
            EXPECT_EQ(shown.toStdString(), InboxScreen::fallbackHint(false).toStdString()) << "every piece shows";
        }
    }
}

} // namespace

// Page Down turns the card's text a page on, and Page Up back, with the keyboard on the screen
// (where Space left it): enlarged for reading, a long topic is read to its end from the keyboard.
TEST_F(InboxScreenTest, thePageKeysTurnTheCardsText)
{
    for (const bool expanded : {true, false}) {
        SCOPED_TRACE(expanded ? "enlarged" : "in the list");
        auto screen = shown();
        screen->resize(1000, 600);
        if (expanded)
            QTest::keyClick(screen.get(), Qt::Key_Space);
        ASSERT_EQ(ctx.ui.expanded(), expanded);
        ASSERT_TRUE(test::waitFor([&] { return !screen->isMoving() && screen->card(); }));
        QCoreApplication::processEvents();
        ASSERT_EQ(screen->card()->isReading(), expanded);
        auto *text = screen->card()->findChild<QAbstractScrollArea *>();
        ASSERT_NE(text, nullptr);
        QScrollBar *bar = text->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 0) << "the fixture's text is longer than the card";
        ASSERT_EQ(bar->value(), 0);
        QKeyEvent down(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        QCoreApplication::sendEvent(screen.get(), &down);
        EXPECT_TRUE(down.isAccepted());
        EXPECT_EQ(bar->value(), std::min(bar->pageStep(), bar->maximum()));
        QTest::keyClick(screen.get(), Qt::Key_PageUp);
        EXPECT_EQ(bar->value(), 0);
        EXPECT_EQ(screen->current()->id, topics[0].id) << "the page keys leave the selection alone";
        ctx.ui.setExpanded(false);
    }
}
