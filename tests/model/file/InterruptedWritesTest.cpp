#include "model/file/TopicFile.h"
#include "model/file/TopicFileWriter.h"
#include "support/TopicListOnFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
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
        QProcess saving;
        saving.start(QStringLiteral(PELKO_SAVE_TOPICS_BINARY), {path, "4000"});
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return saving.canReadLine() || saving.state() == QProcess::NotRunning; }, 60000));
        ASSERT_EQ(saving.readLine(), "saved\n") << saving.readAllStandardError().toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !hiddenWrites(dir.path()).isEmpty(); }, 60000));
        ::kill(pid_t(saving.processId()), SIGKILL);
        ASSERT_TRUE(saving.waitForFinished(10000));
        left = hiddenWrites(dir.path());
    }
    ASSERT_FALSE(left.isEmpty()) << "no kill landed during a save";
    const QByteArray store = read(path);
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
    EXPECT_EQ(read(path), store);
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
    const QByteArray store = fileOf({"Un", "Deux"});
    const Case cases[] = {
        {"the first part of a file", store.left(store.size() / 2), true},
        {"the very bytes of the file", store, true},
        {"nothing at all", "", true},
        {"a whole file that is no topic file", "[1, 2]", true},
        {"another whole version", fileOf({"Un", "Deux", "Trois"}), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("topics.json");
        ASSERT_TRUE(write(path, store));
        ASSERT_TRUE(write(dir.filePath(".topics.json.pelko-1x2y3z"), c.bytes));
        ASSERT_TRUE(write(dir.filePath(".topics.json.pelko-4d5e-old0"), c.bytes));

        const TopicFileWriter::Leftovers cleared = TopicFileWriter::clearInterruptedWrites(path);
        EXPECT_TRUE(hiddenWrites(dir.path()).isEmpty());
        EXPECT_EQ(cleared.removed, c.removed ? 2 : 0);
        ASSERT_EQ(cleared.kept.size(), c.removed ? 0 : 2);
        for (const QString &kept : cleared.kept)
            EXPECT_EQ(read(kept), c.bytes);
        EXPECT_EQ(read(path), store);
    }
}

TEST(InterruptedWrites, AStoreThatIsALinkHasItsLeftoversBesideTheFileItLeadsTo)
{
    QTemporaryDir synced, data;
    const QString target = synced.filePath("topics.json");
    const QString path = data.filePath("topics.json");
    const QByteArray store = fileOf({"Un"});
    ASSERT_TRUE(write(target, store));
    ASSERT_TRUE(QFile::link(target, path));
    ASSERT_TRUE(write(synced.filePath(".topics.json.pelko-abc"), store.left(5)));
    // Beside the link, a file alike is no write of this store's (they all go beside the target).
    ASSERT_TRUE(write(data.filePath(".topics.json.pelko-abc"), store.left(5)));

    EXPECT_EQ(TopicFileWriter::clearInterruptedWrites(path).removed, 1);
    EXPECT_TRUE(hiddenWrites(synced.path()).isEmpty());
    EXPECT_EQ(hiddenWrites(data.path()), QStringList({".topics.json.pelko-abc"}));
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_EQ(read(path), store);
}
