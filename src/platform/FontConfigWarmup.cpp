#include "platform/FontConfigWarmup.h"

#include <fontconfig/fontconfig.h>

namespace pelko::platform {

FontConfigWarmup::FontConfigWarmup()
    : m_thread([] {
          // Loads the default configuration and the font caches it names; the platform's font
          // database asks fontconfig for the same configuration later and finds it loaded.
          FcInit();
      })
{}

FontConfigWarmup::~FontConfigWarmup()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace pelko::platform
