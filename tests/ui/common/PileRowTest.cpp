/*
 * Checks what a PileRow shows for a topic and how it paints its selection. The first test builds
 * rows from variants of one sample topic and reads their labels, tag and badge without showing
 * them. The second renders a row to an image and compares one pixel at its left edge with and
 * without the selection.
 */
#include "ui/common/topic/PileRow.h"
#include "design/ElidedLabel.h"
#include "design/ScoreBadge.h"
#include "design/Theme.h"
#include "support/DesignEnvironment.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::design;
using namespace pelko::ui::common;

namespace {

// Leaves the read level and the postponed count unset, so a test sees the defaults until it sets
// them.
Topic sampleTopic()
{
    Topic topic;
    topic.title = QStringLiteral("Qt 6.8 change la gestion des polices");
    topic.score = 8;
    topic.gallery = Gallery::stack;
    topic.project = QStringLiteral("pelko");
    topic.minutes = 90;
    return topic;
}

TEST(PileRow, TextsTagAndBadge)
{
    const test::DesignEnvironment design;
    Topic topic = sampleTopic();
    topic.setTldr(QString());
    PileRow plain(design, topic, false, false);
    // The row itself is never shown, so isVisible() would be false for every child. isVisibleTo()
    // tells whether the label would appear once the row does.
    EXPECT_FALSE(plain.summaryLabel()->isVisibleTo(&plain)) << "an empty summary shows no line";
    EXPECT_FALSE(plain.postponedTag()->isVisibleTo(&plain));
    // The project takes the gallery's place in this line, and 90 minutes are written as hours and
    // minutes.
    EXPECT_EQ(plain.metaLabel()->text(), QStringLiteral("pelko · 1 h 30"));
    EXPECT_EQ(plain.badge()->look().score, 8);
    EXPECT_FALSE(plain.badge()->look().unread) << "a missing read level counts as read";

    topic.postponedCount = 3;
    topic.setTldr(QStringLiteral("Résumé en une ligne"));
    topic.readLevel = ReadLevel::none;
    PileRow full(design, topic, true, true);
    EXPECT_TRUE(full.postponedTag()->isVisibleTo(&full));
    EXPECT_EQ(full.postponedTag()->text(), QStringLiteral("REPORTÉ 3×"));
    EXPECT_TRUE(full.summaryLabel()->isVisibleTo(&full));
    EXPECT_TRUE(full.badge()->look().unread);
    EXPECT_EQ(full.titleLabel()->maxLines(), 2);

    Topic bare = sampleTopic();
    bare.gallery = Gallery::surface;
    bare.project.reset();
    bare.minutes = 45;
    // Without a project the gallery's title leads, and a duration under an hour stays in minutes.
    EXPECT_EQ(PileRow::metaText(bare), QStringLiteral("En surface · 45 min"));
}

TEST(PileRow, TheSelectionBarTakesTheScoreColourEvenWhenUnread)
{
    const test::DesignEnvironment design;
    Topic topic = sampleTopic();
    topic.readLevel = ReadLevel::none;
    PileRow row(design, topic, true, false);
    row.setPalette(Theme::palette(ColorScheme::Light));
    // A row without a positive height for this width falls back to 70, so there is always
    // something to grab.
    row.resize(420, row.heightForWidth(420) > 0 ? row.heightForWidth(420) : 70);
    const QImage selected = row.grab().toImage();
    const int mid = selected.height() / 2;
    // One pixel in from the left at mid-height lies on the selection bar.
    EXPECT_EQ(QColor(selected.pixel(1, mid)).rgb(), QColor(0xEF, 0x7A, 0x2E).rgb());

    row.setSelected(false);
    const QImage unselected = row.grab().toImage();
    EXPECT_NE(QColor(unselected.pixel(1, mid)).rgb(), QColor(0xEF, 0x7A, 0x2E).rgb());
}

} // namespace
