/*
 * Checks what the topic list and its file announce through signals: which topic ids each change
 * touched, and which save request reached the disk. A TopicListOnFile pairs a list with its file
 * in a temporary home; the tests change the list, then read the latest emission from a QSignalSpy.
 */
#include "model/TopicList.h"
#include "model/file/TopicFileSync.h"
#include "support/TempHome.h"
#include "support/TopicListOnFile.h"
#include "support/Topics.h"
#include "support/Waits.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace pelko;

namespace {

// Needs at least one recorded emission, as last() on an empty spy is invalid. It sees only the
// newest change.
TopicChange lastChange(const QSignalSpy &spy)
{
    return spy.last().at(0).value<TopicChange>();
}

} // namespace

// Readers learn which topics a change touched, so lists update row by row.
TEST(TopicListChange, EachMutationSaysWhichTopicsItTouched)
{
    test::TempHome home;
    FixedClock clock(test::utc("2026-10-28T09:15:00Z"));
    test::TopicListOnFile onFile(home.filePath("topics.json"), clock);
    // These names refer to members of onFile, so they are usable only while it lives.
    auto &[topics, topicFile] = onFile;
    QSignalSpy spy(&topics, &TopicList::topicsUpdated);

    const Topic a = test::topic(QStringLiteral("A")), b = test::topic(QStringLiteral("B"));
    topics.add({a, b});
    EXPECT_EQ(lastChange(spy).added, (QList<QUuid>{a.id, b.id}));

    topics.move(a.id, TopicStatus::program);
    EXPECT_EQ(lastChange(spy).changed, QList<QUuid>{a.id});
    EXPECT_TRUE(lastChange(spy).added.isEmpty());

    topics.setNote(b.id, QStringLiteral("à lire"));
    EXPECT_EQ(lastChange(spy).changed, QList<QUuid>{b.id});

    topics.remove(b.id);
    EXPECT_EQ(lastChange(spy).removed, QList<QUuid>{b.id});

    topics.undo();
    EXPECT_EQ(lastChange(spy).added, QList<QUuid>{b.id}) << "undoing a removal brings the topic back in";
    // The second undo reaches the move of A, not the note on B: setting a note is not an undo
    // step.
    topics.undo();
    EXPECT_EQ(lastChange(spy).changed, QList<QUuid>{a.id});

    const int before = int(spy.count());
    // B came back from the removal with its note, so writing the same text changes nothing; the
    // move names an unknown id.
    topics.setNote(b.id, QStringLiteral("à lire"));
    topics.move(QUuid::createUuid(), TopicStatus::done);
    EXPECT_EQ(spy.count(), before) << "nothing changed, nothing said";

    topicFile.load();
    EXPECT_FALSE(lastChange(spy).reloaded) << "a reload giving the same list is no change";
}

TEST(TopicListChange, SavedReportsTheWriteThatReachedTheDisk)
{
    test::TempHome home;
    FixedClock clock(test::utc("2026-10-28T09:15:00Z"));
    test::TopicListOnFile onFile(home.filePath("topics.json"), clock);
    auto &[topics, topicFile] = onFile;
    QSignalSpy saved(&topicFile, &TopicFileSync::saved);

    topics.add({test::topic(QStringLiteral("A"))});
    const quint64 request = topicFile.lastSaveRequest();
    ASSERT_TRUE(topicFile.flush());
    // wait() only notices emissions that arrive after it starts, so one already recorded must be
    // checked first.
    ASSERT_TRUE(!saved.isEmpty() || saved.wait(pelko::test::waitMs()));
    // At least, not equal: a later request's write also covers this one.
    EXPECT_GE(saved.last().at(0).value<quint64>(), request);

    // A write that fails (its folder cannot be made: a file stands in its way) is never
    // reported as saved.
    home.write(QStringLiteral("blocked"), "not a folder");
    test::TopicListOnFile blockedPair(home.filePath("blocked/topics.json"), clock);
    auto &[blocked, blockedFile] = blockedPair;
    QSignalSpy blockedSaved(&blockedFile, &TopicFileSync::saved);
    QSignalSpy failed(&blockedFile, &TopicFileSync::saveFailed);
    blocked.add({test::topic(QStringLiteral("B"))});
    blockedFile.flush();
    EXPECT_TRUE(failed.count() > 0 || failed.wait(pelko::test::waitMs()));
    // Meaningful only after the failure has been reported; checked earlier, the spy could be empty
    // just because the write was still pending.
    EXPECT_TRUE(blockedSaved.isEmpty());
}
