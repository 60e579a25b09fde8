#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QFileDevice;

namespace pelko::base {

// Whole-file writes that say why they failed. A write that fills the disk first writes part of
// the bytes and reports no error at all (the system only refuses the next call), so a caller
// that stops at the short count has nothing better than "Unknown error" to show; these carry on
// until the system gives its reason.
namespace FileWrite {

struct Failure {
    QString reason;       // for the person: a full disk in plain words, else the system's text
    bool noSpace = false; // the disk (or the person's quota) is full
};

// Writes all of `bytes` to the open `file`. Nothing when every byte went, else why not.
std::optional<Failure> writeAll(QFileDevice &file, const QByteArray &bytes);
// Why the last operation on `file` failed.
Failure failureOf(const QFileDevice &file);
// A system call's failure (its errno) in the person's words, never the system's English text.
Failure failureOfSystem(int error);
// Writes `bytes` to `path` at once through a temporary file that replaces it
// (QSaveFile). Nothing on success, else why not; nothing is left half-written.
std::optional<Failure> replace(const QString &path, const QByteArray &bytes);

} // namespace FileWrite

} // namespace pelko::base
