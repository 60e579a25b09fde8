#include "model/FreedMemory.h"

#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace pelko {

void releaseFreedMemory()
{
#if defined(__GLIBC__)
    std::thread([] { malloc_trim(0); }).detach();
#endif
}

} // namespace pelko
