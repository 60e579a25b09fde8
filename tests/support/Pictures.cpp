#include "support/Pictures.h"

#include <QImage>

#include <set>

namespace pelko::test {

std::size_t colours(const QImage &image)
{
    std::set<QRgb> seen;
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3)
            seen.insert(image.pixel(x, y));
    }
    return seen.size();
}

} // namespace pelko::test
