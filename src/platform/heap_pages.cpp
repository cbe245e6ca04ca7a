#include "platform/heap_pages.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)
namespace {

// Pages are aligned to this at least; where the system's pages are larger,
// the request fails and the faults come as before.
constexpr std::uintptr_t kPage = 4096;

// The most asked for at once: each half stays below the size from which the
// allocator maps a block of its own (128 kB) rather than taking it from the
// heap.
constexpr std::size_t kMost_Ahead = 240 * 1024;

// The whole pages of [block, block + bytes) made present in one call.
void Make_Whole_Present(std::uintptr_t block, std::size_t bytes) {
    const std::uintptr_t from = (block + kPage - 1) & ~(kPage - 1);
    const std::uintptr_t to = (block + bytes) & ~(kPage - 1);
    if (to > from) (void)::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
}

}  // namespace
#endif

void Heap_Make_Present_Ahead(std::size_t bytes) {
#if defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)
    if (bytes < 2 * kPage || bytes > kMost_Ahead) return;
    // The free top is not given back to the system before it holds more
    // than this: the pages made present stay the allocator's until the work
    // takes them.
    if (::mallopt(M_TRIM_THRESHOLD, int(bytes + 256 * 1024)) == 0) return;
    // Two blocks taken from the top one after the other (the heap grown
    // where the top is smaller) are the memory the allocator gives next
    // once they are given back.
    const std::size_t half = bytes / 2;
    void* low = std::malloc(half);
    void* high = low ? std::malloc(bytes - half) : nullptr;
    if (high) {
        const std::uintptr_t a = reinterpret_cast<std::uintptr_t>(low);
        const std::uintptr_t b = reinterpret_cast<std::uintptr_t>(high);
        // One stretch when the second block follows the first, as it does
        // when both come from the top.
        if (b > a && b - a <= half + 64) {
            Make_Whole_Present(a, b + (bytes - half) - a);
        } else {
            Make_Whole_Present(a, half);
            Make_Whole_Present(b, bytes - half);
        }
    }
    std::free(high);
    std::free(low);
#else
    (void)bytes;
#endif
}
