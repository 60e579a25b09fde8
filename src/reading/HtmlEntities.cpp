#include "reading/HtmlEntities.h"

#include <algorithm>

namespace pelko::HtmlEntities {

const Entry *find(std::string_view name)
{
    if (name.empty() || name.size() > kLongestName)
        return nullptr;
    const Entry *end = kTable + kTableSize;
    const Entry *it = std::lower_bound(
        kTable, end, name, [](const Entry &entry, std::string_view key) { return std::string_view(entry.name) < key; });
    if (it == end || std::string_view(it->name) != name)
        return nullptr;
    return it;
}

} // namespace pelko::HtmlEntities
