#pragma once

#include <QString>
#include <QStringView>

namespace pelko {

// Whether `c` is a blank that typed text loses at its ends: a tab or any space separator
// (no-break and wide spaces included). Line breaks are not blanks.
bool isBlank(QChar c);

// `text` without blanks at either end; line breaks and the inside stay as typed.
QString trimmedBlanks(QStringView text);

} // namespace pelko
