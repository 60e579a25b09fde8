/*
 * Checks the week's figures first as computed numbers, over a table of cases, then as the tile
 * that shows them. Each test fills a TestContext with a budget, topics, a clock or a search state,
 * and reads the result from WeekNumbers::compute or from a WeekTile built on that context. The
 * tile's relative time follows the clock when the shared ticker is checked, so a test moves the
 * clock, checks the ticker, then reads. The layout tests repeat this in every interface language,
 * at the width the sidebar leaves the tile.
 */
#include "ui/main/WeekTile.h"
#include "app/AppSection.h"
#include "design/ElidedLabel.h"
#include "design/Mascot.h"
#include "design/Metrics.h"
#include "design/TextAction.h"
#include "model/DurationText.h"
#include "support/InterfaceLanguage.h"
#include "support/TestContext.h"
#include "support/Topics.h"
#include "ui/main/SectionHeader.h"
#include "ui/main/Sidebar.h"
#include "ui/main/WeekNumbers.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::ui::main;

namespace {

// One row of the table: the first five values after the name build the week, the last four are
// what compute must answer for it.
struct WeekCase {
    const char *name;
    // In minutes. Zero is a legal input: the week then counts a budget of one minute, so its
    // figures read "0 min / 1 min".
    int budget;
    int done;           // minutes done this week
    QList<int> program; // minutes of the program topics
    bool inbox;         // a topic waits in the inbox
    bool running;
    // Whole percent of the budget done, held at 100: 250 of 300 gives 83, and 450 of 300 gives 100
    // rather than 150.
    int percent;
    QString figures;
    WeekNumbers::Status status;
    QString statusText;
};

class WeekTable : public ::testing::TestWithParam<WeekCase> {};

TEST_P(WeekTable, RingFiguresAndStatusLine)
{
    const WeekCase &c = GetParam();
    test::TestContext ctx;
    ctx.preferences.setWeeklyMinutes(c.budget);
    QList<Topic> topics;
    // A row with zero minutes done gets no done topic at all, so "nothing done" is tested as an
    // absence, not as a topic of zero minutes.
    if (c.done > 0) {
        Topic done = test::topic("Fait", 7, TopicStatus::done);
        done.minutes = c.done;
        // An hour before the context's own clock, not the machine's, so the topic's minutes count
        // in the same week that compute is asked about below.
        done.doneAt = ctx.clock.now().addSecs(-3600);
        topics << done;
    }
    for (int minutes : c.program) {
        Topic planned = test::topic("Prévu", 6, TopicStatus::program);
        planned.minutes = minutes;
        topics << planned;
    }
    if (c.inbox)
        topics << test::topic("À trier", 6);
    ctx.addTopics(topics);
    // The running flag goes straight in as an argument; the context's engine is left alone, so a
    // row needs no search phase to test a running search.
    const WeekNumbers week = WeekNumbers::compute(ctx.topics, ctx.preferences, c.running, ctx.clock.now());
    EXPECT_EQ(week.percent(), c.percent) << c.name;
    EXPECT_EQ(week.figures(), c.figures) << c.name;
    EXPECT_EQ(week.status, c.status) << c.name;
    EXPECT_EQ(week.statusText(), c.statusText) << c.name;
    // What is planned never exceeds what is left. The bound uses week.budget, not c.budget,
    // because a zero budget has become one minute by then; it falls to 0 once the week is filled
    // or over-filled.
    EXPECT_LE(week.planned, std::max(0, week.budget > c.done ? int(week.budget) - c.done : 0)) << c.name;
}

using S = WeekNumbers::Status;

// In "both fit", 90 + 60 = 150 planned minutes fit in the 180 left, so the line gives the sum. In
// the capped row, 120 are planned but 300 - 250 = 50 remain, so it gives 50. With an empty
// program, the last rows show that "complete" needs some minutes done, an empty inbox and no
// running search: changing any one of these gives "empty". Tests are named by index because the
// row names hold spaces and punctuation, which a test name can't.
INSTANTIATE_TEST_SUITE_P(
    Table, WeekTable,
    ::testing::Values(
        WeekCase{"both fit", 300, 120, {90, 60}, false, false, 40, "2 h / 5 h", S::planned, "2 h 30 au programme"},
        WeekCase{"planned capped by what is left",
                 300,
                 250,
                 {120},
                 false,
                 false,
                 83,
                 "4 h 10 / 5 h",
                 S::planned,
                 "reste 50 min, tout au programme"},
        WeekCase{"filled", 300, 300, {}, false, false, 100, "5 h / 5 h", S::filled, "Semaine remplie ✓"},
        WeekCase{"over-filled stays at 100",
                 300,
                 450,
                 {},
                 false,
                 false,
                 100,
                 "7 h 30 / 5 h",
                 S::filled,
                 "Semaine remplie ✓"},
        WeekCase{"a zero budget counts as one minute",
                 0,
                 0,
                 {},
                 false,
                 false,
                 0,
                 "0 min / 1 min",
                 S::empty,
                 "programme vide"},
        WeekCase{
            "nothing done nothing planned", 300, 0, {}, false, false, 0, "0 min / 5 h", S::empty, "programme vide"},
        WeekCase{"something done, nothing waits: complete",
                 300,
                 30,
                 {},
                 false,
                 false,
                 10,
                 "30 min / 5 h",
                 S::complete,
                 "Compléter ma semaine ›"},
        WeekCase{"an inbox topic waits", 300, 30, {}, true, false, 10, "30 min / 5 h", S::empty, "programme vide"},
        WeekCase{"a search runs", 300, 30, {}, false, true, 10, "30 min / 5 h", S::empty, "programme vide"}),
    [](const auto &tested) { return std::to_string(tested.index); });

TEST(WeekTileView, TheRelativeTimeMovesOnWithTheSharedTickerOnly)
{
    test::TestContext ctx;
    ctx.engine.setLastSearch(test::utc("2026-10-26T07:00:00Z")); // Monday; next Monday 8:00 Paris
    ctx.clock.set(test::utc("2026-11-02T06:15:00Z"));            // Monday 7:15 Paris: 45 min before
    WeekTile tile(ctx, [](int) {});
    EXPECT_EQ(tile.nextSearchTitle(), QStringLiteral("Prochaine fouille"));
    EXPECT_EQ(tile.nextSearchLine(), QStringLiteral("Lundi 8:00"));
    EXPECT_EQ(tile.nextSearchDetail(), QStringLiteral("dans 45 min"));
    // Ten minutes in seconds: the 45 minutes left become 35, but the tile shows this only after
    // the check.
    ctx.clock.advance(qint64(60) * 10);
    EXPECT_EQ(tile.nextSearchDetail(), QStringLiteral("dans 45 min")); // nothing redraws by itself
    ctx.ticker.check();
    EXPECT_EQ(tile.nextSearchDetail(), QStringLiteral("dans 35 min"));

    // No ticker check follows a change of phase: the title, line and mascot must follow the engine
    // at once, both when the search starts and when it ends.
    ctx.engine.setPhase(SearchPhase::running(QStringLiteral("pelko"), 0, 3, ctx.clock.now()));
    EXPECT_EQ(tile.nextSearchTitle(), QStringLiteral("Fouille en cours"));
    EXPECT_EQ(tile.nextSearchLine(), ctx.engine.progressLabel());
    EXPECT_EQ(tile.mascot()->mood(), design::Mascot::Mood::Loader);
    ctx.engine.setPhase(SearchPhase::idle());
    EXPECT_EQ(tile.nextSearchTitle(), QStringLiteral("Prochaine fouille"));
}

TEST(WeekTileView, AClickOnAHalfOpensIt)
{
    test::TestContext ctx;
    QList<int> opened;
    // The callback holds a reference to the list, which is declared before the tile and so
    // outlives it.
    WeekTile tile(ctx, [&opened](int half) { opened << half; });
    tile.resize(216, 150);
    tile.show();
    // The signal is emitted directly, so this covers the link from each half to its index in the
    // callback, not the handling of the mouse.
    emit tile.half(0)->clicked();
    emit tile.half(1)->clicked();
    EXPECT_EQ(opened, (QList<int>{0, 1}));
    // The keyboard's mark sits on one half at a time, and an empty value takes it away.
    tile.setKeyboardTile(1);
    EXPECT_FALSE(tile.half(0)->isSelected());
    EXPECT_TRUE(tile.half(1)->isSelected());
    tile.setKeyboardTile(std::nullopt);
    EXPECT_FALSE(tile.half(1)->isSelected());
}

// At the sidebar's width, in every language, no text of the tile loses its end: the next search
// in minutes, in hours later today, tomorrow, in days; a week with a program.
// One plan, two figures: the program's header counts the whole of the program's week (2 h 55),
// the week tile what is left of the budget after what was done (5 h less 2 h 15), which the
// program fills. Each figure stands beside the words that say what it counts, in every language;
// the tile's line shows whole.
TEST(WeekTileView, TheHeaderAndTheTileSayWhatTheirFiguresCount)
{
    for (const QString &language : test::InterfaceLanguage::all()) {
        SCOPED_TRACE(language.toStdString());
        // Declared before the context and the tile, so the language stays in place for as long as
        // either exists in this pass.
        test::InterfaceLanguage shown(language);
        ASSERT_TRUE(shown.loaded());
        test::TestContext ctx;
        ctx.preferences.setWeeklyMinutes(300);
        Topic done = test::topic("Fait", 7, TopicStatus::done);
        done.minutes = 135;
        done.doneAt = ctx.clock.now().addSecs(-3600);
        QList<Topic> topics{done};
        for (const int minutes : {100, 75}) {
            Topic planned = test::topic("Prévu", 6, TopicStatus::program);
            planned.minutes = minutes;
            topics << planned;
        }
        ctx.addTopics(topics);

        const HeaderContent header = HeaderContent::forSection(app::AppSection::program, ctx);
        EXPECT_EQ(header.title,
                  QCoreApplication::translate("SectionHeader", "%n sujets au programme", nullptr, 2) +
                      QStringLiteral(" · ") + durationText(175))
            << header.title.toStdString();
        const WeekNumbers week = WeekNumbers::compute(ctx.topics, ctx.preferences, false, ctx.clock.now());
        EXPECT_EQ(week.programmed, 175);
        // The cap at work: the program holds 100 + 75 = 175 minutes, but only 165 of the budget
        // are left.
        EXPECT_EQ(week.planned, 300 - 135);
        EXPECT_EQ(week.statusText(),
                  QCoreApplication::translate("WeekTile", "reste %1, tout au programme").arg(durationText(165)));
        EXPECT_NE(week.statusText(), QCoreApplication::translate("WeekTile", "%1 au programme").arg(durationText(165)))
            << "the tile's figure is not what the program holds";

        WeekTile tile(ctx, [](int) {});
        tile.setFixedWidth(Sidebar::width - 2 * design::Space::group);
        tile.show();
        // heightForWidth gives a negative value when the layout's height doesn't depend on its
        // width; the size hint then supplies the height.
        tile.resize(tile.width(),
                    tile.heightForWidth(tile.width()) > 0 ? tile.heightForWidth(tile.width())
                                                          : tile.sizeHint().height());
        QApplication::processEvents();
        // Without this flag the loop would pass even if no label carried the status line.
        bool seen = false;
        for (const design::ElidedLabel *label : tile.findChildren<design::ElidedLabel *>()) {
            if (label->text() != week.statusText())
                continue;
            seen = true;
            EXPECT_FALSE(label->isElided()) << label->visibleLines().join(u'|').toStdString();
        }
        EXPECT_TRUE(seen);
    }
}

TEST(WeekTileView, EveryTextShowsWholeAtTheSidebarsWidthInEveryLanguage)
{
    for (const QString &language : test::InterfaceLanguage::all()) {
        SCOPED_TRACE(language.toStdString());
        test::InterfaceLanguage shown(language);
        ASSERT_TRUE(shown.loaded());
        test::TestContext ctx;
        ctx.addTopics({test::topic(QStringLiteral("Au programme"), 7, TopicStatus::program)});
        ctx.engine.setLastSearch(test::utc("2026-10-26T07:00:00Z")); // next: Monday 2 November, 8:00 Paris
        WeekTile tile(ctx, [](int) {});
        tile.setFixedWidth(Sidebar::width - 2 * design::Space::group);
        tile.show();
        // Against Monday 8:00 in Paris (7:00 UTC), these instants fall 45 minutes before, the
        // evening before, nearly six days before, 7 h 10 and 5 h before on the same day, and an
        // hour after the last search. They aren't in order, so the clock also goes backwards
        // between passes.
        for (const char *now : {"2026-11-02T06:15:00Z", "2026-11-01T20:30:00Z", "2026-10-27T09:00:00Z",
                                "2026-11-01T23:50:00Z", "2026-11-02T02:00:00Z", "2026-10-26T08:00:00Z"}) {
            SCOPED_TRACE(now);
            ctx.clock.set(test::utc(now));
            ctx.ticker.check();
            tile.resize(tile.width(),
                        tile.heightForWidth(tile.width()) > 0 ? tile.heightForWidth(tile.width())
                                                              : tile.sizeHint().height());
            // Lets the pending layout work run, so that the labels are measured at their final
            // size for this instant's texts.
            QApplication::processEvents();
            for (const design::ElidedLabel *label : tile.findChildren<design::ElidedLabel *>()) {
                if (!label->isVisible())
                    continue;
                // The last line is exempt from the digit check below, since no unit can follow it:
                // "Lundi 8:00" on one line passes. Lines are trimmed first, as a space left at the
                // break would hide the digit, and blank ones are skipped because back() needs a
                // character.
                const QStringList lines = label->visibleLines();
                EXPECT_FALSE(label->isElided())
                    << label->text().toStdString() << " shows as " << lines.join(u'|').toStdString();
                // A figure is never parted from its unit ("dans 5" | "h").
                for (qsizetype i = 0; i + 1 < lines.size(); ++i)
                    EXPECT_FALSE(!lines[i].trimmed().isEmpty() && lines[i].trimmed().back().isDigit())
                        << lines.join(u'|').toStdString();
            }
        }
    }
}

} // namespace
