/*
 * Exercises the empty state at two levels, then a segmented control. The content's arithmetic is
 * checked with plain numbers and no widget; the view is then built from a content with few fields
 * set, to see which children exist and that a click reaches its callback. The segmented control is
 * driven by code, mouse and keys, with a signal spy telling these apart. The last test asserts
 * nothing and only saves pictures.
 */
#include "design/EmptyState.h"
#include "Render.h"
#include "design/KeyCap.h"
#include "design/SegmentedControl.h"
#include "design/TextAction.h"
#include "support/DesignEnvironment.h"

#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <cmath>

using namespace pelko;
using namespace pelko::design;

namespace {

TEST(EmptyStateContent, WeekProgressDividesByAtLeastOneAndTheBarClamps)
{
    // 90 of 180 minutes is 0.5, and the full bar is 260 wide, so the fill is 130.
    auto half = EmptyStateContent::weekProgress(90, 180);
    EXPECT_DOUBLE_EQ(half.fraction, 0.5);
    EXPECT_DOUBLE_EQ(EmptyStateBar::fillWidth(half.fraction), 130);
    // A target of 0 is divided as 1, so 30 minutes give a fraction of 30. weekProgress leaves it
    // above 1; it is fillWidth that holds the bar to 260.
    auto over = EmptyStateContent::weekProgress(30, 0);
    EXPECT_DOUBLE_EQ(over.fraction, 30);
    EXPECT_DOUBLE_EQ(EmptyStateBar::fillWidth(over.fraction), 260);
    EXPECT_DOUBLE_EQ(EmptyStateBar::fillWidth(EmptyStateContent::weekProgress(0, 0).fraction), 0);
    EXPECT_DOUBLE_EQ(EmptyStateBar::fillWidth(-1), 0);
    // NaN compares false with everything, so a clamp made of plain comparisons could let it
    // through to the painting; the expected width is 0.
    EXPECT_DOUBLE_EQ(EmptyStateBar::fillWidth(std::nan("")), 0);
    EXPECT_EQ(half.caption, QStringLiteral("1 h 30 faites sur 3 h cette semaine"));

    const EmptyStateContent completing = EmptyStateContent::completingWeek(30, 180);
    EXPECT_EQ(completing.mascot, Mascot::Mood::Loader);
    // 180 - 30 leaves 150 minutes, written "2 h 30" at the head of the message.
    EXPECT_TRUE(completing.message.startsWith(QStringLiteral("Il te reste 2 h 30. ")));
    EXPECT_FALSE(completing.primary.has_value());
    EXPECT_FALSE(completing.link.has_value());
}

TEST(EmptyStateView, DrawsOnlyWhatItIsGivenAndRunsItsActions)
{
    test::DesignEnvironment design;
    EmptyStateContent content;
    content.title = QStringLiteral("Pile vide.");
    content.message = QStringLiteral("Tout est trié.");
    EmptyState bare(design, content);
    EXPECT_EQ(bare.mascot(), nullptr);
    EXPECT_EQ(bare.primaryButton(), nullptr);
    EXPECT_EQ(bare.linkButton(), nullptr);

    // The same content with a link added must make the view grow a link button, where the first
    // view had a null one.
    content.link = QStringLiteral("Voir le programme");
    EmptyState linked(design, content);
    int clicks = 0;
    linked.setOnLink([&clicks] { ++clicks; });
    ASSERT_NE(linked.linkButton(), nullptr);
    linked.resize(600, 400);
    linked.show();
    QTest::mouseClick(linked.linkButton(), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

TEST(SegmentedControl, ChoosesByClickAndArrowsAndTellsOnlyThePersonsChoices)
{
    test::DesignEnvironment design;
    SegmentedControl control(design, {QStringLiteral("Semaine"), QStringLiteral("Mois"), QStringLiteral("Année")});
    control.resize(220, SegmentedControl::height);
    control.show();
    QSignalSpy chosen(&control, &SegmentedControl::chosen);
    // Setting the choice from code moves the control but emits nothing, so an owner can show its
    // state without hearing it back as a choice.
    control.setCurrent(1);
    EXPECT_EQ(chosen.count(), 0);
    QTest::mouseClick(&control, Qt::LeftButton, {}, control.segmentRect(2).center().toPoint());
    EXPECT_EQ(control.current(), 2);
    QTest::keyClick(&control, Qt::Key_Right); // no wrap
    EXPECT_EQ(control.current(), 2);
    QTest::keyClick(&control, Qt::Key_Left);
    EXPECT_EQ(control.current(), 1);
    // The click on the third segment and the Left key make two signals; the Right key at the end
    // changed nothing and so told nothing.
    ASSERT_EQ(chosen.count(), 2);
    EXPECT_EQ(chosen.last().first().toInt(), 1);
}

TEST(MainWindowControls, Screenshots)
{
    test::DesignEnvironment design;
    test::saveScreenshots(QStringLiteral("segmented-and-keycaps"), 420, [&design](QWidget *stage) {
        auto *box = new QWidget(stage);
        auto *column = new QVBoxLayout(box);
        auto *control = new SegmentedControl(
            design, {QStringLiteral("Semaine"), QStringLiteral("Mois"), QStringLiteral("Année")}, box);
        control->setFixedWidth(220);
        control->setCurrent(1);
        column->addWidget(control);
        auto *keys = new QHBoxLayout;
        for (const char *k : {"Ctrl+Alt+Espace", "G", "↑ ↓", "?  ou  Ctrl+/"})
            keys->addWidget(new KeyCap(QString::fromUtf8(k), box));
        column->addLayout(keys);
        return box;
    });
    test::saveScreenshots(QStringLiteral("empty-state"), 720, [&design](QWidget *stage) {
        EmptyStateContent content;
        content.title = QStringLiteral("Programme fini, il te reste 4 h.");
        content.message =
            QStringLiteral("Tout ce que tu as gardé est fait. Je peux fouiller maintenant pour remplir le "
                           "reste de ta semaine, sans attendre lundi 8:00.");
        content.mascot = Mascot::Mood::Repos;
        // 60 of 300 minutes leaves 240, the 4 h of the title, and fills a fifth of the bar.
        content.progress = EmptyStateContent::weekProgress(60, 300);
        content.primary = QStringLiteral("Fouiller maintenant");
        content.link = QStringLiteral("Voir la réserve");
        auto *state = new EmptyState(design, content, stage);
        state->setMinimumHeight(520);
        return state;
    });
}

} // namespace
