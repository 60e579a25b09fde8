// The start record's own layout: its topics come back as the topic file holds them, the entries of
// unchanged topics are taken from the record it replaces (only when that one is whole and of this
// layout), and a record that is cut, damaged, of the earlier version or of another layout is
// refused, the start then reading the file as without one.
#include "model/file/TopicEntry.h"
#include "model/file/TopicFile.h"
#include "model/file/TopicStartRecord.h"
#include "support/TempHome.h"
#include "support/TopicListOnFile.h"
#include "support/Topics.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <functional>

using namespace pelko;
using test::utc;

namespace {

// Both tests that call the codec directly pass this time and the invented stamp below to it, so no
// topic file has to exist on disk for them.
const QDateTime kNow = utc("2026-10-28T09:15:00Z");
const TopicFileWriter::Stamp kStamp{true, 7, 11, 1234, 5678, 9012};
using Counts = std::array<qsizetype, TopicStartRecord::statusCount>;

// Topics a record holds (to sort, pending, in the program, done this week), with fields of every
// kind, as a file Pelko wrote holds them.
QList<Topic> heldTopics()
{
    // Fourteen topics: the full sample, twelve numbered ones and a bare one, so the extremes of an
    // entry's size stand beside ordinary ones.
    QList<Topic> topics;
    Topic full = TopicFile::sampleWithEveryField();
    full.doneAt = kNow.addDays(-1);
    topics << full;
    for (int i = 0; i < 12; ++i) {
        // The first match wins: 0, 4 and 8 are in the program, 5 and 10 pending, and the other
        // seven in the inbox. 0 divides by both and stays in the program.
        const TopicStatus status = i % 4 == 0 ? TopicStatus::program
            : i % 5 == 0                      ? TopicStatus::pending
                                              : TopicStatus::inbox;
        // The score runs from 0 to 10, and topic 11 wraps round to 0. The summary below grows from
        // 5 to 16 repeats, so no two entries have the same length.
        Topic t = test::judgedTopic(QStringLiteral("Sujet %1 « à trier »").arg(i), i % 11, status);
        t.setSummary(QStringLiteral("Un résumé qui se répète assez pour être compressé. ").repeated(5 + i));
        if (i % 3 == 0)
            t.brief = test::fullBrief();
        if (i % 4 == 1)
            t.setTldr(QString());
        // Characters that are hard on a text format: a quote, a backslash and a tab that JSON must
        // escape, a NUL that would end a C string early, and one outside the 16-bit range.
        if (i == 7)
            t.note = QStringLiteral("\"\\\t") + QChar(0) + QStringLiteral("🙂");
        topics << t;
    }
    // The title is empty, so the id is drawn at random instead of resting on it. It differs from
    // run to run, and the tests compare with the list built here, never with fixed bytes.
    Topic bare = test::bareTopic(QString());
    bare.id = QUuid::createUuid();
    topics << bare;
    // Taken through the file format once, so what the tests expect is what a reader of the file
    // would hold, with any change the format makes to a topic already made.
    auto decoded = TopicFile::decode(TopicFile::encode(topics));
    EXPECT_TRUE(decoded.ok());
    return decoded.value();
}

Counts countsOf(const QList<Topic> &topics)
{
    // The braces zero the array, so a status no topic has counts 0. A status's numeric value is
    // its index, which needs the values to run from 0 to statusCount - 1.
    Counts counts{};
    for (const Topic &t : topics)
        ++counts[size_t(t.status)];
    return counts;
}

QList<QByteArray> fragmentsOf(const QList<Topic> &topics)
{
    // One fragment per topic, in the same order: the encoder is given fragments and topics as
    // parallel lists, matched by position.
    QList<QByteArray> fragments;
    for (const Topic &t : topics)
        fragments << TopicFile::encodeFragment(t);
    return fragments;
}

QList<QByteArrayView> views(const QList<QByteArray> &fragments)
{
    // The views borrow the bytes of `fragments`, which must outlive them. In recordOf the caller's
    // list does, through the whole call to encode.
    return QList<QByteArrayView>(fragments.cbegin(), fragments.cend());
}

QByteArray recordOf(const QList<Topic> &topics, const QList<QByteArray> &fragments, const QList<Topic> &given = {},
                    QByteArrayView previous = {})
{
    // The counts come from `topics`, the entries from `given` when it is passed. Without it, an
    // entry is taken from `previous` if its fragment is unchanged there, or else made from the
    // fragment.
    return TopicStartRecord::encode(kStamp, kNow, countsOf(topics), views(fragments), given, previous);
}

// The record as the earlier version wrote it: its header, then the held topics' fragments as a
// topic file holds them.
QByteArray earlierVersion(const TopicFileWriter::Stamp &stamp, const QList<Topic> &topics)
{
    // The digest below is taken over these very bytes, so the record agrees with itself and a
    // refusal can't be put down to a damaged payload.
    const QByteArray payload = TopicFile::encode(topics);
    QJsonObject counts;
    const Counts n = countsOf(topics);
    // Every status gets a key, those with a count of 0 included.
    for (int s = 0; s < TopicStartRecord::statusCount; ++s)
        counts.insert(toText(TopicStatus(s)), double(n[size_t(s)]));
    const QJsonObject header{
        {QStringLiteral("version"), 1},
        {QStringLiteral("device"), QString::number(stamp.device)},
        {QStringLiteral("inode"), QString::number(stamp.inode)},
        {QStringLiteral("size"), QString::number(stamp.size)},
        {QStringLiteral("modified"), QString::number(stamp.modified)},
        {QStringLiteral("changed"), QString::number(stamp.changed)},
        {QStringLiteral("at"), QString::number(kNow.toMSecsSinceEpoch())},
        {QStringLiteral("counts"), counts},
        {QStringLiteral("digest"),
         QString::fromLatin1(QCryptographicHash::hash(payload, QCryptographicHash::Blake2b_160).toHex())},
        {QStringLiteral("format"), QString::fromLatin1(TopicFile::formatMark())},
    };
    return QJsonDocument(header).toJson(QJsonDocument::Compact) + '\n' + payload;
}

// The record with its header's `key` set to `value`.
QByteArray withHeader(const QByteArray &record, const char *key, const QJsonValue &value)
{
    // Compact JSON has no raw line break, so the first newline ends the header. `mid(newline)`
    // keeps that newline and everything after it as it was. No checksum is worked out again for
    // the changed header.
    const qsizetype newline = record.indexOf('\n');
    QJsonObject header = QJsonDocument::fromJson(record.left(newline)).object();
    header.insert(QLatin1String(key), value);
    return QJsonDocument(header).toJson(QJsonDocument::Compact) + record.mid(newline);
}

// The record with one byte of its topics changed: in the first topic's title, where the
// checksum alone tells it.
QByteArray withAByteChanged(QByteArray record)
{
    // "Sujet " is six bytes, so `at + 6` is the digit and "Sujet 0" becomes "Sujet 9". The length
    // stays the same and the JSON stays well formed. The check on the position also catches a
    // title that isn't found, since -1 is below the newline's index.
    const qsizetype at = record.indexOf("Sujet 0");
    EXPECT_GT(at, record.indexOf('\n'));
    record[at + 6] = '9';
    return record;
}

} // namespace

TEST(TopicStartRecordLayout, ItsTopicsComeBackAsTheFileHoldsThem)
{
    const QList<Topic> topics = heldTopics();
    const QList<QByteArray> fragments = fragmentsOf(topics);
    // Another version of every topic, filed under the same fragments: a record made of them shows
    // whether an entry was taken from the record before or made anew.
    QList<Topic> others = topics;
    for (Topic &t : others)
        t.note = QStringLiteral("une autre version");
    // The fragments are those of `topics` but the entries carry the other note. An entry copied
    // from this record therefore shows "une autre version", while one made from its fragment shows
    // the original note.
    const QByteArray otherRecord = recordOf(topics, fragments, others);
    // One topic changed since.
    QList<Topic> changed = topics;
    // Index 3 is "Sujet 2", as the full sample comes first. Its fragment no longer matches the one
    // in the older record, so this entry alone must be made anew while the other thirteen are
    // copied.
    changed[3].score = 1;
    changed[3].setWhy(QStringLiteral("Une autre raison."));
    changed = TopicFile::decode(TopicFile::encode(changed)).value();
    QList<Topic> othersButChanged = others;
    othersButChanged[3] = changed[3];

    // The last four cases expect the original notes throughout: an older record with a single bad
    // byte lends none of its entries, not even the undamaged ones, and encoding still succeeds
    // from the fragments.
    const struct {
        const char *name;
        QByteArray record;
        QList<Topic> expected;
    } cases[] = {
        {"made from the topics", recordOf(topics, fragments, topics), topics},
        {"made from the fragments alone", recordOf(topics, fragments), topics},
        {"every entry taken from the record before", recordOf(topics, fragments, {}, otherRecord), others},
        {"one topic changed since the record before", recordOf(changed, fragmentsOf(changed), {}, otherRecord),
         othersButChanged},
        {"the record before damaged", recordOf(topics, fragments, {}, withAByteChanged(otherRecord)), topics},
        {"the record before of the earlier version", recordOf(topics, fragments, {}, earlierVersion(kStamp, others)),
         topics},
        {"the record before of another layout of entries",
         recordOf(topics, fragments, {}, withHeader(otherRecord, "entries", QStringLiteral("0123456789abcdef"))),
         topics},
        {"the record before cut short", recordOf(topics, fragments, {}, otherRecord.left(otherRecord.size() - 3)),
         topics},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto decoded = TopicStartRecord::decode(c.record, kStamp);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(decoded->topics, c.expected);
        EXPECT_EQ(decoded->counts, countsOf(c.expected));
        EXPECT_EQ(decoded->at, kNow);
        EXPECT_EQ(decoded->stamp, kStamp);
        EXPECT_EQ(decoded->format, TopicFile::formatMark());
    }
}

TEST(TopicStartRecordLayout, ADamagedOrForeignRecordIsRefused)
{
    const QList<Topic> topics = heldTopics();
    const QByteArray record = recordOf(topics, fragmentsOf(topics), topics);
    // The untouched record decodes, so each refusal below comes from what was done to it.
    ASSERT_TRUE(TopicStartRecord::decode(record, kStamp).has_value());
    // The offset of the first byte past the newline. Among the cuts below, `header - 1` loses the
    // newline itself and `header` leaves a complete header line with no entries after it.
    const qsizetype header = record.indexOf('\n') + 1;
    Counts moreInbox = countsOf(topics);
    ++moreInbox[size_t(TopicStatus::inbox)];
    QJsonObject counts;
    for (int s = 0; s < TopicStartRecord::statusCount; ++s)
        counts.insert(toText(TopicStatus(s)), double(moreInbox[size_t(s)]));
    // The record is left intact here and only the stamp it is checked against moves, by one in a
    // single field.
    TopicFileWriter::Stamp touched = kStamp;
    touched.modified += 1;

    struct Spoilt {
        // The name is a std::string because the cuts build theirs as they go. The stamp defaults
        // to the one the record was made with, so a case names it only when the stamp is what
        // differs.
        std::string name;
        QByteArray bytes;
        TopicFileWriter::Stamp stamp = kStamp;
    };
    std::vector<Spoilt> cases = {
        {"of the earlier version", earlierVersion(kStamp, topics)},
        {"entries of another layout", withHeader(record, "entries", QStringLiteral("0123456789abcdef"))},
        {"a version to come", withHeader(record, "version", 3)},
        {"a byte of a topic changed", withAByteChanged(record)},
        {"its checksum changed", withHeader(record, "checksum", QStringLiteral("1234"))},
        {"counts its topics do not match", withHeader(record, "counts", counts)},
        {"made from the file before it was touched", record, touched},
        {"a byte more", record + 'x'},
        {"no header line", record.mid(header)},
        {"empty", {}},
    };
    // Cut anywhere: in its header, at its end, within any entry.
    for (const qsizetype cut :
         {qsizetype(1), header - 1, header, header + 4, header + 40, record.size() / 2, record.size() - 1})
        cases.push_back({"cut at " + std::to_string(cut), record.left(cut)});
    for (const Spoilt &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(TopicStartRecord::decode(c.bytes, c.stamp).has_value());
    }
}

// A record the start cannot take is set aside for the file itself, read at once and whole: the
// list is then whole and right, and the next start has a record again.
TEST(TopicStartRecordLayout, AStartFallsBackOnTheFileWhenTheRecordIsRefused)
{
    const struct {
        const char *name;
        std::function<QByteArray(const QByteArray &record, const QString &file, const QList<Topic> &topics)> spoil;
    } cases[] = {
        {"of the earlier version",
         [](const QByteArray &, const QString &file, const QList<Topic> &topics) {
             // Only what a record would hold goes in the payload, which leaves out the five
             // reserve topics the test adds.
             QList<Topic> held;
             for (const Topic &t : topics) {
                 if (TopicStartRecord::holds(t, TopicStartRecord::doneSince(kNow)))
                     held << t;
             }
             // Stamped from the real file, so the stamp matches and it is the layout that gets the
             // record refused. The counts of `held` lack the reserve, hence their replacement
             // below.
             QByteArray bytes = earlierVersion(TopicFileWriter::Stamp::of(file), held);
             // Its counts are the whole file's.
             QJsonObject counts;
             const Counts n = countsOf(topics);
             for (int s = 0; s < TopicStartRecord::statusCount; ++s)
                 counts.insert(toText(TopicStatus(s)), double(n[size_t(s)]));
             return withHeader(bytes, "counts", counts);
         }},
        {"entries of another layout",
         [](const QByteArray &record, const QString &, const QList<Topic> &) {
             return withHeader(record, "entries", QStringLiteral("0123456789abcdef"));
         }},
        {"a byte of a topic changed",
         [](const QByteArray &record, const QString &, const QList<Topic> &) { return withAByteChanged(record); }},
        {"cut within its topics",
         [](const QByteArray &record, const QString &, const QList<Topic> &) {
             return record.left(record.size() - 100);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        test::TempHome home;
        const QString path = home.filePath("topics.json");
        const QString recordPath = TopicStartRecord::pathFor(path);
        FixedClock clock{kNow};
        QList<Topic> topics = heldTopics();
        // Topics in reserve are counted in the record but not held in it, so a start from the
        // record has something left to read from the file.
        for (int i = 0; i < 5; ++i)
            topics << test::judgedTopic(QStringLiteral("En réserve %1").arg(i), 4, TopicStatus::reserve);
        topics = TopicFile::decode(TopicFile::encode(topics)).value();
        {
            // The block closes the file, and so writes out its buffer, before the list opens it by
            // path. The blocks below do the same for the record.
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(TopicFile::encode(topics));
        }
        {
            // Flushing writes the start record beside the file, and the pair is gone before that
            // record is spoilt.
            test::TopicListOnFile pair(path, clock);
            ASSERT_TRUE(pair.file.flush());
        }
        QByteArray record;
        {
            QFile f(recordPath);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            record = f.readAll();
        }
        ASSERT_TRUE(TopicStartRecord::read(path).has_value()) << "the record as Pelko wrote it is taken";
        {
            QFile f(recordPath);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // Only the record is rewritten. The topic file keeps its stamp, so the refusal just
            // below is due to the record's content.
            f.write(c.spoil(record, path, topics));
        }
        EXPECT_FALSE(TopicStartRecord::read(path).has_value());
        {
            // A complete list straight after construction shows the file was read instead of the
            // record. The flush then replaces the spoilt record with a good one.
            test::TopicListOnFile pair(path, clock);
            EXPECT_TRUE(pair.topics.isComplete()) << "read whole at once";
            EXPECT_EQ(pair.topics.topics(), topics);
            EXPECT_EQ(pair.topics.count(TopicStatus::reserve), 5);
            ASSERT_TRUE(pair.file.flush());
        }
        const auto again = TopicStartRecord::read(path);
        ASSERT_TRUE(again.has_value()) << "a record of its own written again";
        test::TopicListOnFile pair(path, clock);
        // Incomplete at first means this start used the new record. `whole()` then brings in the
        // rest, and the result must equal the full list, reserve included.
        EXPECT_FALSE(pair.topics.isComplete());
        EXPECT_EQ(pair.whole().topics(), topics);
    }
}
