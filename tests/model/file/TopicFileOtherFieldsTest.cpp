// Fields this build does not know (a newer Pelko on another machine writes the same synced file)
// survive a round trip through it: read from the file or from the start record, another field
// changed, written. Another program's version is deleted as taken in only when the list holds
// everything it said; otherwise it stays aside, and that is said.
#include "model/TopicList.h"
#include "model/file/TopicFile.h"
#include "model/file/TopicFileSync.h"
#include "model/file/TopicStartRecord.h"
#include "support/HeldRead.h"
#include "support/TempHome.h"
#include "support/TopicListOnFile.h"
#include "support/Waits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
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

namespace {

const QDateTime kNow = utc("2026-10-28T09:15:00Z");

// What a newer build writes on a topic.
QJsonObject laterFields(int n)
{
    return {{QStringLiteral("labels"), QJsonArray{QStringLiteral("à lire"), n}},
            {QStringLiteral("synced"), QJsonObject{{QStringLiteral("from"), QStringLiteral("atelier")}}}};
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// What another program does: writes its version beside the file, then renames it over.
void writeElsewhere(const QString &path, const QByteArray &bytes)
{
    const QString fresh = path + QStringLiteral(".other-tmp");
    writeFile(fresh, bytes);
    ASSERT_EQ(std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData()), 0);
}

QStringList copiesBeside(const QString &path)
{
    return QDir(QFileInfo(path).absolutePath()).entryList({QFileInfo(path).fileName() + ".changed-*"}, QDir::Files);
}

// `elements` (a topic file's array) with the first link of the topic at `at` given a field this
// build does not know, as a newer build writes it.
void archiveFirstLink(QJsonArray &elements, qsizetype at)
{
    QJsonObject topic = elements.at(at).toObject();
    QJsonArray sources = topic.value(QLatin1String("sources")).toArray();
    QJsonObject link = sources.first().toObject();
    link.insert(QStringLiteral("archived"), QStringLiteral("https://archive.example/a"));
    sources.replace(0, link);
    topic.insert(QStringLiteral("sources"), sources);
    elements.replace(at, topic);
}

const Topic *withId(const QList<Topic> &topics, const QUuid &id)
{
    const auto it = std::find_if(topics.cbegin(), topics.cend(), [&id](const Topic &t) { return t.id == id; });
    return it == topics.cend() ? nullptr : &*it;
}

} // namespace

TEST(TopicFileOtherFields, TheyReachTheFileAgainAfterAReadAChangeAndAWrite)
{
    for (const bool fromRecord : {false, true}) {
        SCOPED_TRACE(fromRecord ? "started from the start record" : "read whole");
        test::TempHome home;
        const QString path = home.filePath("topics.json");
        FixedClock clock(kNow);
        QList<Topic> topics;
        for (int i = 0; i < 12; ++i)
            topics.append(
                bareTopic(QStringLiteral("Sujet %1").arg(i), i < 6 ? TopicStatus::inbox : TopicStatus::reserve));
        // One the start record holds (to sort), two it does not (in the reserve).
        const qsizetype withFields[] = {0, 7, 9};
        for (int n = 0; n < 3; ++n)
            topics[withFields[n]].setOtherFields(laterFields(n));
        writeFile(path, TopicFile::encode(topics));
        if (fromRecord) {
            test::TopicListOnFile first(path, clock);
            first.whole();
            ASSERT_TRUE(first.file.flush());
            ASSERT_TRUE(QFile::exists(TopicStartRecord::pathFor(path)));
        }

        test::HeldRead held;
        test::TopicListOnFile pair(path, clock, {}, held.gate());
        TopicList &list = pair.topics;
        const Topic &shown = topics[withFields[0]];
        if (fromRecord) {
            ASSERT_FALSE(list.isComplete()) << "started from the record";
            ASSERT_TRUE(list.topic(shown.id));
            EXPECT_EQ(list.topic(shown.id)->otherFields(), laterFields(0)) << "as the record holds it";
        }
        // A decision on it (while the whole file is still on its way, after a start from the
        // record), then changes to other fields of the two others once the whole list is in.
        list.move(shown.id, TopicStatus::program);
        held.release();
        pair.whole();
        ASSERT_TRUE(list.isComplete());
        list.setNote(topics[withFields[1]].id, QStringLiteral("vu"));
        list.move(topics[withFields[2]].id, TopicStatus::dismissed);
        ASSERT_TRUE(pair.file.flush());

        const QList<Topic> inFile = topicsInFile(path);
        ASSERT_EQ(inFile.size(), topics.size());
        for (int n = 0; n < 3; ++n) {
            const Topic *t = withId(inFile, topics[withFields[n]].id);
            ASSERT_TRUE(t);
            EXPECT_EQ(t->otherFields(), laterFields(n)) << t->title.toStdString();
        }
        EXPECT_EQ(withId(inFile, shown.id)->status, TopicStatus::program);
        EXPECT_EQ(withId(inFile, topics[withFields[1]].id)->note, std::optional<QString>(QStringLiteral("vu")));
        EXPECT_EQ(withId(inFile, topics[withFields[2]].id)->status, TopicStatus::dismissed);
        for (const Topic &t : inFile)
            EXPECT_EQ(t.hasOtherFields(), t.id == topics[0].id || t.id == topics[7].id || t.id == topics[9].id);
        EXPECT_EQ(inFile, list.topics());
    }
}

// Another program's version with fields of a newer build is merged with them, and goes; one with
// fields this build cannot keep (inside a link) stays aside, whole, and is said.
TEST(TopicFileOtherFields, AnotherProgramsVersionGoesAsTakenInOnlyWhenNothingOfItIsLost)
{
    const Topic a = bareTopic("a"), b = bareTopic("b"), c = bareTopic("c");
    const QList<Topic> seeded{a, b, c};
    enum class Outcome { added, changed, kept };
    struct Case {
        const char *name;
        // Their version, from the file as Pelko last wrote it (a moved to the program).
        std::function<QByteArray(QList<Topic>)> theirs;
        Outcome outcome;
    };
    const Case cases[] = {
        {"adds three topics with fields of a newer build",
         [](QList<Topic> file) {
             for (int n = 0; n < 3; ++n) {
                 Topic added = bareTopic(QStringLiteral("newer %1").arg(n));
                 added.setOtherFields(laterFields(n));
                 file.append(added);
             }
             return TopicFile::encode(file);
         },
         Outcome::added},
        {"gives three topics of the list a field of a newer build",
         [](QList<Topic> file) {
             for (int n = 0; n < 3; ++n)
                 file[n].setOtherFields(laterFields(n));
             return TopicFile::encode(file);
         },
         Outcome::changed},
        {"adds a topic whose link holds a field this build does not know",
         [](QList<Topic> file) {
             Topic added = bareTopic(QStringLiteral("with a link"));
             added.sources = {TopicSource{QStringLiteral("Annonce"), QUrl(QStringLiteral("https://example.org/a"))}};
             file.append(added);
             QJsonArray elements = QJsonDocument::fromJson(TopicFile::encode(file)).array();
             archiveFirstLink(elements, elements.size() - 1);
             return QJsonDocument(elements).toJson();
         },
         Outcome::kept},
    };
    for (const bool idle : {false, true}) {
        for (const Case &tried : cases) {
            SCOPED_TRACE(std::string(tried.name) + (idle ? ", brought while Pelko waits" : ", met by a write"));
            test::TempHome home;
            const QString path = home.filePath("data/topics.json");
            QDir().mkpath(QFileInfo(path).absolutePath());
            writeFile(path, TopicFile::encode(seeded));
            FixedClock clock(kNow);
            test::TopicListOnFile pair(path, clock);
            TopicList &list = pair.whole();
            TopicFileSync &file = pair.file;
            QSignalSpy setAside(&file, &TopicFileSync::topicFileSetAside);
            QSignalSpy checked(&file, &TopicFileSync::fileChecked);

            list.move(a.id, TopicStatus::program);
            ASSERT_TRUE(file.flush());
            const QByteArray theirs = tried.theirs(topicsInFile(path));
            writeElsewhere(path, theirs);
            if (idle) {
                ASSERT_TRUE(QTest::qWaitFor(
                    [&] {
                        return std::any_of(checked.cbegin(), checked.cend(),
                                           [](const QList<QVariant> &outcome) { return outcome.first().toBool(); });
                    },
                    pelko::test::waitMs()));
                ASSERT_TRUE(file.flush());
            }
            list.move(b.id, TopicStatus::program);
            ASSERT_TRUE(file.flush());

            EXPECT_EQ(topicsInFile(path), list.topics());
            if (tried.outcome == Outcome::changed) {
                // Merged topic by topic: each takes their fields, but b, which Pelko decided on after
                // their version came (met by that write), keeps the later change, Pelko's, and that
                // is said.
                ASSERT_EQ(list.topics().size(), 3);
                for (int n = 0; n < 3; ++n) {
                    const bool bothChanged = n == 1 && !idle;
                    EXPECT_EQ(list.topics().at(n).otherFields(), bothChanged ? QJsonObject() : laterFields(n)) << n;
                }
                EXPECT_EQ(list.topics().at(1).status, TopicStatus::program);
                EXPECT_TRUE(QTest::qWaitFor([&] { return copiesBeside(path).isEmpty(); }, pelko::test::waitMs()));
                EXPECT_EQ(setAside.count(), idle ? 0 : 1);
            } else if (tried.outcome == Outcome::kept) {
                // Nothing of it is taken; it stays whole beside the file, and that is said.
                EXPECT_EQ(list.topics().size(), 3);
                ASSERT_EQ(copiesBeside(path).size(), 1);
                QFile copy(QFileInfo(path).absoluteDir().filePath(copiesBeside(path).first()));
                ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
                EXPECT_EQ(copy.readAll(), theirs);
                EXPECT_EQ(setAside.count(), 1);
                EXPECT_EQ(file.setAsideReason(),
                          idle ? TopicFileSync::SetAside::changedWhileIdle : TopicFileSync::SetAside::changedElsewhere);
            } else {
                // Taken in with their fields: in the list and in the file, the copy gone.
                ASSERT_EQ(list.topics().size(), 6);
                for (int n = 0; n < 3; ++n)
                    EXPECT_EQ(list.topics().at(3 + n).otherFields(), laterFields(n));
                EXPECT_TRUE(QTest::qWaitFor([&] { return copiesBeside(path).isEmpty(); }, pelko::test::waitMs()))
                    << copiesBeside(path).join(' ').toStdString();
                EXPECT_EQ(setAside.count(), 0);
            }
        }
    }
}

// A file whose topics hold fields this build cannot keep (inside a link, where only a newer build
// writes them) is kept whole beside itself before anything is written over it, said once, and
// not kept again at the next start while it is the same.
TEST(TopicFileOtherFields, AFileHoldingFieldsDeeperThanATopicIsKeptWholeBeforeItsFirstSave)
{
    for (const bool deeper : {true, false}) {
        SCOPED_TRACE(deeper ? "a link holds a field this build does not know" : "only top-level fields");
        test::TempHome home;
        const QString path = home.filePath("topics.json");
        FixedClock clock(kNow);
        QList<Topic> topics{bareTopic("a"), bareTopic("b")};
        topics[0].sources = {TopicSource{QStringLiteral("Annonce"), QUrl(QStringLiteral("https://example.org/a"))}};
        topics[1].setOtherFields(laterFields(1));
        QJsonArray elements = QJsonDocument::fromJson(TopicFile::encode(topics)).array();
        if (deeper)
            archiveFirstLink(elements, 0);
        const QByteArray written = QJsonDocument(elements).toJson();
        writeFile(path, written);

        for (const int start : {1, 2}) {
            SCOPED_TRACE("start " + std::to_string(start));
            test::TopicListOnFile pair(path, clock);
            QSignalSpy setAside(&pair.file, &TopicFileSync::topicFileSetAside);
            TopicList &list = pair.whole();
            ASSERT_EQ(list.topics().size(), 2);
            ASSERT_TRUE(pair.file.flush());
            const QStringList copies = copiesBeside(path);
            if (!deeper) {
                EXPECT_TRUE(copies.isEmpty()) << copies.join(' ').toStdString();
                EXPECT_EQ(setAside.count(), 0);
                continue;
            }
            ASSERT_EQ(copies.size(), 1) << "kept once";
            QFile copy(QFileInfo(path).absolutePath() + '/' + copies.first());
            ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
            EXPECT_EQ(copy.readAll(), written) << "whole, as it was";
            EXPECT_EQ(setAside.count(), start == 1 ? 1 : 0) << "said when kept";
            if (start == 1) {
                EXPECT_EQ(pair.file.setAsideReason(), TopicFileSync::SetAside::fieldsNotHeld);
                EXPECT_EQ(pair.file.setAsidePath(), QFileInfo(path).absolutePath() + '/' + copies.first());
            }
        }
        // A decision written: the file loses what this build cannot hold, the copy keeps it.
        test::TopicListOnFile pair(path, clock);
        TopicList &list = pair.whole();
        list.move(list.topics().first().id, TopicStatus::program);
        ASSERT_TRUE(pair.file.flush());
        EXPECT_EQ(copiesBeside(path).size(), deeper ? 1 : 0);
        EXPECT_EQ(topicsInFile(path).first().status, TopicStatus::program);
        EXPECT_EQ(topicsInFile(path).last().otherFields(), laterFields(1)) << "top-level fields are kept";
    }
}
