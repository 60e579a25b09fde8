#include "model/file/TopicStartRecord.h"

#include "base/FileCalls.h"

#include "base/Log.h"
#include "base/OwnFile.h"
#include "model/file/TopicEntry.h"
#include "model/file/TopicFile.h"

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <algorithm>
#include <future>
#include <limits>
#include <vector>

#include <unistd.h>
#include <zlib.h>

namespace sys = pelko::base::FileCalls;

namespace pelko {

namespace {

constexpr int kVersion = 2;

// A damaged record is told by the checksum of what follows its header line.
QString checksumOf(QByteArrayView payload)
{
    uLong crc = crc32(0L, nullptr, 0);
    const char *at = payload.data();
    qsizetype left = payload.size();
    while (left > 0) {
        const auto step = uInt(std::min<qsizetype>(left, qsizetype(1) << 30));
        crc = crc32(crc, reinterpret_cast<const Bytef *>(at), step);
        at += step;
        left -= step;
    }
    return QString::number(quint32(crc), 16);
}

// What tells a fragment of the topic file from any other: its length and two digests of its
// bytes, the same in every process (Qt's own hashes take a seed of the process). The entry a record
// keeps under it is the topic that fragment decodes to.
struct Key {
    quint64 size = 0;
    quint64 first = 0;
    quint64 second = 0;
    bool operator==(const Key &) const = default;
};

size_t qHash(const Key &key, size_t seed = 0)
{
    return qHashMulti(seed, key.first, key.second);
}

quint64 mixed(quint64 value)
{
    value ^= value >> 33;
    value *= 0xff51afd7ed558ccdULL;
    value ^= value >> 33;
    value *= 0xc4ceb9fe1a85ec53ULL;
    value ^= value >> 33;
    return value;
}

// Two digests worked out side by side, eight bytes at a time.
Key keyOf(QByteArrayView bytes)
{
    const auto size = quint64(bytes.size());
    quint64 first = 0x9e3779b97f4a7c15ULL ^ size;
    quint64 second = 0x632be59bd9b4e019ULL + size;
    const auto step = [&](quint64 word) {
        first = (first ^ word) * 0x9fb21c651e98df25ULL;
        first ^= first >> 29;
        second = (second + word) * 0xd6e8feb86659fd93ULL;
        second = (second << 31) | (second >> 33);
    };
    const char *at = bytes.data();
    qsizetype left = bytes.size();
    for (; left >= 8; at += 8, left -= 8)
        step(qFromLittleEndian<quint64>(at));
    quint64 last = quint64(left) << 56;
    for (qsizetype i = 0; i < left; ++i)
        last |= quint64(quint8(at[i])) << (8 * i);
    step(last);
    return {size, mixed(first), mixed(second ^ first)};
}

constexpr qsizetype kKeySize = 24; // its three numbers of eight bytes

// After the header line: the number of entries, then each entry's key, its length and its bytes
// (numbers little-endian).
struct Stored {
    Key key;
    QByteArrayView entry;
};

void appendNumber(QByteArray &out, auto value)
{
    const auto little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char *>(&little), sizeof little);
}

void appendEntry(QByteArray &out, const Key &key, QByteArrayView entry)
{
    appendNumber(out, key.size);
    appendNumber(out, key.first);
    appendNumber(out, key.second);
    appendNumber(out, quint32(entry.size()));
    out.append(entry.data(), entry.size());
}

// The entries of a payload, in order; nothing when it is not made of entries from end to end.
std::optional<std::vector<Stored>> entriesIn(QByteArrayView payload)
{
    const char *at = payload.data();
    const char *end = at + payload.size();
    if (end - at < 4)
        return std::nullopt;
    const quint32 count = qFromLittleEndian<quint32>(at);
    at += 4;
    // Each entry takes its key and its length at least.
    if (quint64(count) * (kKeySize + 4) > quint64(end - at))
        return std::nullopt;
    std::vector<Stored> entries;
    entries.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        if (end - at < kKeySize + 4)
            return std::nullopt;
        Stored stored;
        stored.key.size = qFromLittleEndian<quint64>(at);
        stored.key.first = qFromLittleEndian<quint64>(at + 8);
        stored.key.second = qFromLittleEndian<quint64>(at + 16);
        const quint32 size = qFromLittleEndian<quint32>(at + kKeySize);
        at += kKeySize + 4;
        if (size > quint64(end - at))
            return std::nullopt;
        stored.entry = QByteArrayView(at, size);
        at += size;
        entries.push_back(stored);
    }
    if (at != end)
        return std::nullopt;
    return entries;
}

// The header of a record and where its payload begins; nothing when its first line is not a
// header of this version whose entries were made as this build makes them.
std::optional<std::pair<QJsonObject, QByteArrayView>> headerOf(QByteArrayView bytes)
{
    const qsizetype newline = bytes.indexOf('\n');
    if (newline < 0)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(bytes.first(newline).toByteArray());
    if (!document.isObject())
        return std::nullopt;
    QJsonObject header = document.object();
    if (header.value(QStringLiteral("version")).toInt() != kVersion ||
        header.value(QStringLiteral("entries")).toString().toLatin1() != TopicEntry::mark())
        return std::nullopt;
    return std::pair{std::move(header), bytes.sliced(newline + 1)};
}

// Numbers beyond what a JSON number keeps exactly (inodes, nanoseconds) are written as text.
QString number(qint64 value)
{
    return QString::number(value);
}

std::optional<qint64> numberIn(const QJsonObject &object, const char *key)
{
    bool ok = false;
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
    return TopicFileWriter::Stamp{true, quint64(*device), quint64(*inode), *size, *modified, *changed};
}

} // namespace

qsizetype TopicStartRecord::total() const
{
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
    return holds(topic.status, finishedAt(topic), since.toMSecsSinceEpoch());
}

qint64 TopicStartRecord::finishedAt(const Topic &topic)
{
    return topic.doneAt ? topic.doneAt->toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
}

QByteArray TopicStartRecord::encode(const TopicFileWriter::Stamp &stamp, const QDateTime &at,
                                    const std::array<qsizetype, statusCount> &counts,
                                    const QList<QByteArrayView> &fragments, const QList<Topic> &topics,
                                    QByteArrayView previous, bool ourLayout)
{
    // The entries of the record it replaces, when it is whole: those of unchanged topics are
    // taken as they stand.
    QHash<Key, QByteArrayView> known;
    if (const auto old = headerOf(previous);
        old && old->first.value(QStringLiteral("checksum")).toString() == checksumOf(old->second)) {
        if (const auto entries = entriesIn(old->second)) {
            known.reserve(qsizetype(entries->size()));
            for (const Stored &stored : *entries)
                known.insert(stored.key, stored.entry);
        }
    }
    const qsizetype count = fragments.size();
    std::vector<Key> keys(size_t(count), Key{});
    std::vector<QByteArray> made(static_cast<size_t>(count));
    std::vector<qsizetype> toDecode;
    qsizetype size = 4;
    for (qsizetype i = 0; i < count; ++i) {
        keys[size_t(i)] = keyOf(fragments[i]);
        if (const auto it = known.constFind(keys[size_t(i)]); it != known.cend()) {
            size += kKeySize + 4 + it->size();
        } else if (i < topics.size()) {
            TopicEntry::append(made[size_t(i)], topics[i]);
            size += kKeySize + 4 + made[size_t(i)].size();
        } else {
            toDecode.push_back(i);
        }
    }
    if (!toDecode.empty()) {
        // Topics changed since the last record: made from what the file says of them.
        auto decoded =
            TopicFile::decodeEach(qsizetype(toDecode.size()), [&](qsizetype k) -> std::optional<Decoded<Topic>> {
                const QByteArrayView fragment = fragments[toDecode[size_t(k)]];
                const Decoded<QJsonValue> element =
                    json::parse(QByteArray::fromRawData(fragment.data(), fragment.size()));
                if (!element)
                    return std::nullopt;
                return Topic::fromJson(*element);
            });
        if (!decoded || !*decoded)
            return {};
        const QList<Topic> &decodedTopics = **decoded;
        for (size_t k = 0; k < toDecode.size(); ++k) {
            QByteArray &entry = made[size_t(toDecode[k])];
            TopicEntry::append(entry, decodedTopics[qsizetype(k)]);
            size += kKeySize + 4 + entry.size();
        }
    }
    QByteArray payload;
    payload.reserve(size);
    appendNumber(payload, quint32(count));
    for (qsizetype i = 0; i < count; ++i) {
        const Key &key = keys[size_t(i)];
        const QByteArray &entry = made[size_t(i)];
        appendEntry(payload, key, entry.isEmpty() ? known.value(key) : QByteArrayView(entry));
    }

    QJsonObject countObject;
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
        {QStringLiteral("entries"), QString::fromLatin1(TopicEntry::mark())},
        {QStringLiteral("checksum"), checksumOf(payload)},
    };
    if (ourLayout)
        header.insert(QStringLiteral("format"), QString::fromLatin1(TopicFile::formatMark()));
    QByteArray record = QJsonDocument(header).toJson(QJsonDocument::Compact);
    record.reserve(record.size() + 1 + payload.size());
    record.append('\n');
    record.append(payload);
    return record;
}

std::optional<TopicStartRecord> TopicStartRecord::decode(const QByteArray &bytes, const TopicFileWriter::Stamp &current)
{
    if (!current.exists)
        return std::nullopt;
    const auto parts = headerOf(bytes);
    if (!parts)
        return std::nullopt;
    const QJsonObject &header = parts->first;
    const QByteArrayView payload = parts->second;
    TopicStartRecord record;
    const auto stamp = stampIn(header);
    const auto at = numberIn(header, "at");
    if (!stamp || !at)
        return std::nullopt;
    record.stamp = *stamp;
    if (!(record.stamp == current))
        return std::nullopt;
    record.at = QDateTime::fromMSecsSinceEpoch(*at, Qt::UTC);
    record.format = header.value(QStringLiteral("format")).toString().toLatin1();
    // The checksum is worked out beside the decoding of the topics, which it then vouches for.
    std::future<QString> checksum = std::async(std::launch::async, [payload] { return checksumOf(payload); });
    const auto checksumMatches = [&] { return header.value(QStringLiteral("checksum")).toString() == checksum.get(); };
    const QJsonObject counts = header.value(QStringLiteral("counts")).toObject();
    for (int s = 0; s < statusCount; ++s) {
        const QJsonValue n = counts.value(toText(TopicStatus(s)));
        if (!n.isDouble() || n.toDouble() < 0)
            return std::nullopt; // the checksum's thread is waited for on the way out
        record.counts[size_t(s)] = qsizetype(n.toDouble());
    }
    const auto entries = entriesIn(payload);
    if (!entries)
        return std::nullopt;
    auto topics = TopicFile::decodeEach(qsizetype(entries->size()), [&](qsizetype i) -> std::optional<Decoded<Topic>> {
        std::optional<Topic> topic = TopicEntry::read((*entries)[size_t(i)].entry);
        if (!topic)
            return std::nullopt;
        return Decoded<Topic>(std::move(*topic));
    });
    if (!checksumMatches() || !topics || !*topics)
        return std::nullopt;
    record.topics = std::move(*topics).value();
    // The held topics must agree with the counts, and be all the record holds.
    std::array<qsizetype, statusCount> held{};
    const QDateTime since = doneSince(record.at);
    for (const Topic &topic : std::as_const(record.topics)) {
        if (!holds(topic, since))
            return std::nullopt;
        ++held[size_t(topic.status)];
    }
    for (const TopicStatus s : {TopicStatus::pending, TopicStatus::inbox, TopicStatus::program}) {
        if (held[size_t(s)] != record.count(s))
            return std::nullopt;
    }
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
    if (!read.bytes && base::OwnFile::setsAside(read.refusal))
        qCWarning(lcTopics).noquote() << "topics: the start record" << path << "is not read:" << read.reason;
    return std::move(read.bytes);
}

} // namespace

std::optional<QByteArray> TopicStartRecord::bytesBeside(const QString &topicFile)
{
    return readRecord(pathFor(topicFile));
}

std::optional<TopicStartRecord> TopicStartRecord::read(const QString &topicFile)
{
    const std::optional<QByteArray> bytes = readRecord(pathFor(topicFile));
    if (!bytes)
        return std::nullopt;
    return decode(*bytes, TopicFileWriter::Stamp::of(topicFile));
}

std::optional<TopicFileWriter::Stamp> TopicStartRecord::vouchedStamp(const QString &topicFile)
{
    // Only its first line, the header.
    const base::OwnFile::Opened opened = base::OwnFile::open(pathFor(topicFile), base::OwnFile::kRecordBound);
    if (!opened.ok())
        return std::nullopt;
    QByteArray line(qsizetype(kHeaderBound), Qt::Uninitialized);
    const ssize_t got = sys::preadAll(opened.descriptor, line.data(), size_t(line.size()), 0);
    sys::close(opened.descriptor);
    if (got < 0)
        return std::nullopt;
    line.truncate(qsizetype(got));
    if (const qsizetype end = line.indexOf('\n'); end >= 0)
        line.truncate(end + 1);
    const QJsonDocument document = QJsonDocument::fromJson(line);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject header = document.object();
    if (header.value(QStringLiteral("version")).toInt() != kVersion ||
        header.value(QStringLiteral("format")).toString().toLatin1() != TopicFile::formatMark())
        return std::nullopt;
    return stampIn(header);
}

} // namespace pelko
