#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "fresh_process.h"
#include "platform/heap_pages.h"

namespace {

// Whether the blocks come from the C library's own allocator (not from a
// sanitizer's).
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
constexpr bool kLibrary_Allocator = true;
#else
constexpr bool kLibrary_Allocator = false;
#endif

// Whether the system makes pages present on request (Linux 5.14 on).
bool Populate_Supported() {
#ifdef MADV_POPULATE_WRITE
    const long page = ::sysconf(_SC_PAGESIZE);
    void* p = ::mmap(nullptr, std::size_t(page), PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return false;
    const bool ok = ::madvise(p, std::size_t(page), MADV_POPULATE_WRITE) == 0;
    ::munmap(p, std::size_t(page));
    return ok;
#else
    return false;
#endif
}

// The whole pages of [block, block + bytes) that are not present.
int Pages_Absent(const void* block, std::size_t bytes) {
    const std::uintptr_t page = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(block) + page - 1) & ~(page - 1);
    const std::uintptr_t to = (reinterpret_cast<std::uintptr_t>(block) + bytes) & ~(page - 1);
    if (to <= from) return 0;
    std::vector<unsigned char> present((to - from) / page);
    if (::mincore(reinterpret_cast<void*>(from), to - from, present.data()) != 0) return -1;
    int absent = 0;
    for (unsigned char p : present) absent += (p & 1) ? 0 : 1;
    return absent;
}

TEST(Heap_Pages, HeapMadePresentAheadWithoutTouchingLiveBlocks) {
    Run_In_Fresh_Process([] {
        // Live blocks below the top keep every byte.
        std::vector<unsigned char*> live;
        for (std::size_t n : {24u, 1000u, 5000u}) {
            auto* b = static_cast<unsigned char*>(std::malloc(n));
            ASSERT_NE(b, nullptr);
            for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<unsigned char>(i * 7 + n);
            live.push_back(b);
        }
        Heap_Make_Present_Ahead(64 * 1024);
        Heap_Make_Present_Ahead(0);
        Heap_Make_Present_Ahead(std::size_t(1) << 40);  // beyond what it takes: nothing done
        std::size_t k = 0;
        for (std::size_t n : {24u, 1000u, 5000u}) {
            for (std::size_t i = 0; i < n; ++i)
                ASSERT_EQ(live[k][i], static_cast<unsigned char>(i * 7 + n)) << n << " " << i;
            std::free(live[k++]);
        }
        // More than the free top the start leaves (some 128 kB): the heap is
        // grown, and the blocks the allocator gives next, up to the bytes
        // asked for, are present before they are first written, also after
        // blocks given back in between.
        if (kLibrary_Allocator && Populate_Supported()) {
            Heap_Make_Present_Ahead(200 * 1024);
            void* small = std::malloc(100);
            std::free(small);
            void* first = std::malloc(90 * 1024);
            void* second = std::malloc(90 * 1024);
            ASSERT_NE(first, nullptr);
            ASSERT_NE(second, nullptr);
            EXPECT_EQ(Pages_Absent(first, 90 * 1024), 0);
            EXPECT_EQ(Pages_Absent(second, 90 * 1024), 0);
            std::free(second);
            std::free(first);
        }
    });
}

}  // namespace
