/*
 * Checks the rules behind the program and shelf screens apart from the screens themselves: what a
 * key means, what an action button says and where it sends a topic, which topic is selected next,
 * how a shelf is sorted, and what the gauge and the timeline print. Keys, selection and gauge
 * figures run as tables of cases, so a new rule there usually means a new row rather than a new
 * test. Topics are built in memory by small helpers and handed straight to the functions under
 * test. Where the result depends on painting or layout, a real gauge or timeline row is shown, and
 * the test waits for its window before it measures. No state passes from one test to the next.
 */
#include "ProgramFixtures.h"

#include "app/TopicListModel.h"
#include "design/ElidedLabel.h"
#include "design/Type.h"
#include "model/Plan.h"
#include "model/TopicList.h"
#include "model/file/TopicFileSync.h"
#include "support/DesignEnvironment.h"
#include "support/ToolTips.h"
#include "support/TopicListOnFile.h"
#include "ui/program/BudgetGauge.h"
#include "ui/program/ProgramActions.h"
#include "ui/program/ProgramKeys.h"
#include "ui/program/ProgramTimeline.h"
#include "ui/program/ShelfRowDelegate.h"
#include "ui/program/TimelineRow.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::ui::program;

namespace {

// ---- Keys -----------------------------------------------------------------------------------------

struct ProgramKeyCase {
    int key;
    Qt::KeyboardModifiers modifiers;
    // The text the key press would carry, given beside the key code because the two can differ:
    // Ctrl+Z comes with the control character 0x1a, not with a letter.
    QString text;
    // Holds either a navigation or a decision; nullopt means that the program gives the key no
    // meaning.
    std::optional<ProgramKey> expected;
};

class ProgramKeyTable : public testing::TestWithParam<ProgramKeyCase> {};

TEST_P(ProgramKeyTable, mapsKeys)
{
    const ProgramKeyCase &c = GetParam();
    // The key code and its text go into the message so that a failing row can be found in the
    // table.
    EXPECT_EQ(programKeyFor(c.key, c.modifiers, c.text), c.expected) << c.key << " " << c.text.toStdString();
}

// Shift does not change a letter's meaning, so D and Shift+D both mean done, while Control takes
// the meaning away even from D and Backspace. G and 1 are rows of their own because they do mean
// something on a shelf, and must mean nothing in the program.
INSTANTIATE_TEST_SUITE_P(
    Keys, ProgramKeyTable,
    testing::Values(ProgramKeyCase{Qt::Key_Left, Qt::NoModifier, {}, Navigation::toSidebar},
                    ProgramKeyCase{Qt::Key_Up, Qt::NoModifier, {}, Navigation::up},
                    ProgramKeyCase{Qt::Key_Down, Qt::NoModifier, {}, Navigation::down},
                    ProgramKeyCase{Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), Navigation::toggleExpanded},
                    ProgramKeyCase{Qt::Key_Escape, Qt::NoModifier, {}, Navigation::collapse},
                    ProgramKeyCase{Qt::Key_D, Qt::NoModifier, QStringLiteral("d"), ProgramDecision::done},
                    ProgramKeyCase{Qt::Key_D, Qt::ShiftModifier, QStringLiteral("D"), ProgramDecision::done},
                    ProgramKeyCase{Qt::Key_R, Qt::NoModifier, QStringLiteral("r"), ProgramDecision::postpone},
                    ProgramKeyCase{Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"), ProgramDecision::remove},
                    ProgramKeyCase{Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"), ProgramDecision::remove},
                    ProgramKeyCase{Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a"), std::nullopt},
                    ProgramKeyCase{Qt::Key_D, Qt::ControlModifier, QStringLiteral("\x04"), std::nullopt},
                    ProgramKeyCase{Qt::Key_Backspace, Qt::ControlModifier, {}, std::nullopt},
                    ProgramKeyCase{Qt::Key_G, Qt::NoModifier, QStringLiteral("g"), std::nullopt},
                    ProgramKeyCase{Qt::Key_1, Qt::NoModifier, QStringLiteral("1"), std::nullopt}));

// The same press can mean different things on the two shelves, so both are asked about the same
// keys. K wraps a navigation, a move or a rating in the type that shelfKeyFor is compared with; an
// empty K() stands for a key the shelf does not use.
TEST(ShelfKeyTable, reserveMovesAndLibraryRatings)
{
    using K = std::optional<ShelfKey>;
    // The modifiers come last here, unlike in shelfKeyFor, so that rows without any can leave them
    // out.
    const auto reserve = [](int key, const QString &text, Qt::KeyboardModifiers m = Qt::NoModifier) {
        return shelfKeyFor(ShelfKind::reserve, key, m, text);
    };
    const auto library = [](int key, const QString &text, Qt::KeyboardModifiers m = Qt::NoModifier) {
        return shelfKeyFor(ShelfKind::library, key, m, text);
    };
    EXPECT_EQ(reserve(Qt::Key_G, QStringLiteral("g")), K(ShelfMove::keep));
    EXPECT_EQ(reserve(Qt::Key_T, QStringLiteral("T"), Qt::ShiftModifier), K(ShelfMove::toInbox));
    EXPECT_EQ(reserve(Qt::Key_Backspace, QStringLiteral("\b")), K(ShelfMove::remove));
    EXPECT_EQ(reserve(Qt::Key_Delete, {}), K(ShelfMove::remove));
    // Digits are ratings, and the reserve gives none.
    EXPECT_EQ(reserve(Qt::Key_1, QStringLiteral("1")), K());
    EXPECT_EQ(library(Qt::Key_1, QStringLiteral("1")), K(Worth::meh));
    // A digit from the keypad carries a modifier of its own, which must not count against it as
    // Control and Alt do below.
    EXPECT_EQ(library(Qt::Key_2, QStringLiteral("2"), Qt::KeypadModifier), K(Worth::useful));
    EXPECT_EQ(library(Qt::Key_3, QStringLiteral("3")), K(Worth::gem));
    // There are three ratings, so 4 is the first digit past the end.
    EXPECT_EQ(library(Qt::Key_4, QStringLiteral("4")), K());
    EXPECT_EQ(library(Qt::Key_G, QStringLiteral("g")), K());
    EXPECT_EQ(library(Qt::Key_Backspace, QStringLiteral("\b")), K()); // the library removes nothing
    // Moving about is common to both shelves and must not depend on the kind.
    for (const ShelfKind kind : {ShelfKind::reserve, ShelfKind::library}) {
        EXPECT_EQ(shelfKeyFor(kind, Qt::Key_Down, Qt::NoModifier, {}), K(Navigation::down));
        EXPECT_EQ(shelfKeyFor(kind, Qt::Key_Escape, Qt::NoModifier, {}), K(Navigation::collapse));
        const std::pair<int, Navigation> paging[] = {{Qt::Key_PageUp, Navigation::pageUp},
                                                     {Qt::Key_PageDown, Navigation::pageDown},
                                                     {Qt::Key_Home, Navigation::first},
                                                     {Qt::Key_End, Navigation::last}};
        for (const auto &[key, navigation] : paging) {
            EXPECT_EQ(shelfKeyFor(kind, key, Qt::NoModifier, {}), K(navigation)) << key;
            // With Control held, the same paging key means nothing to the shelf.
            EXPECT_EQ(shelfKeyFor(kind, key, Qt::ControlModifier, {}), K()) << key;
        }
        EXPECT_EQ(shelfKeyFor(kind, Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a")), K());
        // The text is still "3" here, so a lookup by text alone would rate the library topic; the
        // Alt modifier has to be looked at first.
        EXPECT_EQ(shelfKeyFor(kind, Qt::Key_3, Qt::AltModifier, QStringLiteral("3")), K());
    }
}

// A row of buttons as the person reads it: each button's action, its label and key (the screens'
// own texts, written here once) and where it sends the topic, in the order of the buttons.
template <typename Action>
struct ButtonCase {
    Action action;
    const char *label;
    const char *key;
    TopicStatus target;
};

// The tables the screens build such a row from.
template <typename Action>
struct ButtonTables {
    // Plain function pointers, so that one helper can check ProgramDecisions and ShelfMoves alike
    // as long as they offer functions of these shapes. The list comes back by reference and is
    // asked for again at each use.
    const QList<Action> &(*all)();
    QString (*label)(Action);
    QString (*key)(Action);
    TopicStatus (*target)(Action);
};

// Compares the tables with the expected row position by position, so a change in the order of the
// buttons fails as well as a change of text. Label, key and target are asked for the expected
// action, not for the one found at that place: a swapped pair shows up as an order failure alone.
template <typename Action>
void expectButtons(const ButtonTables<Action> &tables, const QList<ButtonCase<Action>> &cases)
{
    // Must stop here when the sizes differ, since at(i) below would run past the shorter list. The
    // assertion leaves this helper only; the calling test goes on with its next checks.
    ASSERT_EQ(tables.all().size(), cases.size());
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const ButtonCase<Action> &c = cases.at(i);
        SCOPED_TRACE(c.label);
        EXPECT_EQ(tables.all().at(i), c.action);
        // The labels are narrow strings holding signs such as ✓ and accented letters, hence the
        // explicit UTF-8 conversion.
        EXPECT_EQ(tables.label(c.action), QString::fromUtf8(c.label));
        EXPECT_EQ(tables.key(c.action), QString::fromUtf8(c.key));
        EXPECT_EQ(tables.target(c.action), c.target);
    }
}

// The program's decisions, the reserve's moves, the shelves' titles and the ratings' keys.
// The shortcuts sheet lists every key that moves through a shelf beyond the arrows it lists
// elsewhere: a screenful up or down, the first or the last topic.
TEST(ShelfKeyTable, theSheetListsThePageAndEndKeys)
{
    const QList<design::KeyLine> lines = shelfKeyLines();
    for (const ShelfKind kind : {ShelfKind::reserve, ShelfKind::library}) {
        for (const Navigation move : {Navigation::pageUp, Navigation::pageDown, Navigation::first, Navigation::last}) {
            // The key's name is taken from the same table the shelf uses instead of being written
            // out, so the sheet is held to the real keys. It must not be empty, or the search
            // below would prove nothing.
            const QString key = shelfKeys(kind).keyText(move);
            ASSERT_FALSE(key.isEmpty());
            EXPECT_TRUE(std::any_of(lines.cbegin(), lines.cend(),
                                    [&](const design::KeyLine &line) { return line.keys.contains(key); }))
                << key.toStdString() << " is not on the sheet";
        }
    }
}

TEST(ProgramActions, labelsKeysAndTargets)
{
    // The action type is named outright because it can't be deduced from two braced lists.
    expectButtons<ProgramDecision>(
        {&ProgramDecisions::all, &ProgramDecisions::label, &ProgramDecisions::keyLabel, &ProgramDecisions::target},
        {{ProgramDecision::done, "✓ Fait", "D", TopicStatus::done},
         {ProgramDecision::postpone, "Reporter", "R", TopicStatus::reserve},
         {ProgramDecision::remove, "Retirer", "⌫", TopicStatus::dismissed}});
    // Moves and decisions mirror each other: postpone sends a topic to the reserve, keep brings it
    // back to the program, and remove ends in dismissed from either place.
    expectButtons<ShelfMove>({&ShelfMoves::all, &ShelfMoves::label, &ShelfMoves::keyLabel, &ShelfMoves::target},
                             {{ShelfMove::keep, "Garder au programme", "G", TopicStatus::program},
                              {ShelfMove::toInbox, "Remettre à trier", "T", TopicStatus::inbox},
                              {ShelfMove::remove, "Retirer", "⌫", TopicStatus::dismissed}});
    EXPECT_EQ(Shelves::kicker(ShelfKind::reserve), QStringLiteral("Mis de côté"));
    EXPECT_EQ(Shelves::kicker(ShelfKind::library), QStringLiteral("Fait"));
    const char *const ratingKeys[] = {"1", "2", "3"};
    // Guards the indexing below. The cast keeps the comparison between signed sizes, as std::size
    // gives an unsigned one.
    ASSERT_EQ(Ratings::all().size(), qsizetype(std::size(ratingKeys)));
    for (qsizetype i = 0; i < Ratings::all().size(); ++i)
        EXPECT_EQ(Ratings::keyLabel(Ratings::all().at(i)), QString::fromUtf8(ratingKeys[i])) << i;
}

// ---- Where the selection goes after an action ---------------------------------------------------

struct AdvanceCase {
    const char *name;
    int count;     // topics in the list
    int acted;     // position of the topic acted on (-1: not in the list)
    int afterMove; // expected position after a move (-1: none)
    int afterRate; // expected position after a rating from the reading card (-1: none)
};

class AdvanceTable : public testing::TestWithParam<AdvanceCase> {};

// The two rules differ at the end of the list. With four topics and the last one (3) acted on, a
// move selects the one before it (2), because the topic itself leaves the list; a rating gives
// none, because the topic stays and there is nothing further to read.
TEST_P(AdvanceTable, actAndRateRules)
{
    const AdvanceCase &c = GetParam();
    QList<Topic> list;
    for (int i = 0; i < c.count; ++i)
        list << test::topic(QStringLiteral("T%1").arg(i));
    // For -1 a fresh id is made that belongs to no topic in the list.
    const QUuid acted = c.acted >= 0 ? list.at(c.acted).id : QUuid::createUuid();
    // Turns a position of the table into the id the rules should return, with a negative position
    // meaning no topic.
    const auto expect = [&list](int at) { return at < 0 ? std::nullopt : std::optional<QUuid>(list.at(at).id); };
    EXPECT_EQ(Advance::afterLeaving(list, acted), expect(c.afterMove)) << c.name;
    EXPECT_EQ(Advance::afterRating(list, acted), expect(c.afterRate)) << c.name;
}

// An id that is not in the list is treated as if position 0 had been acted on: with three topics
// the answer is position 1, not 0, and with a single topic there is none left to go to.
INSTANTIATE_TEST_SUITE_P(Rules, AdvanceTable,
                         testing::Values(AdvanceCase{"middle", 4, 1, 2, 2}, AdvanceCase{"first", 4, 0, 1, 1},
                                         AdvanceCase{"last of several", 4, 3, 2, -1}, AdvanceCase{"only", 1, 0, -1, -1},
                                         AdvanceCase{"unknown counts as the first", 3, -1, 1, 1},
                                         AdvanceCase{"unknown in a list of one", 1, -1, -1, -1},
                                         AdvanceCase{"empty", 0, -1, -1, -1}));

// ---- Shelf order --------------------------------------------------------------------------------

TEST(ShelfOrder, newestFirstUndatedLastEqualDatesInStoredOrder)
{
    test::TestContext ctx;
    // Passing nullptr for a date leaves that field as test::topic made it, which is how the
    // undated topics come about.
    auto dated = [](const QString &title, TopicStatus status, const char *triaged, const char *done) {
        Topic t = test::topic(title, 5, status);
        if (triaged)
            t.triagedAt = test::utc(triaged);
        if (done)
            t.doneAt = test::utc(done);
        return t;
    };
    // Stored order: the undated first, then dates out of order, two equal dates.
    const QList<Topic> stored{
        dated(QStringLiteral("r-undated"), TopicStatus::reserve, nullptr, nullptr),
        dated(QStringLiteral("r-old"), TopicStatus::reserve, "2026-10-01T10:00:00Z", nullptr),
        dated(QStringLiteral("r-new"), TopicStatus::reserve, "2026-10-27T10:00:00Z", nullptr),
        dated(QStringLiteral("r-mid-a"), TopicStatus::reserve, "2026-10-15T10:00:00Z", nullptr),
        dated(QStringLiteral("r-mid-b"), TopicStatus::reserve, "2026-10-15T10:00:00Z", nullptr),
        dated(QStringLiteral("l-undated"), TopicStatus::done, "2026-10-27T10:00:00Z", nullptr),
        dated(QStringLiteral("l-old"), TopicStatus::done, "2026-10-28T09:00:00Z", "2026-09-01T10:00:00Z"),
        dated(QStringLiteral("l-new"), TopicStatus::done, "2026-09-28T09:00:00Z", "2026-10-20T10:00:00Z"),
        dated(QStringLiteral("program"), TopicStatus::program, "2026-10-28T09:00:00Z", nullptr)};
    // The stored order is part of the test: r-undated goes in first and must come out last, and
    // r-mid-a goes in before r-mid-b. The topic in the program has a recent date but must appear
    // on neither shelf. In the library, l-old was triaged a month after l-new yet done seven weeks
    // before it.
    ctx.addTopics(stored);
    // Reads a shelf through the model and the query for its kind, so filter and order are tested
    // together. The model lives for one call; the titles are copied out of it.
    const auto titles = [&ctx](ShelfKind kind) {
        app::TopicListModel model(ctx.topics, Shelves::query(kind));
        QStringList list;
        for (const Topic &t : model.topics())
            list << t.title;
        return list;
    };
    // The two topics of 15 October keep their stored order, so the sort has to be stable.
    EXPECT_EQ(titles(ShelfKind::reserve),
              (QStringList{QStringLiteral("r-new"), QStringLiteral("r-mid-a"), QStringLiteral("r-mid-b"),
                           QStringLiteral("r-old"), QStringLiteral("r-undated")}));
    // The library goes by the date done, whatever the triage date.
    EXPECT_EQ(titles(ShelfKind::library),
              (QStringList{QStringLiteral("l-new"), QStringLiteral("l-old"), QStringLiteral("l-undated")}));
}

// ---- The gauge's figures ------------------------------------------------------------------------

Topic minutes(qint64 m, const QString &title = QStringLiteral("Sujet"))
{
    // The default title matters: the tooltip expected further down starts with "Sujet".
    Topic t = test::topic(title);
    t.minutes = m;
    return t;
}

// One topic per length, in the order given, which is also the order in which a plan receives them.
QList<Topic> ofMinutes(std::initializer_list<qint64> list)
{
    QList<Topic> topics;
    for (const qint64 m : list)
        topics << minutes(m);
    return topics;
}

struct GaugeCase {
    const char *name;
    QList<qint64> done;
    // Order counts, because topics are fitted into the budget one after the other.
    QList<qint64> program;
    qint64 budget;
    // In order: minutes done, minutes planned, the length the whole bar stands for, and minutes
    // free. The bar stands for the budget or for done plus planned, whichever is larger: 60 + 150
    // = 210 over a budget of 180, but 180 when 75 + 20 = 95. What remains is free: 180 - 95 = 85.
    BudgetGauge::Figures figures;
    QStringList legend; // done, planned, free, budget
    // Topics that do not fit the budget get no segment: of 120, 90 and 70 minutes one is drawn,
    // and with the free segment that makes 2.
    int segments;       // done + planned (+1 with free time)
};

class GaugeTable : public testing::TestWithParam<GaugeCase> {};

TEST_P(GaugeTable, figuresLegendAndSegments)
{
    const GaugeCase &c = GetParam();
    QList<Topic> done, program;
    for (const qint64 m : c.done)
        done << minutes(m);
    for (const qint64 m : c.program)
        program << minutes(m);
    // The plan is given the budget without the minutes already done. That is why 150 planned
    // minutes still fit 180 after 60 were read, and the bar grows to 210 instead of the topic
    // moving to next week.
    const Plan plan(program, c.budget);
    EXPECT_EQ(BudgetGauge::figures(plan, done, c.budget), c.figures) << c.name;
    const BudgetGauge::Legend legend = BudgetGauge::legend(plan, done, c.budget);
    EXPECT_EQ((QStringList{legend.done, legend.planned, legend.free, legend.budget}), c.legend) << c.name;
    const auto segments = BudgetGauge::segments(plan, done, c.budget, 600);
    EXPECT_EQ(segments.size(), c.segments) << c.name;
    // The free segment, when there is one, comes last. The empty check comes first because last()
    // may not be called on an empty list, as in the case with no budget and no topics.
    const bool hasFree = !segments.isEmpty() && segments.last().kind == BudgetGauge::SegmentKind::free;
    EXPECT_EQ(hasFree, c.figures.free >= 1) << c.name;
}

// With 180 minutes and topics of 120, 90 and 70, the first fits; 120 + 90 = 210 and 120 + 70 = 190
// are both too long, so two topics pass to next week and 60 minutes stay free. The legend then
// counts them after the budget.
INSTANTIATE_TEST_SUITE_P(Figures, GaugeTable,
                         testing::Values(GaugeCase{"nothing done, 120 planned of 180",
                                                   {},
                                                   {60, 60},
                                                   180,
                                                   {0, 120, 180, 60},
                                                   {QStringLiteral("0 min lues"), QStringLiteral("2 h prévues"),
                                                    QStringLiteral("1 h libres"), QStringLiteral("sur 3 h")},
                                                   3},
                                         GaugeCase{"over budget: no free capsule",
                                                   {60},
                                                   {150},
                                                   180,
                                                   {60, 150, 210, 0},
                                                   {QStringLiteral("1 h lues"), QStringLiteral("2 h 30 prévues"),
                                                    QStringLiteral("0 min libres"), QStringLiteral("sur 3 h")},
                                                   2},
                                         GaugeCase{"two topics overflow",
                                                   {},
                                                   {120, 90, 70},
                                                   180,
                                                   {0, 120, 180, 60},
                                                   {QStringLiteral("0 min lues"), QStringLiteral("2 h prévues"),
                                                    QStringLiteral("1 h libres"),
                                                    QStringLiteral("sur 3 h · 2 passent à la semaine prochaine")},
                                                   2},
                                         GaugeCase{"zero budget, nothing at all",
                                                   {},
                                                   {},
                                                   0,
                                                   {0, 0, 0, 0},
                                                   {QStringLiteral("0 min lues"), QStringLiteral("0 min prévues"),
                                                    QStringLiteral("0 min libres"), QStringLiteral("sur 0 min")},
                                                   0},
                                         GaugeCase{"done and planned, room left",
                                                   {30, 45},
                                                   {20},
                                                   180,
                                                   {75, 20, 180, 85},
                                                   {QStringLiteral("1 h 15 lues"), QStringLiteral("20 min prévues"),
                                                    QStringLiteral("1 h 25 libres"), QStringLiteral("sur 3 h")},
                                                   4}));

TEST(GaugeSegments, widthsGapsAndTheSmallestSegment)
{
    // With the 45 minutes done below, 180 - 45 - 91 leaves 44 minutes free, so all the kinds of
    // segment appear: done, two planned and free.
    const Plan plan(ofMinutes({90, 1}), 180);
    const QList<Topic> done = ofMinutes({45});
    const auto segments = BudgetGauge::segments(plan, done, 180, 363);
    ASSERT_EQ(segments.size(), 4);
    // W × m ÷ T − 3: 363 × 45 / 180 − 3 = 87.75; the next starts 3 further.
    EXPECT_DOUBLE_EQ(segments[0].rect.width(), 87.75);
    EXPECT_EQ(segments[0].kind, BudgetGauge::SegmentKind::done);
    EXPECT_DOUBLE_EQ(segments[1].rect.left(), 90.75);
    // 181.5 for half the bar, less the gap of 3, gives 178.5.
    EXPECT_DOUBLE_EQ(segments[1].rect.width(), 363.0 * 90 / 180 - 3);
    // By the formula this width would be 363 × 1 / 180 - 3, about -1, so the minimum has to step
    // in.
    EXPECT_EQ(segments[2].rect.width(), BudgetGauge::minimumSegment); // one minute still shows
    EXPECT_EQ(segments[3].kind, BudgetGauge::SegmentKind::free);
    // The last segment ends exactly at the bar's edge although the one-minute topic was drawn
    // wider than its share.
    EXPECT_DOUBLE_EQ(segments[3].rect.right(), 363);
    EXPECT_EQ(segments[1].tip, QStringLiteral("Sujet · 1 h 30"));
    EXPECT_TRUE(segments[3].tip.isEmpty());
    // Many tiny topics in a narrow bar never draw past its end.
    const auto crowded = BudgetGauge::segments(Plan(ofMinutes({1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), 180), {}, {}, 40);
    // Here a topic's share is 40 × 1 / 180 - 3, well below zero, so all ten would be drawn at the
    // minimum; added up with their gaps, they still have to stay within 40.
    for (const auto &segment : crowded)
        EXPECT_LE(segment.rect.right(), 40);
}

// A title from outside reads as the text it is in its segment's tooltip.
TEST(GaugeSegments, aTitleFromOutsideShowsAsTextInItsTooltip)
{
    test::DesignEnvironment env;
    QList<Topic> planned = ofMinutes({90});
    planned[0].title = test::hostileText;
    BudgetGauge gauge(env);
    // Nothing is done yet, so the first segment belongs to the planned topic whose title is being
    // tested.
    gauge.setWeek(Plan(planned, 180), {}, 180);
    gauge.resize(400, gauge.sizeHint().height());
    gauge.show();
    // The segments are asked for after the window is exposed, when the gauge has its final size
    // and can answer a hover.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&gauge));
    const auto segments = gauge.segments();
    ASSERT_FALSE(segments.isEmpty());
    // Segment edges are fractions of a pixel, so the centre is rounded to a point for the hover.
    const std::optional<QString> shown = test::toolTipShownAt(&gauge, segments[0].rect.center().toPoint());
    ASSERT_TRUE(shown);
    // The whole text must match: a title read as markup would lose its tags and differ.
    EXPECT_EQ(*shown, test::hostileText + QStringLiteral(" · 1 h 30"));
}

// ---- Timeline texts -----------------------------------------------------------------------------

TEST(TimelineTexts, timesTotalsMarginsAndDotTips)
{
    const QList<std::pair<qint64, QString>> times{{0, QStringLiteral("0:00")},    {45, QStringLiteral("0:45")},
                                                  {95, QStringLiteral("1:35")},   {150, QStringLiteral("2:30")},
                                                  {600, QStringLiteral("10:00")}, {605, QStringLiteral("10:05")}};
    // Hours are written without padding and minutes with two digits, so 45 gives 0:45 and 605
    // gives 10:05. The row and the total must agree on this.
    for (const auto &[minutes, text] : times) {
        EXPECT_EQ(TimelineRow::timeLabel(minutes), text);
        EXPECT_EQ(ProgramTimeline::totalLabel(minutes), text);
    }
    // The budget comes first, then the time used: 180 - 95 = 85, or 1 h 25. Going over by 30
    // minutes prints a margin of 0, never a negative one.
    EXPECT_EQ(ProgramTimeline::marginSentence(180, 95), QStringLiteral("Fin du programme · 1 h 25 de marge"));
    EXPECT_EQ(ProgramTimeline::marginSentence(180, 180), QStringLiteral("Fin du programme · 0 min de marge"));
    EXPECT_EQ(ProgramTimeline::marginSentence(180, 210), QStringLiteral("Fin du programme · 0 min de marge"));

    Topic t = test::topic(QStringLiteral("x"));
    t.gallery = Gallery::suggestion;
    t.project = QStringLiteral("kovalo");
    EXPECT_EQ(TimelineRow::dotTip(t), QStringLiteral("Suggestion · kovalo"));
    // Assigning an empty string leaves the optional holding a value, so the separator stays; it is
    // reset() that removes the project and the separator with it.
    t.project = QString();
    EXPECT_EQ(TimelineRow::dotTip(t), QStringLiteral("Suggestion · ")); // an empty project still counts
    t.project.reset();
    EXPECT_EQ(TimelineRow::dotTip(t), QStringLiteral("Suggestion"));
}

// A badge needs both the library and a rating. The room kept for it in the row has to follow the
// same rule, or unrated titles would be cut short for nothing.
TEST(ShelfBadge, onlyRatedLibraryTopics)
{
    Topic t = test::topic(QStringLiteral("x"), 5, TopicStatus::done);
    EXPECT_EQ(ShelfRowDelegate::badgeText(ShelfKind::library, t), std::nullopt);
    EXPECT_EQ(ShelfRowDelegate::badgeRoom(ShelfKind::library, t), 0);
    t.worth = Worth::gem;
    EXPECT_EQ(ShelfRowDelegate::badgeText(ShelfKind::library, t), QStringLiteral("Pépite"));
    // More than the padding on both sides, which shows that the text's own width is counted too.
    EXPECT_GT(ShelfRowDelegate::badgeRoom(ShelfKind::library, t), 2 * ShelfRowDelegate::badgePadding);
    // The topic still has its rating here; the reserve hides it all the same.
    EXPECT_EQ(ShelfRowDelegate::badgeText(ShelfKind::reserve, t), std::nullopt);
}

} // namespace

// A long title in a card as narrow as at 1180×740 beside the inspector, urgent or not, in French
// and at German lengths: read whole, on two lines or three a little smaller, inside the card's
// height; the urgent tag stands above the duration instead of beside the title.
TEST(TimelineTexts, ALongTitleReadsWholeInANarrowCard)
{
    // Declared before the rows so that it outlives them.
    test::DesignEnvironment env;
    const QStringList titles{
        QStringLiteral("Rotation obligatoire des clés d’API de l’équipe"),
        QStringLiteral("Verpflichtende Rotation der API-Schlüssel des Teams"),
    };
    for (const QString &text : titles) {
        for (const bool urgent : {false, true}) {
            SCOPED_TRACE(text.toStdString() + (urgent ? " urgent" : ""));
            Topic t = test::topic(text);
            t.minutes = 30;
            t.score = urgent ? 9 : 7;
            if (urgent)
                t.kind = QStringLiteral("faille");
            // Makes sure that the score and kind set above really produce the case named in the
            // trace; otherwise the urgent layout could go untested without notice.
            ASSERT_EQ(t.isUrgent(), urgent);
            TimelineRow row(env, Plan::Slot{t, 0});
            row.resize(362, TimelineRow::height);
            row.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&row));
            // Lets pending layout work finish, since the title's lines and font size are measured
            // right after.
            QApplication::processEvents();
            // Found by object name, so renaming the label inside the row breaks this test.
            const auto *title = row.findChild<design::ElidedLabel *>(QStringLiteral("timelineTitle"));
            ASSERT_NE(title, nullptr);
            EXPECT_FALSE(title->isElided()) << title->visibleLines().join(u'|').toStdString();
            // Asks for the height the text needs at the width it was really given, and keeps 6
            // pixels of the row's height clear of it.
            EXPECT_LE(title->heightForWidth(title->width()), TimelineRow::height - 6) << "inside the card";
            // Without this floor, a title could pass the two checks above simply by shrinking
            // until it fits.
            EXPECT_GE(title->font().pixelSize(), 12) << "set smaller only a little";
        }
    }
}
