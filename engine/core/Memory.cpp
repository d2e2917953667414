#include "engine/core/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

inline namespace engine {

namespace {

constexpr int LargeBlockBytes = 1024 * 1024;
// The free pages at the heap's top that it keeps rather than gives back at once. Set too low, the drawing's own blocks,
// freed and taken again with every frame, would go back and be faulted in anew each time.
constexpr int KeptTopBytes = 4 * LargeBlockBytes;

} // namespace

void Memory::GiveBackFree() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void Memory::GiveLargeBlocksPagesOfTheirOwn() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, KeptTopBytes);
#endif
}

} // namespace engine
