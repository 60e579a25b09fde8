/*
 * Turns a text role into a QFont, asking Theme for the font of its face at each call.
 */
#include "design/Type.h"

#include "design/Theme.h"

namespace pelko::design {

QFont TextStyle::font() const
{
    switch (face) {
    case Face::display: return Theme::displayFont(pixels, weight);
    case Face::mono: return Theme::monoFont(pixels, weight);
    case Face::system: break;
    }
    return Theme::systemFont(pixels, weight);
}

} // namespace pelko::design
