#pragma once

#include <QString>

#include <optional>

#include <qcoro/qcorotask.h>

namespace pelko::share {

// Text piped to the share helper (`echo … | pelko-share`): read without blocking the interface
// until the writer closes its end.
namespace StandardInput {

inline constexpr qint64 kReadCap = 4 * 1024 * 1024; // bytes kept; the rest is read and dropped

// Whether `fd` is a pipe or a file rather than a terminal.
bool isRedirected(int fd = 0);

// Reads `fd` to its end and decodes it as UTF-8 (invalid sequences replaced). Nothing when the
// descriptor cannot be read.
QCoro::Task<std::optional<QString>> readAll(int fd = 0);

} // namespace StandardInput

} // namespace pelko::share
