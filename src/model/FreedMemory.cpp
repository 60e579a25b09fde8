/*
 * Asks glibc to give free heap memory back; with other C libraries nothing is released.
 */
#include "model/FreedMemory.h"

#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace pelko {

void releaseFreedMemory()
{
    std::thread(releaseFreedMemoryHere).detach();
}

void releaseFreedMemoryHere()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace pelko
