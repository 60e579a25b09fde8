#pragma once

#include "design/Color.h"
#include "model/Gallery.h"

namespace pelko::design {

// The colours of a provenance: its strong colour (dots and markers), text in that colour, and
// a tint fill. stack is green, suggestion violet, list amber, surface blue.
struct GalleryColors {
    DynamicColor dot;
    DynamicColor foreground;
    DynamicColor background;

    static GalleryColors of(Gallery gallery);
};

} // namespace pelko::design
