#include "foundation/memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

#define HERE __FILE__, __LINE__

TEST(CheckedMemory, BehavesAsTheRunTimeLibrary) {
    auto* a = static_cast<int*>(Mem_Calloc(HERE, "int", 4, sizeof(int)));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a[0] | a[1] | a[2] | a[3], 0);
    a[3] = 7;
    a = static_cast<int*>(Mem_Realloc(HERE, "int", a, 100 * sizeof(int)));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a[3], 7);
    Mem_Free(HERE, "int", a);
    Mem_Free(HERE, "int", nullptr);

    char* s = Mem_Strdup(HERE, "char", "Kopfplatte");
    ASSERT_NE(s, nullptr);
    EXPECT_STREQ(s, "Kopfplatte");
    Mem_Free(HERE, "char", s);

    void* p = Mem_Malloc(HERE, "double", 16);
    EXPECT_NE(p, nullptr);
    // A failed growth returns NULL and leaves the old block valid.
    EXPECT_EQ(Mem_Realloc(HERE, "double", p, SIZE_MAX / 2), nullptr);
    EXPECT_EQ(Mem_Malloc(HERE, "double", SIZE_MAX / 2), nullptr);
    Mem_Free(HERE, "double", p);
}

const char* kAbortMessage =
    "Die Aktion erfordert eine Speicherkapazit.*t, die\n"
    "vom Rechner zur Zeit nicht zur Verf.*gung gestellt\n"
    "wird. Die Sitzung mu.* leider abgebrochen werden.";

TEST(OutOfMemoryDeathTest, AbortShowsThreeLinesAndExitsWithZero) {
    EXPECT_EXIT(Out_Of_Memory_Abort(), testing::ExitedWithCode(0), kAbortMessage);
}

TEST(OutOfMemoryDeathTest, StandardContainersEndTheSameWay) {
    volatile std::size_t huge = SIZE_MAX / 4;
    EXPECT_EXIT(
        {
            std::vector<char> v(huge);
            std::printf("%d", v[1]);
        },
        testing::ExitedWithCode(0), kAbortMessage);
}

}  // namespace
