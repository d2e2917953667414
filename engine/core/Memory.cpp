#include "engine/core/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

inline namespace engine {

void Memory::GiveBackFree() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace engine
