#pragma once

#include "model/TopicStartRecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace pelko {

// The first screens of a topic file no start record answers for (another program wrote or copied
// it), found without decoding every topic: one pass over the bytes reads each topic's status (and
// a done one's finish), and only the topics a start record would hold are decoded, as the whole
// file's decoding decodes them. What it gives is the record the store's writer would make of the
// file now, so that the store starts from it and reads the whole file on another thread.
//
// A topic whose status or finish is written in an odd form (escapes, a repeated key, another
// type) is decoded whole to read them. When the bytes are not one array of objects, or a topic it
// decodes does not decode, there is nothing: the whole file is then read at once, and that read
// says what is wrong.
namespace TopicFileScan {

// Below this size, a file is read whole at once: it takes no longer than the scan.
constexpr qint64 kWorthScanning = qint64(1) << 20;

// The record of a file's `bytes` made at `at`, with `stamp` as the file's (and no encoding mark:
// the bytes are not vouched for).
std::optional<TopicStartRecord> scan(const QByteArray &bytes, const QDateTime &at,
                                     const TopicFileWriter::Stamp &stamp = {});
// Reads the topic file at `path` and scans it; nothing when it is smaller than kWorthScanning, is
// not a regular file of the person's own, or changed while it was read.
std::optional<TopicStartRecord> read(const QString &path, const QDateTime &at);

} // namespace TopicFileScan
} // namespace pelko
