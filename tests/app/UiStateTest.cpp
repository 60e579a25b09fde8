#include "app/UiState.h"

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
    EXPECT_FALSE(ui.expanded() || ui.showSettings() || ui.showShortcuts() || ui.requestedSection() || ui.pulsing());
    EXPECT_EQ(ui.searchSubmits(), 0);

    QSignalSpy settings(&ui, &UiState::showSettingsChanged), section(&ui, &UiState::requestedSectionChanged),
        query(&ui, &UiState::queryChanged), submits(&ui, &UiState::searchSubmitsChanged);
    ui.setShowSettings(false);
    ui.setRequestedSection(std::nullopt);
    ui.setQuery(QString());
    EXPECT_EQ(settings.count() + section.count() + query.count(), 0) << "the stored value again is silent";
    ui.setRequestedSection(AppSection::library);
    ui.setRequestedSection(AppSection::library);
    EXPECT_EQ(section.count(), 1);
    ui.submitSearch();
    ui.submitSearch();
    EXPECT_EQ(submits.count(), 2) << "counters tell every time";
}

TEST(UiState, AnyAssignmentOfThePeriodBringsTheOffsetBack)
{
    UiState ui;
    QSignalSpy period(&ui, &UiState::reportPeriodChanged), offset(&ui, &UiState::reportOffsetChanged);
    ui.moveReport(3);
    ui.setReportPeriod(ReportPeriod::month); // the same period
    EXPECT_EQ(ui.reportOffset(), 0);
    EXPECT_EQ(period.count(), 0);
    EXPECT_EQ(offset.count(), 2);
    ui.setReportPeriod(ReportPeriod::year); // offset already 0: only the period tells
    EXPECT_EQ(period.count(), 1);
    EXPECT_EQ(offset.count(), 2);
}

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
    QSignalSpy pulsing(&ui, &UiState::pulsingChanged);
    ASSERT_TRUE(pulsing.wait(5000));
    EXPECT_EQ(ui.pulsing(), std::nullopt) << "the second pulse clears its own row";
    EXPECT_EQ(pulsing.count(), 1) << "the first pulse's end found another row and left it";
}

TEST(UiState, FeedbackCapturesTheFirstVisibleMainWindow)
{
    UiState ui;
    QList<QString> captured;
    ui.setWindowCapture([&](QWidget &window) {
        captured.append(window.objectName());
        return std::optional<QByteArray>("png");
    });
    // No window: no picture, the form all the same.
    auto none = ui.presentFeedback(false);
    EXPECT_TRUE(ui.showFeedback());
    EXPECT_EQ(ui.feedbackSnapshot(), std::nullopt);

    ui.setShowFeedback(false);
    QWidget other, first, second;
    other.setObjectName(QStringLiteral("capture"));
    first.setObjectName(QStringLiteral("main"));
    second.setObjectName(QStringLiteral("main-2"));
    other.show();
    first.show();
    second.show();
    auto shown = ui.presentFeedback(false);
    EXPECT_EQ(captured, QList<QString>{QStringLiteral("main")});
    EXPECT_EQ(ui.feedbackSnapshot(), QByteArray("png"));
    EXPECT_TRUE(ui.showFeedback());
}
