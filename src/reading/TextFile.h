#pragma once

#include <QString>

#include <optional>

namespace pelko {

// The text of a small file read from the disk: nothing when it cannot be opened, is larger than
// `maxBytes`, or is not valid UTF-8.
std::optional<QString> readUtf8File(const QString &path, qint64 maxBytes);

} // namespace pelko
