#include "model/file/TopicFileScan.h"
#include "model/Clock.h"
#include "model/file/TopicFile.h"
#include "model/file/TopicStartRecord.h"
#include "support/HeldRead.h"
#include "support/TempHome.h"
#include "support/TopicListOnFile.h"
#include "support/Topics.h"
#include "support/Waits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <unistd.h>

using namespace pelko;
using test::utc;

// A file no start record answers for is scanned for its first screens: the counts and the topics a
// record would hold must be exactly what the whole file's decoding makes of them, whatever form
// the file is written in.

namespace {

const QDateTime kNow = utc("2026-10-28T09:15:00Z");

// Topics in every status, done ones on both sides of the record's reach, with the fields most
// topics lack now present, now absent, and texts that a byte scanner could trip on.
QList<Topic> mixedTopics(int count)
{
    const TopicStatus statuses[] = {TopicStatus::inbox,   TopicStatus::done,      TopicStatus::reserve,
                                    TopicStatus::program, TopicStatus::dismissed, TopicStatus::pending};
    QList<Topic> topics;
    for (int i = 0; i < count; ++i) {
        Topic t = i % 4 == 0 ? test::judged(QStringLiteral("Sujet %1 « [{,}] » \"x\" \\ fin").arg(i), i % 11)
                             : test::topic(QStringLiteral("Sujet %1 — 日本語 😀").arg(i), i % 11);
        t.status = statuses[i % 6];
        if (t.status == TopicStatus::done)
            t.doneAt = kNow.addDays(i % 12 < 6 ? -3 : -20); // within the record's week, or long before
        if (i % 7 == 0)
            t.note = QStringLiteral("\"status\": \"done\", {\"doneAt\": [1]}");
        if (i % 9 == 0)
            t.setSummary(QStringLiteral("Nouvelle version · Ta stack")); // an old label, cleaned on reading
        topics << t;
    }
    return topics;
}

// What the topic file's whole read makes of a file, as a record made at kNow would hold it.
struct Expected {
    std::array<qsizetype, TopicStartRecord::statusCount> counts{};
    QList<Topic> held;
};
// The topics as a file written on one line, without Pelko's layout.
QByteArray onOneLine(const QList<Topic> &topics)
{
    QByteArray compact = "[";
    for (qsizetype i = 0; i < topics.size(); ++i)
        compact += (i ? "," : "") + TopicFile::encodeFragment(topics[i]).simplified();
    return compact + "]";
}

Expected wholeRead(const QByteArray &bytes)
{
    QList<TopicFile::Range> ranges;
    auto decoded = TopicFile::decode(bytes, ranges, false);
    EXPECT_TRUE(decoded) << decoded.errorText().toStdString();
    Expected expected;
    if (!decoded)
        return expected;
    for (const Topic &topic : decoded.value()) {
        ++expected.counts[size_t(topic.status)];
        if (TopicStartRecord::holds(topic, TopicStartRecord::doneSince(kNow)))
            expected.held << topic;
    }
    return expected;
}

QByteArray replacedOnce(QByteArray bytes, const QByteArray &what, const QByteArray &with, int nth = 0)
{
    qsizetype at = -1;
    for (int i = 0; i <= nth; ++i)
        at = bytes.indexOf(what, at + 1);
    EXPECT_GE(at, 0) << what.toStdString();
    if (at >= 0)
        bytes.replace(at, what.size(), with);
    return bytes;
}

// The file with every line's indentation of four spaces a level made `width` spaces a level.
QByteArray reindented(const QByteArray &bytes, int width)
{
    QByteArray out;
    for (const QByteArray &line : bytes.split('\n')) {
        qsizetype spaces = 0;
        while (spaces < line.size() && line[spaces] == ' ')
            ++spaces;
        if (!out.isEmpty())
            out += '\n';
        out += QByteArray(spaces / 4 * width, ' ') + line.mid(spaces);
    }
    return out;
}

// Where each topic's object begins in the file TopicFile::encode makes of `topics`.
QList<qsizetype> topicBeginnings(const QList<Topic> &topics)
{
    QList<qsizetype> beginnings;
    qsizetype at = 2; // past "[\n"
    for (const Topic &topic : topics) {
        beginnings << at + 4; // past the fragment's indentation
        at += TopicFile::encodeFragment(topic).size() + 2;
    }
    return beginnings;
}

void expectRecord(const std::optional<TopicStartRecord> &scanned, const Expected &expected)
{
    ASSERT_TRUE(scanned);
    EXPECT_EQ(scanned->counts, expected.counts);
    EXPECT_EQ(scanned->topics, expected.held);
    EXPECT_EQ(scanned->at, kNow);
}
} // namespace

TEST(TopicFileScan, GivesWhatTheWholeReadHoldsWhateverTheFilesForm)
{
    const QList<Topic> topics = mixedTopics(60);
    const QByteArray ours = TopicFile::encode(topics);
    const QByteArray compact = onOneLine(topics);
    QList<Topic> repeated = topics;
    repeated << topics[1] << topics[3]; // the same ids again
    Topic bare;                         // only what a topic must have
    bare.title = QStringLiteral("Nu");
    bare.foundAt = kNow;

    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"as Pelko writes it", ours},
        {"on one line", compact},
        {"with tabs and CRLF", QByteArray(ours).replace("    ", "\t").replace("\n", "\r\n")},
        {"empty", "[]"},
        {"a status with an escape", replacedOnce(ours, "\"status\": \"reserve\"", "\"status\": \"res\\u0065rve\"")},
        {"an escaped key", replacedOnce(ours, "\"status\": \"inbox\"", "\"st\\u0061tus\": \"inbox\"", 3)},
        {"a status given twice",
         replacedOnce(ours, "\"status\": \"dismissed\"", "\"status\": \"inbox\", \"status\": \"dismissed\"")},
        {"a finish given as null",
         replacedOnce(ours, "\"status\": \"inbox\"", "\"doneAt\": null, \"status\": \"inbox\"")},
        {"a done one without a finish", replacedOnce(ours, "\"doneAt\"", "\"doneAtOld\"")},
        {"a finish with an offset",
         replacedOnce(ours, "\"doneAt\": \"2026-10-25T09:15:00Z\"", "\"doneAt\": \"2026-10-25T11:15:00+02:00\"")},
        {"a finish given twice",
         replacedOnce(ours, "\"doneAt\": \"2026-10-25T09:15:00Z\"",
                      "\"doneAt\": \"2020-01-01T00:00:00Z\", \"doneAt\": \"2026-10-25T09:15:00Z\"")},
        {"repeated ids", TopicFile::encode(repeated)},
        {"a bare topic", TopicFile::encode({bare, topics[0]})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Expected expected = wholeRead(c.bytes);
        const auto scanned = TopicFileScan::scan(c.bytes, kNow);
        ASSERT_TRUE(scanned);
        EXPECT_EQ(scanned->counts, expected.counts);
        EXPECT_EQ(scanned->topics, expected.held);
        EXPECT_EQ(scanned->at, kNow);
        EXPECT_TRUE(scanned->format.isEmpty()); // never vouches for bytes it did not write
    }
}

// A large file's walk is cut into pieces walked at once: wherever the cuts fall, and in whatever
// layout, the record is the one the whole read makes.
TEST(TopicFileScan, GivesTheSameRecordWalkedInPieces)
{
    const QList<Topic> topics = mixedTopics(90);
    const QByteArray ours = TopicFile::encode(topics);
    const QByteArray compact = onOneLine(topics);
    const struct {
        const char *name;
        QByteArray bytes;
        bool cut; // whether its layout lets the walk be cut at all
    } cases[] = {
        {"as Pelko writes it", ours, true},
        {"with tabs and CRLF", QByteArray(ours).replace("    ", "\t").replace("\n", "\r\n"), true},
        {"indented by two", reindented(ours, 2), true},
        // Every object, the topics' own ones included, begins a line as a topic does.
        {"not indented", reindented(ours, 0), true},
        {"on one line", compact, false},
        {"the first topic on the array's line", QByteArray(ours).replace("[\n    {", "[{"), false},
        {"the first topic on the array's line, after a line", QByteArray(ours).replace("[\n    {", "\n[ {"), false},
        {"odd statuses and finishes",
         replacedOnce(replacedOnce(ours, "\"status\": \"reserve\"", "\"status\": \"res\\u0065rve\""),
                      "\"status\": \"dismissed\"", "\"status\": \"inbox\", \"status\": \"dismissed\"", 4),
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Expected expected = wholeRead(c.bytes);
        for (const int pieces : {2, 3, 5, 8, 40}) {
            SCOPED_TRACE(pieces);
            const QList<qsizetype> starts = TopicFileScan::pieceStarts(c.bytes, pieces);
            EXPECT_EQ(!starts.isEmpty(), c.cut);
            EXPECT_TRUE(std::is_sorted(starts.cbegin(), starts.cend()));
            expectRecord(TopicFileScan::scanInPieces(c.bytes, kNow, {}, starts), expected);
        }
    }
    // In the file as Pelko writes it, every cut falls where a topic begins.
    const QList<qsizetype> beginnings = topicBeginnings(topics);
    const QList<qsizetype> starts = TopicFileScan::pieceStarts(ours, 8);
    EXPECT_EQ(starts.size(), 7);
    for (const qsizetype start : starts)
        EXPECT_TRUE(beginnings.contains(start)) << start;
}

// A cut that is not where a topic begins must not give another record: the piece before it must
// end exactly at its start, or the file is walked once from its start.
TEST(TopicFileScan, ChecksWhereEachPieceBegins)
{
    QList<Topic> topics = mixedTopics(30);
    for (Topic &topic : topics)
        topic.note.reset();
    topics[10].note = QStringLiteral("{\"x"); // walked from its brace, the rest of the topic reads as one
    topics[10].status = TopicStatus::reserve;
    const QByteArray bytes = TopicFile::encode(topics);
    const Expected expected = wholeRead(bytes);
    const QList<qsizetype> beginnings = topicBeginnings(topics);
    ASSERT_EQ(bytes[beginnings[10]], '{');
    const qsizetype inText = bytes.indexOf("{\\\"x");
    const qsizetype inTopic = bytes.indexOf("{", beginnings[20] + 1); // an object inside a topic
    ASSERT_GT(inText, beginnings[10]);
    ASSERT_LT(inTopic, beginnings[21]);
    const struct {
        const char *name;
        QList<qsizetype> starts;
    } cases[] = {
        {"at topics' beginnings", {beginnings[5], beginnings[11], beginnings[29]}},
        {"inside a text", {beginnings[5], inText}},
        {"inside a text, then at a beginning", {inText, beginnings[11]}},
        {"inside a topic's own object", {inTopic}},
        {"one byte into a topic", {beginnings[3] + 1, beginnings[12]}},
        {"on the space before a topic", {beginnings[3] - 1}},
        {"at the first topic and past the end", {beginnings[0], bytes.size() - 1, bytes.size() + 5}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        expectRecord(TopicFileScan::scanInPieces(bytes, kNow, {}, c.starts), expected);
    }
}

// A file of several megabytes is read in stretches and walked in pieces at once: the record is
// still the whole read's, and names the file as it stands.
TEST(TopicFileScan, ReadsALargeFileAsTheWholeReadDoes)
{
    test::TempHome home;
    const QString path = home.filePath(QStringLiteral("topics.json"));
    QList<Topic> topics = mixedTopics(900);
    for (Topic &topic : topics)
        topic.setWhy(QString(6000, QLatin1Char('w')) + topic.title);
    const QByteArray bytes = TopicFile::encode(topics);
    ASSERT_GT(bytes.size(), 4 * TopicFileScan::kWorthScanning);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    ASSERT_FALSE(TopicFileScan::pieceStarts(bytes, 4).isEmpty());
    const Expected expected = wholeRead(bytes);
    // Alone, and while another program holds it open for writing.
    for (const bool heldOpen : {false, true}) {
        SCOPED_TRACE(heldOpen);
        QFile writer(path);
        if (heldOpen) {
            ASSERT_TRUE(writer.open(QIODevice::ReadWrite));
        }
        const auto scanned = TopicFileScan::read(path, kNow);
        expectRecord(scanned, expected);
        EXPECT_TRUE(scanned && scanned->stamp == TopicFileWriter::Stamp::of(path));
    }
}

// Another program writes the file while it is scanned: it opens it for writing without waiting
// (nothing holds the file: no lease, no map of it), cuts it short or writes it whole, and the scan,
// which read the file before, gives nothing rather than the record of bytes no longer there.
TEST(TopicFileScan, AnotherProgramWritesTheFileWhileItIsScanned)
{
    test::TempHome home;
    const QString path = home.filePath(QStringLiteral("topics.json"));
    const QString theirs = home.filePath(QStringLiteral("theirs.json"));
    QList<Topic> topics = mixedTopics(500);
    for (Topic &topic : topics)
        topic.setWhy(QString(3000, QLatin1Char('w')) + topic.title);
    const QByteArray ours = TopicFile::encode(topics);
    ASSERT_GT(ours.size(), TopicFileScan::kWorthScanning);
    const QByteArray their = TopicFile::encode(topics.mid(100));
    const auto writeFile = [](const QString &to, const QByteArray &bytes) {
        QFile file(to);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    };
    ASSERT_TRUE(writeFile(theirs, their));
    // Each writer says what went wrong, or nothing.
    const auto program = [](const QString &name, const QStringList &arguments) {
        QProcess process;
        process.start(name, arguments);
        if (!process.waitForFinished(pelko::test::waitMs())) {
            process.kill();
            process.waitForFinished();
            return name + QStringLiteral(" did not finish");
        }
        return process.exitCode() == 0 ? QString() : QString::fromLocal8Bit(process.readAllStandardError());
    };
    const struct {
        const char *name;
        std::function<QString()> write;
    } cases[] = {
        {"opened for writing without waiting",
         [&] {
             const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
             if (fd < 0)
                 return QString::fromLocal8Bit(std::strerror(errno));
             const bool wrote = ::ftruncate(fd, 0) == 0 &&
                 ::write(fd, their.constData(), size_t(their.size())) == ssize_t(their.size());
             ::close(fd);
             return wrote ? QString() : QStringLiteral("cannot write");
         }},
        {"cut short by truncate",
         [&] {
             return program(QStringLiteral("truncate"), {QStringLiteral("-s"), QStringLiteral("1000"), path});
         }},
        {"copied over by cp",
         [&] {
             return program(QStringLiteral("cp"), {theirs, path});
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(writeFile(path, ours));
        QString outcome = QStringLiteral("not written");
        const auto scanned = TopicFileScan::read(path, kNow, [&] { outcome = c.write(); });
        EXPECT_TRUE(outcome.isEmpty()) << outcome.toStdString();
        EXPECT_FALSE(scanned) << "the file changed under the scan";
    }
}

// What the scan cannot read whole is left to the whole read, which says what is wrong.
TEST(TopicFileScan, LeavesBrokenFilesToTheWholeRead)
{
    const QByteArray ours = TopicFile::encode(mixedTopics(30));
    const QByteArray cases[] = {
        ours.left(ours.size() / 2),                                                 // cut in the middle
        ours + "garbage",                                                           // something after the list
        QByteArray(ours).insert(ours.lastIndexOf('}') + 1, ","),                    // a trailing comma
        "{\"title\": \"not a list\"}",                                              // not a list
        "[1, 2]",                                                                   // not topics
        "",                                                                         // nothing
        replacedOnce(ours, "\"status\": \"inbox\"", "\"status\": \"inbox\" \"x\""), // not JSON inside
        replacedOnce(ours, "\"status\": \"inbox\"", "\"status\": \"waiting\""),     // an unknown status
        replacedOnce(ours, "\"status\": \"reserve\"", "\"status\": 3"),             // a status of another type
        replacedOnce(ours, "\"score\": 0", "\"score\": \"many\""),                  // a held topic that is no topic
    };
    for (const QByteArray &bytes : cases) {
        SCOPED_TRACE(bytes.left(60).toStdString());
        EXPECT_FALSE(TopicFileScan::scan(bytes, kNow));
        EXPECT_FALSE(TopicFileScan::scanInPieces(bytes, kNow, {}, TopicFileScan::pieceStarts(bytes, 4)));
    }
}

// A large file no record names (a copy another program put in place) starts from its scan: the
// first screens are answered before the whole file is in, the whole list is then the file's, and
// the record is written so that the next start reads it instead.
TEST(TopicFileScan, TheStoreStartsFromTheScanAndWritesTheRecordOnceLoaded)
{
    test::TempHome home;
    const QString path = home.filePath(QStringLiteral("data/topics.json"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QList<Topic> topics = mixedTopics(600);
    for (Topic &topic : topics)
        topic.setWhy(QString(2000, QLatin1Char('w')) + topic.title); // past the size worth scanning
    const QByteArray bytes = TopicFile::encode(topics);
    ASSERT_GT(bytes.size(), TopicFileScan::kWorthScanning);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    ASSERT_FALSE(TopicStartRecord::read(path));
    const Expected expected = wholeRead(bytes);

    FixedClock clock(kNow);
    test::HeldRead read;
    test::TopicListOnFile pair(path, clock, {}, read.gate());
    TopicList &list = pair.topics;
    // The whole read is held: what the first screens ask is answered from the scan.
    EXPECT_FALSE(list.isComplete());
    for (int s = 0; s < TopicStartRecord::statusCount; ++s)
        EXPECT_EQ(list.count(TopicStatus(s)), expected.counts[size_t(s)]) << s;
    QList<Topic> inbox;
    for (const Topic &topic : expected.held)
        if (topic.status == TopicStatus::inbox)
            inbox << topic;
    EXPECT_EQ(list.topicsIn(TopicStatus::inbox), inbox);

    read.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.isComplete(); }, pelko::test::waitMs()));
    EXPECT_EQ(list.size(), topics.size());
    QList<TopicFile::Range> ranges;
    EXPECT_EQ(list.topics(), TopicFile::decode(bytes, ranges, false).value());
    // Nothing of the file was written; its record now names it.
    ASSERT_TRUE(pair.file.flush());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
    const auto record = TopicStartRecord::read(path);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->counts, expected.counts);
}
