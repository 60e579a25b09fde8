#pragma once

#include <QList>
#include <QString>
#include <utility>

namespace pelko {

// One placeholder of a prompt template ("@TODAY") and the text that takes its place.
using Placeholder = std::pair<QString, QString>;

// Fills a template in one pass: every occurrence of every placeholder in the template is replaced by its
// value, and the inserted values are never searched again, so a title or a page that happens to contain
// "@ITEMS" stays as it is. Where two placeholders could match at the same place the longer one wins.
// Matching is plain and case-sensitive; an empty placeholder name is ignored.
QString fillPlaceholders(const QString &text, const QList<Placeholder> &values);

} // namespace pelko
