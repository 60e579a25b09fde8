#include "model/WholeListWait.h"
#include "model/TopicList.h"
#include "support/Topics.h"

#include <QPointer>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

using namespace pelko;
using test::utc;

namespace {

const QDateTime kNow = utc("2026-10-28T09:15:00Z");

// Two topics of each status, in stored order.
QList<Topic> everyStatus()
{
    QList<Topic> topics;
    for (const TopicStatus status : {TopicStatus::pending, TopicStatus::inbox, TopicStatus::program,
                                     TopicStatus::reserve, TopicStatus::done, TopicStatus::dismissed}) {
        for (int i = 0; i < 2; ++i) {
            Topic t = test::topic(QStringLiteral("Sujet %1").arg(i), 5, status);
            if (status == TopicStatus::done)
                t.doneAt = utc("2026-03-02T08:00:00Z");
            topics << t;
        }
    }
    return topics;
}

// A start's part of `topics`: those pending, to sort or in the program, with the counts of all.
TopicList::Part partOf(const QList<Topic> &topics)
{
    TopicList::Part part;
    for (const Topic &t : topics) {
        ++part.counts[size_t(t.status)];
        if (t.status == TopicStatus::pending || t.status == TopicStatus::inbox || t.status == TopicStatus::program)
            part.topics << t;
    }
    part.doneSince = kNow.addDays(-8);
    return part;
}

} // namespace

// What a reader lacks while a start's part is in: every topic, and each status the part does not
// hold whole; nothing once the whole list is in.
TEST(WholeListWait, APartLacksEveryTopicAndTheStatusesItDoesNotHold)
{
    struct Case {
        const char *need;
        WholeListWait::Need status;
        bool lackedByThePart;
    };
    const Case cases[] = {
        {"every topic", WholeListWait::everyTopic, true}, {"pending", TopicStatus::pending, false},
        {"to sort", TopicStatus::inbox, false},           {"the program", TopicStatus::program, false},
        {"the reserve", TopicStatus::reserve, true},      {"the library", TopicStatus::done, true},
        {"set aside", TopicStatus::dismissed, true},
    };
    const QList<Topic> all = everyStatus();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.need);
        FixedClock clock(kNow);
        TopicList list(clock);
        list.startWith(partOf(all));
        QObject owner;
        const WholeListWait wait(list, c.status, &owner);
        EXPECT_EQ(wait.waiting(), c.lackedByThePart);
        EXPECT_EQ(WholeListWait::lacks(list, c.status), c.lackedByThePart);

        list.complete(TopicList::prepare(all));
        EXPECT_FALSE(wait.waiting());
        EXPECT_FALSE(WholeListWait::lacks(list, c.status));
        const WholeListWait later(list, c.status, &owner);
        EXPECT_FALSE(later.waiting());
    }
}

// A reader is told once what it lacked came in, and only then: never when nothing was lacking,
// never a second time when the whole list is taken again (a reload), and never once it is gone.
// Waits are told in the order they were made, and each finds the list whole when told.
TEST(WholeListWait, TellsOnceWhenTheWholeListComesNeverTwiceNeverWhenNothingLackedNorToAReaderGone)
{
    const QList<Topic> all = everyStatus();
    for (const WholeListWait::Need need : {WholeListWait::everyTopic, WholeListWait::Need(TopicStatus::reserve)}) {
        SCOPED_TRACE(need ? "the reserve" : "every topic");
        FixedClock clock(kNow);
        TopicList list(clock);
        list.startWith(partOf(all));

        QStringList told;
        QObject owner;
        auto *wait = new WholeListWait(list, need, &owner);
        QSignalSpy arrived(wait, &WholeListWait::arrived);
        QObject::connect(wait, &WholeListWait::arrived, &owner, [&] {
            EXPECT_FALSE(wait->waiting());
            EXPECT_EQ(list.topicsIn(TopicStatus::reserve).size(), 2) << "told before the list was whole";
            told << QStringLiteral("object");
        });
        const bool waits = WholeListWait::onArrival(list, need, &owner, [&] {
            EXPECT_EQ(list.topicsIn(TopicStatus::done).size(), 2) << "told before the list was whole";
            told << QStringLiteral("call");
        });
        EXPECT_TRUE(waits);
        // Made for a reader of a status the part holds, or for one gone before the list came in.
        const bool heldWaits =
            WholeListWait::onArrival(list, TopicStatus::inbox, &owner, [&] { told << QStringLiteral("held"); });
        EXPECT_FALSE(heldWaits);
        QSignalSpy heldArrived(new WholeListWait(list, TopicStatus::program, &owner), &WholeListWait::arrived);
        auto gone = std::make_unique<QObject>();
        const QPointer<WholeListWait> goneWait = new WholeListWait(list, need, gone.get());
        QObject::connect(goneWait.data(), &WholeListWait::arrived, &owner, [&] { told << QStringLiteral("gone"); });
        EXPECT_TRUE(WholeListWait::onArrival(list, need, gone.get(), [&] { told << QStringLiteral("gone"); }));
        gone.reset();
        EXPECT_TRUE(goneWait.isNull()) << "a wait goes with its owner";

        EXPECT_TRUE(told.isEmpty()) << "told before anything came in";
        EXPECT_EQ(arrived.size(), 0);
        list.complete(TopicList::prepare(all));
        EXPECT_EQ(told, QStringList({QStringLiteral("object"), QStringLiteral("call")}));
        EXPECT_EQ(arrived.size(), 1);
        EXPECT_EQ(heldArrived.size(), 0);

        // The whole list taken again, changed or not: nothing more.
        list.complete(TopicList::prepare(all));
        QList<Topic> changed = all;
        changed << test::topic(QStringLiteral("Arrivé ensuite"), 6, TopicStatus::reserve);
        list.complete(TopicList::prepare(changed));
        EXPECT_EQ(told, QStringList({QStringLiteral("object"), QStringLiteral("call")}));
        EXPECT_EQ(arrived.size(), 1);

        // Made on the whole list: nothing lacks, nothing is told.
        const WholeListWait after(list, need, &owner);
        QSignalSpy afterArrived(&after, &WholeListWait::arrived);
        EXPECT_FALSE(WholeListWait::onArrival(list, need, &owner, [&] { told << QStringLiteral("after"); }));
        list.complete(TopicList::prepare(all));
        EXPECT_EQ(afterArrived.size(), 0);
        EXPECT_EQ(told, QStringList({QStringLiteral("object"), QStringLiteral("call")}));
    }
}
