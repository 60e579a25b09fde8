// What a screen reader says of a program's row: what the row shows. Its name is the topic's
// title (the row a reader names), its description the rest as shown: its slot, its urgent tag
// and its length.

#include "ProgramFixtures.h"
#include "model/Plan.h"
#include "support/DesignEnvironment.h"
#include "ui/program/InkText.h"
#include "ui/program/TimelineRow.h"

#include <QAccessible>
#include <QStringList>

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::ui::program;

TEST(HeardProgramRows, ARowSaysItsTitleThenItsSlotAndLengthAsShown)
{
    test::DesignEnvironment env;
    const QList<Topic> topics = test::fourKept(); // the first one urgent
    const qint64 starts[] = {0, 60, 150, 605};
    for (int i = 0; i < topics.size(); ++i) {
        SCOPED_TRACE(topics[i].title.toStdString());
        TimelineRow row(env, Plan::Slot{topics[i], starts[i]});
        // What the row shows besides its title, in its order.
        QStringList shown{row.findChild<InkText *>(QStringLiteral("timelineTime"))->text()};
        if (row.hasUrgentTag())
            shown << UrgentTag::text();
        shown << row.findChild<InkText *>(QStringLiteral("timelineDuration"))->text();
        QAccessibleInterface *told = QAccessible::queryAccessibleInterface(&row);
        ASSERT_NE(told, nullptr);
        EXPECT_EQ(told->text(QAccessible::Name), topics[i].title);
        EXPECT_EQ(told->text(QAccessible::Description), shown.join(QStringLiteral(" · ")));
    }
    EXPECT_TRUE(TimelineRow(env, Plan::Slot{topics[0], 0}).hasUrgentTag()) << "the table holds an urgent row";
}
