#include "model/file/TopicFile.h"
#include "model/file/TopicFileWriter.h"
#include "support/ProcessSignals.h"
#include "support/TopicListOnFile.h"
#include "support/Waits.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace pelko;

namespace {

QStringList hiddenWrites(const QString &folder, const QString &name = "topics.json")
{
    return QDir(folder).entryList({"." + name + ".pelko-*"}, QDir::Files | QDir::Hidden | QDir::System);
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray fileOf(const QStringList &titles)
{
    QList<Topic> topics;
    for (const QString &title : titles)
        topics.append(test::bareTopic(title));
    return TopicFile::encode(topics);
}

} // namespace

// A process killed while it saves leaves its hidden file; the next start clears it, and only it.
TEST(InterruptedWrites, WhatASaveKilledOnItsWayLeftIsClearedAtTheNextStart)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("topics.json");
    // Kill a process that saves again and again, until a kill lands while a save is on its way.
    QStringList left;
    for (int attempt = 0; attempt < 20 && left.isEmpty(); ++attempt) {
        QFile::remove(path); // each attempt starts from no file: the helper adds its topics
        QProcess saving;
        saving.start(QStringLiteral(PELKO_SAVE_TOPICS_BINARY), {path, "4000"});
        ASSERT_TRUE(QTest::qWaitFor([&] { return saving.canReadLine() || saving.state() == QProcess::NotRunning; },
                                    pelko::test::waitMs()));
        ASSERT_EQ(saving.readLine(), "saved\n") << saving.readAllStandardError().toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !hiddenWrites(dir.path()).isEmpty(); }, pelko::test::waitMs()));
        // One that ended on its own left nothing: tried again.
        if (test::signalProcess(saving, SIGKILL)) {
            ASSERT_TRUE(saving.waitForFinished(pelko::test::waitMs()));
        }
        left = hiddenWrites(dir.path());
    }
    ASSERT_FALSE(left.isEmpty()) << "no kill landed during a save";
    const QByteArray fileBytes = read(path);
    ASSERT_EQ(test::topicsInFile(path).size(), 4000);

    // Beside them, what is no save's of this file: another file's, names alike but not the
    // same, a link and a folder under such a name.
    QTemporaryDir outside;
    ASSERT_TRUE(write(outside.filePath("kept"), "not a topic file"));
    const QStringList strangers = {".other.json.pelko-abc", ".topics.json.pelkoabc", "topics.json.pelko-abc",
                                   ".topics.json.pelko-ABC", ".topics.json.pelko-abc-older"};
    for (const QString &name : strangers)
        ASSERT_TRUE(write(dir.filePath(name), "part of a file"));
    ASSERT_TRUE(QFile::link(outside.filePath("kept"), dir.filePath(".topics.json.pelko-link1")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(".topics.json.pelko-dir1"));

    const TopicFileWriter::Leftovers cleared = TopicFileWriter::clearInterruptedWrites(path);
    EXPECT_EQ(cleared.removed + cleared.kept.size(), left.size());
    for (const QString &name : left)
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(name))) << name.toStdString();
    EXPECT_TRUE(QFileInfo(dir.filePath(".topics.json.pelko-link1")).isSymLink());
    EXPECT_TRUE(QFileInfo(dir.filePath(".topics.json.pelko-dir1")).isDir());
    for (const QString &name : strangers)
        EXPECT_EQ(read(dir.filePath(name)), "part of a file") << name.toStdString();
    EXPECT_EQ(read(outside.filePath("kept")), "not a topic file");
    EXPECT_EQ(read(path), fileBytes);
    // A whole version the kill left unswapped is kept in sight, as a version of its own.
    for (const QString &kept : cleared.kept) {
        EXPECT_TRUE(QFileInfo(kept).fileName().startsWith("topics.json.changed-")) << kept.toStdString();
        EXPECT_EQ(test::topicsInFile(kept).size(), 4000);
    }
}

TEST(InterruptedWrites, OnlyWhatHoldsNothingToLoseIsRemoved)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        bool removed; // else kept beside the file as a version of its own
    };
    QList<Topic> topics;
    for (const char *title : {"Un", "Deux", "Trois"}) {
        Topic topic = test::bareTopic(QString::fromUtf8(title));
        topic.id = QUuid::createUuid();
        topics.append(topic);
    }
    const QByteArray fileBytes = TopicFile::encode(topics);
    QList<Topic> changed = topics;
    changed[1].status = TopicStatus::program;
    QByteArray newer = TopicFile::encode(topics.mid(0, 1));
    newer.replace("\"status\"", "\"état\": {\"v\": 3}, \"status\"");
    newer.replace("\"title\"", "\"titre\"");
    const Case cases[] = {
        {"the first part of a file", fileBytes.left(fileBytes.size() / 2), true},
        {"the very bytes of the file", fileBytes, true},
        {"nothing at all", "", true},
        {"an older version whose topics all stand in the file as they are", TopicFile::encode(topics.mid(0, 2)), true},
        {"another whole version, a topic changed", TopicFile::encode(changed), false},
        {"another whole version, a topic more", TopicFile::encode(topics + QList<Topic>{test::bareTopic("Quatre")}),
         false},
        {"a whole version this build cannot read", newer, false},
        {"a whole file that is no topic file", "[1, 2]", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("topics.json");
        ASSERT_TRUE(write(path, fileBytes));
        ASSERT_TRUE(write(dir.filePath(".topics.json.pelko-1x2y3z"), c.bytes));
        ASSERT_TRUE(write(dir.filePath(".topics.json.pelko-4d5e-old0"), c.bytes));

        const TopicFileWriter::Leftovers cleared = TopicFileWriter::clearInterruptedWrites(path);
        EXPECT_TRUE(hiddenWrites(dir.path()).isEmpty());
        EXPECT_EQ(cleared.removed, c.removed ? 2 : 0);
        ASSERT_EQ(cleared.kept.size(), c.removed ? 0 : 2);
        for (const QString &kept : cleared.kept)
            EXPECT_EQ(read(kept), c.bytes);
        EXPECT_EQ(read(path), fileBytes);
        EXPECT_TRUE(cleared.restored.isEmpty());
    }
}

// A start record's write cut short leaves its hidden file beside the record: the next start removes
// it (a record only repeats the file), and nothing else under a name like it.
TEST(InterruptedWrites, AStartRecordsHalfWrittenFileIsRemovedAtTheNextStart)
{
    QTemporaryDir dir, outside;
    const QString path = dir.filePath("topics.json");
    const QByteArray fileBytes = fileOf({"Un", "Deux"});
    ASSERT_TRUE(write(path, fileBytes));
    const QStringList halfMade = {".topics.json.start.pelko-1x2y3z", ".topics.json.start.pelko-q9"};
    ASSERT_TRUE(write(dir.filePath(halfMade.at(0)), R"({"changed":1765,"dev)"));
    ASSERT_TRUE(write(dir.filePath(halfMade.at(1)), ""));
    // Alike, but no record of Pelko's: kept as they are.
    const QStringList strangers = {".topics.json.start.pelko-ab", ".topics.json.start.pelko-ABC",
                                   ".topics.json.start.pelko-c3-old0", "topics.json.start.pelko-d4"};
    ASSERT_TRUE(write(dir.filePath(strangers.at(0)), "part of a file"));
    for (const QString &name : strangers.mid(1))
        ASSERT_TRUE(write(dir.filePath(name), R"({"changed":1)"));
    ASSERT_TRUE(write(outside.filePath("kept"), "{\""));
    ASSERT_TRUE(QFile::link(outside.filePath("kept"), dir.filePath(".topics.json.start.pelko-link1")));

    const TopicFileWriter::Leftovers cleared = TopicFileWriter::clearInterruptedWrites(path);
    EXPECT_EQ(cleared.recordsRemoved, 2);
    for (const QString &name : halfMade)
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(name))) << name.toStdString();
    for (const QString &name : strangers)
        EXPECT_TRUE(QFileInfo::exists(dir.filePath(name))) << name.toStdString();
    EXPECT_TRUE(QFileInfo(dir.filePath(".topics.json.start.pelko-link1")).isSymLink());
    EXPECT_EQ(read(outside.filePath("kept")), "{\"");
    EXPECT_EQ(read(path), fileBytes);
    EXPECT_EQ(cleared.removed, 0);
    EXPECT_TRUE(cleared.kept.isEmpty());
}

// Another process's write on its way (two data folders whose files link to one) holds its file
// locked: the cleanup leaves it, even cut short.
TEST(InterruptedWrites, AWriteAnotherProcessHasOnItsWayIsLeftAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("topics.json");
    const QByteArray fileBytes = fileOf({"Un", "Deux"});
    ASSERT_TRUE(write(path, fileBytes));
    const QString onItsWay = dir.filePath(".topics.json.pelko-w1");
    ASSERT_TRUE(write(onItsWay, fileBytes.left(10)));
    const int held = ::open(QFile::encodeName(onItsWay).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    const TopicFileWriter::Leftovers cleared = TopicFileWriter::clearInterruptedWrites(path);
    EXPECT_EQ(cleared.removed, 0);
    EXPECT_EQ(read(onItsWay), fileBytes.left(10));
    ::close(held);
    EXPECT_EQ(TopicFileWriter::clearInterruptedWrites(path).removed, 1);
}

// A save cut where no file stood at the name (a file system without name exchange, an older
// build): the newest whole version takes the name again, and is said; the others are kept.
TEST(InterruptedWrites, WithNoFileAtItsNameTheNewestWholeVersionIsPutBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("topics.json");
    const QByteArray older = fileOf({"Un"});
    const QByteArray newest = fileOf({"Un", "Deux"});
    ASSERT_TRUE(write(dir.filePath(".topics.json.pelko-a1-old0"), older));
    ASSERT_TRUE(write(dir.filePath(".topics.json.pelko-b2"), newest));
    const auto age = [&](const char *name, qint64 secondsAgo) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-secondsAgo), QFileDevice::FileModificationTime));
    };
    age(".topics.json.pelko-a1-old0", 600);
    age(".topics.json.pelko-b2", 60);

    const TopicFileWriter::Leftovers cleared = TopicFileWriter::clearInterruptedWrites(path);
    EXPECT_EQ(cleared.restored, path);
    EXPECT_EQ(read(path), newest);
    ASSERT_EQ(cleared.kept.size(), 1);
    EXPECT_EQ(read(cleared.kept.first()), older);
    EXPECT_TRUE(hiddenWrites(dir.path()).isEmpty());
}

TEST(InterruptedWrites, AStoreThatIsALinkHasItsLeftoversBesideTheFileItLeadsTo)
{
    QTemporaryDir synced, data;
    const QString target = synced.filePath("topics.json");
    const QString path = data.filePath("topics.json");
    const QByteArray fileBytes = fileOf({"Un"});
    ASSERT_TRUE(write(target, fileBytes));
    ASSERT_TRUE(QFile::link(target, path));
    ASSERT_TRUE(write(synced.filePath(".topics.json.pelko-abc"), fileBytes.left(5)));
    // Beside the link, a file alike is no write of this topic file's (they all go beside the target).
    ASSERT_TRUE(write(data.filePath(".topics.json.pelko-abc"), fileBytes.left(5)));

    EXPECT_EQ(TopicFileWriter::clearInterruptedWrites(path).removed, 1);
    EXPECT_TRUE(hiddenWrites(synced.path()).isEmpty());
    EXPECT_EQ(hiddenWrites(data.path()), QStringList({".topics.json.pelko-abc"}));
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_EQ(read(path), fileBytes);
}
