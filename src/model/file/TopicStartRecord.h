#pragma once

#include "model/Topic.h"
#include "model/file/TopicFileWriter.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace pelko {

// What the first screens need of a topic file, kept beside it ("<file>.start") so that a start
// does not wait on reading every topic: how many topics stand in each status, and the topics of
// the first screens themselves (to sort, pending, in the program, done in the last eight days:
// the week's minutes come from them). The topic file's sync writes it after each of its own writes.
//
// It is Pelko's own, laid out for a quick start: a line of JSON (its version, the file it was made
// from: device, inode, size, modification and change times; the counts, a checksum of what
// follows, the marks of the encodings) and then its topics as TopicEntry keeps them, each under
// the key of its fragment in the file, so that taking it in copies their packed texts rather than
// compressing them again, and the next record takes the entries of unchanged topics as they are.
// A record that does not match the file as it is now, that is damaged, of another version or
// made by another encoding is ignored and the file is read whole, as without one. The topic file
// itself never depends on it.
struct TopicStartRecord {
    // How far back the record keeps done topics: a week and a day covers the current week of
    // any start, whatever day the week starts on.
    static constexpr int doneDays = 8;
    static constexpr int statusCount = 6;

    TopicFileWriter::Stamp stamp;
    QDateTime at; // when it was made: done topics from doneDays before are in it
    std::array<qsizetype, statusCount> counts{};
    QList<Topic> topics; // in the file's order
    QByteArray format;   // the mark of the encoding that wrote the file (TopicFile::formatMark), if known

    qsizetype count(TopicStatus status) const { return counts[size_t(status)]; }
    qsizetype total() const;

    // "<file>.start" beside the topic file.
    static QString pathFor(const QString &topicFile);
    // The earliest finish of the done topics a record made at `at` holds.
    static QDateTime doneSince(const QDateTime &at) { return at.addDays(-doneDays); }
    // Whether a record holds `topic` (done topics: finished at `since` or later).
    static bool holds(const Topic &topic, const QDateTime &since);
    // The same from what it reads of the topic: its status and when it was finished
    // (finishedAt), against `since` in milliseconds since the epoch.
    static bool holds(TopicStatus status, qint64 finished, qint64 since)
    {
        switch (status) {
        case TopicStatus::pending:
        case TopicStatus::inbox:
        case TopicStatus::program: return true;
        case TopicStatus::done: return finished >= since;
        case TopicStatus::reserve:
        case TopicStatus::dismissed: return false;
        }
        return false;
    }
    // When a topic was finished, in milliseconds since the epoch; before every date when never.
    static qint64 finishedAt(const Topic &topic);
    // The record for a file of that stamp, made at `at`: the counts and the held topics, in the
    // file's order, given by their fragments as the file holds them (TopicFile::encodeFragment) and,
    // when at hand, by the topics themselves (`topics`, parallel to them, or none). The entry of a
    // fragment that `previous` (the record it replaces, as read) holds is taken from it as it
    // stands; the others are made from the topic, or from the fragment decoded. `ourLayout` when
    // the file's bytes are this build's fragments (it wrote them, or read them as such): the
    // record then carries the mark of this build's encoding, and vouches for the file
    // (vouchedStamp). Nothing when a fragment does not decode.
    static QByteArray encode(const TopicFileWriter::Stamp &stamp, const QDateTime &at,
                             const std::array<qsizetype, statusCount> &counts, const QList<QByteArrayView> &fragments,
                             const QList<Topic> &topics = {}, QByteArrayView previous = {}, bool ourLayout = true);
    // The bytes of the record beside `topicFile`, as they are (for encode's `previous`).
    static std::optional<QByteArray> bytesBeside(const QString &topicFile);
    // The record in `bytes` when it is whole and made from the file as `current` stamps it.
    static std::optional<TopicStartRecord> decode(const QByteArray &bytes, const TopicFileWriter::Stamp &current);
    // Reads and decodes the record beside `topicFile` against the file as it is now.
    static std::optional<TopicStartRecord> read(const QString &topicFile);
    // The stamp of the file the record beside `topicFile` was made from, when that record was made
    // by a build that encodes topics as this one does (TopicFile::formatMark): a file that still has
    // that stamp is exactly what such a build wrote, fragment by fragment. Reads only the record's
    // first line.
    static std::optional<TopicFileWriter::Stamp> vouchedStamp(const QString &topicFile);
};

} // namespace pelko
