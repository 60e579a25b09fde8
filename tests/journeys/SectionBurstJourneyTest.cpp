// A burst of section keys on a topic list of a few thousand topics, as a person flicks through the
// sections: the content fades out and back in once, and the last section chosen shows whole, its
// rows and the inspector of its first topic. The screen mid-burst and at rest is kept for a person
// to look at.

#include "Journey.h"

#include "support/Pictures.h"
#include "support/Topics.h"

#include <QTest>

#include <utility>

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::journeys;

TEST(SectionBurstJourney, TheLastSectionOfABurstShowsWhole)
{
    Journey journey;
    PELKO_SKIP_WITHOUT_DESKTOP(journey);
    journey.seedOnboarded();
    QList<Topic> seeded;
    const QDateTime start = test::utc("2026-10-20T10:00:00Z");
    for (int i = 0; i < 3000; ++i) {
        const TopicStatus status = i < 400 ? TopicStatus::inbox
            : i < 410                      ? TopicStatus::program
            : i < 700                      ? TopicStatus::reserve
                                           : TopicStatus::done;
        Topic topic = test::topic(QStringLiteral("Sujet %1 d’une longueur ordinaire").arg(i), 3 + i % 7, status);
        topic.triagedAt = start.addSecs(-qint64(i) * 60);
        if (status == TopicStatus::done)
            topic.doneAt = topic.triagedAt;
        seeded << topic;
    }
    // The reserve's first topic, most recently put off.
    const QString firstReserved = seeded[410].title;
    journey.seedTopics(seeded);

    auto pelko = journey.startPelko();
    ASSERT_TRUE(pelko->waitForLog("ready")) << pelko->log().toStdString();
    test::AccessibleTree screen = journey.desktop.accessible(pelko->pid());
    ASSERT_TRUE(screen.waitFor(QStringLiteral("400 sujets à trier"), {}, kWaitMs)) << screen.describe().toStdString();

    const qsizetype mark = pelko->log().size();
    ASSERT_TRUE(journey.desktop.key(QStringLiteral("ctrl+2 ctrl+3 ctrl+4")));
    const QImage midBurst = journey.desktop.grabScreen();
    journey.screenshot(QStringLiteral("section-burst-mid"));
    EXPECT_TRUE(test::showsSomething(midBurst));
    ASSERT_TRUE(journey.desktop.key(QStringLiteral("ctrl+3")));
    ASSERT_TRUE(pelko->waitForLog("main window shows Réserve", kWaitMs, mark)) << pelko->log().toStdString();
    // The inspector names the first topic of the reserve (its header's title).
    ASSERT_TRUE(screen.waitFor(firstReserved, {}, kWaitMs)) << screen.describe().toStdString();
    // At rest once the fade back in is over: two grabs in a row alike.
    QImage rest = journey.desktop.grabScreen();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QImage next = journey.desktop.grabScreen();
            return std::exchange(rest, next) == next;
        },
        kWaitMs));
    journey.screenshot(QStringLiteral("section-burst-rest"));
    EXPECT_TRUE(test::showsDetail(rest));
}
