// Journey 2: a week of triage from the keyboard, then quitting and starting again.

#include "Journey.h"

#include "support/Topics.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::journeys;

TEST(WeekJourney, TriageFromTheKeyboardThenQuitAndStartAgainFindsEverythingAsItWas)
{
    Journey journey;
    PELKO_SKIP_WITHOUT_DESKTOP(journey);
    journey.seedSettings([](Preferences &preferences) {
        preferences.setOnboarded(true);
        preferences.setCalibrated(true);
        preferences.setInterests({QStringLiteral("Rust")});
    });
    const QString keep = QStringLiteral("Sortie de Rust 1.90"), later = QStringLiteral("Cargo et les espaces de travail"),
                  notForMe = QStringLiteral("Un billet sans intérêt"), corrected = QStringLiteral("Un outil de profilage"),
                  last = QStringLiteral("Le dernier du lot");
    QList<Topic> seeded{test::topic(keep, 9), test::topic(later, 8), test::topic(notForMe, 7), test::topic(corrected, 6),
                        test::topic(last, 4)};
    for (Topic &topic : seeded)
        topic.criteria = Judgment::Criteria{4, 3, 2, 5, 20};
    journey.seedTopics(seeded);

    {
        auto pelko = journey.startPelko();
        ASSERT_TRUE(pelko->waitForLog("ready")) << pelko->log().toStdString();
        test::AccessibleTree screen = journey.desktop.accessible(pelko->pid());
        ASSERT_TRUE(screen.waitFor(keep, {}, kWaitMs)) << screen.describe().toStdString();

        // Keep, later, not for me: one key each, the next card comes.
        ASSERT_TRUE(journey.desktop.key(QStringLiteral("Right")));
        ASSERT_TRUE(journey.desktop.key(QStringLiteral("g")));
        ASSERT_TRUE(screen.waitFor(later, {}, kWaitMs)) << screen.describe().toStdString();
        ASSERT_TRUE(journey.desktop.key(QStringLiteral("l")));
        ASSERT_TRUE(screen.waitFor(notForMe, {}, kWaitMs)) << screen.describe().toStdString();
        ASSERT_TRUE(journey.desktop.key(QStringLiteral("x")));
        ASSERT_TRUE(screen.waitFor(corrected, {}, kWaitMs)) << screen.describe().toStdString();

        // A score correction on the next card: its own score picked from the keyboard (the editor
        // takes it: Tab to the chip of 3, Space), saved with Ctrl+Return.
        ASSERT_TRUE(journey.desktop.clickOn(pelko->pid(), QStringLiteral("Pas d’accord ?"), {}, kWaitMs))
            << screen.describe().toStdString();
        ASSERT_TRUE(journey.desktop.key(QStringLiteral("Tab Tab Tab Tab space")));
        journey.screenshot(QStringLiteral("week-correction"));
        ASSERT_TRUE(journey.desktop.key(QStringLiteral("ctrl+Return")));
        ASSERT_TRUE(screen.waitFor(QStringLiteral("Ta note : 3"), {}, kWaitMs)) << screen.describe().toStdString();

        // Set aside by mistake, then undone: the topic comes back with its correction.
        ASSERT_TRUE(journey.desktop.clickOn(pelko->pid(), corrected, {}, kWaitMs));
        ASSERT_TRUE(journey.desktop.key(QStringLiteral("x")));
        ASSERT_TRUE(screen.waitFor(last, {}, kWaitMs)) << screen.describe().toStdString();
        ASSERT_TRUE(journey.desktop.key(QStringLiteral("ctrl+z")));
        ASSERT_TRUE(screen.waitFor(corrected, {}, kWaitMs)) << screen.describe().toStdString();
        journey.screenshot(QStringLiteral("week-after-triage"));

        ASSERT_TRUE(journey.desktop.key(QStringLiteral("ctrl+q")));
        ASSERT_TRUE(pelko->waitForExit(kWaitMs)) << pelko->log().toStdString();
        EXPECT_EQ(pelko->process().exitCode(), 0) << pelko->log().toStdString();
    }

    const auto statusOf = [](const QList<Topic> &topics, const QString &title) {
        const auto topic = titled(topics, title);
        return topic ? std::optional<TopicStatus>(topic->status) : std::nullopt;
    };
    const auto topics = journey.storedTopics();
    ASSERT_TRUE(topics);
    EXPECT_EQ(statusOf(*topics, keep), TopicStatus::program);
    EXPECT_EQ(statusOf(*topics, later), TopicStatus::reserve);
    EXPECT_EQ(statusOf(*topics, notForMe), TopicStatus::dismissed);
    EXPECT_EQ(statusOf(*topics, corrected), TopicStatus::inbox);
    EXPECT_EQ(statusOf(*topics, last), TopicStatus::inbox);
    const auto correction = titled(*topics, corrected)->correction;
    ASSERT_TRUE(correction);
    EXPECT_EQ(correction->score, 3);

    // Started again: the inbox holds what was left, the correction shown.
    auto again = journey.startPelko();
    ASSERT_TRUE(again->waitForLog("ready")) << again->log().toStdString();
    test::AccessibleTree screen = journey.desktop.accessible(again->pid());
    ASSERT_TRUE(screen.waitFor(corrected, {}, kWaitMs)) << screen.describe().toStdString();
    EXPECT_TRUE(screen.waitFor(QStringLiteral("Ta note : 3"), {}, kWaitMs)) << screen.describe().toStdString();
    EXPECT_EQ(journey.storedTopics(), topics);
}
