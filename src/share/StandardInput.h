#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

namespace pelko::share {

// Text piped to the share helper (`echo … | pelko-share`): read without blocking the interface
// until the writer closes its end, and never more than a share can hold.
namespace StandardInput {

// More than this is refused, before anything is shared: the application reads no shared item
// larger than this either.
inline constexpr qint64 maxBytes = qint64(8) * 1024 * 1024;

// Whether `fd` is a pipe or a file rather than a terminal.
bool isRedirected(int fd = 0);

struct Reading {
    enum class Outcome {
        text,    // read to its end: `text`
        tooLong, // more than the limit came; reading stopped there
        failed,  // the descriptor cannot be read
    } outcome = Outcome::failed;
    QString text;
};

// Whether `fd` has something to read (bytes, or its end) within `milliseconds`, the event loop
// running meanwhile.
QCoro::Task<bool> arrivesWithin(int fd, int milliseconds);

// Reads `fd` to its end and decodes it as UTF-8 (invalid sequences replaced), a slice at a time
// so that the window stays live even on an input that never ends (/dev/zero, `yes`): reading
// stops as soon as more than `limit` bytes came.
QCoro::Task<Reading> readAll(int fd = 0, qint64 limit = maxBytes);

// What the person is told when the input is refused (French, translated).
QString tooLongMessage();

} // namespace StandardInput

} // namespace pelko::share
