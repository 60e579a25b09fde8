/*
 * Checks the functions that turn a snapshot into what the widget shows: its mode, the link and
 * texts of that mode, the ring's fractions, the week's tiles and the accent. Most cases start from
 * a few figures, which snapshot() expands into a full WidgetSnapshot. The mode comes from modeOf,
 * and the link, the sleeping state and the texts are then asked for with that mode, so the mode
 * table is the one to read first.
 */
#include "widget/WidgetContent.h"
#include "model/WidgetSnapshot.h"
#include "support/InterfaceLanguage.h"
#include "support/TempHome.h"
#include "widget/WidgetLinks.h"

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::widget;

namespace {

// The number is padded to twelve decimal digits and becomes the last group of the id, so item(11)
// ends in 000000000011 and two different numbers never share an id.
WidgetSnapshot::Item item(int n, qint64 score = 7, bool unread = false)
{
    WidgetSnapshot::Item i;
    i.id = QUuid(QStringLiteral("{0a1b2c3d-0000-4000-8000-%1}").arg(n, 12, 10, QLatin1Char('0')));
    i.title = QStringLiteral("Sujet %1").arg(n);
    i.score = score;
    i.detail = QStringLiteral("Kovalo · 30 min");
    i.unread = unread;
    return i;
}

// The cases fill this by position, so the order of the fields matters: {0, 2, 0, 60, 300} is two
// planned topics, 60 minutes planned and a budget of 300 minutes.
struct Figures {
    qint64 toSort = 0, program = 0, done = 0, planned = 0, budget = 300;
    bool searching = false;
};

// Starts from the empty snapshot, so what Figures doesn't mention, such as the labels and the
// accent, keeps the value it has there.
WidgetSnapshot snapshot(const Figures &f)
{
    WidgetSnapshot s = WidgetSnapshot::empty(test::utc("2026-10-25T10:00:00Z"));
    s.toSortCount = f.toSort;
    // The list stops at three items while the count keeps the full figure: 5 to sort gives a count
    // of 5 and three topics. A test can therefore tell which of the two a function reads.
    for (int i = 0; i < std::min<qint64>(f.toSort, 3); ++i)
        s.toSort.append(item(i + 1));
    s.programCount = f.program;
    // Numbers start at 11 here, so a planned topic never has the id of one to sort (1 to 3).
    for (int i = 0; i < std::min<qint64>(f.program, 3); ++i)
        s.program.append(item(i + 11));
    s.weekDone = f.done;
    s.weekPlanned = f.planned;
    s.weekBudget = f.budget;
    s.searching = f.searching;
    return s;
}

} // namespace

TEST(WidgetLinks, Builders)
{
    EXPECT_EQ(links::inbox().toString(), QStringLiteral("pelko://inbox"));
    EXPECT_EQ(links::program().toString(), QStringLiteral("pelko://program"));
    EXPECT_EQ(links::completeWeek().toString(), QStringLiteral("pelko://complete-week"));
    const QUuid id(QStringLiteral("{6f9619ff-8b86-d011-b42d-00c04fc964ff}"));
    const QUrl topic = links::topic(id);
    // The id is written in capitals and without braces, whatever the case it was built from.
    EXPECT_EQ(topic.toString(), QStringLiteral("pelko://topic/6F9619FF-8B86-D011-B42D-00C04FC964FF"));
    EXPECT_EQ(topic.scheme(), QStringLiteral("pelko"));
    EXPECT_EQ(topic.host(), QStringLiteral("topic"));
    // The path begins with a slash, which mid(1) drops before the rest is parsed back into an id.
    EXPECT_EQ(QUuid(topic.path().mid(1)), id);
    EXPECT_FALSE(topic.hasQuery() || topic.hasFragment() || topic.port() != -1 || !topic.userInfo().isEmpty());
}

TEST(WidgetContent, ModesAndTheirLinks)
{
    struct Case {
        const char *name;
        Figures figures;
        Mode mode;
        const char *link;
        bool sleeping;
    };
    // The cases fix the order of precedence: topics to sort, then planned topics, then a week at
    // or past its budget, then asleep when nothing is done or a search runs, and last the open
    // week. With {0, 0, 0, 0, 0} the full week is met before "nothing done" gets its turn, because
    // 0 done reaches a budget of 0.
    const Case cases[] = {
        {"five to sort", {5, 2, 30, 60, 300}, Mode::waiting, "pelko://inbox", false},
        {"to sort while searching", {1, 0, 0, 0, 300, true}, Mode::waiting, "pelko://inbox", false},
        {"two planned", {0, 2, 0, 60, 300}, Mode::planned, "pelko://program", false},
        {"planned beyond a full week", {0, 1, 300, 0, 300}, Mode::planned, "pelko://program", false},
        {"budget reached", {0, 0, 300, 0, 300}, Mode::weekFull, "pelko://program", true},
        {"budget passed", {0, 0, 450, 0, 300}, Mode::weekFull, "pelko://program", true},
        {"budget 0 and nothing done counts as full", {0, 0, 0, 0, 0}, Mode::weekFull, "pelko://program", true},
        {"nothing done yet", {0, 0, 0, 0, 300}, Mode::asleep, "pelko://program", true},
        {"time left but a search runs", {0, 0, 120, 0, 300, true}, Mode::asleep, "pelko://program", true},
        {"time left", {0, 0, 120, 0, 300}, Mode::weekOpen, "pelko://complete-week", false},
        {"one minute done", {0, 0, 1, 0, 300}, Mode::weekOpen, "pelko://complete-week", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Mode mode = modeOf(snapshot(c.figures));
        EXPECT_EQ(mode, c.mode);
        EXPECT_EQ(widgetUrl(mode).toString(), QString::fromLatin1(c.link));
        EXPECT_EQ(sleeping(mode), c.sleeping);
    }
}

TEST(WidgetContent, RingFractions)
{
    struct Case {
        qint64 done, planned, budget;
        qreal doneFraction, plannedFraction;
    };
    // The planned fraction includes what is done, as that arc reaches on from the first: 135 of
    // 300 is 0.45, and (135 + 75) of 300 is 0.7. Each fraction is capped at 1 separately, so 100 +
    // 400 fills the circle while done stays at a third.
    const Case cases[] = {
        {135, 75, 300, 0.45, 0.7},
        {0, 0, 300, 0, 0},
        {100, 400, 300, 1.0 / 3, 1}, // planned beyond the budget: a full circle, done keeps its own
        {1, 0, 0, 1, 1},             // a budget of 0 counts as one minute
        {1, 0, -20, 1, 1},
        {450, 0, 300, 1, 1},
        {-10, 0, 300, -10.0 / 300, -10.0 / 300}, // no lower clamp: nothing is drawn
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.done << "+" << c.planned << "/" << c.budget);
        const RingFractions f = ringFractions(snapshot({0, 0, c.done, c.planned, c.budget}));
        EXPECT_NEAR(f.done, c.doneFraction, 1e-9);
        EXPECT_NEAR(f.planned, c.plannedFraction, 1e-9);
    }
}

TEST(WidgetContent, FamilyTexts)
{
    EXPECT_EQ(familyFromText(u"small"), Family::small);
    EXPECT_EQ(familyFromText(u"medium"), Family::medium);
    EXPECT_EQ(familyFromText(u"large"), std::nullopt);
    // The match is exact, capitals included, and an unknown text gives no family instead of a
    // default one.
    EXPECT_EQ(familyFromText(u"Small"), std::nullopt);
    // What familyText writes must be readable by familyFromText.
    for (Family f : {Family::small, Family::medium})
        EXPECT_EQ(familyFromText(familyText(f)), f);
    EXPECT_EQ(familySize(Family::small), QSize(170, 170));
    EXPECT_EQ(familySize(Family::medium), QSize(364, 170));
}

TEST(WidgetContent, TextsByMode)
{
    WidgetSnapshot waiting = snapshot({5, 0, 0, 0, 300});
    EXPECT_EQ(heading(waiting, Mode::waiting), QStringLiteral("5 à trier"));
    // The same count appears in two shapes: the heading holds figure and words together, the
    // status keeps them apart as figure and caption.
    EXPECT_EQ(statusText(waiting, Mode::waiting).figure, QStringLiteral("5"));
    EXPECT_EQ(statusText(waiting, Mode::waiting).caption, QStringLiteral("à trier"));
    EXPECT_EQ(listedItems(waiting).size(), 3);

    WidgetSnapshot planned = snapshot({0, 2, 0, 0, 300});
    EXPECT_EQ(heading(planned, Mode::planned), QStringLiteral("2 au programme"));
    EXPECT_EQ(statusText(planned, Mode::planned).caption, QStringLiteral("à lire"));
    EXPECT_EQ(listedItems(planned), planned.program);

    // A count with an empty list: the count shows, no topic.
    WidgetSnapshot countOnly = snapshot({0, 0, 0, 0, 300});
    // The mode follows the count, not the list: 4 to sort with no topic still gives the waiting
    // heading.
    countOnly.toSortCount = 4;
    EXPECT_TRUE(listedItems(countOnly).isEmpty());
    EXPECT_EQ(heading(countOnly, modeOf(countOnly)), QStringLiteral("4 à trier"));

    WidgetSnapshot open = snapshot({0, 0, 120, 0, 300});
    open.weekLeftLabel = QStringLiteral("3 h");
    EXPECT_EQ(statusText(open, Mode::weekOpen).figure, QStringLiteral("3 h"));
    EXPECT_EQ(heading(open, Mode::weekOpen), QStringLiteral("Programme fini"));
    // The text ends with a space because the call to action follows it on the same line.
    EXPECT_EQ(emptyState(open, Mode::weekOpen).text, QStringLiteral("Il te reste 3 h cette semaine. "));
    EXPECT_EQ(emptyState(open, Mode::weekOpen).callToAction, QStringLiteral("Compléter ma semaine ›"));
    // Without its label (a file of an older Pelko), the time left is worked out: never a hole.
    open.weekLeftLabel.reset();
    EXPECT_EQ(statusText(open, Mode::weekOpen).figure, QStringLiteral("3 h"));
    EXPECT_EQ(emptyState(open, Mode::weekOpen).text, QStringLiteral("Il te reste 3 h cette semaine. "));
    // 300 - 400 would leave -100 minutes, which is shown as 0.
    open.weekDone = 400; // past the budget: nothing left, still said
    EXPECT_EQ(emptyState(open, Mode::weekOpen).text, QStringLiteral("Il te reste 0 min cette semaine. "));

    WidgetSnapshot full = snapshot({0, 0, 300, 0, 300});
    full.weekBudgetLabel = QStringLiteral("5 h");
    EXPECT_TRUE(statusText(full, Mode::weekFull).checkmark);
    EXPECT_EQ(statusText(full, Mode::weekFull).caption, QStringLiteral("Semaine remplie"));
    EXPECT_EQ(heading(full, Mode::weekFull), QStringLiteral("Semaine remplie ✓"));
    EXPECT_EQ(emptyState(full, Mode::weekFull).text,
              QStringLiteral("Tes 5 h sont faites. Je dors jusqu’à la prochaine fouille."));
    // Without the label the hours come from the budget itself: 300 minutes give the same "5 h".
    full.weekBudgetLabel.reset();
    EXPECT_EQ(emptyState(full, Mode::weekFull).text,
              QStringLiteral("Tes 5 h sont faites. Je dors jusqu’à la prochaine fouille."));

    WidgetSnapshot asleep = snapshot({0, 0, 0, 0, 300});
    EXPECT_EQ(statusText(asleep, Mode::asleep).caption, QStringLiteral("Tout est trié"));
    EXPECT_EQ(heading(asleep, Mode::asleep), QStringLiteral("Tout est trié"));
    EXPECT_EQ(emptyState(asleep, Mode::asleep).text,
              QStringLiteral("Rien en attente, rien au programme. Je dors jusqu’à la prochaine fouille."));
    EXPECT_TRUE(emptyState(asleep, Mode::asleep).callToAction.isEmpty());
}

// The count's caption takes the French singular for 0 and 1, as the widget's table of plural forms says.
TEST(WidgetContent, WeekTiles)
{
    // The plural forms come from the translation table, so French is loaded here explicitly and
    // has to stay alive through the loop.
    const test::InterfaceLanguage french(QStringLiteral("fr"));
    ASSERT_TRUE(french.loaded());
    struct Case {
        std::optional<qint64> count;
        qint64 done, budget;
        const char *countValue, *countCaption, *percent;
    };
    // The percentage is done over budget, cut to a whole number and capped: 149 of 300 is 49.67
    // and shows 49, while 3 over a budget taken as 1 would be 300 and shows 100. A missing count
    // shows as 0.
    const Case cases[] = {
        {std::nullopt, 0, 300, "0", "sujet fait", "0 %"},
        {1, 120, 300, "1", "sujet fait", "40 %"},
        {2, 149, 300, "2", "sujets faits", "49 %"}, // truncated toward zero
        {7, 300, 300, "7", "sujets faits", "100 %"},
        {9, 450, 300, "9", "sujets faits", "100 %"}, // never above 100
        {0, 3, 0, "0", "sujet fait", "100 %"},       // a budget of 0 divides as 1
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.percent);
        WidgetSnapshot s = snapshot({0, 0, c.done, 0, c.budget});
        s.weekDoneCount = c.count;
        // Comparing the whole list also fixes the number of tiles and their order, the count first
        // and the percentage second.
        EXPECT_EQ(weekTiles(s),
                  (QList<TileText>{{QString::fromUtf8(c.countValue), QString::fromUtf8(c.countCaption)},
                                   {QString::fromUtf8(c.percent), QStringLiteral("de ta semaine")}}));
    }
}

TEST(WidgetContent, AccentOfTheSnapshot)
{
    WidgetSnapshot s = snapshot({});
    s.accent = QStringLiteral("Lagune");
    EXPECT_EQ(accentOf(s), AccentTheme::lagune);
    // Names are matched with their capitals: the lower-case spelling isn't recognised and gives
    // braise.
    s.accent = QStringLiteral("lagune");
    EXPECT_EQ(accentOf(s), AccentTheme::braise);
}
