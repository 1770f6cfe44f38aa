#include "platform/memory_reuse.h"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tovik {

void keepFreedMemoryForReuse() {
#if defined(__GLIBC__)
    // Up to 128 MiB kept at the heap's top, and blocks below 32 MiB taken from the heap: more
    // than a run at the format's limit ever frees at once.
    mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
#endif
}

}  // namespace tovik
