#include "model/Clock.h"
#include "model/TopicList.h"
#include "model/file/TopicFile.h"
#include "model/file/TopicFileSync.h"
#include "model/file/TopicFileWriter.h"
#include "support/StoreWorker.h"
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

#include <cstdio>
#include <functional>

using namespace pelko;
using test::utc;

namespace {

const QDateTime kNow = utc("2026-10-28T09:15:00Z");

Topic makeTopic(int n)
{
    Topic t = test::bareTopic(QStringLiteral("Sujet %1").arg(n));
    t.setSummary(QStringLiteral("En bref %1").arg(n));
    t.setWhy(QStringLiteral("Parce que"));
    t.setFirstStep(QStringLiteral("Lire"));
    t.sources = {TopicSource{t.title, QUrl(QStringLiteral("https://example.org/%1").arg(n))}};
    return t;
}

using test::bytesOf;

// What was kept aside beside the topic file (unreadable, or another version).
QStringList keptAside(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("topics.json.broken-*"), QStringLiteral("topics.json.changed-*")},
                                  QDir::Files);
}

struct OddCase {
    const char *name;
    std::function<void(QJsonObject &)> change;
    bool readable;                 // a form this build reads: the topic joins the list
    QByteArray replaceInFile = {}; // then the file's "MARK" becomes these bytes
};

const OddCase kCases[] = {
    {"a status a newer build writes", [](QJsonObject &o) { o.insert("status", "archived"); }, false},
    {"an unknown read level", [](QJsonObject &o) { o.insert("readLevel", "skimmed"); }, false},
    {"an unknown gallery", [](QJsonObject &o) { o.insert("gallery", "museum"); }, false},
    {"an unknown rating", [](QJsonObject &o) { o.insert("worth", "legendary"); }, false},
    {"a field of another type", [](QJsonObject &o) { o.insert("score", "9"); }, false},
    {"a required key missing", [](QJsonObject &o) { o.remove("title"); }, false},
    {"a byte that is not UTF-8", [](QJsonObject &o) { o.insert("title", "MARK"); }, false, "caf\xe9"},
    {"a date with milliseconds", [](QJsonObject &o) { o.insert("foundAt", "2026-10-20T10:00:00.123Z"); }, true},
    {"a date with an offset", [](QJsonObject &o) { o.insert("foundAt", "2026-10-20T12:00:00+02:00"); }, true},
};

} // namespace

// One topic this build cannot decode never hides the rest: the rest is read, nothing is set aside,
// and the odd one is written back as it came with every save, at every start.
TEST(TopicFileOddTopics, OneOddTopicIsKeptAsItCameAndTheRestIsRead)
{
    constexpr int kTopics = 40;
    constexpr int kOddAt = 17;
    for (const OddCase &c : kCases) {
        SCOPED_TRACE(c.name);
        test::TempHome home;
        const QString path = home.filePath(QStringLiteral("topics.json"));
        const FixedClock clock(kNow);
        QJsonArray array;
        for (int i = 0; i < kTopics; ++i) {
            QJsonObject object = makeTopic(i).toJson();
            if (i == kOddAt)
                c.change(object);
            array.append(object);
        }
        QByteArray bytes = QJsonDocument(array).toJson();
        if (!c.replaceInFile.isEmpty())
            bytes.replace("MARK", c.replaceInFile);
        ASSERT_TRUE(test::writeBytes(path, bytes));
        QList<TopicFile::OddTopic> odd;
        ASSERT_TRUE(TopicFile::decode(bytes, &odd).ok());
        ASSERT_EQ(odd.size(), c.readable ? 0 : 1);

        // A first start (no record), then a decision and a second start (from the record the save
        // wrote): each reads the rest and keeps the odd one.
        for (int start = 0; start < 2; ++start) {
            SCOPED_TRACE(start == 0 ? "first start" : "start from the record");
            test::TopicListOnFile onFile(path, clock);
            TopicList &list = onFile.whole();
            ASSERT_EQ(list.topics().size(), c.readable ? kTopics : kTopics - 1);
            EXPECT_TRUE(onFile.file.setAsidePath().isEmpty()) << onFile.file.setAsidePath().toStdString();
            if (c.readable) {
                EXPECT_EQ(list.topics().at(kOddAt).foundAt, utc("2026-10-20T10:00:00Z"));
            }
            list.move(list.topics().at(start).id, TopicStatus::done);
            ASSERT_TRUE(onFile.file.flush());

            QList<TopicFile::OddTopic> written;
            const auto topics = TopicFile::decode(bytesOf(path), &written);
            ASSERT_TRUE(topics.ok()) << topics.errorText().toStdString();
            EXPECT_EQ(topics->size(), list.topics().size());
            EXPECT_EQ(topics->at(start).status, TopicStatus::done);
            EXPECT_EQ(written, odd); // its very bytes
            EXPECT_EQ(keptAside(home.path()), QStringList());
        }
    }
}

// A file that is not one array of topics is still kept aside whole: nothing in it can be told apart.
TEST(TopicFileOddTopics, AFileThatIsNoArrayOfTopicsIsStillUnreadable)
{
    for (const QByteArray &bytes : {QByteArray("[{\"id\": "), QByteArray("{\"id\": 1}"), QByteArray("[1, 2")}) {
        SCOPED_TRACE(bytes.constData());
        QList<TopicFile::OddTopic> odd;
        EXPECT_FALSE(TopicFile::decode(bytes, &odd).ok());
    }
}

// A topic file another program removed while Pelko holds the list is written again from it, at
// once when nothing else happens, and said once.
TEST(TopicFileRemoved, AFileRemovedWhileIdleIsWrittenAgainAndSaidOnce)
{
    test::TempHome home;
    const QString path = home.filePath(QStringLiteral("topics.json"));
    const FixedClock clock(kNow);
    ASSERT_TRUE(test::writeBytes(path, TopicFile::encode({makeTopic(0), makeTopic(1), makeTopic(2)})));
    test::TopicListOnFile onFile(path, clock);
    TopicList &list = onFile.whole();
    list.move(list.topics().at(1).id, TopicStatus::program);
    ASSERT_TRUE(onFile.file.flush());
    QSignalSpy told(&onFile.file, &TopicFileSync::topicFileSetAside);

    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QTest::qWaitFor([&] { return told.count() > 0; }, test::waitMs()));
    ASSERT_TRUE(onFile.file.flush());
    const QList<Topic> back = test::topicsInFile(path);
    ASSERT_EQ(back.size(), 3);
    EXPECT_EQ(back.at(1).status, TopicStatus::program);
    EXPECT_EQ(told.count(), 1);
    EXPECT_EQ(onFile.file.setAsideReason(), TopicFileSync::SetAside::writtenBack);
    EXPECT_EQ(onFile.file.setAsidePath(), path);
    EXPECT_EQ(keptAside(home.path()), QStringList());
}

// Removed just before the end (a quit, before the folder's change was looked at): the last flush
// writes it again.
TEST(TopicFileRemoved, AFileRemovedJustBeforeTheEndIsWrittenByTheLastFlush)
{
    test::TempHome home;
    const QString path = home.filePath(QStringLiteral("topics.json"));
    const FixedClock clock(kNow);
    ASSERT_TRUE(test::writeBytes(path, TopicFile::encode({makeTopic(0), makeTopic(1)})));
    {
        test::TopicListOnFile onFile(path, clock);
        TopicList &list = onFile.whole();
        list.move(list.topics().at(0).id, TopicStatus::dismissed);
        ASSERT_TRUE(onFile.file.flush());
        ASSERT_TRUE(QFile::remove(path));
        // No turn of the event loop: the sync has not seen the folder change; its end writes.
    }
    const QList<Topic> back = test::topicsInFile(path);
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back.at(0).status, TopicStatus::dismissed);
}

// Removed while Pelko idles, then a logout ends it (SIGTERM): the next start has every topic.
TEST(TopicFileRemoved, ALogoutAfterTheFileWasRemovedLeavesEveryTopicForTheNextStart)
{
    test::TempHome home;
    const QString path = home.filePath(QStringLiteral("topics.json"));
    const QList<Topic> topics{makeTopic(0), makeTopic(1), makeTopic(2)};
    ASSERT_TRUE(test::writeBytes(path, TopicFile::encode(topics)));
    const QByteArray decided = topics.at(1).id.toString(QUuid::WithoutBraces).toUtf8();
    {
        test::Worker pelko(path);
        ASSERT_TRUE(pelko.ready());
        ASSERT_EQ(pelko.ask("move " + decided + " program").value(2), "true");
        ASSERT_TRUE(QFile::remove(path));
        EXPECT_EQ(pelko.end(), "true");
    }
    test::Worker again(path);
    ASSERT_TRUE(again.ready());
    const std::map<QString, QString> held = again.list();
    ASSERT_EQ(held.size(), size_t(3));
    EXPECT_EQ(held.at(QString::fromUtf8(decided)), "program");
}

// A file that was never there is not made by an end with nothing to write.
TEST(TopicFileRemoved, NoFileIsMadeWhereNoneWasKnown)
{
    test::TempHome home;
    const QString path = home.filePath(QStringLiteral("topics.json"));
    const FixedClock clock(kNow);
    {
        test::TopicListOnFile onFile(path, clock);
        onFile.whole();
        EXPECT_TRUE(onFile.file.flush());
    }
    EXPECT_FALSE(QFileInfo::exists(path));
}

// Versions another program wrote with fields this build cannot keep (inside a link) are kept aside;
// the oldest goes once there are too many, but only when every byte it holds is elsewhere: what is
// found nowhere else joins a version that stays.
TEST(TopicFileKeptCopies, AKeptVersionGoesOnlyWhenEverythingItHoldsIsElsewhere)
{
    test::TempHome home;
    const QString path = home.filePath(QStringLiteral("topics.json"));
    const FixedClock clock(kNow);
    ASSERT_TRUE(test::writeBytes(path, TopicFile::encode({makeTopic(0), makeTopic(1)})));
    test::TopicListOnFile onFile(path, clock);
    TopicList &list = onFile.whole();
    constexpr int kVersions = TopicFileWriter::kKeptVersions + 3;
    for (int version = 1; version <= kVersions; ++version) {
        SCOPED_TRACE(version);
        QJsonArray array;
        for (const Topic &topic : test::topicsInFile(path))
            array.append(topic.toJson());
        QJsonObject first = array.at(0).toObject();
        QJsonArray sources = first.value("sources").toArray();
        QJsonObject link = sources.at(0).toObject();
        link.insert("archivedCopy", QStringLiteral("copie %1").arg(version));
        sources.replace(0, link);
        first.insert("sources", sources);
        array.replace(0, first);
        const QString fresh = path + ".other";
        ASSERT_TRUE(test::writeBytes(fresh, QJsonDocument(array).toJson()));
        ASSERT_EQ(std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData()), 0);
        list.move(list.topics().at(1).id, version % 2 ? TopicStatus::program : TopicStatus::reserve);
        ASSERT_TRUE(onFile.file.flush());
    }
    const QStringList copies = QDir(home.path()).entryList({QStringLiteral("topics.json.changed-*")}, QDir::Files);
    EXPECT_LE(copies.size(), TopicFileWriter::kKeptVersions);
    QByteArray everything;
    for (const QString &copy : copies)
        everything += bytesOf(home.filePath(copy));
    for (int version = 1; version <= kVersions; ++version) {
        EXPECT_TRUE(everything.contains(QStringLiteral("\"copie %1\"").arg(version).toUtf8()))
            << "version " << version << " is found nowhere";
    }
}
