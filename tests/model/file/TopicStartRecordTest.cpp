// The topic file's start record: a start answers the first screens from it and reads the whole file
// off the interface thread; a decision meanwhile is made at once and written with the whole list;
// a stale or damaged record is ignored; anything else that needs the whole list waits for it; the
// topic file keeps its format.
#include "model/file/TopicStartRecord.h"
#include "model/TopicList.h"
#include "model/file/TopicFile.h"
#include "model/file/TopicFileSync.h"
#include "support/HeldRead.h"
#include "support/TempHome.h"
#include "support/TopicListOnFile.h"
#include "support/Waits.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>
#include <gtest/gtest.h>

#include <sys/time.h>
#include <zlib.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

using namespace pelko;
using test::unstamped;
using test::utc;

namespace {

const QDateTime kNow = utc("2026-10-28T09:15:00Z");

Topic made(int n, TopicStatus status, const std::optional<QDateTime> &doneAt = std::nullopt)
{
    Topic t;
    t.title = QStringLiteral("Sujet %1 sur une bibliothèque qui change de version").arg(n);
    t.score = n % 11;
    t.status = status;
    t.setSummary(QStringLiteral("Résumé du sujet %1.").arg(n));
    t.setWhy(QStringLiteral("Parce que"));
    t.setFirstStep(QStringLiteral("Lire"));
    t.minutes = 10 + n;
    t.foundAt = utc("2026-10-01T10:00:00Z");
    t.doneAt = doneAt;
    t.sources = {TopicSource{t.title, QUrl(QStringLiteral("https://example.org/%1").arg(n))}};
    return t;
}

// Every status; done topics this week, last week and long ago.
QList<Topic> mixedStore()
{
    QList<Topic> topics;
    int n = 0;
    for (int i = 0; i < 4; ++i)
        topics << made(n++, TopicStatus::inbox);
    topics << made(n++, TopicStatus::pending);
    for (int i = 0; i < 3; ++i)
        topics << made(n++, TopicStatus::program);
    for (int i = 0; i < 6; ++i)
        topics << made(n++, TopicStatus::reserve);
    topics << made(n++, TopicStatus::done, utc("2026-10-27T18:00:00Z"));
    topics << made(n++, TopicStatus::done, utc("2026-10-26T08:00:00Z"));
    topics << made(n++, TopicStatus::done, utc("2026-10-22T08:00:00Z"));
    for (int i = 0; i < 5; ++i)
        topics << made(n++, TopicStatus::done, utc("2026-03-02T08:00:00Z"));
    for (int i = 0; i < 7; ++i)
        topics << made(n++, TopicStatus::dismissed);
    // Statuses interleaved, as a person's topics are after years of use.
    std::rotate(topics.begin(), topics.begin() + 9, topics.end());
    return topics;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

struct RecordHome {
    test::TempHome home;
    QString path = home.filePath("topics.json");
    QString record = TopicStartRecord::pathFor(path);
    FixedClock clock{kNow};
    QList<Topic> topics = mixedStore();

    // A file as Pelko wrote it, with its record beside it.
    void saved()
    {
        writeFile(path, TopicFile::encode(topics));
        test::TopicListOnFile onFile(path, clock);
        auto &[list, topicFile] = onFile;
        ASSERT_TRUE(topicFile.flush());
        ASSERT_TRUE(QFile::exists(record));
    }
};

const Topic &firstOf(const QList<Topic> &topics, TopicStatus status)
{
    return *std::find_if(topics.cbegin(), topics.cend(), [status](const Topic &t) { return t.status == status; });
}

qsizetype countOf(const QList<Topic> &topics, TopicStatus status)
{
    return std::count_if(topics.cbegin(), topics.cend(), [status](const Topic &t) { return t.status == status; });
}

QList<QUuid> ids(const QList<Topic> &topics)
{
    QList<QUuid> result;
    for (const Topic &t : topics)
        result << t.id;
    return result;
}

} // namespace

TEST(TopicStartRecord, AStartAnswersTheFirstScreensFromTheRecordAndTakesTheWholeFileLater)
{
    RecordHome h;
    h.saved();
    test::TopicListOnFile referencePair(h.path, h.clock);
    auto &reference = referencePair.topics;
    ASSERT_TRUE(QTest::qWaitFor([&] { return reference.isComplete(); }, pelko::test::waitMs()));

    test::TopicListOnFile onFile(h.path, h.clock);
    auto &list = onFile.topics;
    QSignalSpy updated(&list, &TopicList::topicsUpdated);
    QSignalSpy loaded(&list, &TopicList::completed);
    ASSERT_FALSE(list.isComplete()) << "started from the record";
    for (const TopicStatus s : {TopicStatus::pending, TopicStatus::inbox, TopicStatus::program, TopicStatus::reserve,
                                TopicStatus::done, TopicStatus::dismissed})
        EXPECT_EQ(list.count(s), reference.count(s)) << toText(s).toStdString();
    EXPECT_EQ(list.count(TopicStatus::reserve), 6);
    EXPECT_EQ(list.size(), h.topics.size());
    EXPECT_EQ(ids(list.inbox()), ids(reference.inbox()));
    EXPECT_EQ(list.inbox(), reference.inbox());
    EXPECT_EQ(list.program(), reference.program());
    EXPECT_EQ(list.topicsIn(TopicStatus::pending), reference.topicsIn(TopicStatus::pending));
    EXPECT_EQ(list.programCount(), 3);
    // The week of 26 October (Monday) holds two done topics; last week's third is in the record
    // too, but not in this week.
    EXPECT_EQ(list.doneThisWeek(kNow, Qt::Monday, QTimeZone::utc()).size(), 2);
    EXPECT_EQ(list.doneMinutes(kNow, Qt::Monday, QTimeZone::utc()),
              reference.doneMinutes(kNow, Qt::Monday, QTimeZone::utc()));
    const QUuid toSort = firstOf(h.topics, TopicStatus::inbox).id;
    EXPECT_EQ(list.topic(toSort), reference.topic(toSort));
    EXPECT_FALSE(list.isComplete()) << "none of these waited for the whole list";

    // The whole list comes in on its own, the same topics as read at once: no change told.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.isComplete(); }, pelko::test::waitMs()));
    EXPECT_EQ(loaded.size(), 1);
    EXPECT_EQ(updated.size(), 0);
    EXPECT_EQ(list.topics(), reference.topics());
    EXPECT_EQ(list.reserve(), reference.reserve());
    EXPECT_EQ(list.library(), reference.library());
}

// What the record lacks is not waited for: it is not in until the whole list is, which
// completed() tells; a decision on such a topic is made then.
TEST(TopicStartRecord, WhatTheRecordLacksComesInWithTheWholeList)
{
    RecordHome h;
    h.saved();
    const Topic &old = h.topics[8]; // done long ago: not in the record
    ASSERT_EQ(old.status, TopicStatus::done);
    ASSERT_FALSE(TopicStartRecord::holds(old, TopicStartRecord::doneSince(kNow)));
    const QUuid toSort = firstOf(h.topics, TopicStatus::inbox).id;
    const Topic postponed = firstOf(h.topics, TopicStatus::reserve);

    // Reading: the reserve and a topic the record lacks are not in yet, and nothing waits.
    {
        test::TopicListOnFile onFile(h.path, h.clock);
        auto &[list, topicFile] = onFile;
        ASSERT_FALSE(list.isComplete());
        EXPECT_FALSE(list.holds(TopicStatus::reserve));
        EXPECT_FALSE(list.holds(TopicStatus::done));
        EXPECT_TRUE(list.holds(TopicStatus::inbox));
        EXPECT_TRUE(list.reserve().isEmpty());
        EXPECT_FALSE(list.topic(old.id).has_value());
        EXPECT_EQ(list.count(TopicStatus::reserve), 6) << "counted from the record";
        EXPECT_FALSE(list.isComplete());
        QSignalSpy completed(&list, &TopicList::completed);
        ASSERT_TRUE(completed.wait(pelko::test::waitMs()));
        EXPECT_TRUE(list.holds(TopicStatus::reserve));
        EXPECT_EQ(list.reserve().size(), 6);
        EXPECT_EQ(list.topic(old.id), old);
    }
    // A decision on a topic the record lacks is made once the whole list is in, and undone as any.
    {
        test::TopicListOnFile onFile(h.path, h.clock);
        auto &list = onFile.topics;
        auto &topicFile = onFile.file;
        ASSERT_FALSE(list.isComplete());
        QSignalSpy updated(&list, &TopicList::topicsUpdated);
        list.move(postponed.id, TopicStatus::program);
        EXPECT_FALSE(list.isComplete());
        EXPECT_TRUE(updated.isEmpty()) << "nothing changed in what is in";
        EXPECT_EQ(list.count(TopicStatus::program), 3);
        ASSERT_TRUE(QTest::qWaitFor([&] { return list.isComplete(); }, pelko::test::waitMs()));
        EXPECT_EQ(list.count(TopicStatus::program), 4);
        EXPECT_EQ(list.topic(postponed.id)->status, TopicStatus::program);
        EXPECT_EQ(list.topic(postponed.id)->triagedAt, kNow);
        ASSERT_EQ(list.historySize(), 1);
        ASSERT_TRUE(topicFile.flush());
        const auto file = TopicFile::decode(readFile(h.path));
        ASSERT_TRUE(file.ok());
        EXPECT_EQ(file.value(), list.topics());
        list.undo();
        EXPECT_EQ(unstamped(*list.topic(postponed.id)), postponed);
        ASSERT_TRUE(topicFile.flush());
    }
    // One on a topic of the first screen does not; the file written after it holds every topic.
    {
        test::TopicListOnFile onFile(h.path, h.clock);
        auto &[list, topicFile] = onFile;
        ASSERT_FALSE(list.isComplete());
        list.move(toSort, TopicStatus::reserve);
        EXPECT_FALSE(list.isComplete());
        ASSERT_TRUE(topicFile.flush());
        const auto file = TopicFile::decode(readFile(h.path));
        ASSERT_TRUE(file.ok());
        EXPECT_EQ(file.value().size(), h.topics.size());
        EXPECT_EQ(file.value(), list.topics());
        EXPECT_EQ(list.count(TopicStatus::reserve), 7);
        list.undo();
        ASSERT_TRUE(topicFile.flush());
    }
    // An addition, and the record written with it: the next start counts it.
    {
        test::TopicListOnFile onFile(h.path, h.clock);
        auto &[list, topicFile] = onFile;
        list.add({made(100, TopicStatus::inbox)});
        ASSERT_TRUE(topicFile.flush());
        EXPECT_EQ(TopicFile::decode(readFile(h.path)).value().size(), h.topics.size() + 1);
    }
    test::TopicListOnFile againPair(h.path, h.clock);
    auto &[again, againFile] = againPair;
    EXPECT_FALSE(again.isComplete());
    EXPECT_EQ(again.count(TopicStatus::inbox), 5);
    EXPECT_EQ(again.inbox().size(), 5);
    EXPECT_EQ(againPair.whole().topics().size(), h.topics.size() + 1);
}

// A record that does not match the file as it is, or that is damaged, is ignored: the file is
// read whole at once, as without one.
TEST(TopicStartRecord, AStaleOrDamagedRecordIsIgnored)
{
    const struct {
        const char *name;
        std::function<void(RecordHome &)> spoil;
    } cases[] = {
        {"the file written by another program",
         [](RecordHome &h) {
             QList<Topic> theirs = h.topics;
             theirs[20].status = TopicStatus::program;
             theirs.removeLast();
             writeFile(h.path, TopicFile::encode(theirs));
             h.topics = theirs;
         }},
        {"the file touched",
         [](RecordHome &h) {
             struct timeval times[2] = {{1700000000, 0}, {1700000000, 0}};
             ASSERT_EQ(::utimes(QFile::encodeName(h.path).constData(), times), 0);
         }},
        {"the record cut short",
         [](RecordHome &h) {
             const QByteArray bytes = readFile(h.record);
             writeFile(h.record, bytes.left(bytes.size() / 2));
         }},
        {"a byte of the record's topics changed",
         [](RecordHome &h) {
             QByteArray bytes = readFile(h.record);
             const qsizetype at = bytes.indexOf("Sujet 0 ");
             ASSERT_GE(at, 0);
             bytes[at + 6] = '9';
             writeFile(h.record, bytes);
         }},
        {"the record not JSON", [](RecordHome &h) { writeFile(h.record, "\x01\x02 not a record\n[\n]\n"); }},
        {"the record empty", [](RecordHome &h) { writeFile(h.record, ""); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RecordHome h;
        h.saved();
        c.spoil(h);
        test::TopicListOnFile onFile(h.path, h.clock);
        auto &[list, topicFile] = onFile;
        EXPECT_TRUE(list.isComplete()) << "read at once";
        EXPECT_EQ(list.topics(), h.topics);
        EXPECT_EQ(list.count(TopicStatus::inbox), countOf(h.topics, TopicStatus::inbox));
        // Read whole, the file gets a record of its own again.
        ASSERT_TRUE(topicFile.flush());
        test::TopicListOnFile nextPair(h.path, h.clock);
        auto &[next, nextFile] = nextPair;
        EXPECT_FALSE(next.isComplete());
        EXPECT_EQ(nextPair.whole().topics(), h.topics);
    }
}

namespace {

quint32 u32At(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

QByteArray u32Bytes(quint32 value)
{
    const quint32 little = qToLittleEndian(value);
    return QByteArray(reinterpret_cast<const char *>(&little), sizeof little);
}

// The record with the length each of its topics' packed texts says made `claim`, and its checksum
// made again, as a forger would; how many it changed.
int forgeTextLengths(QByteArray &record, quint64 claim)
{
    const qsizetype newline = record.indexOf('\n');
    QJsonObject header = QJsonDocument::fromJson(record.left(newline)).object();
    const QByteArray payload = record.mid(newline + 1);
    QByteArray forged = payload.left(4);
    int changed = 0;
    // Each entry: its key (24 bytes), its length, its bytes; a topic's entry ends with its texts,
    // after their length.
    for (qsizetype at = 4; at < payload.size();) {
        const quint32 size = u32At(payload, at + 24);
        QByteArray entry = payload.mid(at + 28, size);
        for (qsizetype texts = 1; texts + 4 <= entry.size(); ++texts) {
            const qsizetype begin = entry.size() - texts;
            if (u32At(entry, begin - 4) != quint32(texts) || entry[begin] != '\x01')
                continue;
            qsizetype stream = begin + 1;
            while (quint8(entry[stream]) & 0x80)
                ++stream;
            QByteArray length;
            for (quint64 n = claim;; n >>= 7) {
                length += char(n < 0x80 ? n : (n & 0x7f) | 0x80);
                if (n < 0x80)
                    break;
            }
            const QByteArray block = '\x01' + length + entry.mid(stream + 1);
            entry = entry.left(begin - 4) + u32Bytes(quint32(block.size())) + block;
            ++changed;
            break;
        }
        forged += payload.mid(at, 24) + u32Bytes(quint32(entry.size())) + entry;
        at += 28 + size;
    }
    header.insert(
        QStringLiteral("checksum"),
        QString::number(quint32(crc32(0L, reinterpret_cast<const Bytef *>(forged.constData()), uInt(forged.size()))),
                        16));
    record = QJsonDocument(header).toJson(QJsonDocument::Compact) + '\n' + forged;
    return changed;
}

} // namespace

// A record whose topics' packed texts claim far more than their bytes can give (2 GB each: a
// damaged or forged record, its checksum made again) is ignored as damaged, nothing inflated for
// it: the file is read whole at once, as without a record.
TEST(TopicStartRecord, ARecordWhosePackedTextsClaimMoreThanTheyHoldIsIgnored)
{
    RecordHome h;
    QString summary;
    for (int i = 0; i < 40; ++i)
        summary += QStringLiteral("Une phrase du résumé qui revient. ");
    for (Topic &topic : h.topics)
        topic.setSummary(summary);
    h.saved();
    QByteArray record = readFile(h.record);
    ASSERT_GE(forgeTextLengths(record, 2000000000), 10);
    writeFile(h.record, record);

    test::TopicListOnFile pair(h.path, h.clock);
    ASSERT_TRUE(pair.topics.isComplete()) << "started from the forged record";
    EXPECT_EQ(pair.topics.topics(), h.topics);
    EXPECT_EQ(pair.topics.topics().value(0).decodeTexts().summary, summary);
}

// The topic file stays as it was: the whole list in the file's own format, read by the file's
// own decoder; the record is a file of its own beside it.
TEST(TopicStartRecord, TheTopicFileKeepsItsFormat)
{
    RecordHome h;
    h.saved();
    test::TopicListOnFile onFile(h.path, h.clock);
    auto &[list, topicFile] = onFile;
    list.move(firstOf(h.topics, TopicStatus::inbox).id, TopicStatus::done);
    ASSERT_TRUE(topicFile.flush());
    EXPECT_EQ(readFile(h.path), TopicFile::encode(list.topics()));
    const QByteArray record = readFile(h.record);
    EXPECT_FALSE(record.isEmpty());
    EXPECT_FALSE(TopicFile::decode(record).ok()) << "the record is not a topic file";
    const auto decoded = TopicStartRecord::read(h.path);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->count(TopicStatus::done), 9);
    // The record holds the first screens' topics only: not the reserve, the set aside, nor the
    // topics done long ago.
    for (const Topic &t : decoded->topics)
        EXPECT_TRUE(t.status != TopicStatus::reserve && t.status != TopicStatus::dismissed &&
                    (t.status != TopicStatus::done || t.doneAt > kNow.addDays(-TopicStartRecord::doneDays)))
            << t.title.toStdString();
    EXPECT_EQ(decoded->topics.size(), 4 - 1 + 1 + 3 + 3 + 1);
}

// A topic read from the file keeps its bytes there as its encoding, so that a save encodes only
// what changed; but only bytes this build wrote are kept: a file in another layout (another
// program's, or the person's own edit) is written back in the file's format at the next save,
// whether it was read whole or, after its first read, from the record.
TEST(TopicStartRecord, ASaveWritesTheFileInItsFormatWhoeverLaidItOut)
{
    const QList<Topic> topics = mixedStore();
    const QByteArray ours = TopicFile::encode(topics);
    QByteArray compact = "[";
    for (qsizetype i = 0; i < topics.size(); ++i)
        compact += (i ? "," : "") + QJsonDocument(topics[i].toJson()).toJson(QJsonDocument::Compact);
    compact += "]";
    // Two spaces where the file has four, on lines of their own as the topic file's writer lays them out.
    QByteArray narrow = ours;
    narrow.replace("\n        ", "\n      ").replace("\n    ", "\n  ");
    ASSERT_NE(narrow, ours);
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {{"Pelko's own layout", ours}, {"compact", compact}, {"indented by two", narrow}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RecordHome h;
        writeFile(h.path, c.bytes);
        for (const bool fromRecord : {false, true}) {
            SCOPED_TRACE(fromRecord ? "started from the record" : "read whole");
            test::TopicListOnFile onFile(h.path, h.clock);
            auto &[list, topicFile] = onFile;
            EXPECT_EQ(list.isComplete(), !fromRecord);
            ASSERT_EQ(onFile.whole().topics(), topics);
            ASSERT_TRUE(topicFile.flush()); // the record of the file as read
            ASSERT_TRUE(QFile::exists(h.record));
            // Read, not written, by this build: its record does not vouch for its layout.
            EXPECT_FALSE(TopicStartRecord::vouchedStamp(h.path).has_value());
            if (fromRecord) {
                list.setNote(topics[3].id, QStringLiteral("Une note"));
                ASSERT_TRUE(topicFile.flush());
                EXPECT_EQ(readFile(h.path), TopicFile::encode(list.topics()));
                // Written by Pelko, the file is vouched for by its record from now on.
                EXPECT_EQ(TopicStartRecord::vouchedStamp(h.path), TopicFileWriter::Stamp::of(h.path));
            }
        }
    }
}

// A record vouches for the file's bytes only when it was made by an encoding like this build's.
TEST(TopicStartRecord, ARecordOfAnotherEncodingDoesNotVouchForTheFile)
{
    RecordHome h;
    h.saved();
    {
        // Written by Pelko itself: its record vouches for it.
        test::TopicListOnFile writerPair(h.path, h.clock);
        auto &[writer, writerFile] = writerPair;
        writer.setNote(h.topics[2].id, QStringLiteral("Une note"));
        ASSERT_TRUE(writerFile.flush());
    }
    ASSERT_EQ(TopicStartRecord::vouchedStamp(h.path), TopicFileWriter::Stamp::of(h.path));
    QByteArray record = readFile(h.record);
    const QByteArray mark = TopicFile::formatMark();
    ASSERT_EQ(mark.size(), 16);
    ASSERT_TRUE(record.contains(mark));
    record.replace(mark, QByteArray(mark.size(), '0'));
    writeFile(h.record, record);
    EXPECT_FALSE(TopicStartRecord::vouchedStamp(h.path).has_value());
    // The record still answers the start; the file's bytes are encoded again all the same.
    test::TopicListOnFile onFile(h.path, h.clock);
    auto &[list, topicFile] = onFile;
    EXPECT_FALSE(list.isComplete());
    list.move(firstOf(h.topics, TopicStatus::inbox).id, TopicStatus::program);
    ASSERT_TRUE(topicFile.flush());
    EXPECT_EQ(readFile(h.path), TopicFile::encode(list.topics()));
}

namespace {

// A topic list started from the record of `h`'s file, its read of the whole file held by the test.
struct HeldStart {
    explicit HeldStart(RecordHome &h) : pair(h.path, h.clock, {}, read.gate()) {}
    // The read is let go before the topic file's sync waits for it as it goes.
    ~HeldStart() { read.release(); }
    bool loadedInTheEnd()
    {
        read.release();
        return QTest::qWaitFor([&] { return list.isComplete(); }, pelko::test::waitMs());
    }

    test::HeldRead read;
    test::TopicListOnFile pair;
    TopicList &list = pair.topics;
    TopicFileSync &topicFile = pair.file;
};

const Topic &nth(const QList<Topic> &topics, TopicStatus status, int n)
{
    for (const Topic &t : topics) {
        if (t.status == status && n-- == 0)
            return t;
    }
    throw std::out_of_range("no such topic");
}

} // namespace

// While the whole file is still being read, every query of the list answers at once from the
// record and tells nothing: the read is still held when they are all answered.
TEST(TopicStartRecord, QueriesDuringTheBackgroundReadNeitherWaitNorEmit)
{
    RecordHome h;
    h.saved();
    HeldStart held(h);
    const TopicList &list = held.list;
    QSignalSpy updated(&list, &TopicList::topicsUpdated);
    QSignalSpy changed(&list, &TopicList::topicsChanged);
    QSignalSpy history(&list, &TopicList::historyChanged);
    QSignalSpy edited(&list, &TopicList::edited);
    QSignalSpy completed(&list, &TopicList::completed);
    QSignalSpy saved(&held.topicFile, &TopicFileSync::saved);
    const Topic &old = h.topics[8]; // done long ago: not in the record
    ASSERT_TRUE(held.read.holding());

    EXPECT_EQ(list.size(), h.topics.size());
    EXPECT_EQ(list.count(TopicStatus::reserve), 6);
    EXPECT_EQ(list.inbox().size(), 4);
    EXPECT_EQ(list.program().size(), 3);
    EXPECT_TRUE(list.reserve().isEmpty());
    EXPECT_EQ(list.library().size(), 3) << "the done topics of the record";
    EXPECT_FALSE(list.topic(old.id).has_value());
    EXPECT_EQ(list.topicsIn(TopicStatus::dismissed).size(), 0);
    EXPECT_EQ(list.doneThisWeek(kNow, Qt::Monday, QTimeZone::utc()).size(), 2);
    EXPECT_FALSE(list.canUndo());
    QCoreApplication::processEvents();

    EXPECT_TRUE(held.read.holding()) << "nothing waited for the read";
    EXPECT_FALSE(list.isComplete());
    EXPECT_EQ(updated.size() + changed.size() + history.size() + edited.size() + completed.size() + saved.size(), 0);
    ASSERT_TRUE(held.loadedInTheEnd());
    EXPECT_EQ(completed.size(), 1);
    EXPECT_EQ(updated.size(), 0) << "the whole list agrees with the record";
    EXPECT_EQ(list.topic(old.id), old);
}

// A reader that edits the list as it is told the whole list is in (a screen waiting for it) edits
// while the sync is still handing the list over: that edit is written too, once the list has it.
TEST(TopicStartRecord, AnEditMadeAsTheWholeListArrivesIsWritten)
{
    RecordHome h;
    h.saved();
    HeldStart held(h);
    const QUuid id = firstOf(h.topics, TopicStatus::inbox).id;
    QObject::connect(&held.list, &TopicList::completed, &held.list,
                     [&] { held.list.setNote(id, QStringLiteral("lu à l'arrivée")); });

    ASSERT_TRUE(held.loadedInTheEnd());
    ASSERT_TRUE(held.topicFile.flush());
    ASSERT_EQ(held.list.topic(id)->note, QStringLiteral("lu à l'arrivée"));
    EXPECT_EQ(readFile(h.path), TopicFile::encode(held.list.topics()));
}

// A decision while the whole file is still being read is made at once on the topics the record
// gave, and told: nothing waits for the file. The file is written only once the whole list is in,
// with every decision made again on it, and the next start starts from the record again.
TEST(TopicStartRecord, ADecisionDuringTheReadIsMadeAtOnceAndWrittenWithTheWholeList)
{
    RecordHome h;
    h.saved();
    const QByteArray before = readFile(h.path);
    const Topic later = nth(h.topics, TopicStatus::inbox, 0);
    const Topic corrected = nth(h.topics, TopicStatus::inbox, 1);
    const Topic finished = nth(h.topics, TopicStatus::program, 0);
    const Topic rated = nth(h.topics, TopicStatus::done, 0); // done this week: in the record
    const QDateTime decidedAt = kNow.addSecs(60);
    h.clock.set(decidedAt);
    {
        HeldStart held(h);
        TopicList &list = held.list;
        TopicFileSync &topicFile = held.topicFile;
        QSignalSpy updated(&list, &TopicList::topicsUpdated);
        QSignalSpy saved(&topicFile, &TopicFileSync::saved);
        ASSERT_FALSE(list.isComplete());
        const quint64 firstRequest = topicFile.lastSaveRequest();

        list.move(later.id, TopicStatus::reserve);
        list.setCorrection(corrected.id, Correction{2, {QStringLiteral("déjà vu")}, std::nullopt, decidedAt});
        list.move(finished.id, TopicStatus::done);
        list.setWorth(rated.id, Worth::gem);
        list.undo(); // the rating
        EXPECT_TRUE(held.read.holding()) << "every decision came back while the file was still being read";
        EXPECT_FALSE(list.isComplete());

        // Told and answered at once, as after the whole read.
        ASSERT_EQ(updated.size(), 5);
        for (const auto &call : updated)
            EXPECT_FALSE(call.at(0).value<TopicChange>().reloaded);
        EXPECT_EQ(list.historySize(), 3);
        EXPECT_EQ(list.count(TopicStatus::inbox), 3);
        EXPECT_EQ(list.count(TopicStatus::reserve), 7);
        EXPECT_EQ(list.count(TopicStatus::program), 2);
        EXPECT_EQ(list.count(TopicStatus::done), 9);
        EXPECT_EQ(list.size(), h.topics.size());
        EXPECT_FALSE(ids(list.inbox()).contains(later.id));
        EXPECT_FALSE(ids(list.program()).contains(finished.id));
        EXPECT_TRUE(ids(list.doneThisWeek(decidedAt, Qt::Monday, QTimeZone::utc())).contains(finished.id));
        EXPECT_EQ(list.topic(later.id)->postponedCount, later.postponedCount + 1);
        EXPECT_EQ(list.topic(corrected.id)->correction->score, 2);
        EXPECT_EQ(list.topic(rated.id)->worth, rated.worth);
        // Nothing written from a part of the list; the write waited for is one still to come.
        EXPECT_EQ(readFile(h.path), before);
        EXPECT_GT(topicFile.lastSaveRequest(), firstRequest);
        const quint64 request = topicFile.lastSaveRequest();
        EXPECT_FALSE(list.isComplete());

        ASSERT_TRUE(held.loadedInTheEnd());
        EXPECT_EQ(updated.size(), 5) << "the whole list agrees with what was shown";
        ASSERT_TRUE(topicFile.flush());
        ASSERT_FALSE(saved.isEmpty());
        EXPECT_GE(saved.last().at(0).toULongLong(), request);

        const auto file = TopicFile::decode(readFile(h.path));
        ASSERT_TRUE(file.ok());
        EXPECT_EQ(file.value(), list.topics());
        EXPECT_EQ(ids(file.value()), ids(h.topics)) << "every topic, in its place, under its id";
        for (const Topic &t : file.value()) {
            const Topic &was =
                *std::find_if(h.topics.cbegin(), h.topics.cend(), [&](const Topic &o) { return o.id == t.id; });
            if (t.id == later.id) {
                EXPECT_EQ(t.status, TopicStatus::reserve);
                EXPECT_EQ(t.triagedAt, decidedAt);
                EXPECT_EQ(t.postponedCount, was.postponedCount + 1);
            } else if (t.id == finished.id) {
                EXPECT_EQ(t.status, TopicStatus::done);
                EXPECT_EQ(t.doneAt, decidedAt);
                EXPECT_EQ(t.keptAt, was.triagedAt ? was.triagedAt : decidedAt);
            } else if (t.id == corrected.id) {
                ASSERT_TRUE(t.correction.has_value());
                EXPECT_EQ(t.correction->score, 2);
            } else if (t.id == rated.id) {
                EXPECT_EQ(unstamped(t), was) << "its rating undone";
            } else {
                EXPECT_EQ(t, was) << t.title.toStdString();
            }
        }
        // Undo still reaches the decisions made during the read.
        list.undo();
        list.undo();
        list.undo();
        EXPECT_EQ(unstamped(list.topics()), unstamped(h.topics));
        list.move(later.id, TopicStatus::reserve);
        ASSERT_TRUE(topicFile.flush());
    }
    // The next start starts from the record written with that list.
    test::TopicListOnFile nextPair(h.path, h.clock);
    auto &[next, nextFile] = nextPair;
    EXPECT_FALSE(next.isComplete());
    EXPECT_EQ(next.count(TopicStatus::reserve), 7);
    EXPECT_FALSE(ids(next.inbox()).contains(later.id));
    EXPECT_EQ(TopicStartRecord::vouchedStamp(h.path), TopicFileWriter::Stamp::of(h.path));
    EXPECT_EQ(nextPair.whole().topics().size(), h.topics.size());
}

// The decisions are written even when the topic file goes, or is flushed, before the whole list came
// in on its own.
TEST(TopicStartRecord, DecisionsDuringTheReadAreWrittenWhenTheStoreGoesOrIsFlushed)
{
    for (const bool flushed : {false, true}) {
        SCOPED_TRACE(flushed ? "flushed" : "gone");
        RecordHome h;
        h.saved();
        const Topic kept = nth(h.topics, TopicStatus::inbox, 2);
        {
            HeldStart held(h);
            held.list.move(kept.id, TopicStatus::program);
            ASSERT_FALSE(held.list.isComplete());
            held.read.release();
            if (flushed) {
                EXPECT_TRUE(held.topicFile.flush());
                EXPECT_TRUE(held.list.isComplete());
            }
        }
        const auto file = TopicFile::decode(readFile(h.path));
        ASSERT_TRUE(file.ok());
        ASSERT_EQ(file.value().size(), h.topics.size());
        const auto it =
            std::find_if(file.value().cbegin(), file.value().cend(), [&](const Topic &t) { return t.id == kept.id; });
        ASSERT_NE(it, file.value().cend());
        EXPECT_EQ(it->status, TopicStatus::program);
        EXPECT_EQ(countOf(file.value(), TopicStatus::program), 4);
    }
}

// Another program writes the file between the record's check and the read: the decisions made
// meanwhile are made on its topics, touching only what each decision sets; one on a topic it
// deleted goes with the topic. Its file is the base of what is written: nothing of it is lost.
TEST(TopicStartRecord, DecisionsDuringTheReadMeetTheFileAsAnotherProgramLeftIt)
{
    RecordHome h;
    h.saved();
    const Topic noted = nth(h.topics, TopicStatus::inbox, 0);
    const Topic deleted = nth(h.topics, TopicStatus::inbox, 1);
    const Topic untouched = nth(h.topics, TopicStatus::inbox, 2);
    QList<Topic> theirs = h.topics;
    for (Topic &t : theirs) {
        if (t.id == noted.id)
            t.note = QStringLiteral("Noté ailleurs");
    }
    theirs.erase(std::remove_if(theirs.begin(), theirs.end(), [&](const Topic &t) { return t.id == deleted.id; }),
                 theirs.end());
    theirs.append(made(200, TopicStatus::inbox));

    HeldStart held(h);
    TopicList &list = held.list;
    TopicFileSync &topicFile = held.topicFile;
    held.read.onRead([&] { writeFile(h.path, TopicFile::encode(theirs)); });
    QSignalSpy updated(&list, &TopicList::topicsUpdated);
    list.move(noted.id, TopicStatus::program);
    list.move(deleted.id, TopicStatus::dismissed);
    list.move(untouched.id, TopicStatus::reserve);
    list.undo(); // the last one: its topic is back in the inbox
    ASSERT_EQ(updated.size(), 4);
    EXPECT_EQ(list.topic(untouched.id)->status, TopicStatus::inbox);

    ASSERT_TRUE(held.loadedInTheEnd());
    ASSERT_EQ(updated.size(), 5);
    EXPECT_TRUE(updated.last().at(0).value<TopicChange>().reloaded) << "the other program's list is told";
    ASSERT_TRUE(topicFile.flush());
    const auto file = TopicFile::decode(readFile(h.path));
    ASSERT_TRUE(file.ok());
    EXPECT_EQ(file.value(), list.topics());
    EXPECT_EQ(ids(file.value()), ids(theirs));
    for (qsizetype i = 0; i < theirs.size(); ++i) {
        const Topic &t = file.value()[i];
        if (t.id == noted.id) {
            EXPECT_EQ(t.status, TopicStatus::program);
            EXPECT_EQ(t.note, QStringLiteral("Noté ailleurs")) << "the other program's change stays";
            EXPECT_EQ(t.keptAt, kNow);
        } else if (t.id == untouched.id) {
            EXPECT_EQ(unstamped(t), theirs[i]) << "its decision undone";
        } else {
            EXPECT_EQ(t, theirs[i]) << t.title.toStdString();
        }
    }
    EXPECT_FALSE(list.topic(deleted.id).has_value());
    // Undoing the decision on the deleted topic brings nothing back.
    list.undo();
    list.undo();
    EXPECT_EQ(list.topic(noted.id)->status, TopicStatus::inbox);
    EXPECT_EQ(list.topic(noted.id)->note, QStringLiteral("Noté ailleurs"));
    EXPECT_EQ(list.topics().size(), theirs.size());
}

// Every save writes the record of the list as it stands after the changes since the last one: the
// topics of the statuses it holds, the done ones finished within its days, and the counts.
TEST(TopicStartRecord, EachSaveHoldsTheListAsItStandsAfterItsChanges)
{
    RecordHome h;
    h.saved();
    test::TopicListOnFile onFile(h.path, h.clock);
    auto &list = onFile.topics;
    auto &topicFile = onFile.file;
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.isComplete(); }, pelko::test::waitMs()));
    ASSERT_TRUE(topicFile.flush());

    const QUuid toSort = nth(h.topics, TopicStatus::inbox, 0).id;
    const QUuid kept = nth(h.topics, TopicStatus::reserve, 0).id;
    const QUuid planned = nth(h.topics, TopicStatus::program, 0).id;
    const QUuid finishedLongAgo = nth(h.topics, TopicStatus::done, 4).id;
    const QUuid finishedYesterday = nth(h.topics, TopicStatus::done, 0).id;
    const QUuid dropped = nth(h.topics, TopicStatus::inbox, 1).id;
    const Topic found = made(100, TopicStatus::inbox);
    const struct {
        const char *change;
        std::function<void()> make;
    } steps[] = {
        {"an inbox topic set aside", [&] { list.move(toSort, TopicStatus::reserve); }},
        {"a reserve topic planned", [&] { list.move(kept, TopicStatus::program); }},
        {"a planned topic done now", [&] { list.move(planned, TopicStatus::done); }},
        {"a topic done long ago back in the inbox", [&] { list.move(finishedLongAgo, TopicStatus::inbox); }},
        {"that decision undone", [&] { list.undo(); }},
        {"a topic found", [&] { list.add({found}); }},
        {"a topic removed", [&] { list.remove(dropped); }},
        {"a done topic's finish moved back a month",
         [&] { list.modify(finishedYesterday, [](Topic &t) { t.doneAt = kNow.addMonths(-1); }); }},
        {"the latest found topic set aside", [&] { list.move(found.id, TopicStatus::reserve); }},
    };
    for (const auto &step : steps) {
        step.make();
        ASSERT_TRUE(topicFile.flush()) << step.change;
        const auto record = TopicStartRecord::read(h.path);
        ASSERT_TRUE(record) << step.change;
        const QDateTime since = record->at.addDays(-TopicStartRecord::doneDays);
        QList<Topic> held;
        for (const Topic &topic : list.topics()) {
            const bool open = topic.status == TopicStatus::pending || topic.status == TopicStatus::inbox ||
                topic.status == TopicStatus::program;
            if (open || (topic.status == TopicStatus::done && topic.doneAt && *topic.doneAt >= since))
                held << topic;
        }
        EXPECT_EQ(ids(record->topics), ids(held)) << step.change;
        for (const TopicStatus s : {TopicStatus::pending, TopicStatus::inbox, TopicStatus::program,
                                    TopicStatus::reserve, TopicStatus::done, TopicStatus::dismissed})
            EXPECT_EQ(record->count(s), list.count(s)) << step.change << ", " << toText(s).toStdString();
    }
}
