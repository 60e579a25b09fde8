#include "model/TopicList.h"
#include "model/file/TopicFile.h"
#include "model/file/TopicFileSync.h"
#include "model/file/TopicFileWriter.h"
#include "support/TempHome.h"
#include "support/TopicListOnFile.h"
#include "support/Waits.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <iostream>
#include <memory>
#include <random>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

using namespace pelko;
using test::bareTopic;
using test::topicsInFile;
using test::utc;

// Another program writes the topic file while the person triages (a sync tool bringing another
// machine's version: it reads the file, adds a topic, writes a temporary file and renames it over
// the topic file), or while Pelko waits, bringing a version read before the person's last decision.
// None of its versions is ever lost: each is in the topic list, or kept aside beside it; and no
// decision of the person's is ever undone.

namespace {

const QDateTime kNow = utc("2026-10-28T09:15:00Z");

QSet<QString> titlesOf(const QList<Topic> &topics)
{
    QSet<QString> titles;
    for (const Topic &t : topics)
        titles.insert(t.title);
    return titles;
}

// The sync tool: `versions` times, reads the file, adds "outside <n>" and renames its version
// over it, a little while apart.
void playSyncTool(const QString &path, int versions, std::atomic<int> &written)
{
    std::mt19937 random(42);
    for (int n = 1; n <= versions; ++n) {
        std::this_thread::sleep_for(std::chrono::milliseconds(40 + int(random() % 80)));
        QList<Topic> topics = topicsInFile(path);
        topics.append(bareTopic(QStringLiteral("outside %1").arg(n)));
        const QString fresh = path + QStringLiteral(".sync-tmp");
        QFile f(fresh);
        if (!f.open(QIODevice::WriteOnly))
            return;
        f.write(TopicFile::encode(topics));
        f.close();
        if (::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData()) != 0)
            return;
        ++written;
    }
}

// What is left once the race is over: how many versions' topics are found (in the topic list, its file
// or a copy kept aside), how many decisions stand in the file, and the copies on disk.
struct Figures {
    int versionsKept = 0;
    int decisionsKept = 0;
    qsizetype copies = 0;
    qint64 copyBytes = 0;
};

Figures measure(const QString &path, const QString &real, const TopicList &topics, int versions,
                const QStringList &eachVersionAdds, const QHash<QUuid, TopicStatus> &decided)
{
    Figures figures;
    QSet<QString> found = titlesOf(topics.topics()) + titlesOf(topicsInFile(path));
    const QStringList copies =
        QDir(QFileInfo(real).absolutePath()).entryList({QFileInfo(real).fileName() + ".changed-*"}, QDir::Files);
    for (const QString &copy : copies) {
        const QString copyPath = QFileInfo(real).absoluteDir().filePath(copy);
        EXPECT_FALSE(QFileInfo(copyPath).isSymLink()) << "a version kept aside is a frozen file";
        found += titlesOf(topicsInFile(copyPath));
        figures.copyBytes += QFileInfo(copyPath).size();
    }
    figures.copies = copies.size();
    for (int n = 1; n <= versions; ++n) {
        bool whole = true;
        for (const QString &added : eachVersionAdds)
            whole = whole && found.contains(added.arg(n));
        figures.versionsKept += whole ? 1 : 0;
    }
    for (const Topic &t : topicsInFile(path)) {
        if (decided.contains(t.id) && t.status == decided.value(t.id))
            ++figures.decisionsKept;
    }
    return figures;
}

// Two hundred topics on file, opened by Pelko: in the data folder, or in a synced folder the data
// folder's topics.json links to (`linked`). `real` is where the file really is: the sync tool
// writes there. No pair when the file could not be laid out.
struct SyncedTopicList {
    explicit SyncedTopicList(bool linked)
    {
        const QString synced = home.filePath("Synced/topics.json");
        path = home.filePath("data/topics.json");
        QDir().mkpath(QFileInfo(synced).absolutePath());
        QDir().mkpath(QFileInfo(path).absolutePath());
        real = linked ? synced : path;
        for (int i = 0; i < 200; ++i)
            seeded.append(bareTopic(QStringLiteral("seed %1").arg(i)));
        QFile f(real);
        if (!f.open(QIODevice::WriteOnly) || f.write(TopicFile::encode(seeded)) < 0)
            return;
        f.close();
        if (linked && !QFile::link(synced, path))
            return;
        pair = std::make_unique<test::TopicListOnFile>(path, clock);
    }

    test::TempHome home;
    QString path;
    QString real;
    QList<Topic> seeded;
    FixedClock clock{kNow};
    std::unique_ptr<test::TopicListOnFile> pair;
};

} // namespace

TEST(TopicFileRace, EveryVersionASyncToolWritesWhileThePersonTriagesIsInTheStoreOrKeptAside)
{
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "the topic file a link into a synced folder" : "the topic file in the data folder");
        SyncedTopicList synced(linked);
        ASSERT_TRUE(synced.pair);
        const QString &path = synced.path;
        const QString &real = synced.real;
        const QList<Topic> &seeded = synced.seeded;
        TopicList &topics = synced.pair->whole();
        TopicFileSync &file = synced.pair->file;
        ASSERT_EQ(topics.topics().size(), seeded.size());
        QSignalSpy setAside(&file, &TopicFileSync::topicFileSetAside);

        constexpr int kVersions = 40;
        std::atomic<int> written = 0;
        std::thread syncTool(playSyncTool, real, kVersions, std::ref(written));
        // The person triages meanwhile: a decision every few hundredths of a second.
        int decisions = 0;
        QHash<QUuid, TopicStatus> decided;
        const auto decide = [&] {
            const Topic next = topics.topics().at(decisions % topics.topics().size());
            const TopicStatus status = next.status == TopicStatus::inbox ? TopicStatus::program : TopicStatus::inbox;
            topics.move(next.id, status);
            decided.insert(next.id, status);
            ++decisions;
        };
        QDeadlineTimer deadline(60'000);
        while (written < kVersions && !deadline.hasExpired()) {
            decide();
            QTest::qWait(25);
        }
        syncTool.join();
        ASSERT_EQ(written, kVersions);
        // The person stops: the sync tool's last version comes in without a decision to meet it.
        const QString last = QStringLiteral("outside %1").arg(kVersions);
        EXPECT_TRUE(QTest::qWaitFor([&] { return titlesOf(topics.topics()).contains(last); }, pelko::test::waitMs()))
            << "the last version stays outside the list";
        // One decision more: the sync tool's last version is met by a write of Pelko's too.
        decide();
        ASSERT_TRUE(file.flush());

        // What the sync tool added came into the list and Pelko's own file, and every
        // decision of the person stands in both.
        const QList<Topic> inFile = topicsInFile(path);
        EXPECT_EQ(inFile, topics.topics());
        const QSet<QString> titlesInFile = titlesOf(inFile);
        for (int n = 1; n <= kVersions; ++n)
            EXPECT_TRUE(titlesInFile.contains(QStringLiteral("outside %1").arg(n))) << "outside " << n;
        for (const Topic &t : inFile) {
            if (decided.contains(t.id)) {
                EXPECT_EQ(t.status, decided.value(t.id)) << t.title.toStdString();
            }
        }

        // Every version of the sync tool: its topic in the list, or in a version kept aside.
        const Figures figures = measure(path, real, topics, kVersions, {QStringLiteral("outside %1")}, decided);
        EXPECT_EQ(figures.versionsKept, kVersions);
        EXPECT_EQ(figures.decisionsKept, decided.size());
        // Copies are bounded, and a conflict that repeats raises the banner once.
        EXPECT_LE(figures.copies, TopicFileWriter::kKeptVersions);
        QSet<QString> reported;
        for (const QList<QVariant> &signal : std::as_const(setAside))
            reported.insert(signal.first().toString());
        EXPECT_LE(reported.size(), 1);
        // And a copy kept aside is never kept unsaid.
        if (figures.copies > 0) {
            EXPECT_EQ(reported.size(), 1) << figures.copies << " copies kept aside, unsaid";
        }
        // A linked topic file stays a link, its file in the synced folder.
        if (linked) {
            EXPECT_TRUE(QFileInfo(path).isSymLink());
            EXPECT_EQ(QFileInfo(path).symLinkTarget(), synced.real);
        }
        std::cout << (linked ? "linked topic file" : "plain topic file") << ": " << figures.versionsKept << " of "
                  << kVersions << " outside versions found; " << figures.decisionsKept << " of " << decided.size()
                  << " decisions kept (" << decisions << " made); " << figures.copies << " copies kept aside ("
                  << figures.copyBytes << " bytes); " << setAside.count() << " set-aside reports naming "
                  << reported.size() << " path(s)" << std::endl;
    }
}

// The same sync tool while Pelko waits: after each decision (saved), it brings the version it read
// before that decision, with two topics of its own. Each version's topics join the list, and every
// decision stands: a topic as Pelko had it before is no change of theirs.
TEST(TopicFileRace, AVersionFromBeforeTheLastDecisionBroughtWhilePelkoWaitsUndoesNothing)
{
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "the topic file a link into a synced folder" : "the topic file in the data folder");
        SyncedTopicList synced(linked);
        ASSERT_TRUE(synced.pair);
        const QString &path = synced.path;
        const QString &real = synced.real;
        const QList<Topic> &seeded = synced.seeded;
        TopicList &topics = synced.pair->whole();
        TopicFileSync &file = synced.pair->file;
        ASSERT_EQ(topics.topics().size(), seeded.size());
        QSignalSpy setAside(&file, &TopicFileSync::topicFileSetAside);
        QSignalSpy checked(&file, &TopicFileSync::fileChecked);

        constexpr int kVersions = 30;
        const QStringList adds{QStringLiteral("outside %1"), QStringLiteral("outside %1, the second")};
        QHash<QUuid, TopicStatus> decided;
        for (int n = 1; n <= kVersions; ++n) {
            // The sync tool read the file before this decision (a topic dismissed with x, or one
            // of the first four, decided on again and again).
            QList<Topic> before = topicsInFile(real);
            const Topic next = topics.topics().at(n % 3 == 0 ? (n / 3) % 4 : 10 + n);
            const TopicStatus status =
                next.status == TopicStatus::dismissed ? TopicStatus::program : TopicStatus::dismissed;
            topics.move(next.id, status);
            decided.insert(next.id, status);
            ASSERT_TRUE(file.flush());

            for (const QString &added : adds)
                before.append(bareTopic(added.arg(n)));
            const QString fresh = real + QStringLiteral(".sync-tmp");
            {
                QFile f(fresh);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(TopicFile::encode(before));
            }
            const qsizetype checks = checked.count();
            ASSERT_EQ(::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(real).constData()), 0);
            // Pelko waits; the folder watch finds their version.
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    for (qsizetype i = checks; i < checked.count(); ++i) {
                        if (checked.at(i).first().toBool())
                            return true;
                    }
                    return false;
                },
                pelko::test::waitMs()))
                << "version " << n;
            ASSERT_TRUE(file.flush());
        }

        const QList<Topic> inFile = topicsInFile(path);
        EXPECT_EQ(inFile, topics.topics());
        for (const Topic &t : inFile) {
            if (decided.contains(t.id)) {
                EXPECT_EQ(t.status, decided.value(t.id)) << t.title.toStdString();
            }
        }
        for (const Topic &t : topics.topics()) {
            if (decided.contains(t.id)) {
                EXPECT_EQ(t.status, decided.value(t.id)) << t.title.toStdString();
            }
        }
        const Figures figures = measure(path, real, topics, kVersions, adds, decided);
        EXPECT_EQ(figures.versionsKept, kVersions);
        EXPECT_EQ(figures.decisionsKept, decided.size());
        // Nothing of theirs but what the list took in: no copy stays, nothing to say.
        EXPECT_TRUE(QTest::qWaitFor([&] { return measure(path, real, topics, kVersions, adds, decided).copies == 0; },
                                    pelko::test::waitMs()));
        EXPECT_EQ(setAside.count(), 0);
        if (linked) {
            EXPECT_TRUE(QFileInfo(path).isSymLink());
            EXPECT_EQ(QFileInfo(path).symLinkTarget(), synced.real);
        }
        std::cout << (linked ? "linked topic file, idle" : "plain topic file, idle") << ": " << figures.versionsKept
                  << " of " << kVersions << " outside versions found; " << figures.decisionsKept << " of "
                  << decided.size() << " decisions kept (" << kVersions << " made); " << figures.copies
                  << " copies kept aside (" << figures.copyBytes << " bytes); " << setAside.count()
                  << " set-aside reports" << std::endl;
    }
}
