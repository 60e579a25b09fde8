/*
 * Drives the whole report screen through a test context and checks which of its states is on show:
 * the pending view, the report, or the wait for figures. Tests change the topics, the preferences
 * or the interface state, and read the result from the screen's insights and header. Where figures
 * are computed in place the checks follow the change directly; where they come from another thread
 * or a held file, the test first checks the waiting state and then waits. The header texts are
 * checked apart, from a hand-filled `Insights`.
 */
#include "ui/report/ReportScreen.h"
#include "app/AppSection.h"
#include "app/UiState.h"
#include "base/Paths.h"
#include "design/TextAction.h"
#include "support/Await.h"
#include "support/HeldRead.h"
#include "support/LearnedStore.h"
#include "support/Screens.h"
#include "support/TestContext.h"
#include "support/TopicListOnFile.h"
#include "support/Waits.h"
#include "ui/report/DomainTimeCard.h"
#include "ui/report/GemsCard.h"
#include "ui/report/ReportPending.h"
#include "ui/report/ReportView.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::ui::report;

namespace {

// The demo file lives in the data folder, which the application makes with its own topic file.
void makeDataFolder()
{
    QDir().mkpath(QFileInfo(base::Paths::demoTopicsFile()).path());
}

// Done `count` topics, long ago (none in the current period).
QList<Topic> doneLongAgo(int count)
{
    QList<Topic> out;
    for (int i = 0; i < count; ++i) {
        Topic t;
        // Numbering starts again at 0 with each call, so topics from two calls share titles. The
        // tests below still count them all, which means a repeated title does not merge two
        // topics.
        t.title = QStringLiteral("Fait %1").arg(i);
        t.status = TopicStatus::done;
        t.minutes = 20;
        t.foundAt = test::utc("2025-01-05T10:00:00Z");
        // Both later dates derive from `foundAt`, which therefore has to be set first; the topic
        // is done one day after it was found and triaged.
        t.triagedAt = t.foundAt;
        t.doneAt = t.foundAt.addDays(1);
        out << t;
    }
    return out;
}

// The threshold looks at every topic ever done, not at the current period. That is why old topics
// are used: the fifth opens the report while the period's own list of done topics is still empty.
TEST(ReportScreen, PendingUntilFiveDoneThenTheReport)
{
    test::TestContext ctx;
    ctx.addTopics(doneLongAgo(4));
    ReportScreen screen(ctx);
    screen.resize(1100, 700);
    screen.show();
    EXPECT_FALSE(screen.showsReport());
    EXPECT_EQ(screen.pendingView()->done(), 4);
    EXPECT_EQ(screen.pendingView()->progressText(), QStringLiteral("4 sujets faits sur 5"));
    EXPECT_EQ(screen.header().title, QStringLiteral("Bilan"));
    EXPECT_TRUE(screen.header().subtitle.isEmpty());
    EXPECT_TRUE(screen.header().previous.isEmpty());

    // A fifth, also long ago: the report shows, with the cards' own empty texts.
    ctx.addTopics(doneLongAgo(1));
    // No event is processed between the addition and this check, so the screen has to follow the
    // list within the same call.
    EXPECT_TRUE(screen.showsReport());
    EXPECT_EQ(screen.insights().doneEver, 5);
    EXPECT_TRUE(screen.insights().done.isEmpty());
}

TEST(ReportScreen, TheExampleButtonLoadsTheDemoAndTheReportFollows)
{
    test::TestContext ctx;
    makeDataFolder();
    ReportScreen screen(ctx);
    screen.resize(1100, 700);
    screen.show();
    ASSERT_FALSE(screen.showsReport());
    // The click switches the topic file to the demo, and the screen has to move from pending to
    // the report before the click returns. The data folder is made beforehand because the demo
    // file goes there.
    QTest::mouseClick(screen.pendingView()->exampleButton(), Qt::LeftButton);
    EXPECT_TRUE(ctx.topicFile.isDemo());
    EXPECT_TRUE(screen.showsReport());
    EXPECT_GE(screen.insights().doneEver, 5);
}

TEST(ReportScreen, FollowsThePeriodAndOffsetAndLeavesOnlyThroughTheRequestedSection)
{
    test::TestContext ctx;
    makeDataFolder();
    ctx.topicFile.setDemo(true);
    ReportScreen screen(ctx);
    screen.resize(1280, 800);
    screen.show();
    ctx.ui.setReportPeriod(ReportPeriod::week);
    EXPECT_EQ(screen.insights().period, ReportPeriod::week);
    EXPECT_EQ(screen.insights().label, QStringLiteral("cette semaine"));
    // Offset 1 is one period back: the label names the week by its date instead of "cette
    // semaine", and there is now a later period to return to.
    ctx.ui.setReportOffset(1);
    EXPECT_TRUE(screen.insights().label.startsWith(QStringLiteral("semaine du ")));
    EXPECT_TRUE(screen.header().hasNext);

    // Hidden, the screen waits to be shown before computing again.
    screen.hide();
    ctx.ui.setReportPeriod(ReportPeriod::year);
    // The state already says year, but the hidden screen keeps the week's figures; showing it is
    // what brings them up to date.
    EXPECT_EQ(screen.insights().period, ReportPeriod::week);
    screen.show();
    EXPECT_EQ(screen.insights().period, ReportPeriod::year);

    QTest::mouseClick(screen.reportView()->gemsCard()->libraryLink(), Qt::LeftButton);
    EXPECT_EQ(ctx.ui.requestedSection(), app::AppSection::library);
    // The replace link is checked for visibility before the click, since this interest is what
    // should make the card offer it.
    ctx.preferences.setInterests({QStringLiteral("Rust embarqué")});
    ASSERT_TRUE(screen.reportView()->domainTimeCard()->replaceLink()->isVisible());
    QTest::mouseClick(screen.reportView()->domainTimeCard()->replaceLink(), Qt::LeftButton);
    EXPECT_EQ(ctx.ui.requestedSection(), app::AppSection::territory);
    // Leaving through a link changes the requested section and leaves the chosen period alone.
    EXPECT_EQ(ctx.ui.reportPeriod(), ReportPeriod::year);
}

// 190 minutes read as 3 h 10 and 1285 as 21 h 25. The next period exists once the offset is above
// 0. A zero budget gives a full progress of 1.0 instead of a division by zero, and four topics
// ever done make the header pending again.
TEST(ReportScreen, HeaderTexts)
{
    Insights in;
    in.doneEver = 7;
    in.label = QStringLiteral("novembre");
    in.previousLabel = QStringLiteral("octobre");
    in.doneMinutes = 190;
    in.budgetMinutes = 1285;
    in.adopted = 11;
    // Seventeen blank topics: the header needs just their number, for "sur 17".
    in.triaged = QList<Topic>(17);
    const ReportHeader now = ReportHeader::of(in, 0);
    EXPECT_EQ(now.title, QStringLiteral("Bilan · novembre"));
    EXPECT_EQ(now.subtitle, QStringLiteral("3 h 10 sur 21 h 25 · 11 adoptés sur 17"));
    EXPECT_EQ(now.previous, QStringLiteral("‹ octobre"));
    EXPECT_FALSE(now.hasNext);
    EXPECT_DOUBLE_EQ(now.progress, 190.0 / 1285.0);
    EXPECT_TRUE(ReportHeader::of(in, 1).hasNext);
    in.budgetMinutes = 0;
    EXPECT_DOUBLE_EQ(ReportHeader::of(in, 0).progress, 1.0);
    in.doneEver = 4;
    EXPECT_TRUE(ReportHeader::of(in, 0).pending);
}

TEST(ReportScreen, Screenshots)
{
    test::TestContext ctx;
    ctx.addTopics(doneLongAgo(4));
    EXPECT_EQ(test::saveScreens(ctx, QStringLiteral("report"), QStringLiteral("screen-pending-4"), QSize(1100, 720),
                                [&](QWidget *stage) { return new ReportScreen(ctx, stage); })
                  .size(),
              2);
    test::TestContext demo;
    makeDataFolder();
    demo.topicFile.setDemo(true);
    // With fewer than five done topics the demo picture would show the pending view, so the count
    // is checked first.
    EXPECT_GE(demo.topics.topicsIn(TopicStatus::done).size(), 5);
    demo.preferences.setInterests({QStringLiteral("Kovalo"), QStringLiteral("Rust embarqué")});
    EXPECT_EQ(test::saveScreens(demo, QStringLiteral("report"), QStringLiteral("screen-demo-1280x800"),
                                QSize(1280, 800),
                                [&](QWidget *stage) {
                                    auto *screen = new ReportScreen(demo, stage);
                                    screen->setContentTop(24);
                                    return screen;
                                })
                  .size(),
              2);
}

} // namespace

// Over a list whose figures come from another thread, the screen shows its spinner until they
// land, then the report; a change of the list keeps the report on show until the newer figures
// come, and a change of period brings the spinner back until its own.
TEST(ReportScreen, WaitsForFiguresFromAnotherThread)
{
    test::TestContext ctx;
    // Set before the topics and the screen, so that even the first figures are too many to be
    // computed in place and go to the other thread.
    ctx.reportFigures.setInPlaceLimit(-1);
    ctx.addTopics(test::learnedStore(800, 4, ctx.clock.now()));
    ReportScreen screen(ctx);
    screen.resize(1100, 700);
    screen.show();
    // Waiting means that neither the report nor the pending view is on show; checking the report
    // alone would take the pending view for the spinner.
    const auto waiting = [&screen] { return !screen.showsReport() && !screen.pendingView()->isVisible(); };
    EXPECT_TRUE(waiting());
    ASSERT_TRUE(QTest::qWaitFor([&screen] { return screen.showsReport(); }, pelko::test::waitMs()));
    const int doneEver = screen.insights().doneEver;
    EXPECT_EQ(doneEver, int(ctx.topics.count(TopicStatus::done)));

    ctx.addTopics(doneLongAgo(3));
    EXPECT_TRUE(screen.showsReport());
    // Read before events run again: the old total must still stand beside the longer list. The
    // newer figures then land as exactly three more.
    EXPECT_EQ(screen.insights().doneEver, doneEver);
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.insights().doneEver == doneEver + 3; }, pelko::test::waitMs()));

    ctx.ui.setReportPeriod(ReportPeriod::year);
    EXPECT_TRUE(waiting());
    ASSERT_TRUE(QTest::qWaitFor([&screen] { return screen.showsReport(); }, pelko::test::waitMs()));
    EXPECT_EQ(screen.insights().period, ReportPeriod::year);
}

// While a start holds only its part of the topics, the report, which sums up every topic, shows
// that its figures are on their way, not the figures of the part (none done in it: the pending
// screen would show); the report of every topic comes with the whole list, also when the figures
// were told of it before the screen.
TEST(ReportScreen, WaitsForTheWholeListThenShowsTheReportOfEveryTopic)
{
    // The same start is played twice, with the context's shared figures and with none, which
    // leaves the screen to its own.
    for (const bool sharedFigures : {true, false}) {
        SCOPED_TRACE(sharedFigures ? "the figures of the context" : "figures of its own");
        test::HeldRead read;
        const QList<Topic> done = doneLongAgo(6);
        // Writes the topic file before the context opens it: six done topics and one to triage.
        // The flush puts them on disk, where the held read will find them.
        const auto prepare = [&done](const QString &path) {
            FixedClock clock(test::utc("2026-10-28T09:15:00Z"));
            test::TopicListOnFile writer(path, clock);
            writer.topics.add(done);
            writer.topics.add({test::topic(QStringLiteral("À trier"), 6)});
            writer.file.flush();
        };
        test::TestContext ctx{{prepare, read.gate()}};
        ASSERT_FALSE(ctx.topics.isComplete());
        app::AppContext context = ctx.context;
        // `context` is a copy, so clearing its pointer does not touch the one held by `ctx`.
        if (!sharedFigures)
            context.reportFigures = nullptr;
        ReportScreen screen(context);
        screen.resize(1100, 700);
        screen.show();
        auto *waiting = screen.findChild<QWidget *>(QStringLiteral("reportWaiting"));
        ASSERT_TRUE(waiting);
        EXPECT_TRUE(waiting->isVisible());
        EXPECT_FALSE(screen.showsReport());
        EXPECT_FALSE(screen.pendingView()->isVisible()) << "the part's figures are shown";
        // The read is still held after the screen was built and shown, which proves that neither
        // step blocked on the file.
        EXPECT_TRUE(read.holding()) << "the screen waited for the file";

        read.release();
        ASSERT_TRUE(test::waitFor([&] { return ctx.topics.isComplete(); }, pelko::test::waitMs()));
        // Lets the updates queued by the end of the read reach the screen before it is checked.
        QCoreApplication::processEvents();
        EXPECT_TRUE(screen.showsReport());
        // Six, not seven: the topic still to triage is not counted as done.
        EXPECT_EQ(screen.insights().doneEver, 6);
        EXPECT_FALSE(waiting->isVisible());
    }
}
