/*
 * Smoke checks that a Topic survives a JSON round trip with its derived values and hash intact,
 * and that the default shortcut and the time label have the expected text.
 */
#include "model/Bench.h"
#include "model/DateText.h"
#include "model/Shortcut.h"
#include "model/Topic.h"
#include "support/TempHome.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace pelko;

TEST(Records, TopicRoundTripsThroughJson)
{
    Topic topic;
    topic.title = QStringLiteral("Qt 6.8 est sorti");
    topic.score = 9;
    topic.kind = QStringLiteral("faille");
    topic.sources = {{QStringLiteral("Annonce"), QUrl(QStringLiteral("https://www.qt.io/blog"))}};
    topic.foundAt = test::utc("2026-10-26T08:00:00Z");
    const QJsonObject json = topic.toJson();
    const Decoded<Topic> back = Topic::fromJson(json);
    ASSERT_TRUE(back.ok()) << back.errorText().toStdString();
    EXPECT_EQ(*back, topic);
    EXPECT_TRUE(back->isUrgent());
    EXPECT_EQ(back->tier(), Tier::urgent);
    EXPECT_EQ(back->sourceLabel(), QStringLiteral("qt.io"));
    EXPECT_EQ(qHash(*back, 7), qHash(topic, 7));
    // Equal topics must also hash alike, or the set would keep both copies.
    EXPECT_EQ(QSet<Topic>({topic, *back}).size(), 1);
}

TEST(Records, ShortcutDefaultAndDate)
{
    EXPECT_EQ(Shortcut::defaultShortcut().key, QStringLiteral("Espace"));
    EXPECT_EQ(dateText::timeLabel(test::utc("2026-10-26T07:05:00Z")), QStringLiteral("8:05"));
}
