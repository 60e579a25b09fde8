#include "ProgramFixtures.h"

#include "app/MenuCommands.h"
#include "app/UiState.h"
#include "design/PictureFade.h"
#include "design/Tween.h"
#include "model/TopicList.h"
#include "model/file/TopicFileSync.h"
#include "platform/Motion.h"
#include "support/Frames.h"
#include "support/TopicListOnFile.h"
#include "ui/common/topic/TopicInspector.h"
#include "ui/common/topic/TriageCard.h"
#include "ui/main/MainWindow.h"
#include "ui/program/ActionButtons.h"
#include "ui/program/BudgetGauge.h"
#include "ui/program/ProgramActions.h"
#include "ui/program/ProgramScreen.h"
#include "ui/program/ProgramTimeline.h"
#include "ui/program/ShelfScreen.h"
#include "ui/program/TimelineRow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::ui::program;
using design::PictureFade;

namespace {

class ProgramMotionTest : public test::ProgramTest {
protected:
    // The picture arriving for `view`, and the pictures leaving.
    static PictureFade *arrivalOf(const InspectorScreen &screen, const QWidget *view)
    {
        for (PictureFade *fade : screen.fades()) {
            if (fade->isArrival() && fade->view() == view)
                return fade;
        }
        return nullptr;
    }
    static qsizetype leaving(const InspectorScreen &screen)
    {
        qsizetype count = 0;
        for (PictureFade *fade : screen.fades())
            count += fade->isArrival() ? 0 : 1;
        return count;
    }
    static bool settled(const InspectorScreen &screen)
    {
        return test::waitFor([&] { return screen.fades().isEmpty(); });
    }
};

TEST_F(ProgramMotionTest, readingModeFadesInWithTheCardGrowingAndTheListFadesOut)
{
    ctx.motion.setReduceMotion(false);
    auto screen = shown();
    EXPECT_TRUE(screen->fades().isEmpty()); // nothing moves on first show
    QWidget *column = screen->findChild<QWidget *>(QStringLiteral("programColumn"));
    ASSERT_NE(column, nullptr);

    ASSERT_NE(screen->inspector(), nullptr);
    const QRect inspectorPlace(screen->inspector()->mapTo(screen.get(), QPoint()), screen->inspector()->size());
    QTest::keyClick(screen.get(), Qt::Key_Space);
    ASSERT_NE(screen->card(), nullptr);
    // The card stands as a picture that starts on the inspector's frame, transparent, and moves to
    // its own as it fades in: the inspector morphs into the card. The list and the inspector leave
    // as pictures.
    PictureFade *card = arrivalOf(*screen, screen->card());
    ASSERT_NE(card, nullptr);
    EXPECT_DOUBLE_EQ(card->scale(), 1.0);
    EXPECT_EQ(card->frame(), QRectF(inspectorPlace));
    EXPECT_DOUBLE_EQ(card->opacity(), 0.0);
    EXPECT_FALSE(screen->card()->isVisible());
    EXPECT_NE(arrivalOf(*screen, screen->bar()), nullptr);
    EXPECT_EQ(leaving(*screen), 2); // the list column and the inspector
    EXPECT_FALSE(column->isVisible());
    EXPECT_EQ(screen->arrivingCurve(InspectorScreen::Move::switching).durationMs,
              platform::Motion::panel(false).durationMs);
    EXPECT_EQ(screen->leavingCurve(InspectorScreen::Move::switching).durationMs, InspectorScreen::leaveMs);
    EXPECT_EQ(screen->leavingCurve(InspectorScreen::Move::switching).easing.type(), QEasingCurve::OutCubic);

    // At the end the live card is in place, with its bar and line, and no picture is left.
    ASSERT_TRUE(settled(*screen));
    EXPECT_TRUE(screen->card()->isVisible());
    EXPECT_TRUE(screen->bar()->isVisible());
    EXPECT_EQ(screen->card()->graphicsEffect(), nullptr);
    EXPECT_EQ(screen->card()->topic().id, id(0));

    // Another topic in reading mode: its card grows in, the one before fades out.
    QTest::keyClick(screen.get(), Qt::Key_Down);
    EXPECT_EQ(screen->card()->topic().id, id(1));
    card = arrivalOf(*screen, screen->card());
    ASSERT_NE(card, nullptr);
    EXPECT_DOUBLE_EQ(card->scale(), InspectorScreen::cardHiddenScale);
    EXPECT_EQ(leaving(*screen), 1);
    EXPECT_EQ(screen->arrivingCurve(InspectorScreen::Move::topic).durationMs,
              platform::Motion::control(false).durationMs);
    ASSERT_TRUE(settled(*screen));
    EXPECT_TRUE(screen->card()->isVisible());

    // Escape: the list and the inspector come back the same way.
    QTest::keyClick(screen.get(), Qt::Key_Escape);
    ASSERT_NE(screen->inspector(), nullptr);
    PictureFade *inspector = arrivalOf(*screen, screen->inspector());
    ASSERT_NE(inspector, nullptr);
    EXPECT_DOUBLE_EQ(inspector->scale(), 1.0);
    EXPECT_NE(arrivalOf(*screen, column), nullptr);
    ASSERT_TRUE(settled(*screen));
    EXPECT_TRUE(column->isVisible());
    EXPECT_TRUE(screen->inspector()->isVisible());
    EXPECT_EQ(screen->hintText(), QString());
}

// The inspector and the reading card are one thing in two shapes: entering reading mode, the
// inspector's picture and the card's travel together from the inspector's frame to the card's,
// one fading out as the other fades in; leaving it, they travel back. With less motion they only
// fade, each in its own place.
TEST_F(ProgramMotionTest, theInspectorMorphsIntoTheReadingCardAndBack)
{
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "less motion" : "motion");
        ctx.motion.setReduceMotion(reduce);
        auto screen = shown();
        const auto placeOf = [&](const QWidget *view) {
            return QRectF(QRect(view->mapTo(screen.get(), QPoint()), view->size()));
        };
        for (const bool entering : {true, false}) {
            SCOPED_TRACE(entering ? "entering reading mode" : "leaving it");
            QWidget *before =
                entering ? static_cast<QWidget *>(screen->inspector()) : static_cast<QWidget *>(screen->card());
            ASSERT_NE(before, nullptr);
            const QRectF from = placeOf(before);
            QTest::keyClick(screen.get(), entering ? Qt::Key_Space : Qt::Key_Escape);
            QWidget *after =
                entering ? static_cast<QWidget *>(screen->card()) : static_cast<QWidget *>(screen->inspector());
            ASSERT_NE(after, nullptr);
            const QRectF to = placeOf(after);
            ASSERT_NE(from, to);
            PictureFade *coming = arrivalOf(*screen, after);
            // The picture of the shape going: it starts where that shape stood.
            PictureFade *going = nullptr;
            for (PictureFade *fade : screen->fades())
                if (!fade->isArrival() && fade->frame() == from)
                    going = fade;
            ASSERT_NE(coming, nullptr);
            ASSERT_NE(going, nullptr);
            if (reduce) {
                EXPECT_EQ(coming->frame(), to);
                EXPECT_EQ(going->frame(), from);
            } else {
                EXPECT_EQ(coming->frame(), from);
                EXPECT_EQ(going->frame(), from);
                test::seek(*coming, 0.5);
                test::seek(*going, 0.5);
                // Half-way, both pictures share one frame between the two shapes.
                const QRectF half = coming->frame();
                EXPECT_NEAR(half.left(), going->frame().left(), 1.0);
                EXPECT_NEAR(half.width(), going->frame().width(), 1.0);
                EXPECT_GT(half.width(), std::min(from.width(), to.width()));
                EXPECT_LT(half.width(), std::max(from.width(), to.width()));
                // Nine tenths of the way, both stand where the move's curve puts them.
                test::seek(*coming, 0.9);
                test::seek(*going, 0.9);
                const qreal eased =
                    screen->arrivingCurve(InspectorScreen::Move::switching).easing.valueForProgress(0.9);
                const qreal width = from.width() + (to.width() - from.width()) * eased;
                EXPECT_NEAR(coming->frame().width(), width, 2.0);
                EXPECT_NEAR(going->frame().width(), width, 2.0);
                EXPECT_NEAR(coming->frame().center().x(),
                            from.center().x() + (to.center().x() - from.center().x()) * eased, 2.0);
                test::seek(*coming, 1.0);
                test::seek(*going, 1.0);
            }
            ASSERT_TRUE(settled(*screen));
            EXPECT_TRUE(after->isVisible());
            EXPECT_EQ(placeOf(after), to);
        }
    }
}

// Pictures of the morph half-way, entering reading mode, with motion and with less motion.
TEST_F(ProgramMotionTest, picturesOfTheMorphHalfWay)
{
    for (const bool reduce : {false, true}) {
        ctx.motion.setReduceMotion(reduce);
        const QStringList saved = test::saveMotionFrames(
            ctx, QStringLiteral("motion/program"),
            QStringLiteral("inspector-to-card-half-") + (reduce ? QStringLiteral("reduced") : QStringLiteral("full")),
            QSize(1300, 820), [&](QWidget *stage) { return new ProgramScreen(ctx, stage); },
            [&](QWidget *built) {
                auto *screen = static_cast<ProgramScreen *>(built);
                QTest::keyClick(screen, Qt::Key_Space);
                for (PictureFade *fade : screen->fades())
                    test::seek(*fade, 0.5);
            });
        EXPECT_EQ(saved.size(), 2);
    }
}

TEST_F(ProgramMotionTest, theInspectorCrossFadesAndSameTopicChangesDoNotMove)
{
    ctx.motion.setReduceMotion(false);
    auto screen = shown();
    QTest::keyClick(screen.get(), Qt::Key_Down);
    ASSERT_NE(screen->inspector(), nullptr);
    EXPECT_EQ(screen->inspector()->topicId(), id(1));
    EXPECT_NE(arrivalOf(*screen, screen->inspector()), nullptr);
    EXPECT_EQ(leaving(*screen), 1);
    // Keys faster than the fade: the topic still arriving leaves from where it is.
    QTest::keyClick(screen.get(), Qt::Key_Down);
    EXPECT_EQ(screen->inspector()->topicId(), id(3));
    ASSERT_TRUE(settled(*screen));
    EXPECT_TRUE(screen->inspector()->isVisible());

    // The same topic with new stored fields is made again in place, without a move.
    Topic changed = stored(3);
    changed.note = QStringLiteral("à lire ce soir");
    ctx.topics.update(changed);
    EXPECT_TRUE(screen->fades().isEmpty());
}

TEST_F(ProgramMotionTest, withLessMotionTheModesAndTopicsOnlyFade)
{
    ASSERT_TRUE(ctx.motion.reduceMotion());
    auto screen = shown();
    QTest::keyClick(screen.get(), Qt::Key_Space);
    PictureFade *card = arrivalOf(*screen, screen->card());
    ASSERT_NE(card, nullptr);
    EXPECT_DOUBLE_EQ(card->scale(), 1.0); // no growing
    const platform::MotionCurve in = screen->arrivingCurve(InspectorScreen::Move::switching);
    EXPECT_EQ(in.durationMs, 150);
    EXPECT_EQ(in.easing.type(), QEasingCurve::InOutQuad);
    EXPECT_EQ(screen->arrivingCurve(InspectorScreen::Move::topic).durationMs, 120);
    EXPECT_EQ(screen->leavingCurve(InspectorScreen::Move::topic).durationMs, 120);
    ASSERT_TRUE(settled(*screen));
    QTest::keyClick(screen.get(), Qt::Key_Down);
    card = arrivalOf(*screen, screen->card());
    ASSERT_NE(card, nullptr);
    EXPECT_DOUBLE_EQ(card->scale(), 1.0);
    ASSERT_TRUE(settled(*screen));
    EXPECT_TRUE(screen->card()->isVisible());
}

TEST_F(ProgramMotionTest, aClickOnTopicStillArrivingIsItsOwn)
{
    auto screen = shown();
    QTest::keyClick(screen.get(), Qt::Key_Down);
    PictureFade *arriving = arrivalOf(*screen, screen->inspector());
    ASSERT_NE(arriving, nullptr);
    QAbstractButton *done = screen->decisionButtons().value(0);
    ASSERT_NE(done, nullptr);
    const QPoint at = done->mapTo(screen->inspector(), done->rect().center());
    QTest::mouseClick(arriving, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(stored(1).status, TopicStatus::done);
}

// A topic leaving the week: its row fades out as its picture where it stood while the rows below
// slide up to their new places (the quick animation, its ease-in-out with less motion); the
// next week's topic that now fits fades in. A field of a topic changing moves nothing.
TEST_F(ProgramMotionTest, aTopicLeavingTheWeekFadesOutAndTheRowsBelowSlideUp)
{
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "less motion" : "motion");
        ctx.motion.setReduceMotion(reduce);
        const qreal half = platform::Motion::control(reduce).easing.valueForProgress(0.5);
        auto screen = shown();
        ProgramTimeline &timeline = *screen->timeline();
        const auto fades = [&] { return timeline.findChildren<PictureFade *>(Qt::FindDirectChildrenOnly); };
        ASSERT_GE(timeline.rows().size(), 2);
        const QUuid first = timeline.rows().at(0)->topic().id;
        const QUuid second = timeline.rows().at(1)->topic().id;
        const int firstWas = timeline.rows().at(0)->y();
        const int secondWas = timeline.rows().at(1)->y();

        QTest::keyClick(screen.get(), Qt::Key_R);
        ASSERT_EQ(timeline.rowOf(first), nullptr);
        EXPECT_EQ(timeline.rows().size(), 3); // the next week's topic fits now
        qsizetype leaving = 0;
        for (PictureFade *fade : fades())
            leaving += fade->isArrival() ? 0 : 1;
        EXPECT_GE(leaving, 1);
        QWidget *moved = timeline.rowOf(second);
        ASSERT_NE(moved, nullptr);
        ASSERT_TRUE(timeline.slide()->running());
        test::seek(*timeline.slide(), 0.0);
        EXPECT_EQ(moved->y(), secondWas);
        test::seek(*timeline.slide(), 0.5);
        EXPECT_NEAR(moved->y(), secondWas + (firstWas - secondWas) * half, 1.0);
        test::seek(*timeline.slide(), 1.0);
        EXPECT_EQ(moved->y(), firstWas);
        EXPECT_TRUE(test::waitFor([&] { return fades().isEmpty(); }));
        EXPECT_TRUE(timeline.rows().last()->isVisible()); // the newcomer, in place

        // A field of a topic changing moves no row.
        Topic changed = *ctx.topics.topic(second);
        changed.note = QStringLiteral("à lire ce soir");
        ctx.topics.update(changed);
        EXPECT_TRUE(fades().isEmpty());
        EXPECT_FALSE(timeline.slide()->running());
        while (ctx.topics.canUndo())
            ctx.topics.undo();
        EXPECT_TRUE(test::waitFor([&] { return fades().isEmpty() && !timeline.slide()->running(); }));
    }
}

// The dot under the pointer grows to 1.4 while its bubble fades in, with the quick animation (its
// ease-in-out with less motion); leaving, the bubble fades out and goes.
TEST_F(ProgramMotionTest, theDotsBubbleFadesInAndOut)
{
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "less motion" : "motion");
        ctx.motion.setReduceMotion(reduce);
        const qreal half = platform::Motion::control(reduce).easing.valueForProgress(0.5);
        auto screen = shown();
        TimelineRow *row = screen->timeline()->rows().value(0);
        ASSERT_NE(row, nullptr);
        row->setDotHovered(true);
        auto *tip = static_cast<DotTip *>(row->tip());
        ASSERT_NE(tip, nullptr);
        test::seek(*tip->fade(), 0.0);
        test::seek(*row->dotScale(), 0.0);
        EXPECT_DOUBLE_EQ(tip->opacity(), 0.0);
        EXPECT_DOUBLE_EQ(row->dotScale()->real(), 1.0);
        test::seek(*tip->fade(), 0.5);
        test::seek(*row->dotScale(), 0.5);
        EXPECT_NEAR(tip->opacity(), half, 0.01);
        EXPECT_NEAR(row->dotScale()->real(), 1 + (TimelineRow::dotHoverScale - 1) * half, 0.01);
        test::seek(*tip->fade(), 1.0);
        test::seek(*row->dotScale(), 1.0);
        EXPECT_DOUBLE_EQ(tip->opacity(), 1.0);
        EXPECT_DOUBLE_EQ(row->dotScale()->real(), TimelineRow::dotHoverScale);

        row->setDotHovered(false);
        QPointer<QWidget> leaving = row->tip();
        ASSERT_EQ(leaving.data(), static_cast<QWidget *>(tip)); // it stays while it fades out
        test::seek(*tip->fade(), 0.5);
        EXPECT_NEAR(tip->opacity(), 1 - half, 0.01);
        test::seek(*tip->fade(), 1.0);
        EXPECT_TRUE(test::waitFor([&] { return leaving.isNull(); }));
        EXPECT_EQ(row->tip(), nullptr);
    }
}

// "✓ Fait" clicked in the inspector and in the reading bar: the topic is done, dated, and the
// gauge counts its minutes.
TEST_F(ProgramMotionTest, theDoneButtonsMarkTheTopicDone)
{
    ctx.motion.setReduceMotion(false);
    auto screen = shown();
    ASSERT_TRUE(settled(*screen));
    QAbstractButton *done = screen->findChild<QAbstractButton *>(QStringLiteral("decision-done"));
    ASSERT_NE(done, nullptr);
    ASSERT_TRUE(done->isVisible());
    EXPECT_EQ(done->accessibleName(), ProgramDecisions::label(ProgramDecision::done));
    QTest::mouseClick(done, Qt::LeftButton, Qt::NoModifier, done->rect().center());
    EXPECT_EQ(stored(0).status, TopicStatus::done);
    EXPECT_EQ(stored(0).doneAt, ctx.clock.now());
    EXPECT_EQ(screen->gauge()->legend().done, QStringLiteral("1 h lues"));
    EXPECT_EQ(screen->current()->id, id(1));

    QTest::keyClick(screen.get(), Qt::Key_Space);
    ASSERT_TRUE(settled(*screen));
    ASSERT_NE(screen->card(), nullptr);
    done = screen->bar()->findChild<QAbstractButton *>(QStringLiteral("decision-done"));
    ASSERT_NE(done, nullptr);
    ASSERT_TRUE(done->isVisible());
    const QUuid after = screen->navigationOrder().value(1).id;
    QTest::mouseClick(done, Qt::LeftButton, Qt::NoModifier, done->rect().center());
    EXPECT_EQ(stored(1).status, TopicStatus::done);
    EXPECT_EQ(stored(1).doneAt, ctx.clock.now());
    EXPECT_EQ(screen->gauge()->legend().done, QStringLiteral("2 h 30 lues"));
    EXPECT_TRUE(ctx.ui.expanded());
    EXPECT_EQ(screen->card()->topic().id, after);
}

// Ctrl+Z in the program and the shelves is the window's "Annuler le tri", the one undo of the
// application: the key pressed on the screen takes the decision back.
TEST_F(ProgramMotionTest, ctrlZOnTheScreensIsTheWindowsUndo)
{
    ctx.preferences.setOnboarded(true);
    app::MenuCommands menus(ctx);
    ui::main::MainWindow window(ctx);
    menus.install(window.menuBar());
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    int undone = 0;
    QObject::connect(menus.undo(), &QAction::triggered, [&] { ++undone; });

    window.setSection(app::AppSection::program);
    ASSERT_TRUE(test::waitFor([&] { return window.findChild<ProgramScreen *>() != nullptr; }));
    auto *program = window.findChild<ProgramScreen *>();
    program->setFocus();
    ASSERT_TRUE(test::waitFor([&] { return program->hasFocus(); }));
    QTest::keyClick(program, Qt::Key_R);
    EXPECT_EQ(stored(0).status, TopicStatus::reserve);
    QTest::keyClick(program, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(undone, 1);
    EXPECT_EQ(stored(0).status, TopicStatus::program);
    EXPECT_EQ(stored(0).postponedCount, 0);

    const QUuid putOff = program->current()->id; // the selection stayed on the next topic
    QTest::keyClick(program, Qt::Key_R);         // put off, then worked from the reserve
    window.setSection(app::AppSection::reserve);
    ASSERT_TRUE(test::waitFor([&] { return window.findChild<ReserveScreen *>() != nullptr; }));
    auto *reserve = window.findChild<ReserveScreen *>();
    ASSERT_NE(reserve, nullptr);
    reserve->setFocus();
    ASSERT_TRUE(test::waitFor([&] { return reserve->hasFocus(); }));
    EXPECT_EQ(reserve->current()->id, putOff);
    QTest::keyClick(reserve, Qt::Key_G); // the only topic: the section empties meanwhile
    EXPECT_EQ(ctx.topics.topic(putOff)->status, TopicStatus::program);
    QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(undone, 2);
    EXPECT_EQ(ctx.topics.topic(putOff)->status, TopicStatus::reserve);
}

} // namespace
