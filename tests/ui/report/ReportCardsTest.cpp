/*
 * Exercises the widgets of the report screen: it feeds them computed or hand-made insights, then
 * checks their texts, their geometry and the pixels they paint. Most cards follow one path:
 * setInsights first, then a height taken from naturalHeight for a chosen width, then a grab or
 * show before painted texts, rectangles or links are examined. The order matters because the
 * natural height is asked of a card that already holds its content. saveShots wraps that path for
 * the screenshots and repeats it for the light and dark appearances, while the Cards fixture lends
 * each test its own design environment.
 */
#include "design/TextAction.h"
#include "design/Theme.h"
#include "judging/Insights.h"
#include "model/AccentTheme.h"
#include "model/DemoData.h"
#include "support/DesignEnvironment.h"
#include "support/FontPixels.h"
#include "support/InterfaceLanguage.h"
#include "support/Screens.h"
#include "support/TempHome.h"
#include "ui/report/AccuracyCard.h"
#include "ui/report/DomainTimeCard.h"
#include "ui/report/GemsCard.h"
#include "ui/report/RegularityCard.h"
#include "ui/report/ReportPending.h"
#include "ui/report/ReportView.h"
#include "ui/report/TrendsCard.h"

#include <QAccessible>
#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace pelko;
using namespace pelko::ui::report;

namespace {

// The macro is glued to the literal at compile time, so it must expand to a string literal and the
// folder is fixed when the test is built.
QString shotFolder()
{
    return QStringLiteral(PELKO_BINARY_DIR "/screenshots/report");
}

// Saves <build>/screenshots/report/<name>-light.png and -dark.png of a widget built (and sized)
// for each appearance on a stage of the window colour; returns the light picture. Fails the running
// test when a picture shows nothing or the dark one is not darker than the light one.
QImage saveShots(const QString &name, const std::function<QWidget *(QWidget *stage)> &build)
{
    // QImage::save does not create folders, so the path has to exist first; mkpath also succeeds
    // when it is already there.
    QDir().mkpath(shotFolder());
    QImage light;
    QImage dark;
    for (const auto scheme : {platform::ColorScheme::Light, platform::ColorScheme::Dark}) {
        // A fresh stage for each appearance, so nothing painted or cached by the light widget
        // reaches the dark one. The stage deletes its children at the end of the turn, hence build
        // must create its widget with new and parent it to the stage.
        QWidget stage;
        // Lets show() run the real layout and painting without putting a window on the desktop.
        stage.setAttribute(Qt::WA_DontShowOnScreen);
        stage.setPalette(design::Theme::palette(scheme));
        stage.setAutoFillBackground(true);
        QWidget *widget = build(&stage);
        // The widget must already have its final size when build returns: the stage adds 16 pixels
        // on each side of it and is not adjusted afterwards.
        stage.resize(widget->size() + QSize(32, 32));
        widget->move(16, 16);
        stage.show();
        QCoreApplication::processEvents();
        const QImage image = stage.grab().toImage();
        const bool isDark = scheme == platform::ColorScheme::Dark;
        const QString path = QStringLiteral("%1/%2-%3.png")
                                 .arg(shotFolder(), name, isDark ? QStringLiteral("dark") : QStringLiteral("light"));
        // EXPECT rather than ASSERT: a fatal assertion returns without a value and does not
        // compile in a function that returns an image.
        EXPECT_TRUE(image.save(path)) << qPrintable(path);
        EXPECT_TRUE(test::showsSomething(image)) << qPrintable(path);
        (isDark ? dark : light) = image;
    }
    // Compared after the loop, once both pictures exist.
    EXPECT_TRUE(test::darkerThan(dark, light)) << qPrintable(name);
    return light;
}

// Zone, first day of the week and locale are all pinned, so that period bounds and dates do not
// depend on the machine running the tests.
ReportCalendar paris()
{
    ReportCalendar calendar;
    calendar.zone = QTimeZone("Europe/Paris");
    calendar.firstDay = Qt::Monday;
    calendar.locale = QLocale(QLocale::French, QLocale::France);
    return calendar;
}

// October 2026 over the demo history as written (its latest topic found on 26 October).
Insights demoOctober(ReportPeriod period = ReportPeriod::month)
{
    // A fixed instant, 08:20 in Paris, keeps the demo history and the month computed from it the
    // same on each run.
    const QDateTime now = test::utc("2026-10-26T07:20:00Z");
    const auto topics = DemoData::demoHistory(now);
    // When the demo history yields no value the insights are computed over an empty list, so the
    // calling test goes on with an empty report instead of stopping here.
    return Insights::compute(topics.value_or(QList<Topic>{}), period, 300, 0, now, paris());
}

} // namespace

namespace {

// GoogleTest builds a new fixture for each test, so a change to the environment does not carry
// over to the next one.
struct Cards : testing::Test {
    test::DesignEnvironment design;
    const QLocale locale{QLocale::French, QLocale::France};
};

TEST_F(Cards, ScreenshotsOfEachCardAndTheWholeReport)
{
    // Computed once and shared as const by the cards of both appearances, so the light and dark
    // pictures show the same data.
    const auto insights = std::make_shared<const Insights>(demoOctober());
    // Returns the base pointer so the build functions below share one type, and fills the card
    // before its natural height is asked.
    const auto card = [&](ReportCard *c) {
        c->setInsights(insights);
        return c;
    };
    // The gems card has a given height because its natural height leaves no room for its list: at
    // 240 the rows get what remains under the header. The functions capture locals by reference
    // and must not outlive this test.
    const struct {
        const char *name;
        int width;
        int height; // 0: the card's natural height
        std::function<ReportCard *(QWidget *)> build;
    } shots[] = {
        {"accuracy", 780, 0, [&](QWidget *s) { return card(new AccuracyCard(design, s)); }},
        {"trends", 780, 0, [&](QWidget *s) { return card(new TrendsCard(design, s)); }},
        {"gems", 780, 240, [&](QWidget *s) { return card(new GemsCard(design, s)); }},
        {"regularity", 440, 0, [&](QWidget *s) { return card(new RegularityCard(design, locale, s)); }},
        {"domains", 440, 0,
         [&](QWidget *s) {
             auto *d = new DomainTimeCard(design, s);
             d->setInterests({QStringLiteral("Kovalo"), QStringLiteral("Rust embarqué")},
                             {{QStringLiteral("Rust embarqué"), 4}});
             return card(d);
         }},
    };
    for (const auto &shot : shots) {
        SCOPED_TRACE(shot.name);
        const QImage image = saveShots(QString::fromUtf8(shot.name), [&](QWidget *stage) {
            ReportCard *c = shot.build(stage);
            c->resize(shot.width, shot.height ? shot.height : int(c->naturalHeight(shot.width)));
            return c;
        });
        EXPECT_FALSE(image.isNull());
    }

    const QImage whole = saveShots(QStringLiteral("report-1280x800"), [&](QWidget *stage) {
        auto *view = new ReportView(design, locale, stage);
        view->resize(1280, 800);
        view->setContentTop(150);
        view->setInsights(*insights);
        return view;
    });
    // 1280 + 32 by 800 + 32, the margin added by saveShots. A grab is measured in device pixels,
    // so the equality holds at a pixel ratio of 1.
    EXPECT_EQ(whole.size(), QSize(1312, 832));
}

} // namespace

namespace {

// The score gap covers 12 topics now and 5 before. Without a value for before, previousScoreGap
// stays unset and there is no change to show.
Insights gapInsights(double now, std::optional<double> before)
{
    Insights in;
    in.accuracy = 0.666;
    in.scoreGap = Insights::Gap{now, 12};
    if (before)
        in.previousScoreGap = Insights::Gap{*before, 5};
    in.previousLabel = QStringLiteral("octobre");
    return in;
}

// The colour at the middle of the change capsule against the row's own fill beside the text.
bool capsuleSeen(const design::Environment &env, const Insights &insights)
{
    QWidget stage;
    stage.setAttribute(Qt::WA_DontShowOnScreen);
    stage.setPalette(design::Theme::palette(platform::ColorScheme::Light));
    auto *card = new AccuracyCard(env, &stage);
    card->setInsights(std::make_shared<const Insights>(insights));
    card->resize(700, int(card->naturalHeight(700)));
    stage.resize(card->size());
    stage.show();
    // The card is grabbed, not the stage, so the picture shares the coordinates of changeRect and
    // gapRowRect, read next.
    const QImage image = card->grab().toImage();
    const QRectF change = card->changeRect();
    const QRectF row = card->gapRowRect();
    // Holds for an unseen capsule too: its place must stay reserved in the row, and only its
    // painting may vanish.
    EXPECT_FALSE(change.isEmpty());
    EXPECT_TRUE(row.contains(change));
    const QPoint inside = change.center().toPoint() + QPoint(0, 7); // under the digits, inside the capsule
    // Same height as the first sample, three pixels in from the row's right edge, so a vertical
    // shading of the row cannot pass for a capsule.
    const QPoint beside(int(row.right() - 3), inside.y());
    return image.pixelColor(inside) != image.pixelColor(beside);
}

// The change of the score gap beside it reads at 11.5, bold.
TEST_F(Cards, TheGapsChangeIsElevenAndAHalfBold)
{
    QWidget stage;
    stage.setAttribute(Qt::WA_DontShowOnScreen);
    auto *card = new AccuracyCard(design, &stage);
    card->setInsights(std::make_shared<const Insights>(gapInsights(1.2, 1.5)));
    card->resize(700, int(card->naturalHeight(700)));
    stage.resize(card->size());
    stage.show();
    // The picture itself is dropped; grabbing makes the card paint, and the texts are read after
    // that.
    card->grab();
    int seen = 0;
    for (const design::PaintedText &text : card->paintedTexts()) {
        // Picks out the change by its sign, U+2212 (not the ASCII hyphen) or plus. From 1.5 to 1.2
        // the change is a fall of 0.3.
        if (!text.text.startsWith(QChar(0x2212)) && !text.text.startsWith(QLatin1Char('+')))
            continue;
        ++seen;
        EXPECT_NEAR(test::fontPixels(text.font), 11.5, 0.01) << text.text.toStdString();
        EXPECT_EQ(text.font.weight(), QFont::Bold) << text.text.toStdString();
    }
    // Without this count the test would pass when no signed text is painted at all.
    EXPECT_EQ(seen, 1);
}

TEST_F(Cards, AChangeThatRoundsToNothingKeepsItsPlaceUnseen)
{
    // Changes of -0.3 and +0.3 both show. The third, 1.52 against 1.50, is 0.02 and reads as 0.0
    // at one decimal, so its capsule is not painted.
    EXPECT_TRUE(capsuleSeen(design, gapInsights(1.2, 1.5)));
    EXPECT_TRUE(capsuleSeen(design, gapInsights(1.2, 0.9)));
    EXPECT_FALSE(capsuleSeen(design, gapInsights(1.52, 1.50)));

    // The figure reads in the singular below 2, as the French table of plural forms says.
    const test::InterfaceLanguage french(QStringLiteral("fr"));
    // The sentences below are French with a decimal comma, so the test stops here when the
    // language did not load.
    ASSERT_TRUE(french.loaded());
    AccuracyCard card(design);
    card.setInsights(std::make_shared<const Insights>(gapInsights(1.4, std::nullopt)));
    EXPECT_TRUE(card.summary().contains(QStringLiteral("1,4 pt d’écart avec tes notes, sur 12 sujets")));
    // Same card, now given empty insights: the earlier gap sentence must go and the missing
    // accuracy must read as a dash.
    card.setInsights(std::make_shared<const Insights>(Insights{}));
    EXPECT_TRUE(card.summary().contains(QStringLiteral("— vise juste")));
    EXPECT_TRUE(card.summary().endsWith(QStringLiteral("vise juste"))); // no history, no gap, no remark
}

TEST_F(Cards, GemRowsFollowTheListHeight)
{
    // Ten gems, more than the tallest list below can hold, so the height and not the supply limits
    // the rows.
    Insights in;
    in.label = QStringLiteral("novembre");
    for (int i = 0; i < 10; ++i) {
        Topic t;
        t.title = QStringLiteral("Pépite %1").arg(i);
        t.status = TopicStatus::done;
        t.worth = Worth::gem;
        in.gems << t;
    }
    GemsCard card(design);
    card.setInsights(std::make_shared<const Insights>(in));
    const int empty = int(std::ceil(card.naturalHeight(600))); // header and padding, no list room
    // The pairs fit rows of 55 pixels with 1 between them: one row needs 55, two need 111, three
    // need 167. Hence 110 still gives one row and 170 gives three. Each threshold is tried on both
    // sides, since a row is never shown in part.
    for (const auto &[list, rows] :
         std::initializer_list<std::pair<int, int>>{{54, 0}, {55, 1}, {110, 1}, {111, 2}, {170, 3}}) {
        card.resize(600, empty + list);
        EXPECT_EQ(card.shownRows(), rows) << list;
    }
    // The summary counts all the gems of the period, though the card shows three rows at its last
    // height.
    EXPECT_TRUE(card.summary().contains(QStringLiteral("10 sur la période")));

    // The spy must be connected before the click, or the signal would be missed.
    QSignalSpy library(&card, &GemsCard::libraryRequested);
    card.show();
    QTest::mouseClick(card.libraryLink(), Qt::LeftButton);
    EXPECT_EQ(library.count(), 1);
}

TEST_F(Cards, GemDetailLine)
{
    Topic listed;
    listed.gallery = Gallery::list;
    // Noon in Paris is 11:00 UTC, far enough from midnight that a conversion to nearly all other
    // zones still gives 3 March.
    listed.doneAt = QDateTime(QDate(2026, 3, 3), QTime(12, 0), QTimeZone("Europe/Paris"));
    EXPECT_EQ(GemsCard::detailLine(listed), QStringLiteral("adopté dans Ta liste · 3 mars"));
    // No completion date, so the separator is dropped along with the day, and the project takes
    // the place of the list's name.
    Topic undated;
    undated.project = QStringLiteral("Kovalo");
    EXPECT_EQ(GemsCard::detailLine(undated), QStringLiteral("adopté dans Kovalo"));
}

TEST_F(Cards, IdleInterest)
{
    using Line = Insights::DomainLine;
    // In each line the first number is the whole and the second the part: 60 and 30 read below as
    // "30 min sur 1 h".
    QList<Line> eight;
    for (int i = 0; i < 8; ++i)
        eight << Line{QStringLiteral("d%1").arg(i), 60, 30};
    // The idle interest is the first one, in the order followed, whose name matches no line. With
    // d0, Kotlin and Go, d0 has a line, so Kotlin is taken and Go is not considered. No value
    // means that nothing is idle.
    const struct {
        const char *name;
        QStringList interests;
        QList<Line> lines;
        std::optional<QString> idle;
    } rows[] = {
        {"nothing kept: the first interest", {"Rust", "Kotlin"}, {}, QStringLiteral("Rust")},
        {"the first without a line", {"d0", "Kotlin", "Go"}, eight, QStringLiteral("Kotlin")},
        {"a seventh line still counts", {"d6", "d7"}, eight, std::nullopt},
        {"names compare whole, case included", {"Kovalo"}, {Line{"kovalo", 10, 10}}, QStringLiteral("Kovalo")},
        {"no interest followed", {}, eight, std::nullopt},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DomainTimeCard::idleInterest(row.interests, row.lines), row.idle);
    }

    Insights in;
    in.domains = eight;
    DomainTimeCard card(design);
    card.setInsights(std::make_shared<const Insights>(in));
    card.setInterests({QStringLiteral("Rust"), QStringLiteral("Go")}, {{QStringLiteral("Go"), 5}});
    // Rust comes first and has no line. It is missing from the weights, so the sentence falls back
    // to 3, and Go's 5 plays no part. The leading space lets the sentence follow the interest's
    // name.
    EXPECT_EQ(card.idleText(), QStringLiteral(" réglé à 3, aucun sujet traité sur la période."));
    // The limit applies to what is displayed: d6 is left out here, yet idleInterest above still
    // counts its line.
    EXPECT_FALSE(card.summary().contains(QStringLiteral("d6"))); // six rows only
    EXPECT_TRUE(card.summary().contains(QStringLiteral("d5 : 30 min sur 1 h")));
    card.resize(440, int(card.naturalHeight(440)));
    card.show();
    QSignalSpy territory(&card, &DomainTimeCard::territoryRequested);
    // isVisible is true only when the parents are shown as well, hence the show() above.
    ASSERT_TRUE(card.replaceLink()->isVisible());
    QTest::mouseClick(card.replaceLink(), Qt::LeftButton);
    EXPECT_EQ(territory.count(), 1);

    // The card stays shown, so a hidden link here comes from the lack of an idle interest.
    card.setInterests({}, {});
    EXPECT_FALSE(card.replaceLink()->isVisible());
}

// A domain's name keeps its words while the cells beside it have room for their hours ("An der
// Oberfläche" was cut to "An der Ober…" beside six short cells); only a name that would leave the
// cells less than that room is cut, and the cells keep it.
TEST_F(Cards, ADomainsNameIsCutOnlyWhenTheCellsNeedItsRoom)
{
    using Line = Insights::DomainLine;
    const struct {
        const char *name;
        bool cut;
    } rows[] = {
        {"An der Oberfläche", false},
        {"Dein Stack", false},
        {"Une très longue liste de sujets gardés pour plus tard dans la semaine", true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        Insights in;
        // A second row gives the last check something to align with: the cells must start at the
        // same place whatever the length of each name.
        in.domains = {Line{QString::fromUtf8(row.name), 120, 70}, Line{QStringLiteral("Atlas"), 60, 65}};
        QWidget stage;
        stage.setAttribute(Qt::WA_DontShowOnScreen);
        auto *card = new DomainTimeCard(design, &stage);
        card->setInsights(std::make_shared<const Insights>(in));
        card->resize(440, int(card->naturalHeight(440)));
        stage.resize(card->size());
        stage.show();
        card->grab();
        // Looked up by the full name: text keeps the whole string even when shown holds the cut
        // one.
        const auto painted = std::find_if(card->paintedTexts().begin(), card->paintedTexts().end(),
                                          [&](const design::PaintedText &t) { return t.text == in.domains[0].name; });
        ASSERT_NE(painted, card->paintedTexts().end());
        EXPECT_EQ(painted->elided(), row.cut) << painted->shown.toStdString();
        EXPECT_LE(painted->rect.right(), card->cellsRect(0).left()) << "the name runs into the cells";
        // Six cells of 20 pixels, the room that a long name may not take.
        EXPECT_GE(card->cellsRect(0).width(), 120) << "the cells keep room for six hours";
        EXPECT_EQ(card->cellsRect(0).left(), card->cellsRect(1).left()) << "the rows' cells line up";
    }
    saveShots(QStringLiteral("domains-long-name"), [&](QWidget *stage) {
        Insights in;
        in.domains = {Line{QStringLiteral("An der Oberfläche"), 120, 70}, Line{QStringLiteral("Dein Stack"), 60, 65}};
        auto *card = new DomainTimeCard(design, stage);
        card->setInsights(std::make_shared<const Insights>(in));
        card->resize(440, int(card->naturalHeight(440)));
        return card;
    });
}

// "Le remplacer ›" says what it replaces: a reader reaching it by Tab hears the idle interest's
// line it stands on, as the card shows it, and nothing once no interest is idle.
TEST_F(Cards, TheReplaceLinkSaysWhatItReplaces)
{
    DomainTimeCard card(design);
    // With no domain lines, each followed interest is idle and the first one is the one named.
    card.setInsights(std::make_shared<const Insights>(Insights{}));
    const struct {
        QStringList interests;
        QMap<QString, int> weights;
        QString told;
    } rows[] = {
        {{QStringLiteral("Rust"), QStringLiteral("Go")},
         {},
         QStringLiteral("Rust réglé à 3, aucun sujet traité sur la période.")},
        {{QStringLiteral("Kotlin")},
         {{QStringLiteral("Kotlin"), 5}},
         QStringLiteral("Kotlin réglé à 5, aucun sujet traité sur la période.")},
    };
    // One card serves both rows, so the link's description has to follow each new call to
    // setInterests. The first row gives no weight and reads 3, the second reads its own 5.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.told.toStdString());
        card.setInterests(row.interests, row.weights);
        // The interface belongs to QAccessible's cache and must not be deleted here.
        QAccessibleInterface *link = QAccessible::queryAccessibleInterface(card.replaceLink());
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->text(QAccessible::Description), row.told);
    }
}

TEST_F(Cards, EmptyTrendsSayIt)
{
    TrendsCard card(design);
    card.setInsights(std::make_shared<const Insights>(Insights{}));
    EXPECT_EQ(card.summary(),
              QStringLiteral("ÇA MONTE\nRien de marquant cette période.\nÀ SURVEILLER\nRien à signaler."));
    // Two headings with a sentence each must stay compact, without the room that trend rows would
    // take.
    EXPECT_LT(card.naturalHeight(700), 100);
}

} // namespace

namespace {

TEST_F(Cards, PendingReportAtFourDone)
{
    const QImage image = saveShots(QStringLiteral("pending-4"), [&](QWidget *stage) {
        auto *pending = new ReportPending(design, stage);
        pending->setDone(4);
        pending->resize(960, 620);
        return pending;
    });
    EXPECT_FALSE(image.isNull());

    // A second widget, because the one in the picture was deleted with its stage.
    ReportPending pending(design);
    pending.setDone(4);
    EXPECT_EQ(pending.progressText(), QStringLiteral("4 sujets faits sur 5"));
    // Zero keeps the wording used for four, plural included.
    pending.setDone(0);
    EXPECT_EQ(pending.progressText(), QStringLiteral("0 sujets faits sur 5"));

    QSignalSpy example(&pending, &ReportPending::exampleRequested);
    pending.resize(960, 620);
    pending.show();
    QTest::mouseClick(pending.exampleButton(), Qt::LeftButton);
    EXPECT_EQ(example.count(), 1);
}

} // namespace
