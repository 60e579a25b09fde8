#pragma once

#include "model/Json.h"
#include "model/Topic.h"

#include <QByteArray>
#include <QList>

namespace pelko {

// The topic file's format: a JSON array of topics in stored order, pretty-printed with four
// spaces, keys sorted, dates in UTC with whole seconds. The store, demo mode and the search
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

// Decodes a whole file: one bad topic rejects the whole file.
Decoded<QList<Topic>> decode(const QByteArray &bytes);
// Decodes a whole file and gives each topic's fragment as well, in `fragments` (parallel to the
// topics), made on the decoding threads. When `asWritten` (the file is known to be exactly what
// this build assembled from its fragments) a topic's fragment is its own bytes in the file;
// otherwise, or where the bytes are not laid out as a fragment, the decoded topic is encoded
// again, so that a file in any other layout is written back in this one.
Decoded<QList<Topic>> decode(const QByteArray &bytes, QList<QByteArray> &fragments, bool asWritten);

// A short mark of how this build encodes a topic: the digest of the fragment of a topic with
// every field filled. Two builds that encode alike have the same mark.
QByteArray formatMark();

// Removes a trailing provenance label that older versions appended to summaries
// ("Nouvelle version · Ta stack" → "Nouvelle version"). Returns whether it changed.
bool cleanSummary(QString &summary);

} // namespace TopicFile
} // namespace pelko
