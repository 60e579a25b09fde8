// The segmented control as assistive tools see it: a group of radio buttons, one per segment,
// named by its label, the chosen one checked and, while the control holds the keyboard, focused.

#include "design/SegmentedControl.h"
#include "support/DesignEnvironment.h"
#include "support/HeardTree.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::design;

TEST(SegmentedControl, EachSegmentIsARadioButtonNamedByItsLabel)
{
    test::DesignEnvironment env;
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *before = new QPushButton(QStringLiteral("Avant"), &window);
    layout->addWidget(before);
    auto *segments = new SegmentedControl(
        env, {QStringLiteral("Semaine"), QStringLiteral("Mois"), QStringLiteral("Année")}, &window);
    segments->setAccessibleName(QStringLiteral("Période"));
    layout->addWidget(segments);
    window.resize(320, 80);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    before->setFocus();

    QAccessibleInterface *group = QAccessible::queryAccessibleInterface(segments);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->text(QAccessible::Name), QStringLiteral("Période"));
    ASSERT_EQ(group->childCount(), 3);
    const QStringList names{QStringLiteral("Semaine"), QStringLiteral("Mois"), QStringLiteral("Année")};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        QAccessibleInterface *segment = group->child(i);
        ASSERT_NE(segment, nullptr);
        EXPECT_EQ(segment->role(), QAccessible::RadioButton);
        EXPECT_EQ(segment->text(QAccessible::Name), names[i]);
        EXPECT_EQ(bool(segment->state().checked), i == 0);
        EXPECT_EQ(group->indexOfChild(segment), i);
        EXPECT_TRUE(segment->rect().intersects(QRect(segments->mapToGlobal(QPoint(0, 0)), segments->size())));
    }
    EXPECT_EQ(group->focusChild(), nullptr) << "nothing holds the keyboard yet";

    // The keyboard: the chosen segment holds it, and follows the arrows.
    segments->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(segments->hasFocus());
    EXPECT_EQ(group->focusChild(), group->child(0));
    EXPECT_TRUE(group->child(0)->state().focused);
    QTest::keyClick(segments, Qt::Key_Right);
    EXPECT_EQ(segments->current(), 1);
    EXPECT_TRUE(group->child(1)->state().checked);
    EXPECT_TRUE(group->child(1)->state().focused);
    EXPECT_FALSE(group->child(0)->state().checked);
    EXPECT_FALSE(group->child(0)->state().focused);

    // An assistive tool's press chooses as a click does.
    QSignalSpy chosen(segments, &SegmentedControl::chosen);
    ASSERT_NE(group->child(2)->actionInterface(), nullptr);
    group->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(segments->current(), 2);
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.first().first().toInt(), 2);
}

// Equal segments of a fixed width, until a label does not fit its share (a longer translation):
// then the segments share the width by what their labels need, each label whole inside its own,
// side by side and within the control; a click on a label chooses its segment.
TEST(SegmentedControl, ALabelLongerThanItsEqualShareKeepsItsWholeSegment)
{
    test::DesignEnvironment env;
    struct Case {
        QStringList labels;
        int width;
        bool equal;
    };
    for (const Case &c :
         {Case{{QStringLiteral("Tous"), QStringLiteral("Actifs"), QStringLiteral("Coupés")}, 220, true},
          Case{{QStringLiteral("Alle"), QStringLiteral("Aktive"), QStringLiteral("Abgeschaltet")}, 220, false},
          Case{{QStringLiteral("Idee"), QStringLiteral("Fehler"), QStringLiteral("Ein falsch benotetes Thema")},
               472,
               false}}) {
        SCOPED_TRACE(c.labels.join(u' ').toStdString());
        SegmentedControl segments(env, c.labels);
        segments.setFixedWidth(c.width);
        const QFontMetricsF metrics(SegmentStyle().chosenText.font());
        qreal right = SegmentedControl::inset;
        for (int i = 0; i < c.labels.size(); ++i) {
            const QRectF segment = segments.segmentRect(i);
            EXPECT_DOUBLE_EQ(segment.left(), right);
            right = segment.right();
            EXPECT_GE(segment.width(), metrics.horizontalAdvance(c.labels.at(i)));
            if (c.equal) {
                EXPECT_DOUBLE_EQ(segment.width(), segments.segmentRect(0).width());
            }
        }
        EXPECT_LE(right, c.width - SegmentedControl::inset + 0.01);
        EXPECT_EQ(segments.segmentRect(2).width() > segments.segmentRect(0).width(), !c.equal);
        segments.show();
        QTest::mouseClick(&segments, Qt::LeftButton, {}, segments.segmentRect(2).center().toPoint());
        EXPECT_EQ(segments.current(), 2);
    }
}

// A control out of sight is out of hearing: hidden itself, on a page of a stack that is not the
// current one, or in a bar that is hidden, neither it nor its segments are visible or take the
// keyboard for assistive tools; shown again, they are.
TEST(SegmentedControl, AControlOutOfSightIsNeitherVisibleNorFocusableToAssistiveTools)
{
    test::DesignEnvironment env;
    enum class Hide { itself, stackPage, holder };
    for (const Hide how : {Hide::itself, Hide::stackPage, Hide::holder}) {
        SCOPED_TRACE(int(how));
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *stack = new QStackedWidget(&window);
        layout->addWidget(stack);
        auto *page = new QWidget;
        auto *other = new QWidget;
        stack->addWidget(page);
        stack->addWidget(other);
        auto *holder = new QWidget(page);
        auto *holderLayout = new QVBoxLayout(holder);
        auto *segments =
            new SegmentedControl(env, {QStringLiteral("Semaine"), QStringLiteral("Mois"), QStringLiteral("Année")});
        holderLayout->addWidget(segments);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

        QAccessibleInterface *group = QAccessible::queryAccessibleInterface(segments);
        ASSERT_NE(group, nullptr);
        ASSERT_EQ(group->childCount(), 3);
        // Asked once while shown: the parts are made and kept, and must follow what comes next.
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(group->child(i)->state().invisible);
            EXPECT_TRUE(group->child(i)->state().focusable);
        }
        EXPECT_TRUE(test::announcedThoughHidden(&window).isEmpty());

        const auto hide = [&](bool hidden) {
            switch (how) {
            case Hide::itself: segments->setVisible(!hidden); break;
            case Hide::stackPage: stack->setCurrentWidget(hidden ? other : page); break;
            case Hide::holder: holder->setVisible(!hidden); break;
            }
        };
        hide(true);
        EXPECT_TRUE(group->state().invisible);
        EXPECT_FALSE(group->state().focusable);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(group->child(i)->state().invisible);
            EXPECT_FALSE(group->child(i)->state().focusable);
            EXPECT_FALSE(group->child(i)->state().focused);
        }
        EXPECT_EQ(test::announcedThoughHidden(&window), QStringList()) << "nothing under a hidden part is told";

        hide(false);
        EXPECT_FALSE(group->state().invisible);
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(group->child(i)->state().invisible);
            EXPECT_TRUE(group->child(i)->state().focusable);
        }
    }
}

// The chosen segment is checked and selected, the others neither, as a screen reader hears which
// one is current.
TEST(SegmentedControl, TheChosenSegmentIsSelectedAndChecked)
{
    test::DesignEnvironment env;
    SegmentedControl segments(env, {QStringLiteral("Tous"), QStringLiteral("Actifs"), QStringLiteral("Coupés")});
    segments.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&segments));
    QAccessibleInterface *group = QAccessible::queryAccessibleInterface(&segments);
    for (int current : {0, 2, 1}) {
        segments.setCurrent(current);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(QStringLiteral("%1 of %2").arg(i).arg(current).toStdString());
            const QAccessible::State state = group->child(i)->state();
            EXPECT_TRUE(state.selectable);
            EXPECT_EQ(bool(state.selected), i == current);
            EXPECT_EQ(bool(state.checked), i == current);
        }
    }
}
