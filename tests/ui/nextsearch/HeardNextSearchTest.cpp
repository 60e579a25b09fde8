// What a screen reader is told as the keyboard comes onto the next search's field: Tab onto it
// tells nothing of its text (its caret, its selection) before its focus, the first time as every
// time. Told before, a reader working through its events late takes the field from its caret
// silently and says nothing when the focus comes.

#include "design/PanelField.h"
#include "support/HeardEvents.h"
#include "support/TestContext.h"
#include "ui/nextsearch/NextSearchPanel.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::ui::nextsearch;

TEST(HeardNextSearch, TheAddFieldTellsItTookTheKeyboardBeforeItsCaretMoves)
{
    test::HeardEvents heard;
    test::TestContext ctx;
    NextSearchPanel panel(ctx);
    panel.resize(720, 760);
    panel.show();
    panel.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    QLineEdit *field = panel.addField();
    for (int time = 1; time <= 2; ++time) { // the first time differs from the next
        SCOPED_TRACE(time);
        panel.setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        heard.clear();
        field->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(field->hasFocus());
        QTest::qWait(0);
        const auto told = heard.lastFocus();
        ASSERT_TRUE(told.has_value()) << heard.describe().toStdString();
        EXPECT_EQ(told->object, field);
        EXPECT_EQ(told->role, QAccessible::EditableText);
        EXPECT_EQ(told->name, QStringLiteral("Colle un lien ou tape une idée…"));
        EXPECT_TRUE(heard.textToldBeforeFocus(field).isEmpty()) << heard.describe().toStdString();
    }
}
