#include "model/TopicFile.h"
#include "model/TopicFileSync.h"
#include "model/TopicFileWriter.h"
#include "model/TopicList.h"
#include "support/StoreOnFile.h"
#include "support/TempHome.h"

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
// the store). None of its versions is ever lost: each is in the store, or kept aside beside it.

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

} // namespace

TEST(TopicFileRace, EveryVersionASyncToolWritesWhileThePersonTriagesIsInTheStoreOrKeptAside)
{
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "the store a link into a synced folder" : "the store in the data folder");
        test::TempHome home;
        const QString synced = home.filePath("Synced/topics.json");
        const QString path = home.filePath("data/topics.json");
        QDir().mkpath(QFileInfo(synced).absolutePath());
        QDir().mkpath(QFileInfo(path).absolutePath());
        // Where the file really is: the sync tool writes there.
        const QString real = linked ? synced : path;
        QList<Topic> seeded;
        for (int i = 0; i < 200; ++i)
            seeded.append(bareTopic(QStringLiteral("seed %1").arg(i)));
        {
            QFile f(real);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(TopicFile::encode(seeded));
        }
        if (linked) {
            ASSERT_TRUE(QFile::link(synced, path));
        }

        FixedClock clock(kNow);
        test::StoreOnFile pair(path, clock);
        TopicList &store = pair.whole();
        TopicFileSync &file = pair.file;
        ASSERT_EQ(store.topics().size(), seeded.size());
        QSignalSpy setAside(&file, &TopicFileSync::topicFileSetAside);

        constexpr int kVersions = 30;
        std::atomic<int> written = 0;
        std::thread syncTool(playSyncTool, real, kVersions, std::ref(written));
        // The person triages meanwhile: a decision every few hundredths of a second.
        int decisions = 0;
        QHash<QUuid, TopicStatus> decided;
        const auto decide = [&] {
            const Topic next = store.topics().at(decisions % store.topics().size());
            const TopicStatus status = next.status == TopicStatus::inbox ? TopicStatus::program : TopicStatus::inbox;
            store.move(next.id, status);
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
        // One decision more: the sync tool's last version is met by a write of Pelko's too.
        decide();
        ASSERT_TRUE(file.flush());

        // What the sync tool added came into the list and the store's own file, and every
        // decision of the person stands in both.
        const QList<Topic> inFile = topicsInFile(path);
        EXPECT_EQ(inFile, store.topics());
        const QSet<QString> titlesInFile = titlesOf(inFile);
        for (int n = 1; n <= kVersions; ++n)
            EXPECT_TRUE(titlesInFile.contains(QStringLiteral("outside %1").arg(n))) << "outside " << n;
        for (const Topic &t : inFile) {
            if (decided.contains(t.id)) {
                EXPECT_EQ(t.status, decided.value(t.id)) << t.title.toStdString();
            }
        }

        // Every version of the sync tool: its topic in the store, or in a version kept aside.
        QSet<QString> found = titlesOf(store.topics()) + titlesOf(topicsInFile(path));
        const QStringList copies =
            QDir(QFileInfo(real).absolutePath()).entryList({QFileInfo(real).fileName() + ".changed-*"}, QDir::Files);
        qint64 copyBytes = 0;
        for (const QString &copy : copies) {
            const QString copyPath = QFileInfo(real).absoluteDir().filePath(copy);
            EXPECT_FALSE(QFileInfo(copyPath).isSymLink()) << "a version kept aside is a frozen file";
            found += titlesOf(topicsInFile(copyPath));
            copyBytes += QFileInfo(copyPath).size();
        }
        int kept = 0;
        for (int n = 1; n <= kVersions; ++n)
            kept += found.contains(QStringLiteral("outside %1").arg(n)) ? 1 : 0;
        EXPECT_EQ(kept, kVersions);
        // Copies are bounded, and a conflict that repeats raises the banner once.
        EXPECT_LE(copies.size(), TopicFileWriter::kKeptVersions);
        QSet<QString> reported;
        for (const QList<QVariant> &signal : std::as_const(setAside))
            reported.insert(signal.first().toString());
        EXPECT_LE(reported.size(), 1);
        // A linked store stays a link, its file in the synced folder.
        if (linked) {
            EXPECT_TRUE(QFileInfo(path).isSymLink());
            EXPECT_EQ(QFileInfo(path).symLinkTarget(), synced);
        }
        std::cout << (linked ? "linked store" : "plain store") << ": " << kept << " of " << kVersions
                  << " outside versions found; " << decisions << " decisions; " << copies.size()
                  << " copies kept aside (" << copyBytes << " bytes); " << setAside.count()
                  << " set-aside reports naming " << reported.size() << " path(s)" << std::endl;
    }
}
