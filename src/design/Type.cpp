#include "design/Type.h"

#include "design/Theme.h"

namespace pelko::design {

QFont TextStyle::font() const
{
    return face == Face::display ? Theme::displayFont(pixels, weight) : Theme::systemFont(pixels, weight);
}

} // namespace pelko::design
