#include "app/ShareImport.h"

#include "base/AppGroup.h"
#include "model/TopicList.h"
#include "model/file/TopicFileSync.h"
#include "support/QtChecks.h"
#include "support/TempHome.h"
#include "support/TopicListOnFile.h"
#include "support/Waits.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::app;
using pelko::test::utc;

namespace {

ShareInbox::Item item(const char *title, const char *sharedAt, std::optional<QUrl> url = std::nullopt,
                      std::optional<QString> note = std::nullopt)
{
    ShareInbox::Item i;
    i.title = title;
    i.sharedAt = utc(sharedAt);
    i.url = std::move(url);
    i.note = std::move(note);
    return i;
}

QStringList itemFiles(const base::AppGroup &group)
{
    return QDir(group.inboxFolder()).entryList({"*.json"}, QDir::Files);
}

// The titles in the topic file as it is on disk now.
QStringList titlesOnDisk(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList titles;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    for (const auto &v : doc.array())
        titles << v.toObject().value("title").toString();
    return titles;
}

class ShareImportTest : public ::testing::Test {
protected:
    test::TempHome home;
    FixedClock clock{utc("2026-12-10T09:00:00Z")};
    base::AppGroup group{home.filePath("group")};
    ShareInbox inbox{group};
    QString file = home.filePath("topics.json");
    test::TopicListOnFile onFile{file, clock};
    TopicList &topics = onFile.topics;
    TopicFileSync &topicFile = onFile.file;
};

} // namespace

TEST_F(ShareImportTest, ADroppedItemBecomesAPendingTopicAndItsFileGoesOnlyOnceSaved)
{
    ASSERT_TRUE(group.ensure());
    ASSERT_FALSE(inbox.write(item("Une page", "2026-12-10T08:00:00Z", QUrl("https://example.com/a"), "à lire")));
    ASSERT_EQ(itemFiles(group).size(), 1);

    ShareImport import(inbox, topics, topicFile);
    QSignalSpy imported(&import, &ShareImport::imported);
    // The file must still be there whenever the topic file does not hold the topic yet.
    bool deletedBeforeSaved = false;
    QObject::connect(&topicFile, &TopicFileSync::saved, &topicFile, [&] {
        if (itemFiles(group).isEmpty() && !titlesOnDisk(file).contains("Une page"))
            deletedBeforeSaved = true;
    });
    EXPECT_EQ(import.importShared(), 1);
    ASSERT_EQ(imported.count(), 1);
    ASSERT_EQ(topics.topics().size(), 1);
    const Topic &topic = topics.topics().first();
    EXPECT_EQ(topic.status, TopicStatus::pending);
    EXPECT_EQ(topic.gallery, Gallery::list);
    EXPECT_EQ(topic.minutes, 30);
    EXPECT_EQ(topic.decodeTexts().why, "à lire");
    EXPECT_EQ(topic.note, std::optional<QString>("à lire"));
    EXPECT_EQ(topic.capturedURL, std::optional<QUrl>(QUrl("https://example.com/a")));
    ASSERT_EQ(topic.sources.size(), 1);
    EXPECT_EQ(topic.foundAt, utc("2026-12-10T08:00:00Z"));

    QTRY_VERIFY_WITH_TIMEOUT(itemFiles(group).isEmpty(), pelko::test::waitMs());
    EXPECT_TRUE(titlesOnDisk(file).contains("Une page"));
    EXPECT_FALSE(deletedBeforeSaved);

    // Nothing left: nothing happens.
    EXPECT_EQ(import.importShared(), 0);
    EXPECT_EQ(imported.count(), 1);
    EXPECT_EQ(topics.topics().size(), 1);
}

TEST_F(ShareImportTest, ItemsComeInOneChangeInTheOrderTheyWereSharedEvenTwice)
{
    ASSERT_TRUE(group.ensure());
    inbox.write(item("Deux", "2026-12-10T08:02:00Z"));
    inbox.write(item("Un", "2026-12-10T08:01:00Z", QUrl("https://example.com/x")));
    inbox.write(item("Un", "2026-12-10T08:03:00Z", QUrl("https://example.com/x")));
    ShareImport import(inbox, topics, topicFile);
    QSignalSpy changes(&topics, &TopicList::topicsChanged);
    EXPECT_EQ(import.importShared(), 3);
    EXPECT_EQ(changes.count(), 1);
    ASSERT_EQ(topics.topics().size(), 3);
    EXPECT_EQ(topics.topics()[0].title, "Un");
    EXPECT_EQ(topics.topics()[1].title, "Deux");
    EXPECT_EQ(topics.topics()[2].title, "Un");
    EXPECT_NE(topics.topics()[0].id, topics.topics()[2].id);
    // An idea without a link: no source, no captured link, an empty why.
    EXPECT_TRUE(topics.topics()[1].sources.isEmpty());
    EXPECT_FALSE(topics.topics()[1].capturedURL.has_value());
    EXPECT_EQ(topics.topics()[1].decodeTexts().why, "");
    EXPECT_FALSE(topics.topics()[1].note.has_value());
}

TEST_F(ShareImportTest, TheDemonstrationMakesTheDrainWait)
{
    ASSERT_TRUE(group.ensure());
    home.setEnv("PELKO_STORE", file.toUtf8());
    inbox.write(item("Plus tard", "2026-12-10T08:00:00Z"));
    ShareImport import(inbox, topics, topicFile);
    topicFile.setDemo(true);
    EXPECT_EQ(import.importShared(), 0);
    EXPECT_EQ(itemFiles(group).size(), 1);
    topicFile.setDemo(false); // the drain happens as the demonstration ends
    ASSERT_EQ(topics.topicsIn(TopicStatus::pending).size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(itemFiles(group).isEmpty(), pelko::test::waitMs());
}

TEST(ShareImport, AFailedSaveKeepsTheFilesUntilALaterSaveHoldsTheTopics)
{
    test::TempHome home;
    FixedClock clock{utc("2026-12-10T09:00:00Z")};
    base::AppGroup group{home.filePath("group")};
    ShareInbox inbox{group};
    ASSERT_TRUE(group.ensure());
    // The topic file's folder is a plain file for now: no write can succeed.
    const QString blocker = home.write("blocked", "not a folder");
    const QString file = blocker + "/topics.json";
    test::TopicListOnFile onFile{file, clock};
    TopicList &topics = onFile.topics;
    TopicFileSync &topicFile = onFile.file;
    inbox.write(item("Gardé", "2026-12-10T08:00:00Z"));
    ShareImport import(inbox, topics, topicFile);
    QSignalSpy failed(&topicFile, &TopicFileSync::saveFailed);
    EXPECT_EQ(import.importShared(), 1);
    ASSERT_TRUE(failed.wait(pelko::test::waitMs()));
    EXPECT_EQ(itemFiles(group).size(), 1);
    EXPECT_EQ(import.waitingForSave(), 1);
    // Read again by a later drain? No: it is already in the topic list, so it is not handed out twice.
    EXPECT_EQ(import.importShared(), 0);

    // The folder comes back; the next change's save holds the topic, and the file goes.
    ASSERT_TRUE(QFile::remove(blocker));
    ASSERT_TRUE(QDir().mkpath(blocker));
    topics.setNote(topics.topics().first().id, QString("plus tard"));
    QTRY_VERIFY_WITH_TIMEOUT(itemFiles(group).isEmpty(), pelko::test::waitMs());
    EXPECT_TRUE(titlesOnDisk(file).contains("Gardé"));
    EXPECT_EQ(import.waitingForSave(), 0);
}

namespace {

// When a Pelko that imported shared items ended before it removed their files.
struct EndCase {
    const char *name;
    bool saveLanded; // the topic file held the items when it ended
};

const EndCase kEnds[] = {
    {"before the topic file held them", false},
    {"after the topic file held them, before their files went", true},
};

} // namespace

TEST(ShareImport, ItemsLeftInTheInboxByAnEndComeBackOnceAfterTheRestart)
{
    const QStringList titles = {"Premier", "Deuxième", "Troisième"};
    for (const EndCase &end : kEnds) {
        SCOPED_TRACE(end.name);
        test::TempHome home;
        FixedClock clock{utc("2026-12-10T09:00:00Z")};
        base::AppGroup group{home.filePath("group")};
        ASSERT_TRUE(group.ensure());
        // The topic file's folder is a plain file, so that no save lands, when the end comes before.
        const QString folder = home.filePath("data");
        if (end.saveLanded)
            ASSERT_TRUE(QDir().mkpath(folder));
        else
            home.write("data", "not a folder");
        const QString file = folder + "/topics.json";
        {
            ShareInbox inbox{group};
            for (int i = 0; i < titles.size(); ++i)
                ASSERT_FALSE(
                    inbox.write(item(qPrintable(titles[i]), qPrintable(QString("2026-12-10T08:0%1:00Z").arg(i)))));
            test::TopicListOnFile running{file, clock};
            auto import = std::make_unique<ShareImport>(inbox, running.topics, running.file);
            ASSERT_EQ(import->importShared(), 3);
            if (end.saveLanded) {
                // The write reaches the disk while the loop takes no turn: the news of it is not
                // delivered, as in a process killed right after the write.
                QElapsedTimer waited;
                waited.start();
                while (titlesOnDisk(file).size() < 3 && waited.elapsed() < 30000)
                    QThread::msleep(5);
                ASSERT_EQ(titlesOnDisk(file), titles);
            } else {
                QSignalSpy failed(&running.file, &TopicFileSync::saveFailed);
                ASSERT_TRUE(failed.wait(pelko::test::waitMs()));
            }
            // The process ends here: nothing of it hears of its writes any more.
            QObject::disconnect(&running.file, nullptr, import.get(), nullptr);
            import.reset();
        }
        EXPECT_EQ(itemFiles(group).size(), 3);
        if (!end.saveLanded) {
            ASSERT_TRUE(QFile::remove(folder));
            ASSERT_TRUE(QDir().mkpath(folder));
        }

        // The next start takes each item once.
        ShareInbox inbox{group};
        test::TopicListOnFile restarted{file, clock};
        ShareImport import(inbox, restarted.topics, restarted.file);
        import.importShared();
        QTRY_VERIFY_WITH_TIMEOUT(itemFiles(group).isEmpty(), pelko::test::waitMs());
        ASSERT_TRUE(restarted.file.flush());
        QStringList held;
        for (const Topic &topic : restarted.topics.topics())
            held << topic.title;
        EXPECT_EQ(held, titles);
        EXPECT_EQ(titlesOnDisk(file), titles);
    }
}
