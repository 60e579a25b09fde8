#pragma once

#include "model/Json.h"
#include "model/Topic.h"

#include <QByteArray>
#include <QList>

#include <functional>
#include <optional>
#include <vector>

namespace pelko {

// The topic file's format: a JSON array of topics in stored order, pretty-printed with four
// spaces, keys sorted, dates in UTC with whole seconds. The topic file's sync, demo mode and the search
// engine all write it through these functions, so every topic file reads alike.
//
// A file is assembled from one encoded fragment per topic, so a writer can keep the
// fragments of unchanged topics and encode only what changed.
namespace TopicFile {

// The whole file for a list of topics.
QByteArray encode(const QList<Topic> &topics);
// One topic as it stands inside the file's array (indented one level, no trailing comma
// or line break).
QByteArray encodeFragment(const Topic &topic);
// The file made of fragments, in order.
QByteArray assemble(const QList<QByteArray> &fragments);

// Where a topic's fragment stands in a file: its first byte and its length. A topic without one
// (not yet written, changed since, or laid out otherwise in the file) has none (offset -1).
struct Range {
    qint64 offset = -1;
    qint64 size = 0;
    bool isValid() const { return offset >= 0; }
    bool operator==(const Range &) const = default;
};

// A topic of a file that this build cannot decode (a status a newer build writes, a value of
// another type, bytes that are not UTF-8...): kept as it came, its bytes written back with the
// file after the topics, so that one odd topic never costs the rest, nor itself.
struct OddTopic {
    QByteArray bytes;        // the element as it stands in the file, from its "{" to its "}"
    QString problem;         // why it does not decode
    std::optional<QUuid> id; // its id, when it has one this build reads
    bool operator==(const OddTopic &other) const { return bytes == other.bytes; }
    // Reads the id of an element, when it is an object with one.
    static std::optional<QUuid> idOf(const QJsonValue &element);
};

// Decodes `count` topics, the i-th made by `make(i)`, shared out among a few threads. All or
// nothing: the error reported is the one of the first bad topic. Nothing when `make` found an
// element that is not JSON at all. With `skipped`, an element that does not decode is left out
// instead (its index marked there) and the others are decoded.
std::optional<Decoded<QList<Topic>>> decodeEach(qsizetype count,
                                                const std::function<std::optional<Decoded<Topic>>(qsizetype)> &make,
                                                std::vector<char> *skipped = nullptr);
// Decodes a whole file. Without `odd`, one bad topic rejects the whole file; with it, the topics
// that do not decode are kept there, in order, and the others read. A file that is not one JSON
// array (cut short, not JSON at all) is rejected either way.
Decoded<QList<Topic>> decode(const QByteArray &bytes, QList<OddTopic> *odd = nullptr);
// Decodes a whole file and gives, in `ranges` (parallel to the topics), where each topic's
// fragment stands in `bytes`: only where its bytes are exactly the fragment this build encodes
// for the decoded topic, so that a writer may copy them instead of encoding the topic again.
// Old summary labels are cleaned (see cleanSummary), on the decoding threads; a cleaned topic has
// no range, so the file keeps its label until the topic is written again.
// When `asWritten` (the file is known to be exactly what this build assembled from its
// fragments) a topic standing on lines of its own as a fragment does is taken as it is;
// otherwise its bytes are compared, on the decoding threads, with its encoding.
// A decoded topic equal to one of `held` (topics already in memory, as the part a start shows) is
// that very one in the list, taken on its decoding thread: the list holds one copy of it, and the
// copy decoded is let go at once rather than once the whole file is in.
Decoded<QList<Topic>> decode(const QByteArray &bytes, QList<Range> &ranges, bool asWritten,
                             const QList<Topic> &held = {}, QList<OddTopic> *odd = nullptr);
// Whether `topics`, decoded from `bytes`, hold everything the file says of them: no key with a
// value (at any depth, in a link, a brief, a correction...) that their encoding lacks. Values a
// topic holds in its own form (a date, a link, a number) count as held. The file's odd topics (see
// OddTopic: elements whose id is not the next topic's) are kept whole and not looked at. False
// when the file is not one array or some topic is not in it.
bool holdsEverything(const QByteArray &bytes, const QList<Topic> &topics);
// The file's topics then its odd ones, as a file.
QByteArray assemble(const QList<QByteArray> &fragments, const QList<OddTopic> &odd);
// An odd topic as it stands inside the file's array.
QByteArray oddFragment(const OddTopic &odd);
// The elements of the file's array as they stand in it (from each "{" to its "}"), and each in a
// canonical form (compact, keys sorted: two elements holding the same, at every depth, have the
// same); nothing when the file is not one array.
std::optional<QList<QByteArray>> elementsOf(const QByteArray &bytes);
QByteArray canonical(const QByteArray &element);
// Whether `bytes` look like a fragment: the first line indented, one object, nothing after it.
bool looksLikeFragment(QByteArrayView bytes);

// A topic with every field filled, the same in every build: what the marks of the encodings are
// made from.
Topic sampleWithEveryField();
// A short mark of how this build encodes a topic: the digest of the fragment of a topic with
// every field filled. Two builds that encode alike have the same mark.
QByteArray formatMark();

// Removes a trailing provenance label that older versions appended to summaries
// ("Nouvelle version · Ta stack" → "Nouvelle version"). Returns whether it changed.
bool cleanSummary(QString &summary);
bool cleanSummary(Topic &topic);

} // namespace TopicFile
} // namespace pelko
