// Frames of the main window's motions, with motion on and with less motion, under
// build/screenshots/motion/: each held at its start, half-way and at its end (test::saveMotionSteps).
// Half-way each stands between its two ends; with less motion nothing slides or grows on its way
// (a cross-fade or a change of colour), with motion what moves shows half-way where neither end has it.

#include "HeaderCounts.h"
#include "design/Tween.h"
#include "platform/Motion.h"
#include "support/Frames.h"
#include "support/TestContext.h"
#include "support/Topics.h"
#include "support/Waits.h"
#include "ui/inbox/InboxScreen.h"
#include "ui/main/ContentArea.h"
#include "ui/main/OverlayLayer.h"
#include "ui/main/SearchResults.h"
#include "ui/main/SectionHeader.h"
#include "ui/onboarding/CalibrationSheet.h"

#include <QApplication>
#include <QListView>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::ui::main;
using app::AppSection;

namespace {

// A frame half-way shows the motion under way: it differs from both ends.
constexpr int kUnderWay = 40;
// With less motion nothing moves; a few pixels may round differently.
constexpr int kStill = 12;

class MotionFrames : public ::testing::TestWithParam<bool> {
protected:
    bool reduce() const { return GetParam(); }
    // Where the quick animation has come half its way.
    qreal halfWay() const { return test::halfWayTime(platform::Motion::control(reduce()).easing); }
    void SetUp() override
    {
        ctx.motion.setReduceMotion(reduce());
        ctx.preferences.setOnboarded(true);
        ctx.preferences.setCalibrated(true);
    }
    // The checks every motion's frames pass: under way half-way; with less motion, still.
    void expectUnderWay(const test::MotionSteps &steps)
    {
        ASSERT_FALSE(steps.half.isNull());
        EXPECT_GT(test::changedPixels(steps.half, steps.start), kUnderWay);
        EXPECT_GT(test::changedPixels(steps.half, steps.end), kUnderWay);
        if (reduce()) {
            EXPECT_LE(test::movedPixels(steps), kStill) << "with less motion nothing slides or grows";
        }
    }

    test::TestContext ctx;
};

// The pointer onto a row of a list, as the mouse brings it.
void pointAt(QListView &list, int row)
{
    const QPoint over = list.visualRect(list.model()->index(row, 0)).center();
    QMouseEvent move(QEvent::MouseMove, over, list.viewport()->mapToGlobal(over), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &move);
}

ui::inbox::InboxScreen *inboxOf(QWidget *built)
{
    return qobject_cast<ui::inbox::InboxScreen *>(static_cast<ContentArea *>(built)->shownWidget());
}

QList<Topic> fewTopics()
{
    return {test::topic("Vite 6 change la résolution des modules", 9),
            test::topic("Rust 1.90 : les closures asynchrones stabilisées", 8),
            test::topic("Profiler une application Qt avec perf", 7),
            test::topic("Le vélo cargo électrique, retour après un an", 5),
            test::topic("Migrer un projet CMake vers les presets", 8, TopicStatus::program),
            test::topic("Rust dans le noyau Linux", 6, TopicStatus::reserve)};
}

// The pointer comes onto an inbox row: the row fades into its hovered look with the quick
// animation, as the shelves' rows do.
TEST_P(MotionFrames, AnInboxRowFadesIntoItsHoveredLook)
{
    ctx.addTopics(fewTopics());
    const test::MotionSteps steps = test::saveMotionSteps(
        ctx, QStringLiteral("motion/rows"), QStringLiteral("inbox-hover"), QSize(1044, 640),
        [&](QWidget *stage) { return new ContentArea(ctx, AppSection::inbox, stage); },
        [&](QWidget *built, qreal fraction) {
            ui::inbox::InboxScreen *screen = inboxOf(built);
            ASSERT_NE(screen, nullptr);
            pointAt(*screen->list(), 2);
            ASSERT_TRUE(screen->list()->itemDelegate()->findChild<design::Tween *>());
            test::holdEveryMove(*built, fraction);
        },
        halfWay());
    expectUnderWay(steps);
}

// The pointer comes onto a search result: the same fade as the inbox's rows.
TEST_P(MotionFrames, ASearchResultFadesIntoItsHoveredLook)
{
    ctx.addTopics(fewTopics());
    ctx.ui.setQuery(QStringLiteral("rust"));
    const test::MotionSteps steps = test::saveMotionSteps(
        ctx, QStringLiteral("motion/rows"), QStringLiteral("search-hover"), QSize(1044, 640),
        [&](QWidget *stage) { return new ContentArea(ctx, AppSection::inbox, stage); },
        [&](QWidget *built, qreal fraction) {
            SearchResults *results = static_cast<ContentArea *>(built)->searchResults();
            ASSERT_NE(results, nullptr);
            ASSERT_GE(results->model().rowCount(), 2);
            pointAt(*results->list(), 1); // the first result, under its group's heading
            test::holdEveryMove(*built, fraction);
        },
        halfWay());
    expectUnderWay(steps);
}

// The header's count changes: its digits count to the new figure (they slide, or only cross-fade
// with less motion), the words around them stay.
TEST_P(MotionFrames, TheHeaderCountsItsDigits)
{
    const auto change = test::headerCountChange();
    const HeaderContent &before = change.first;
    const HeaderContent &after = change.second;
    const test::MotionSteps steps = test::saveMotionSteps(
        ctx, QStringLiteral("motion/header"), QStringLiteral("digits"), QSize(700, 110),
        [&](QWidget *stage) {
            auto *header = new SectionHeader(ctx, stage);
            header->setContent(before);
            return header;
        },
        [&](QWidget *built, qreal fraction) {
            auto *header = static_cast<SectionHeader *>(built);
            header->setContent(after);
            ASSERT_TRUE(header->titleChange()->running());
            test::holdEveryMove(*built, fraction);
        },
        halfWay());
    expectUnderWay(steps);
    if (!reduce()) {
        EXPECT_GT(test::movedPixels(steps), kUnderWay) << "the digits slide";
    } else {
        // The bar's fill (where either end shows the accent on the last line) cross-fades
        // instead of growing.
        QRect bar;
        for (const QImage *picture : {&steps.start, &steps.end})
            for (int y = picture->height() / 2; y < picture->height(); ++y)
                for (int x = 0; x < picture->width(); ++x)
                    if (const QColor c = picture->pixelColor(x, y); c.red() > c.green() + 80)
                        bar |= QRect(x, y, 1, 1);
        ASSERT_FALSE(bar.isEmpty());
        const test::MotionSteps fill{steps.start.copy(bar), steps.half.copy(bar), steps.end.copy(bar)};
        EXPECT_LE(test::snappedPixels(fill), kStill) << "the bar's fill cross-fades, it does not grow";
    }
}

// A decision taken back: the restored topic's card comes back with the undo's spring (growing
// from 97 % as it fades in; only fading with less motion) and its row takes the selection again.
TEST_P(MotionFrames, UndoBringsTheRowAndItsCardBack)
{
    const QList<Topic> topics = fewTopics();
    ctx.addTopics(topics);
    const test::MotionSteps steps = test::saveMotionSteps(
        ctx, QStringLiteral("motion/undo"), QStringLiteral("restored"), QSize(1044, 640),
        [&](QWidget *stage) { return new ContentArea(ctx, AppSection::inbox, stage); },
        [&](QWidget *built, qreal fraction) {
            ui::inbox::InboxScreen *screen = inboxOf(built);
            ASSERT_NE(screen, nullptr);
            ctx.commands.triage(topics[0].id, TopicStatus::program);
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return !screen->isMoving() && !screen->ghost(); }, pelko::test::waitMs()));
            ctx.commands.undo();
            ASSERT_EQ(ctx.topics.topic(topics[0].id)->status, TopicStatus::inbox);
            ASSERT_NE(screen->cardArrival(), nullptr) << "the restored topic's card comes back";
            test::holdEveryMove(*built, fraction);
        },
        test::halfWayTime(platform::Motion::undo(reduce()).easing));
    expectUnderWay(steps);
    if (!reduce()) {
        EXPECT_GT(test::movedPixels(steps), kUnderWay) << "the card grows back into place";
    }
}

// The calibration sheet opening over the inbox: the backdrop dims while the sheet grows from 97 %
// as it fades in (only fades with less motion).
TEST_P(MotionFrames, TheCalibrationSheetComesIn)
{
    ctx.preferences.setCalibrated(false);
    ctx.preferences.setCalibrationStart(ctx.clock.now().addDays(-1));
    const QList<Topic> topics = fewTopics();
    ctx.addTopics(topics);
    ctx.commands.triage(topics[0].id, TopicStatus::program);
    ctx.commands.triage(topics[1].id, TopicStatus::reserve);
    ctx.commands.triage(topics[3].id, TopicStatus::dismissed);
    const test::MotionSteps steps = test::saveMotionSteps(
        ctx, QStringLiteral("motion/calibration"), QStringLiteral("sheet-opening"), QSize(1044, 640),
        [&](QWidget *stage) {
            auto *area = new ContentArea(ctx, AppSection::inbox, stage);
            new OverlayLayer(ctx.context.design, true, area);
            return area;
        },
        [&](QWidget *built, qreal fraction) {
            auto *layer = built->findChild<OverlayLayer *>(QString(), Qt::FindDirectChildrenOnly);
            ASSERT_NE(layer, nullptr);
            layer->present(new ui::onboarding::CalibrationSheet(ctx));
            ASSERT_TRUE(layer->isAnimating());
            test::holdEveryMove(*layer, fraction);
        },
        test::halfWayTime(platform::Motion::panel(reduce()).easing));
    expectUnderWay(steps);
    if (!reduce()) {
        EXPECT_GT(test::movedPixels(steps), kUnderWay) << "the sheet grows into place";
    }
}

INSTANTIATE_TEST_SUITE_P(MotionSettings, MotionFrames, ::testing::Bool(),
                         [](const auto &tested) { return tested.param ? "reduced" : "full"; });

} // namespace
