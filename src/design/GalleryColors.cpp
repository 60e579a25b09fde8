/*
 * Maps each provenance to three colour pairs, filled in by position: dot, foreground, then
 * background. The backgrounds pair an opaque tint with a translucent one.
 */
#include "design/GalleryColors.h"

namespace pelko::design {

GalleryColors GalleryColors::of(Gallery gallery)
{
    switch (gallery) {
    case Gallery::suggestion:
        return {DynamicColor::of(u"#7E6EF0", u"#A89CFF"), DynamicColor::of(u"#5B4BD1", u"#BDB3FF"),
                DynamicColor::of(u"#EEEBFE", u"rgba(168,156,255,0.16)")};
    case Gallery::list:
        return {DynamicColor::of(u"#E39A2B", u"#F5BE5B"), DynamicColor::of(u"#A86A10", u"#F7CC7E"),
                DynamicColor::of(u"#FCF1DE", u"rgba(245,190,91,0.15)")};
    case Gallery::surface:
        return {DynamicColor::of(u"#4C9DF0", u"#8FC2FA"), DynamicColor::of(u"#2F74C4", u"#8FC2FA"),
                DynamicColor::of(u"#E4F0FD", u"rgba(90,160,240,0.16)")};
    // Leaves the switch for the green set below, which any value without a case also gets, so the
    // function always returns colours.
    case Gallery::stack: break;
    }
    return {DynamicColor::of(u"#2FB383", u"#4FD6A2"), DynamicColor::of(u"#1F8E66", u"#6FE0B5"),
            DynamicColor::of(u"#E3F6EE", u"rgba(79,214,162,0.14)")};
}

} // namespace pelko::design
