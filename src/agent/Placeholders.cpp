/*
 * Scans a template once from left to right, copying characters and swapping in the value of the
 * longest placeholder that matches at each position.
 */
#include "agent/Placeholders.h"

#include <algorithm>

namespace pelko {

QString fillPlaceholders(const QString &text, const QList<Placeholder> &values)
{
    QList<const Placeholder *> byLength;
    byLength.reserve(values.size());
    for (const Placeholder &value : values) {
        if (!value.first.isEmpty())
            byLength.append(&value);
    }
    // With "@ITEM" and "@ITEMS" both given, the longer is tried first, so "@ITEMS" never becomes
    // the value of "@ITEM" plus "S". The stable sort lets the earlier of two equal names win.
    std::stable_sort(byLength.begin(), byLength.end(),
                     [](const Placeholder *a, const Placeholder *b) { return a->first.size() > b->first.size(); });

    QString out;
    out.reserve(text.size());
    const QStringView view(text);
    qsizetype i = 0;
    while (i < view.size()) {
        const Placeholder *hit = nullptr;
        for (const Placeholder *candidate : byLength) {
            if (view.sliced(i).startsWith(candidate->first)) {
                hit = candidate;
                break;
            }
        }
        if (hit) {
            out += hit->second;
            // Moves past the name in the template; the value went to the output, which is not
            // scanned.
            i += hit->first.size();
        } else {
            out += view[i];
            ++i;
        }
    }
    return out;
}

} // namespace pelko
