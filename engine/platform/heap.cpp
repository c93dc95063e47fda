#include "engine/platform/heap.h"

// Any header of the C library says whether it is glibc.
#include <cstddef>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

void KeepHeapWarm()
{
#ifdef __GLIBC__
    // If the heap were trimmed at each free, the page faults would triple the frame time; and an arena for each
    // worker thread would keep memory that nobody else can use.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_ARENA_MAX, 2);
#endif
}

void ReturnFreeMemory()
{
#ifdef __GLIBC__
    // Only this also releases the free pages between chunks still in use, where the rasteriser's ever-changing
    // frames leave most of what the heap holds: trimming its top alone would give back almost nothing.
    malloc_trim(0);
#endif
}

}  // namespace engine
