// The start's reading begun ahead: a sync made on the same file takes what it read (the record, or
// the scan of a file no record names) instead of reading it again; one made on another file, or
// given a reading that was given up, reads its own file.
#include "model/file/TopicStartRead.h"
#include "model/TopicList.h"
#include "model/file/TopicFile.h"
#include "model/file/TopicFileScan.h"
#include "model/file/TopicFileSync.h"
#include "support/TempHome.h"
#include "support/TopicListOnFile.h"
#include "support/Waits.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace pelko;
using test::utc;

namespace {

const QDateTime kNow = utc("2026-10-28T09:15:00Z");

// `count` topics, a third to sort, a third in the reserve, a third done long ago; `why` long enough
// to make a file past the size worth scanning when asked.
QList<Topic> storeOf(int count, const QString &name, bool large = false)
{
    const TopicStatus statuses[] = {TopicStatus::inbox, TopicStatus::reserve, TopicStatus::done};
    QList<Topic> topics;
    for (int i = 0; i < count; ++i) {
        Topic t = test::bareTopic(QStringLiteral("%1 %2").arg(name).arg(i), statuses[i % 3]);
        if (t.status == TopicStatus::done)
            t.doneAt = kNow.addDays(-40);
        if (large)
            t.setWhy(QString(2000, QLatin1Char('w')) + t.title);
        topics << t;
    }
    return topics;
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A file as Pelko wrote it, with its start record beside it; its topics as the topic list read them.
QList<Topic> saved(const QString &path, const QList<Topic> &topics, const Clock &clock)
{
    write(path, TopicFile::encode(topics));
    test::TopicListOnFile pair(path, clock);
    EXPECT_TRUE(pair.file.flush());
    EXPECT_TRUE(QFile::exists(TopicStartRecord::pathFor(path)));
    return pair.whole().topics();
}

std::unique_ptr<TopicStartRead> readAhead(const QString &path, const Clock &clock)
{
    auto ahead = std::make_unique<TopicStartRead>(path, clock);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ahead->isDone(); }, pelko::test::waitMs()));
    return ahead;
}

} // namespace

TEST(TopicStartRead, TheSyncOfTheSameFileStartsFromWhatWasReadAhead)
{
    test::TempHome home;
    const FixedClock clock(kNow);
    const QString path = home.filePath(QStringLiteral("topics.json"));
    const QList<Topic> topics = saved(path, storeOf(30, QStringLiteral("Sujet")), clock);
    auto ahead = readAhead(path, clock);
    // Gone since it was read: only the reading ahead can have started the list from it (a small
    // file without a record is read whole at once).
    ASSERT_TRUE(QFile::remove(TopicStartRecord::pathFor(path)));

    test::TopicListOnFile pair(path, clock, {}, {}, std::move(ahead));
    ASSERT_FALSE(pair.topics.isComplete()) << "started from the record read ahead";
    EXPECT_EQ(pair.topics.count(TopicStatus::inbox), 10);
    EXPECT_EQ(pair.topics.count(TopicStatus::reserve), 10);
    EXPECT_EQ(pair.topics.topicsIn(TopicStatus::inbox).size(), 10);
    EXPECT_EQ(pair.whole().topics(), topics);

    // Without it, the same file is read whole at once.
    test::TopicListOnFile again(path, clock);
    EXPECT_TRUE(again.topics.isComplete());
    EXPECT_EQ(again.topics.topics(), topics);
}

TEST(TopicStartRead, AReadingOfAnotherFileOrGivenUpIsNotTaken)
{
    test::TempHome home;
    const FixedClock clock(kNow);
    const QString path = home.filePath(QStringLiteral("topics.json"));
    const QString other = home.filePath(QStringLiteral("demo-topics.json"));
    const QList<Topic> topics = saved(path, storeOf(30, QStringLiteral("Sujet")), clock);
    saved(other, storeOf(12, QStringLiteral("Autre")), clock);

    {
        test::TopicListOnFile pair(path, clock, {}, {}, readAhead(other, clock));
        EXPECT_EQ(pair.topics.count(TopicStatus::inbox), 10) << "its own record";
        EXPECT_EQ(pair.whole().topics(), topics);
    }
    {
        auto ahead = readAhead(path, clock);
        ahead->giveUp();
        EXPECT_FALSE(ahead->take().record);
        auto givenUp = readAhead(path, clock);
        givenUp->giveUp();
        ASSERT_TRUE(QFile::remove(TopicStartRecord::pathFor(path)));
        test::TopicListOnFile pair(path, clock, {}, {}, std::move(givenUp));
        EXPECT_TRUE(pair.topics.isComplete()) << "read whole at once, as without a reading ahead";
        EXPECT_EQ(pair.topics.topics(), topics);
    }
}

TEST(TopicStartRead, ALargeFileNoRecordNamesIsScannedAhead)
{
    test::TempHome home;
    const FixedClock clock(kNow);
    const QString path = home.filePath(QStringLiteral("topics.json"));
    const QByteArray bytes = TopicFile::encode(storeOf(600, QStringLiteral("Sujet"), true));
    ASSERT_GT(bytes.size(), TopicFileScan::kWorthScanning);
    write(path, bytes);

    auto ahead = readAhead(path, clock);
    const TopicStartRead::Result read = ahead->take();
    ASSERT_TRUE(read.record);
    EXPECT_TRUE(read.scanned);
    EXPECT_EQ(read.record->at, kNow);
    EXPECT_EQ(read.record->count(TopicStatus::inbox), 200);
    EXPECT_EQ(read.record->count(TopicStatus::done), 200);
    EXPECT_EQ(read.record->topics.size(), 200) << "only the topics to sort: the done ones are old";
    EXPECT_FALSE(ahead->take().record) << "taken once";

    // The sync takes the scan and writes the record once the whole file is in.
    test::TopicListOnFile pair(path, clock, {}, {}, readAhead(path, clock));
    EXPECT_FALSE(pair.topics.isComplete());
    EXPECT_EQ(pair.whole().size(), 600);
    ASSERT_TRUE(pair.file.flush());
    const TopicStartRead::Result next = TopicStartRead::readNow(path, kNow);
    ASSERT_TRUE(next.record);
    EXPECT_FALSE(next.scanned) << "the record now names the file";
}
