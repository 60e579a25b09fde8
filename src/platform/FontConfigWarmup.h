#pragma once

#include <thread>

namespace pelko::platform {

// The desktop's font configuration read ahead: fontconfig reads its configuration files and
// its caches the first time anything asks it for a font (a few milliseconds), which on its own
// would fall on the interface thread as the first window measures its first text. Made before
// the application, it starts that reading on a thread of its own while the application is made;
// the interface then finds it done. It waits for the reading to end when it goes.
class FontConfigWarmup {
public:
    FontConfigWarmup();
    ~FontConfigWarmup();
    FontConfigWarmup(const FontConfigWarmup &) = delete;
    FontConfigWarmup &operator=(const FontConfigWarmup &) = delete;

private:
    std::thread m_thread;
};

} // namespace pelko::platform
