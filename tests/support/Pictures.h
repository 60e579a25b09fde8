#pragma once

#include <cstddef>

class QImage;

namespace pelko::test {

// How many different colours a picture holds, read every third pixel of every third row: a blank
// or failed render holds one or two, a screen with text, pictures and shadows holds hundreds.
std::size_t colours(const QImage &image);

} // namespace pelko::test
