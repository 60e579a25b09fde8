#include "design/PanelTextArea.h"
#include "design/Fade.h"
#include "support/DesignEnvironment.h"
#include "support/Waits.h"

#include <QApplication>
#include <QResizeEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVariantAnimation>
#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::design;

// The why field grows with its wrapped text from one line to three, then stays at three; Return
// is reported and never breaks the line.
TEST(PanelTextArea, GrowsFromOneToThreeLinesAndReportsReturn)
{
    test::DesignEnvironment env;
    PanelTextArea field(env);
    field.setAttribute(Qt::WA_DontShowOnScreen);
    field.setFixedWidth(220);
    field.show();
    const int oneLine = field.height();
    EXPECT_EQ(field.shownLines(), 1);

    const QString words = QStringLiteral("pour comprendre comment le planificateur choisit ses tâches ");
    field.setText(QStringLiteral("pour comprendre le planificateur de tâches"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return field.shownLines() == 2; }, pelko::test::waitMs())) << field.shownLines();
    EXPECT_GT(field.height(), oneLine);
    field.setText(words.repeated(6));
    ASSERT_TRUE(QTest::qWaitFor([&] { return field.shownLines() == PanelTextArea::maxLines; }, pelko::test::waitMs()));
    const int threeLines = field.height();
    field.setText(words.repeated(12));
    QCoreApplication::processEvents();
    EXPECT_EQ(field.shownLines(), PanelTextArea::maxLines);
    EXPECT_EQ(field.height(), threeLines) << "past three lines the text scrolls";
    field.setText(QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return field.shownLines() == 1; }, pelko::test::waitMs()));
    EXPECT_EQ(field.height(), oneLine);

    QSignalSpy returned(&field, &PanelTextArea::returnPressed);
    QTest::keyClicks(&field, QStringLiteral("court"));
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(returned.count(), 1);
    EXPECT_EQ(field.text(), QStringLiteral("court"));
}

// Empty, the field shows its whole placeholder: as high as the placeholder's wrapped lines, never
// a line cut in half; typed text takes over.
TEST(PanelTextArea, EmptyItIsAsHighAsItsPlaceholder)
{
    test::DesignEnvironment env;
    PanelTextArea field(env);
    field.setAttribute(Qt::WA_DontShowOnScreen);
    field.setFixedWidth(220);
    field.show();
    const int oneLine = field.height();
    field.setPlaceholderText(QStringLiteral("Pourquoi ? (facultatif) : ce que tu veux en tirer"));
    // The placeholder is measured as the field is laid out again.
    QApplication::postEvent(&field, new QResizeEvent(field.size(), field.size()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return field.shownLines() == 2; }, pelko::test::waitMs())) << field.shownLines();
    EXPECT_GT(field.height(), oneLine);
    field.setText(QStringLiteral("court"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return field.shownLines() == 1; }, pelko::test::waitMs()));
    EXPECT_EQ(field.height(), oneLine);
}

// A fade sets a transition effect only while it runs; with less motion it is the short
// ease-in-out; a curve that does not animate changes nothing.
TEST(Fade, RunsAlongTheCurveAndLeavesNoEffect)
{
    test::DesignEnvironment env(true);
    QWidget view;
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.show();
    QVariantAnimation *fade = fadeIn(&view, env.motion.control());
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->duration(), 120);
    EXPECT_NE(view.graphicsEffect(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.graphicsEffect() == nullptr; }, pelko::test::waitMs()));
    EXPECT_EQ(fadeIn(&view, platform::MotionCurve{}), nullptr);
    EXPECT_EQ(view.graphicsEffect(), nullptr);
}
