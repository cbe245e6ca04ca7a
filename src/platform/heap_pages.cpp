#include "platform/heap_pages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void Heap_Make_Top_Present(std::size_t bytes) {
#if defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)
    // The top chunk ends at the program break; its size is what the
    // allocator could give back at the top.
    const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(::sbrk(0));
    const std::size_t top = ::mallinfo2().keepcost;
    const long page_size = ::sysconf(_SC_PAGESIZE);
    if (end == std::uintptr_t(-1) || top == 0 || top > end || page_size <= 0) return;
    const std::uintptr_t page = std::uintptr_t(page_size);
    // From the first whole page after the top chunk's header.
    const std::uintptr_t from = (end - top + 2 * sizeof(std::size_t) + page - 1) & ~(page - 1);
    if (from >= end) return;
    const std::uintptr_t to = (bytes < end - from ? from + bytes : end) & ~(page - 1);
    if (to > from) (void)::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#else
    (void)bytes;
#endif
}
