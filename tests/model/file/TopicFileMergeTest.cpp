#include "model/TopicList.h"
#include "model/file/TopicFile.h"
#include "model/file/TopicFileSync.h"
#include "model/file/TopicFileWriter.h"
#include "support/TempHome.h"
#include "support/TopicListOnFile.h"
#include "support/Waits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include <cstdio>

using namespace pelko;
using test::bareTopic;
using test::topicsInFile;
using test::utc;

// Another program writes the topic file between two of Pelko's writes (a sync tool bringing
// another machine's version), while a decision waits to be written or while Pelko waits: its
// version is merged into the list topic by topic against the last version Pelko wrote, and a copy
// kept aside on the way goes. A version read before Pelko's decisions undoes none.

namespace {

const QDateTime kNow = utc("2026-10-28T09:15:00Z");

// What another program does: writes `topics` beside the file, then renames it over.
void writeElsewhere(const QString &path, const QList<Topic> &topics)
{
    const QString fresh = path + QStringLiteral(".other-tmp");
    QFile f(fresh);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(TopicFile::encode(topics));
    f.close();
    ASSERT_EQ(std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData()), 0);
}

QStringList copiesBeside(const QString &path)
{
    return QDir(QFileInfo(path).absolutePath()).entryList({QFileInfo(path).fileName() + ".changed-*"}, QDir::Files);
}

const Topic *named(const QList<Topic> &topics, const QString &title)
{
    for (const Topic &t : topics) {
        if (t.title == title)
            return &t;
    }
    return nullptr;
}

} // namespace

// Another program's version written between two of Pelko's writes (met by the second, or found
// while Pelko waits) is merged topic by topic: what it added or alone changed is taken, a version
// older than Pelko's decisions undoes none, a topic it lacks stays, and nothing is kept aside.
TEST(TopicFileMerge, WhatAnotherProgramChangesBetweenTwoWritesIsMergedAndNoDecisionIsUndone)
{
    const Topic a = bareTopic("a"), b = bareTopic("b"), c = bareTopic("c"), d = bareTopic("d from the other machine");
    const QList<Topic> seeded{a, b, c};
    struct Case {
        const char *name;
        // Their version, from the file as Pelko last wrote it (a moved to the program).
        std::function<QList<Topic>(QList<Topic>)> theirs;
        QStringList expectedTitles; // in the list and the file afterwards
        TopicStatus a;              // a's status once merged
        // Met by the write of Pelko's decision on b, their version changed b too: the later change
        // (Pelko's) is kept, and that is said.
        bool bChangedOnBothSides = false;
    };
    const Case cases[] = {
        {"adds a topic",
         [&](QList<Topic> file) {
             file.append(d);
             return file;
         },
         {"a", "b", "c", "d from the other machine"},
         TopicStatus::program},
        {"renames a topic Pelko left alone, and adds a topic",
         [&](QList<Topic> file) {
             file[2].title = QStringLiteral("c renamed");
             file.append(d);
             return file;
         },
         {"a", "b", "c renamed", "d from the other machine"},
         TopicStatus::program},
        {"was read before Pelko's first write (a still to sort), then adds a topic",
         [&](const QList<Topic> &) { return seeded + QList<Topic>{d}; },
         {"a", "b", "c", "d from the other machine"},
         TopicStatus::program},
        {"sends to the reserve the topic Pelko put in its program, and adds a topic",
         [&](QList<Topic> file) {
             file[0].status = TopicStatus::reserve;
             file.append(d);
             return file;
         },
         {"a", "b", "c", "d from the other machine"},
         TopicStatus::reserve},
        {"was read before Pelko's first write, then sent b to the reserve",
         [&](const QList<Topic> &) {
             QList<Topic> old = seeded;
             old[1].status = TopicStatus::reserve;
             return old;
         },
         {"a", "b", "c"},
         TopicStatus::program,
         true},
        {"lacks a topic",
         [&](QList<Topic> file) {
             file.removeAt(2);
             return file;
         },
         {"a", "b", "c"},
         TopicStatus::program},
    };
    for (const bool idle : {false, true}) {
        for (const Case &tried : cases) {
            SCOPED_TRACE(std::string(tried.name) + (idle ? ", brought while Pelko waits" : ", met by a write"));
            test::TempHome home;
            const QString path = home.filePath("data/topics.json");
            QDir().mkpath(QFileInfo(path).absolutePath());
            {
                QFile f(path);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(TopicFile::encode(seeded));
            }
            FixedClock clock(kNow);
            test::TopicListOnFile pair(path, clock);
            TopicList &topics = pair.whole();
            TopicFileSync &file = pair.file;
            QSignalSpy setAside(&file, &TopicFileSync::topicFileSetAside);
            QSignalSpy checked(&file, &TopicFileSync::fileChecked);

            topics.move(a.id, TopicStatus::program);
            ASSERT_TRUE(file.flush());
            writeElsewhere(path, tried.theirs(topicsInFile(path)));
            if (idle) {
                // Nothing waits to be written: the folder watch finds their version and merges it.
                ASSERT_TRUE(QTest::qWaitFor(
                    [&] {
                        return std::any_of(checked.cbegin(), checked.cend(),
                                           [](const QList<QVariant> &outcome) { return outcome.first().toBool(); });
                    },
                    pelko::test::waitMs()));
                ASSERT_TRUE(file.flush());
                EXPECT_EQ(topicsInFile(path), topics.topics()) << "the file holds the list once it settled";
                ASSERT_TRUE(named(topics.topics(), "a"));
                EXPECT_EQ(named(topics.topics(), "a")->status, tried.a);
                EXPECT_TRUE(topics.canUndo()) << "the decisions made stay undoable";
            }
            topics.move(b.id, TopicStatus::program);
            ASSERT_TRUE(file.flush());

            QStringList titles;
            for (const Topic &t : topics.topics())
                titles.append(t.title);
            EXPECT_EQ(titles, tried.expectedTitles);
            EXPECT_EQ(topicsInFile(path), topics.topics()) << "the file holds the merged list";
            ASSERT_TRUE(named(topics.topics(), "a") && named(topics.topics(), "b"));
            EXPECT_EQ(named(topics.topics(), "a")->status, tried.a);
            EXPECT_EQ(named(topics.topics(), "b")->status, TopicStatus::program);
            EXPECT_TRUE(QTest::qWaitFor([&] { return copiesBeside(path).isEmpty(); }, pelko::test::waitMs()))
                << copiesBeside(path).join(' ').toStdString();
            if (tried.bChangedOnBothSides && !idle) {
                ASSERT_EQ(setAside.count(), 1);
                EXPECT_EQ(file.setAsideReason(), TopicFileSync::SetAside::changedOnBothSides);
                EXPECT_EQ(file.conflictTitles(), QStringList{"b"});
            } else {
                EXPECT_EQ(setAside.count(), 0);
            }
        }
    }
}

// The versions a save replaces are not held open: a file removed but open keeps its room on the
// disk, so that freeing space on a full disk would not be enough for the next save.
TEST(TopicFileMerge, NoReplacedVersionStaysOpen)
{
    const auto openRemoved = [](const QString &folder) {
        QStringList open;
        const QDir fds(QStringLiteral("/proc/self/fd"));
        for (const QString &fd : fds.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
            const QString target = QFile::symLinkTarget(fds.filePath(fd));
            if (target.startsWith(folder) && target.endsWith(QLatin1String(" (deleted)")))
                open.append(target);
        }
        return open;
    };
    const Topic a = bareTopic("a"), b = bareTopic("b"), c = bareTopic("c"), d = bareTopic("d from the other machine");
    test::TempHome home;
    const QString path = home.filePath("data/topics.json");
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(TopicFile::encode({a, b, c}));
    }
    const QList<Topic> read = topicsInFile(path);
    FixedClock clock(kNow);
    test::TopicListOnFile pair(path, clock);
    TopicList &topics = pair.whole();
    TopicFileSync &file = pair.file;
    const QString folder = QFileInfo(path).absolutePath();

    topics.move(read[0].id, TopicStatus::program);
    ASSERT_TRUE(file.flush());
    EXPECT_EQ(openRemoved(folder).join(QLatin1Char(' ')).toStdString(), "") << "after the first save";
    topics.move(read[1].id, TopicStatus::reserve);
    ASSERT_TRUE(file.flush());
    EXPECT_EQ(openRemoved(folder).join(QLatin1Char(' ')).toStdString(), "") << "after the next";

    // The version the list was read from, brought back with an addition: still known as Pelko's
    // own earlier state, so only the addition is taken and no copy stays.
    QSignalSpy setAside(&file, &TopicFileSync::topicFileSetAside);
    writeElsewhere(path, read + QList<Topic>{d});
    topics.move(read[2].id, TopicStatus::program);
    ASSERT_TRUE(file.flush());
    ASSERT_EQ(topics.topics().size(), 4);
    EXPECT_EQ(named(topics.topics(), "a")->status, TopicStatus::program);
    EXPECT_EQ(named(topics.topics(), "b")->status, TopicStatus::reserve);
    EXPECT_EQ(setAside.count(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return copiesBeside(path).isEmpty(); }, pelko::test::waitMs()));
    EXPECT_EQ(openRemoved(folder).join(QLatin1Char(' ')).toStdString(), "") << "after their version was met";
}

// A version kept aside whose topics the list took in is removed only as it was taken in: when the
// versions beyond the few kept joined it meanwhile, it stays, and comes back holding what it
// holds now, for the list to take that in too, or to say it is kept. It used to stay unsaid.
TEST(TopicFileMerge, AVersionThatChangedBeforeItCouldGoComesBackInsteadOfStayingUnsaid)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("topics.json"));
    const QString copy = file + QStringLiteral(".changed-20261028T091500Z");
    const QList<Topic> takenIn = {bareTopic(QStringLiteral("Taken in"))};
    const QList<Topic> joined = takenIn + QList<Topic>{bareTopic(QStringLiteral("From a pruned version"))};
    const QByteArray before = TopicFile::encode(takenIn);
    ASSERT_TRUE(TopicFileWriter::writeFile(copy, TopicFile::encode(joined)).isEmpty());

    QObject receiver;
    QList<TopicFileWriter::Result> results;
    TopicFileWriter writer(&receiver, [&](const TopicFileWriter::Result &result) { results << result; });
    TopicFileWriter::Job discard;
    discard.kind = TopicFileWriter::Job::Kind::discard;
    discard.path = copy;
    discard.digest = TopicFileWriter::digest(before);
    discard.keptFrom = file;
    writer.submit(discard);
    ASSERT_TRUE(writer.flush());
    EXPECT_TRUE(QFileInfo::exists(copy)) << "removed with a topic nothing else holds";
    ASSERT_EQ(results.size(), 1);
    const TopicFileWriter::Result &back = results.first();
    EXPECT_EQ(back.kind, TopicFileWriter::Job::Kind::discard);
    EXPECT_EQ(back.path, file);
    EXPECT_EQ(back.keptAside, copy);
    EXPECT_EQ(back.theirCopy, copy);
    ASSERT_TRUE(back.theirs.has_value());
    EXPECT_EQ(*back.theirs, joined);
    EXPECT_TRUE(back.theirsWhole);

    // Taken in as it is now, it goes, and nothing more comes back.
    discard.digest = back.theirKnown.digest;
    writer.submit(discard);
    ASSERT_TRUE(writer.flush());
    EXPECT_FALSE(QFileInfo::exists(copy));
    EXPECT_EQ(results.size(), 1);
}
