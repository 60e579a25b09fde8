/*
 * Plants something other than a readable topic list at the names the sync uses, then opens the
 * list or goes on working, and looks at what the disk holds. Each run makes a fresh TopicFileHome,
 * opens the list through TopicListOnFile, changes a topic and flushes. What differs is the place
 * and the moment: at the topic file's name before the start, behind a link, at that name while the
 * list is open, or at the start record. Destroying the TopicListOnFile stands for quitting, so
 * some checks wait until its scope has ended.
 */
#include "base/OwnFile.h"
#include "model/TopicList.h"
#include "model/file/TopicFile.h"
#include "model/file/TopicFileSync.h"
#include "model/file/TopicStartRecord.h"
#include "support/OddFiles.h"
#include "support/TempHome.h"
#include "support/TopicListOnFile.h"
#include "support/Waits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace pelko;
using test::bareTopic;
using test::OddFile;
using test::topicsInFile;
using test::utc;

// Whatever stands at the name of the topic file or its start record (a FIFO, a link to a device,
// a folder, a file past the bound) is never waited on nor read: it is set aside, said in the
// banner, and the person's topics are written in a plain file in its place.

namespace {

const QDateTime kNow = utc("2026-10-28T09:15:00Z");

// lstat() looks at the name itself: a link to a plain file answers false, and so does a missing
// name. Nothing is opened, so asking about a FIFO cannot hang.
bool isRegular(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

// `home` stands before `path` because members are made in the order they are declared, and the
// path is built from it.
struct TopicFileHome {
    test::TempHome home;
    QString path = home.filePath("data/topics.json");
    FixedClock clock{kNow};

    // QFile makes no missing folders, so the one holding the topic file must be there before
    // anything is written in it.
    TopicFileHome() { QDir().mkpath(QFileInfo(path).absolutePath()); }
    void seed(const QList<Topic> &topics) const
    {
        QFile f(path);
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(TopicFile::encode(topics));
    }
    // Puts `odd` where the topic file is, as another program would.
    void replaceWith(OddFile odd) const
    {
        // Needs a file at the path, from seed() or a save, as remove() fails on a missing one.
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(test::plantOddFile(odd, path, base::OwnFile::kTopicFileBound));
    }
};

} // namespace

TEST(TopicFileOddForms, FoundAtStartItIsSetAsideAndTheStoreStartsOver)
{
    for (const OddFile odd : test::kOddFiles) {
        SCOPED_TRACE(test::nameOf(odd));
        TopicFileHome h;
        // Planted before the list opens, so the very first read meets it. The bound is passed
        // along for the oversized form, which has to exceed it.
        ASSERT_TRUE(test::plantOddFile(odd, h.path, base::OwnFile::kTopicFileBound));
        test::TopicListOnFile pair(h.path, h.clock);
        TopicList &topics = pair.whole();
        const TopicFileSync &file = pair.file;
        EXPECT_TRUE(topics.topics().isEmpty());
        ASSERT_FALSE(file.setAsidePath().isEmpty());
        EXPECT_EQ(file.setAsideReason(), TopicFileSync::SetAside::unreadable);
        // It must be found again in its own form: moved away as it was, not turned into a plain
        // file.
        EXPECT_TRUE(test::isOddFile(odd, file.setAsidePath())) << file.setAsidePath().toStdString();

        const Topic a = bareTopic("a");
        topics.add({a});
        ASSERT_TRUE(pair.file.flush());
        EXPECT_TRUE(isRegular(h.path));
        EXPECT_EQ(topicsInFile(h.path), QList<Topic>{a});
    }
}

// The link at the topic file's name must outlive both the setting aside and the next save; what
// moves away is the file it points to.
TEST(TopicFileOddForms, ALinkedStoreUnreadableAtStartKeepsItsLinkAndItsFileIsSetAside)
{
    // Not valid JSON: the brace opens an object and no quoted key follows.
    const QByteArray garbage("{ ceci n'est pas une liste");
    for (const bool oversized : {false, true}) {
        SCOPED_TRACE(oversized ? "the linked file is past the bound" : "the linked file is no topic list");
        TopicFileHome h;
        const QString synced = h.home.filePath("Synced/topics.json");
        QDir().mkpath(QFileInfo(synced).absolutePath());
        if (oversized) {
            ASSERT_TRUE(test::plantOddFile(OddFile::oversized, synced, base::OwnFile::kTopicFileBound));
        } else {
            QFile f(synced);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(garbage);
        }
        ASSERT_TRUE(QFile::link(synced, h.path));

        test::TopicListOnFile pair(h.path, h.clock);
        TopicList &topics = pair.whole();
        const TopicFileSync &file = pair.file;
        EXPECT_TRUE(topics.topics().isEmpty());
        EXPECT_EQ(file.setAsideReason(), TopicFileSync::SetAside::unreadable);
        // Kept beside the file the link leads to, not beside the link.
        EXPECT_TRUE(file.setAsidePath().startsWith(synced + ".broken-")) << file.setAsidePath().toStdString();
        EXPECT_TRUE(isRegular(file.setAsidePath()));
        // The kept file has the size of what was planted: one byte past the bound, or the length
        // of the garbage.
        const qint64 keptSize = oversized ? base::OwnFile::kTopicFileBound + 1 : garbage.size();
        EXPECT_EQ(QFileInfo(file.setAsidePath()).size(), keptSize);
        // isSymLink() holds for a link whose target is gone too, so this speaks of the link alone.
        EXPECT_TRUE(QFileInfo(h.path).isSymLink());

        const Topic a = bareTopic("a");
        topics.add({a});
        ASSERT_TRUE(pair.file.flush());
        // A save that renamed a new file over h.path would turn the link into a plain file and
        // never reach the synced one. The checks below therefore look at the link and at its
        // target separately.
        EXPECT_TRUE(QFileInfo(h.path).isSymLink()) << "the topic file stays a link";
        EXPECT_EQ(QFileInfo(h.path).symLinkTarget(), synced);
        EXPECT_TRUE(isRegular(synced));
        EXPECT_EQ(topicsInFile(synced), QList<Topic>{a});
    }
}

// In the first round a save is the first to meet the odd file; in the second a check meets it
// before the decision on `a` is made.
TEST(TopicFileOddForms, PutThereWhilePelkoRunsItIsKeptAsideAndNeverBlocksASaveNorQuitting)
{
    for (const bool watched : {false, true}) {
        for (const OddFile odd : test::kOddFiles) {
            SCOPED_TRACE(std::string(test::nameOf(odd)) +
                         (watched ? ", seen by the folder watch" : ", seen by a save"));
            TopicFileHome h;
            const Topic a = bareTopic("a"), b = bareTopic("b");
            h.seed({a, b});
            // Outside the inner scope, because the list is gone by the time the file is compared
            // with it.
            QList<Topic> ours;
            {
                test::TopicListOnFile pair(h.path, h.clock);
                TopicList &topics = pair.whole();
                TopicFileSync &file = pair.file;
                ASSERT_EQ(topics.topics().size(), 2);
                // Both spies listen before the file is replaced, so that no signal is missed.
                QSignalSpy checked(&file, &TopicFileSync::fileChecked);
                QSignalSpy setAside(&file, &TopicFileSync::topicFileSetAside);
                h.replaceWith(odd);
                if (watched) {
                    // The check is asked for directly, and its outcome comes later through
                    // fileChecked, hence the wait.
                    file.checkFile();
                    ASSERT_TRUE(QTest::qWaitFor([&] { return !checked.isEmpty(); }, pelko::test::waitMs()));
                    EXPECT_TRUE(checked.last().first().toBool());
                }
                topics.move(a.id, TopicStatus::program);
                ASSERT_TRUE(file.flush());
                // Once, even when both the check and the save that follows had a chance to meet
                // it.
                ASSERT_EQ(setAside.count(), 1);
                // Met by the write the check asked for (nothing of Pelko's waited), or, when the
                // person's decision came first, by the write that holds it.
                const TopicFileSync::SetAside why = file.setAsideReason();
                if (watched)
                    EXPECT_TRUE(why == TopicFileSync::SetAside::changedWhileIdle ||
                                why == TopicFileSync::SetAside::changedElsewhere);
                else
                    EXPECT_EQ(why, TopicFileSync::SetAside::changedElsewhere);
                EXPECT_TRUE(test::isOddFile(odd, file.setAsidePath())) << file.setAsidePath().toStdString();
                ours = topics.topics();
                // Not flushed on purpose: this decision still waits when `pair` is destroyed, and
                // the file must hold it afterwards.
                topics.move(b.id, TopicStatus::program);
                ours = topics.topics();
                // Quitting writes what waits and ends.
            }
            EXPECT_TRUE(isRegular(h.path));
            EXPECT_EQ(topicsInFile(h.path), ours);
        }
    }
}

// The record is only an aid: with an odd file in its place the topics still come from the topic
// file, and the record is written anew.
TEST(TopicFileOddForms, AStartRecordThatIsNoFileIsNeverReadAndIsReplaced)
{
    for (const OddFile odd : test::kOddFiles) {
        SCOPED_TRACE(test::nameOf(odd));
        TopicFileHome h;
        const Topic a = bareTopic("a");
        h.seed({a});
        const QString record = TopicStartRecord::pathFor(h.path);
        ASSERT_TRUE(test::plantOddFile(odd, record, base::OwnFile::kRecordBound));
        // Both readers must come back with no value. A plain open of a FIFO for reading would
        // block until a writer came, and the test would hang here.
        EXPECT_FALSE(TopicStartRecord::read(h.path).has_value());
        EXPECT_FALSE(TopicStartRecord::vouchedStamp(h.path).has_value());
        {
            test::TopicListOnFile pair(h.path, h.clock);
            TopicList &topics = pair.whole();
            EXPECT_EQ(topics.topics(), QList<Topic>{a});
            topics.move(a.id, TopicStatus::program);
            ASSERT_TRUE(pair.file.flush());
        }
        // Checked once `pair` is gone, so the record may have been written by the flush or on the
        // way out.
        EXPECT_TRUE(isRegular(h.path));
        if (odd != OddFile::directory) { // a folder is never written over
            EXPECT_TRUE(isRegular(record));
            EXPECT_TRUE(TopicStartRecord::read(h.path).has_value());
        }
    }
}
