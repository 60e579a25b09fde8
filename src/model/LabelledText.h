#pragma once

#include <QString>

namespace pelko {

// A label and what it labels on one line, joined as the interface language writes it: "Prochaine
// fouille : lundi 8:00" in French (a no-break space before the colon), "Next search: Monday
// 8:00 AM" in English. The separator is each language's string table's, never French's by
// default.
QString labelledText(const QString &label, const QString &value);

} // namespace pelko
