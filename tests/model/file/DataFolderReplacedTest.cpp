// A data folder replaced while Pelko runs (moved away and a copy put back, as a restore does): the
// running Pelko stops writing there and says why; neither folder's file is touched again.
#include "model/file/TopicFile.h"
#include "support/TempHome.h"
#include "support/TopicListOnFile.h"
#include "support/Waits.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

using namespace pelko;

TEST(DataFolderReplaced, TheRunningListStopsWritingThereAndSaysWhy)
{
    test::TempHome home;
    const QString folder = home.filePath(QStringLiteral("data"));
    const QString path = folder + QStringLiteral("/topics.json");
    ASSERT_TRUE(QDir().mkpath(folder));
    const FixedClock clock{test::utc("2026-12-01T09:00:00Z")};
    QList<Topic> topics;
    for (const char *title : {"Un", "Deux", "Trois"})
        topics.append(test::bareTopic(QString::fromUtf8(title)));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(TopicFile::encode(topics));
    }
    test::TopicListOnFile pair(path, clock);
    TopicList &list = pair.whole();
    list.move(list.topicsIn(TopicStatus::inbox).first().id, TopicStatus::program);
    ASSERT_TRUE(pair.file.flush());

    // A restore: the folder moved away, a copy of it put in its place.
    const QString away = home.filePath(QStringLiteral("data-away"));
    ASSERT_TRUE(QDir().rename(folder, away));
    QProcess copy;
    copy.start(QStringLiteral("cp"), {QStringLiteral("-a"), away, folder});
    ASSERT_TRUE(copy.waitForFinished(pelko::test::waitMs()));
    ASSERT_EQ(copy.exitCode(), 0);
    const QByteArray restored = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    list.move(list.topicsIn(TopicStatus::inbox).first().id, TopicStatus::reserve);
    EXPECT_FALSE(pair.file.flush());
    EXPECT_TRUE(pair.file.saveError().contains(QStringLiteral("remplacé"))) << pair.file.saveError().toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), restored);
    EXPECT_EQ(test::topicsInFile(away + QStringLiteral("/topics.json")).size(), 3);
    // Every later change is refused too, with the same words.
    list.move(list.topicsIn(TopicStatus::inbox).first().id, TopicStatus::reserve);
    EXPECT_FALSE(pair.file.flush());
    EXPECT_TRUE(pair.file.saveError().contains(QStringLiteral("remplacé")));
}
