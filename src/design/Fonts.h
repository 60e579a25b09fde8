#pragma once

#include <QString>

namespace pelko::design {

// The display face shipped with the application ("Bricolage Grotesque", SIL Open Font Licence,
// resources/fonts/). Its files are registered once, on first use; when they cannot be read the
// platform's fallback for the family applies.
class Fonts {
public:
    // Registers the shipped font files with the application's font database, once.
    // Returns whether the display family is available.
    static bool ensureLoaded();
    static QString displayFamily();
};

} // namespace pelko::design
