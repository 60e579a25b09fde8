/*
 * Writes and reads a record kept beside the topic file, so that a start can show the topics it
 * needs before the whole file is read. encode() makes one line of JSON, with the topic file's
 * stamp, the counts by status and a digest, then the held topics in the topic file's own form.
 * decode() gives a record only when its stamp equals the file's present one and its contents agree
 * with the header; otherwise the caller gets nothing and reads the whole file. vouchedStamp()
 * reads the header alone.
 */
#include "model/TopicStartRecord.h"

#include "base/Log.h"
#include "base/OwnFile.h"
#include "model/TopicFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <future>

#include <unistd.h>

namespace pelko {

namespace {

// decode() and vouchedStamp() both refuse any other number, so a change in what the header or the
// topics mean needs a new one.
constexpr int kVersion = 1;

QByteArray payloadDigest(const QByteArray &payload)
{
    return QCryptographicHash::hash(payload, QCryptographicHash::Blake2b_160).toHex();
}

// Numbers beyond what a JSON number keeps exactly (inodes, nanoseconds) are written as text.
QString number(qint64 value)
{
    // Read back as a double, 9007199254740993 would become 9007199254740992 and the stamp would no
    // longer match its file.
    return QString::number(value);
}

std::optional<qint64> numberIn(const QJsonObject &object, const char *key)
{
    bool ok = false;
    // A missing key and a value that is not a string both read as an empty text, which fails to
    // parse just as "12x" does.
    const qint64 value = object.value(QLatin1String(key)).toString().toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

std::optional<TopicFileWriter::Stamp> stampIn(const QJsonObject &header)
{
    const auto device = numberIn(header, "device");
    const auto inode = numberIn(header, "inode");
    const auto size = numberIn(header, "size");
    const auto modified = numberIn(header, "modified");
    const auto changed = numberIn(header, "changed");
    if (!device || !inode || !size || !modified || !changed)
        return std::nullopt;
    // Device and inode pass through qint64 both ways, which keeps all their 64 bits even when the
    // written number is negative.
    return TopicFileWriter::Stamp{true, quint64(*device), quint64(*inode), *size, *modified, *changed};
}

} // namespace

qsizetype TopicStartRecord::total() const
{
    // The counts cover the topics of the whole file, so the sum can exceed the number of topics
    // held here.
    qsizetype sum = 0;
    for (const qsizetype n : counts)
        sum += n;
    return sum;
}

QString TopicStartRecord::pathFor(const QString &topicFile)
{
    return topicFile + QStringLiteral(".start");
}

bool TopicStartRecord::holds(const Topic &topic, const QDateTime &since)
{
    // decode() applies this same test to what it reads: a change here makes it refuse records that
    // hold a topic no longer wanted.
    switch (topic.status) {
    case TopicStatus::pending:
    case TopicStatus::inbox:
    case TopicStatus::program: return true;
    // A topic done exactly at `since` is held; one without a done date is not.
    case TopicStatus::done: return topic.doneAt && *topic.doneAt >= since;
    case TopicStatus::reserve:
    case TopicStatus::dismissed: return false;
    }
    return false;
}

QByteArray TopicStartRecord::encode(const TopicFileWriter::Stamp &stamp, const QDateTime &at,
                                    const std::array<qsizetype, statusCount> &counts,
                                    const QList<QByteArray> &fragments, bool ourLayout)
{
    const QByteArray payload = TopicFile::assemble(fragments);
    QJsonObject countObject;
    // Relies on the statuses being numbered from 0 to statusCount - 1, the order of the counts
    // array.
    for (int s = 0; s < statusCount; ++s)
        countObject.insert(toText(TopicStatus(s)), double(counts[size_t(s)]));
    QJsonObject header{
        {QStringLiteral("version"), kVersion},
        {QStringLiteral("device"), number(qint64(stamp.device))},
        {QStringLiteral("inode"), number(qint64(stamp.inode))},
        {QStringLiteral("size"), number(stamp.size)},
        {QStringLiteral("modified"), number(stamp.modified)},
        {QStringLiteral("changed"), number(stamp.changed)},
        {QStringLiteral("at"), number(at.toMSecsSinceEpoch())},
        {QStringLiteral("counts"), countObject},
        {QStringLiteral("digest"), QString::fromLatin1(payloadDigest(payload))},
    };
    // Without this key vouchedStamp() has no layout to vouch for, and the topic file is decoded
    // without relying on it.
    if (ourLayout)
        header.insert(QStringLiteral("format"), QString::fromLatin1(TopicFile::formatMark()));
    // Compact JSON holds no raw line break (one inside a string is escaped), so the first '\n'
    // surely ends the header.
    return QJsonDocument(header).toJson(QJsonDocument::Compact) + '\n' + payload;
}

std::optional<TopicStartRecord> TopicStartRecord::decode(const QByteArray &bytes, const TopicFileWriter::Stamp &current)
{
    const qsizetype newline = bytes.indexOf('\n');
    if (newline < 0 || !current.exists)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(bytes.left(newline));
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject header = document.object();
    if (header.value(QStringLiteral("version")).toInt() != kVersion)
        return std::nullopt;
    TopicStartRecord record;
    const auto stamp = stampIn(header);
    const auto at = numberIn(header, "at");
    if (!stamp || !at)
        return std::nullopt;
    record.stamp = *stamp;
    // The topic file was written or replaced since the record was made, so its topics may be out
    // of date.
    if (!(record.stamp == current))
        return std::nullopt;
    record.at = QDateTime::fromMSecsSinceEpoch(*at, Qt::UTC);
    record.format = header.value(QStringLiteral("format")).toString().toLatin1();
    // The topics where they stand in the record's bytes, not copied.
    const QByteArray payload = QByteArray::fromRawData(bytes.constData() + newline + 1, bytes.size() - newline - 1);
    // The digest is worked out beside the decoding of the topics, which it then vouches for.
    std::future<QByteArray> digest = std::async(std::launch::async, [&payload] { return payloadDigest(payload); });
    // Call it once only: get() empties the future. It waits for the digest's thread when that is
    // still at work.
    const auto digestMatches = [&] {
        return header.value(QStringLiteral("digest")).toString().toLatin1() == digest.get();
    };
    const QJsonObject counts = header.value(QStringLiteral("counts")).toObject();
    for (int s = 0; s < statusCount; ++s) {
        const QJsonValue n = counts.value(toText(TopicStatus(s)));
        if (!n.isDouble() || n.toDouble() < 0)
            return std::nullopt; // the digest's thread is waited for on the way out
        record.counts[size_t(s)] = qsizetype(n.toDouble());
    }
    auto topics = TopicFile::decode(payload);
    // Nothing decoded goes into the record before the digest has matched.
    if (!digestMatches() || !topics)
        return std::nullopt;
    record.topics = std::move(topics).value();
    // The held topics must agree with the counts, and be all the record holds.
    std::array<qsizetype, statusCount> held{};
    // Counted from when the record was made, not from now: a record read weeks later must still
    // pass with the done topics it was given.
    const QDateTime since = doneSince(record.at);
    for (const Topic &topic : std::as_const(record.topics)) {
        if (!holds(topic, since))
            return std::nullopt;
        ++held[size_t(topic.status)];
    }
    // These statuses are held whole, so their numbers must be equal.
    for (const TopicStatus s : {TopicStatus::pending, TopicStatus::inbox, TopicStatus::program}) {
        if (held[size_t(s)] != record.count(s))
            return std::nullopt;
    }
    // Done topics are held only when recent: 3 held of 40 counted is right, 41 held of 40 is not.
    if (held[size_t(TopicStatus::done)] > record.count(TopicStatus::done))
        return std::nullopt;
    return record;
}

namespace {

// The longest header line read.
constexpr qint64 kHeaderBound = qint64(64) * 1024;

// The record's bytes, when it is a regular file of the person's own within its bound: anything
// else at its name is never read (and is replaced by the next record written).
std::optional<QByteArray> readRecord(const QString &path)
{
    base::OwnFile::Read read = base::OwnFile::read(path, base::OwnFile::kRecordBound);
    // Only the refusals setsAside() picks out are logged; the caller gets nothing in either case.
    if (!read.bytes && base::OwnFile::setsAside(read.refusal))
        qCWarning(lcStore).noquote() << "store: the start record" << path << "is not read:" << read.reason;
    return std::move(read.bytes);
}

} // namespace

std::optional<TopicStartRecord> TopicStartRecord::read(const QString &topicFile)
{
    const std::optional<QByteArray> bytes = readRecord(pathFor(topicFile));
    if (!bytes)
        return std::nullopt;
    // The stamp is taken afresh here, so decode() compares the record with the topic file as it
    // now stands.
    return decode(*bytes, TopicFileWriter::Stamp::of(topicFile));
}

std::optional<TopicFileWriter::Stamp> TopicStartRecord::vouchedStamp(const QString &topicFile)
{
    // Only its first line, the header.
    const base::OwnFile::Opened opened = base::OwnFile::open(pathFor(topicFile), base::OwnFile::kRecordBound);
    if (!opened.ok())
        return std::nullopt;
    QFile file;
    // Once opened, the QFile owns the descriptor and closes it on every return below; when opening
    // fails it is still ours to close.
    if (!file.open(opened.descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(opened.descriptor);
        return std::nullopt;
    }
    // A header longer than the bound is cut short, fails to parse and vouches for nothing.
    const QJsonDocument document = QJsonDocument::fromJson(file.readLine(kHeaderBound));
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject header = document.object();
    if (header.value(QStringLiteral("version")).toInt() != kVersion ||
        header.value(QStringLiteral("format")).toString().toLatin1() != TopicFile::formatMark())
        return std::nullopt;
    // The digest is not checked here, as the topics are not read. The caller must compare this
    // stamp with that of the file it opens, as TopicStore::readFile() does, before relying on the
    // layout.
    return stampIn(header);
}

} // namespace pelko
