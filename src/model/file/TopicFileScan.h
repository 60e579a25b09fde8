#pragma once

#include "model/file/TopicStartRecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace pelko {

// The first screens of a topic file no start record answers for (another program wrote or copied
// it), found without decoding every topic: one pass over the bytes reads each topic's status (and
// a done one's finish), and only the topics a start record would hold are decoded, as the whole
// file's decoding decodes them. What it gives is the record the topic file's writer would make of the
// file now, so that the topic file's sync starts from it and reads the whole file on another thread.
//
// A topic whose status or finish is written in an odd form (escapes, a repeated key, another
// type) is decoded whole to read them. When the bytes are not one array of objects, or a topic it
// decodes does not decode, there is nothing: the whole file is then read at once, and that read
// says what is wrong.
//
// A large file is read into memory of its own, never mapped nor held by a lease: another program
// writing it meanwhile neither waits nor fails, and the scan then simply gives nothing (the file
// changed under it). It is then walked and decoded on all cores. Its walk is cut into pieces where a topic
// seems to begin a line at the array's own indentation (a raw line break never stands inside a
// JSON text); each piece is walked on its own, and the walk of the piece before must end exactly
// where the next one was taken to begin. When one does not, or the file is laid out otherwise (on
// one line), the file is walked once from its start, as a small file always is: the record is the
// same either way.
namespace TopicFileScan {

// Below this size, a file is read whole at once: it takes no longer than the scan.
constexpr qint64 kWorthScanning = qint64(1) << 20;

// The record of a file's `bytes` made at `at`, with `stamp` as the file's (and no encoding mark:
// the bytes are not vouched for).
std::optional<TopicStartRecord> scan(const QByteArray &bytes, const QDateTime &at,
                                     const TopicFileWriter::Stamp &stamp = {});
// Reads the topic file at `path` and scans it; nothing when it is smaller than kWorthScanning, is
// not a regular file of the person's own, or changed while it was read. `meanwhile` runs once its
// bytes are read, before they are checked as still the file's (a test acts there as another
// program writing it).
std::optional<TopicStartRecord> read(const QString &path, const QDateTime &at,
                                     const std::function<void()> &meanwhile = {});

// Where a walk shared out in `pieces` would cut `bytes`: past the first, where each piece's first
// topic seems to begin (in increasing order; fewer, or none, when no such place is found).
QList<qsizetype> pieceStarts(const QByteArray &bytes, int pieces);
// The scan with its walk cut at `starts`, each taken as where a topic begins and checked as such
// (none: the file is walked once from its start). scan() cuts it at pieceStarts().
std::optional<TopicStartRecord> scanInPieces(const QByteArray &bytes, const QDateTime &at,
                                             const TopicFileWriter::Stamp &stamp, const QList<qsizetype> &starts);

} // namespace TopicFileScan
} // namespace pelko
