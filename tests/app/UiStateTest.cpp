/*
 * Checks the interface state kept by UiState: starting values, change signals, the query test, the
 * timed pulse, the feedback picture and the ranking of panels and sheets. Signal spies count
 * notifications, so a needless signal fails a test just as a missing one does. Panels and sheets
 * share one table-driven checker, which replays short sequences of opening and closing on a fresh
 * object, then compares what shows, what is open and how many signals came.
 */
#include "app/UiState.h"
#include "support/Waits.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::app;

TEST(UiState, StartsAtItsInitialValuesAndTellsOnlyRealChanges)
{
    UiState ui;
    EXPECT_TRUE(ui.sidebarShown());
    EXPECT_EQ(ui.reportPeriod(), ReportPeriod::month);
    EXPECT_EQ(ui.settingsPane(), SettingsPane::appearance);
    // The optional values count as true when they hold something, so one expectation covers all
    // five being empty or false.
    EXPECT_FALSE(ui.expanded() || ui.panel() || ui.sheet() || ui.requestedSection() || ui.pulsing());

    // The spies are attached before the first call, so they hear everything the calls below send.
    QSignalSpy panels(&ui, &UiState::panelsChanged), section(&ui, &UiState::requestedSectionChanged),
        query(&ui, &UiState::queryChanged);
    ui.closePanel(Panel::settings);
    ui.setRequestedSection(std::nullopt);
    ui.setQuery(QString());
    // Counts can't be negative, so a sum of 0 proves that all three signals stayed silent.
    EXPECT_EQ(panels.count() + section.count() + query.count(), 0) << "the stored value again is silent";
    ui.setRequestedSection(AppSection::library);
    ui.setRequestedSection(AppSection::library);
    // Two identical calls give one signal: the first changes the section from none to library, the
    // second changes nothing.
    EXPECT_EQ(section.count(), 1);
}

TEST(UiState, AnyAssignmentOfThePeriodBringsTheOffsetBack)
{
    UiState ui;
    QSignalSpy period(&ui, &UiState::reportPeriodChanged), offset(&ui, &UiState::reportOffsetChanged);
    ui.moveReport(3);
    ui.setReportPeriod(ReportPeriod::month); // the same period
    EXPECT_EQ(ui.reportOffset(), 0);
    EXPECT_EQ(period.count(), 0);
    // One signal for the move away from 0 and one for the return to 0, although the period itself
    // did not change.
    EXPECT_EQ(offset.count(), 2);
    ui.setReportPeriod(ReportPeriod::year); // offset already 0: only the period tells
    EXPECT_EQ(period.count(), 1);
    EXPECT_EQ(offset.count(), 2);
}

// The no-break space and the thin space count as spaces too, while a lone line break makes a
// query.
TEST(UiState, HasQueryIgnoresSpacesAndTabsButNotLineBreaks)
{
    const struct {
        const char16_t *query;
        bool has;
    } cases[] = {{u"", false}, {u"   ", false}, {u"\t", false}, {u"\u00A0\u2009", false}, {u"a", true}, {u"\n", true}};
    for (const auto &c : cases)
        EXPECT_EQ(UiState::hasQuery(QString::fromUtf16(c.query)), c.has) << QString::fromUtf16(c.query).toStdString();
}

TEST(UiState, APulseEndsUnlessAnotherRowTookOver)
{
    UiState ui;
    ui.pulse(AppSection::program);
    ui.pulse(AppSection::reserve);
    EXPECT_EQ(ui.pulsing(), AppSection::reserve);
    // Attached after both pulses, so the starts are not counted, only what happens when they end.
    QSignalSpy pulsing(&ui, &UiState::pulsingChanged);
    // Waiting runs the event loop, which the timed end of a pulse needs; it returns at the first
    // signal.
    ASSERT_TRUE(pulsing.wait(pelko::test::waitMs()));
    EXPECT_EQ(ui.pulsing(), std::nullopt) << "the second pulse clears its own row";
    EXPECT_EQ(pulsing.count(), 1) << "the first pulse's end found another row and left it";
}

TEST(UiState, FeedbackCapturesTheFirstVisibleMainWindow)
{
    UiState ui;
    // Names are gathered across the calls in order, showing which window was taken and that each
    // call took no more than one.
    QList<QString> captured;
    ui.setWindowCapture([&](QWidget &window) {
        captured.append(window.objectName());
        return std::optional<QByteArray>("png");
    });
    // No window: no picture, the form all the same.
    auto none = ui.presentFeedback(false);
    EXPECT_EQ(ui.sheet(), Sheet::feedback);
    EXPECT_EQ(ui.feedbackSnapshot(), std::nullopt);

    // The form is closed so that the next call has to open it again.
    ui.closeSheet(Sheet::feedback);
    QWidget other, first, second;
    other.setObjectName(QStringLiteral("capture"));
    first.setObjectName(QStringLiteral("main"));
    second.setObjectName(QStringLiteral("main-2"));
    // Shown before the main windows, yet passed over: the order of showing does not make it the
    // one captured.
    other.show();
    first.show();
    second.show();
    auto shown = ui.presentFeedback(false);
    EXPECT_EQ(captured, QList<QString>{QStringLiteral("main")});
    EXPECT_EQ(ui.feedbackSnapshot(), QByteArray("png"));
    EXPECT_TRUE(ui.isSheetOpen(Sheet::feedback));

    // No main window on screen: the active window is taken.
    first.hide();
    second.hide();
    other.activateWindow();
    // Activation reaches the window through the event loop, so the call below must wait until it
    // has taken effect.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // Clears the earlier picture; otherwise the last check would pass on the bytes left from the
    // previous call.
    ui.setFeedbackSnapshot(std::nullopt);
    auto fallback = ui.presentFeedback(false);
    EXPECT_EQ(captured, (QList<QString>{QStringLiteral("main"), QStringLiteral("capture")}));
    EXPECT_EQ(ui.feedbackSnapshot(), QByteArray("png"));
}

namespace {

// One step on the open panels or sheets: '+' opens the item, '-' closes it, '*' closes them all.
struct Step {
    // The item is not read for '*', so such a step can leave it at 0.
    char op;
    int item = 0;
};

// One row of a rules table. Items are plain ints so that panels and sheets can use the same type.
struct RuleCase {
    const char *name;
    QList<Step> steps;
    std::optional<int> shows; // the item that shows at the end
    QList<int> open;          // every open item at the end, highest rank first
    // Counts openings and closings that change something, even when the item showing stays the
    // same.
    int changes;              // change signals heard
};

// Takes the methods of UiState as member pointers, so one body serves both enums. The list of all
// items must be in rank order, highest first, because the open ones are gathered in that order and
// compared with the row as they come.
template <typename E>
void checkRules(const QList<RuleCase> &cases, void (UiState::*changed)(), std::optional<E> (UiState::*shown)() const,
                bool (UiState::*isOpen)(E) const, void (UiState::*open)(E), void (UiState::*close)(E),
                void (UiState::*closeAll)(), const QList<E> &all)
{
    for (const RuleCase &c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each row keeps items left open by one case out of the next.
        UiState ui;
        QSignalSpy spy(&ui, changed);
        for (const Step &step : c.steps) {
            // Whatever is neither '+' nor '-' closes everything.
            if (step.op == '+')
                (ui.*open)(E(step.item));
            else if (step.op == '-')
                (ui.*close)(E(step.item));
            else
                (ui.*closeAll)();
        }
        const std::optional<E> showing = (ui.*shown)();
        // Converted to an optional int to match the table; nothing showing stays distinct from an
        // item whose value is 0.
        EXPECT_EQ(showing ? std::optional<int>(int(*showing)) : std::nullopt, c.shows);
        QList<int> opened;
        for (E item : all) {
            if ((ui.*isOpen)(item))
                opened << int(item);
        }
        EXPECT_EQ(opened, c.open);
        EXPECT_EQ(spy.count(), c.changes);
    }
}

} // namespace

// One panel shows at a time: of the open ones, the highest-ranked (settings, then calibration,
// then the next search); the others wait behind it and come forward when it closes.
TEST(UiState, TheHighestOpenPanelShowsAndTheOthersWaitBehindIt)
{
    const int settings = int(Panel::settings), calibration = int(Panel::calibration), next = int(Panel::nextSearch);
    // In "closing them all", two openings give two signals and closing both at once gives one
    // more, hence 3. A waiting panel that opens or closes also signals: settings, next, then
    // closing next makes 3 while settings shows throughout.
    const QList<RuleCase> cases{
        {"nothing open", {}, std::nullopt, {}, 0},
        {"one panel", {{'+', next}}, next, {next}, 1},
        {"a higher one covers the one showing", {{'+', next}, {'+', settings}}, settings, {settings, next}, 2},
        {"a lower one waits behind", {{'+', settings}, {'+', calibration}}, settings, {settings, calibration}, 2},
        {"closing the one showing brings the waiting one back",
         {{'+', next}, {'+', settings}, {'-', settings}},
         next,
         {next},
         3},
        {"closing a waiting one leaves the one showing",
         {{'+', settings}, {'+', next}, {'-', next}},
         settings,
         {settings},
         3},
        {"opening an open panel again is silent", {{'+', settings}, {'+', settings}}, settings, {settings}, 1},
        {"closing a panel that is not open is silent", {{'+', next}, {'-', calibration}}, next, {next}, 1},
        {"closing them all", {{'+', settings}, {'+', calibration}, {'*'}}, std::nullopt, {}, 3},
        {"closing them all when none is open is silent", {{'*'}}, std::nullopt, {}, 0},
    };
    // A panel left out of this list would not be looked at when the open ones are gathered.
    checkRules<Panel>(cases, &UiState::panelsChanged, &UiState::panel, &UiState::isPanelOpen, &UiState::openPanel,
                      &UiState::closePanel, &UiState::closePanels,
                      {Panel::settings, Panel::calibration, Panel::nextSearch});
}

// The sheets follow the same rules, ranked feedback, release notes, shortcuts, reflexes: the
// shortcuts asked for over the reflexes give them back when they close, and release notes that
// arrive while the feedback form shows wait for it instead of taking its place.
TEST(UiState, TheHighestOpenSheetShowsAndTheOthersWaitBehindIt)
{
    const int feedback = int(Sheet::feedback), notes = int(Sheet::releaseNotes), shortcuts = int(Sheet::shortcuts),
              reflexes = int(Sheet::reflexes);
    // Rank decides, not the order of opening: shortcuts, notes, then feedback leaves feedback
    // showing and the open list as feedback, notes, shortcuts. The click outside is played by
    // closing all sheets directly, without a mouse event.
    const QList<RuleCase> cases{
        {"the shortcuts over the reflexes", {{'+', reflexes}, {'+', shortcuts}}, shortcuts, {shortcuts, reflexes}, 2},
        {"the reflexes come back when the shortcuts close",
         {{'+', reflexes}, {'+', shortcuts}, {'-', shortcuts}},
         reflexes,
         {reflexes},
         3},
        {"release notes wait under the feedback form", {{'+', feedback}, {'+', notes}}, feedback, {feedback, notes}, 2},
        {"then show once it is sent", {{'+', feedback}, {'+', notes}, {'-', feedback}}, notes, {notes}, 3},
        {"the feedback form covers every other sheet",
         {{'+', shortcuts}, {'+', notes}, {'+', feedback}},
         feedback,
         {feedback, notes, shortcuts},
         3},
        {"a click outside closes them all", {{'+', reflexes}, {'+', shortcuts}, {'*'}}, std::nullopt, {}, 3},
        {"closing a sheet that is not open is silent", {{'-', feedback}}, std::nullopt, {}, 0},
    };
    // Same checker as for the panels, given the sheet methods and the four sheets from highest to
    // lowest rank.
    checkRules<Sheet>(cases, &UiState::sheetsChanged, &UiState::sheet, &UiState::isSheetOpen, &UiState::openSheet,
                      &UiState::closeSheet, &UiState::closeSheets,
                      {Sheet::feedback, Sheet::releaseNotes, Sheet::shortcuts, Sheet::reflexes});
}
