#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace pelko::HtmlEntities {

// One named character reference of HTML5: its name (without "&" and ";") and the one or two
// characters it stands for (`second` is 0 for one).
struct Entry {
    const char *name;
    char32_t first;
    char32_t second;
};

// Every named reference of HTML5, sorted by name (HtmlEntityTable.cpp, generated once by
// tools/html_entities.py).
extern const Entry kTable[];
extern const std::size_t kTableSize;

// The reference named `name` (case-sensitive, without "&" and ";"), or nothing.
const Entry *find(std::string_view name);

// The longest name in the table, in bytes.
inline constexpr std::size_t kLongestName = 31;

} // namespace pelko::HtmlEntities
