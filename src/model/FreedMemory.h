#pragma once

namespace pelko {

// Hands what the allocator holds freed back to the system, on a thread of its own (it takes a
// while and nothing waits for it): after a large file was read or written, its bytes, its parse
// and its encoding would otherwise stay resident for the life of the process.
void releaseFreedMemory();
// The same, on the calling thread (one of its own already).
void releaseFreedMemoryHere();

} // namespace pelko
