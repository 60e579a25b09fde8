#pragma once

#include "model/Json.h"

namespace pelko {

// Where a topic comes from. Coded in JSON as its text ("stack", "suggestion", "list", "surface").
//   stack:      belongs to one of the person's projects
//   suggestion: comes from one of the person's interests
//   list:       a link the person captured or shared, once studied
//   surface:    anything else worth a look
enum class Gallery : quint8 { stack, suggestion, list, surface };

template <>
struct EnumTable<Gallery> {
    static constexpr std::array entries{
        EnumEntry<Gallery>{Gallery::stack, "stack"},
        EnumEntry<Gallery>{Gallery::suggestion, "suggestion"},
        EnumEntry<Gallery>{Gallery::list, "list"},
        EnumEntry<Gallery>{Gallery::surface, "surface"},
    };
};

// The short French title shown beside a topic ("Ta stack", "Suggestion", "Ta liste", "En surface").
QString galleryTitle(Gallery gallery);

} // namespace pelko
