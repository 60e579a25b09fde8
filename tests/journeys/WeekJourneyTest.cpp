// Journey 2: a week of triage from the keyboard, a kept topic done in the program and rated in the
// library, then quitting and starting again.

#include "Journey.h"

#include "base/KeyValueStore.h"
#include "support/Topics.h"

#include <QImage>

#include <QTest>

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::journeys;

namespace {

QVariantMap settingsIn(const QString &file)
{
    const base::IniKeyValueStore store(file);
    QVariantMap values;
    for (const QString &key : store.keys())
        values.insert(key, store.value(key));
    return values;
}

// Whether the capsule button over `box` is drawn with the accent ring (the chosen rating): its
// straight top and bottom edges are in a saturated colour, not the quiet hairline.
bool ringed(const QImage &screen, const QRect &box)
{
    const int radius = box.height() / 2;
    int accent = 0, edge = 0;
    for (int x = box.left() + radius; x <= box.right() - radius; ++x)
        for (const int y : {box.top(), box.top() + 1, box.bottom() - 1, box.bottom()}) {
            ++edge;
            const QColor colour = screen.pixelColor(x, y);
            accent += colour.hsvSaturation() > 110 && colour.value() > 90;
        }
    return edge > 0 && accent * 4 > edge;
}

} // namespace

TEST(WeekJourney, TriageDoneAndRatedThenQuitAndStartAgainFindsEverythingAsItWas)
{
    Journey journey;
    PELKO_SKIP_WITHOUT_DESKTOP(journey);
    journey.seedOnboarded();
    const QString keep = QStringLiteral("Sortie de Rust 1.90"),
                  later = QStringLiteral("Cargo et les espaces de travail"),
                  notForMe = QStringLiteral("Un billet sans intérêt"),
                  corrected = QStringLiteral("Un outil de profilage"), last = QStringLiteral("Le dernier du lot");
    QList<Topic> seeded{test::topic(keep, 9), test::topic(later, 8), test::topic(notForMe, 7),
                        test::topic(corrected, 6), test::topic(last, 4)};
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
        // takes it: Tab to the scores, which it enters at the judge's 6, Left three times to 3),
        // saved with Ctrl+Return.
        ASSERT_TRUE(journey.desktop.clickOn(pelko->pid(), QStringLiteral("Pas d’accord ?"), {}, kWaitMs))
            << screen.describe().toStdString();
        ASSERT_TRUE(journey.desktop.key(QStringLiteral("Tab Left Left Left")));
        journey.screenshot(QStringLiteral("week-correction"));
        ASSERT_TRUE(journey.desktop.key(QStringLiteral("ctrl+Return")));
        ASSERT_TRUE(screen.waitFor(QStringLiteral("Ta note : 3"), {}, kWaitMs)) << screen.describe().toStdString();

        // Set aside by mistake, then undone: the topic comes back with its correction.
        ASSERT_TRUE(journey.desktop.clickOn(pelko->pid(), corrected, {}, kWaitMs));
        ASSERT_TRUE(journey.desktop.key(QStringLiteral("x")));
        ASSERT_TRUE(screen.waitFor(last, {}, kWaitMs)) << screen.describe().toStdString();
        ASSERT_TRUE(journey.desktop.key(QStringLiteral("ctrl+z")));
        ASSERT_TRUE(screen.waitFor(corrected, {}, kWaitMs)) << screen.describe().toStdString();
        journey.screenshot(QStringLiteral("week-after-triage"));

        // The kept topic, in the program: read, done.
        ASSERT_TRUE(journey.desktop.key(QStringLiteral("ctrl+2")));
        ASSERT_TRUE(screen.waitFor(keep, {}, kWaitMs)) << screen.describe().toStdString();
        ASSERT_TRUE(
            journey.desktop.clickOn(pelko->pid(), QStringLiteral("✓ Fait"), QStringLiteral("push button"), kWaitMs))
            << screen.describe().toStdString();
        ASSERT_TRUE(journey.waitForTopic(keep, [](const Topic &topic) { return topic.status == TopicStatus::done; }))
            << screen.describe().toStdString() << pelko->log().toStdString();

        // In the library: it was worth it.
        ASSERT_TRUE(journey.desktop.key(QStringLiteral("ctrl+4")));
        ASSERT_TRUE(screen.waitFor(keep, {}, kWaitMs)) << screen.describe().toStdString();
        ASSERT_TRUE(journey.desktop.clickOn(pelko->pid(), QStringLiteral("Pépite"), {}, kWaitMs))
            << screen.describe().toStdString();
        ASSERT_TRUE(journey.waitForTopic(keep, [](const Topic &topic) { return topic.worth == Worth::gem; }))
            << journey.storeBytes().toStdString();
        journey.screenshot(QStringLiteral("week-library"));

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
    EXPECT_EQ(statusOf(*topics, keep), TopicStatus::done);
    EXPECT_EQ(titled(*topics, keep)->worth, Worth::gem);
    EXPECT_TRUE(titled(*topics, keep)->doneAt);
    EXPECT_EQ(statusOf(*topics, later), TopicStatus::reserve);
    EXPECT_EQ(statusOf(*topics, notForMe), TopicStatus::dismissed);
    EXPECT_EQ(statusOf(*topics, corrected), TopicStatus::inbox);
    EXPECT_EQ(statusOf(*topics, last), TopicStatus::inbox);
    const auto correction = titled(*topics, corrected)->correction;
    ASSERT_TRUE(correction);
    EXPECT_EQ(correction->score, 3);

    const QVariantMap settings = settingsIn(journey.settingsFile());
    EXPECT_TRUE(settings.value(QStringLiteral("onboarded")).toBool());
    EXPECT_EQ(settings.value(QStringLiteral("interests")).toStringList(), QStringList{QStringLiteral("Rust")});

    // Started again: the inbox holds what was left, the correction shown.
    auto again = journey.startPelko();
    ASSERT_TRUE(again->waitForLog("ready")) << again->log().toStdString();
    test::AccessibleTree screen = journey.desktop.accessible(again->pid());
    ASSERT_TRUE(screen.waitFor(corrected, {}, kWaitMs)) << screen.describe().toStdString();
    EXPECT_TRUE(screen.waitFor(QStringLiteral("Ta note : 3"), {}, kWaitMs)) << screen.describe().toStdString();

    // The library holds the done topic, its rating drawn as chosen.
    ASSERT_TRUE(journey.desktop.key(QStringLiteral("ctrl+4")));
    ASSERT_TRUE(screen.waitFor(keep, QStringLiteral("list item"), kWaitMs)) << screen.describe().toStdString();
    const auto meh = screen.waitFor(QStringLiteral("Bof"), {}, kWaitMs);
    const auto gem = screen.waitFor(QStringLiteral("Pépite"), {}, kWaitMs);
    ASSERT_TRUE(meh && gem) << screen.describe().toStdString();
    // A screen reader hears the same rating.
    EXPECT_TRUE(gem->checked && !meh->checked) << screen.describe().toStdString();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QImage shot = journey.desktop.grabScreen();
            return ringed(shot, gem->extents) && !ringed(shot, meh->extents);
        },
        kWaitMs));
    journey.screenshot(QStringLiteral("week-library-again"));

    ASSERT_TRUE(journey.desktop.key(QStringLiteral("ctrl+q")));
    ASSERT_TRUE(again->waitForExit(kWaitMs)) << again->log().toStdString();
    EXPECT_EQ(journey.storedTopics(), topics);
    EXPECT_EQ(settingsIn(journey.settingsFile()), settings);
}
