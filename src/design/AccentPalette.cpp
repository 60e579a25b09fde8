/*
 * Turns an accent theme into light and dark colour pairs, built afresh at each call from literals.
 */
#include "design/AccentPalette.h"

namespace pelko::design {

AccentPalette AccentPalette::of(AccentTheme theme)
{
    switch (theme) {
    case AccentTheme::framboise:
        // The rgba repeats the dark accent in decimal (#F27AA6 is 242,122,166), so the two must
        // change together.
        return {DynamicColor::of(u"#D6467C", u"#F27AA6"), DynamicColor::of(u"#A83361", u"#F79BBE"),
                DynamicColor::of(u"#FDEFF4", u"rgba(242,122,166,0.14)")};
    case AccentTheme::lagune:
        return {DynamicColor::of(u"#0E8582", u"#3FD2CE"), DynamicColor::of(u"#0B6461", u"#6FE0DC"),
                DynamicColor::of(u"#E4F4F3", u"rgba(63,210,206,0.14)")};
    case AccentTheme::indigo:
        return {DynamicColor::of(u"#5257E5", u"#8B90FF"), DynamicColor::of(u"#3A3FC2", u"#A9ADFF"),
                DynamicColor::of(u"#EFF0FE", u"rgba(139,144,255,0.14)")};
    // Leaves the switch for the return below, which also catches a value outside the enumerators.
    case AccentTheme::braise: break;
    }
    return {DynamicColor::of(u"#E8542F", u"#FF7A55"), DynamicColor::of(u"#B93F1E", u"#FF9A7C"),
            DynamicColor::of(u"#FFF0EA", u"rgba(255,122,85,0.14)")};
}

QColor AccentPalette::fixedColor(AccentTheme theme)
{
    return of(theme).accent.light();
}

} // namespace pelko::design
