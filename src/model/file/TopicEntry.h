#pragma once

#include "model/Topic.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace pelko {

// A topic as the start record keeps it (TopicStartRecord): its fields in a fixed binary layout, and
// the blocks it keeps packed (its long texts, its brief, its links, the fields this build does not
// know) copied as they stand, so that taking it back copies them instead of compressing them again
// as decoding the topic file does.
//
// Read back, it is the topic it was made from as the topic file holds it: dates in whole seconds,
// texts as UTF-8, the values many topics hold alike shared as Topic::fromJson shares them.
struct TopicEntry {
    // Appends the entry of `topic` to `out`.
    static void append(QByteArray &out, const Topic &topic);
    // The topic of an entry; nothing when the bytes are not an entry of this layout, whole and
    // alone.
    static std::optional<Topic> read(QByteArrayView entry);
    // A short mark of this layout and of the way the packed blocks are made: the digest of the
    // entry of a topic with every field filled. Entries made under another mark are not taken.
    static QByteArray mark();
};

} // namespace pelko
