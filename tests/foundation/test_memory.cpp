/*
 * Checks the memory helpers and the stack of periodic callbacks. One family of memory functions
 * takes the place of the call and returns NULL on failure; the counted family ends the program
 * instead and keeps a count of live blocks. That count, the extra size and the callback stack
 * outlive a single call, so the tests that use them record or reset them first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "foundation/memory.h"
#include "platform/wrx_sheets.h"
#include "platform/wrx_window.h"

namespace {

// Expands to two arguments, the file and line where it is used.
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

// The message is matched as a regular expression; .* stands for letters whose bytes depend on the
// encoding.
const char* kAbortMessage =
    "Die Aktion erfordert eine Speicherkapazit.*t, die\n"
    "vom Rechner zur Zeit nicht zur Verf.*gung gestellt\n"
    "wird. Die Sitzung mu.* leider abgebrochen werden.";

TEST(OutOfMemoryDeathTest, AbortShowsThreeLinesAndExitsWithZero) {
    EXPECT_EXIT(Out_Of_Memory_Abort(), testing::ExitedWithCode(0), kAbortMessage);
}

TEST(OutOfMemoryDeathTest, StandardContainersEndTheSameWay) {
    // Volatile keeps the compiler from relying on a known size, so the request is made at run
    // time.
    volatile std::size_t huge = SIZE_MAX / 4;
    EXPECT_EXIT(
        {
            std::vector<char> v(huge);
            std::printf("%d", v[1]);
        },
        testing::ExitedWithCode(0), kAbortMessage);
}

TEST(CountedMemory, CountsLiveBlocks) {
    EXPECT_EQ(Mem_Set_Extra_Size(-5), 0);
    const int before = Mem_Block_Count();

    EXPECT_EQ(Mem_Set_Extra_Size(16), 16);
    // Size 0 plus the extra 16 bytes is a real block, and the last argument 1 has it zeroed.
    auto* z = static_cast<unsigned char*>(Mem_Realloc_Or_Exit(nullptr, 0, 1));
    ASSERT_NE(z, nullptr);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(z[i], 0);
    EXPECT_EQ(Mem_Block_Count(), before + 1);
    z = static_cast<unsigned char*>(Mem_Realloc_Or_Exit(z, 100, 0));  // resizing counts nothing
    EXPECT_EQ(Mem_Block_Count(), before + 1);
    Mem_Free_Null(&z);
    EXPECT_EQ(z, nullptr);
    Mem_Free_Null(&z);  // NULL is left alone
    EXPECT_EQ(Mem_Block_Count(), before);
    // With 16 extra bytes still in force, the next request would not have total size 0.
    Mem_Set_Extra_Size(0);

    // Total size 0: NULL, and still counted as a block.
    EXPECT_EQ(Mem_Realloc_Or_Exit(nullptr, 0, 0), nullptr);
    EXPECT_EQ(Mem_Block_Count(), before + 1);
    // The NULL above was counted and Mem_Free_Null leaves NULL alone, so freeing cannot bring the
    // count back; the reset does.
    Mem_Reset_Block_Count();
    EXPECT_EQ(Mem_Block_Count(), 0);

    void* c = Mem_Calloc_Or_Exit(40);
    double** m = Mem_Alloc_Matrix(nullptr, 3, 2);
    double* d = nullptr;
    const double src[] = {1.5, 2.5, 3.5};
    Mem_Dup_Doubles(3, &d, src);
    char* s = Mem_Strdup_Counted("HEB 300");
    EXPECT_EQ(Mem_Block_Count(), 4);
    EXPECT_EQ(d[2], 3.5);
    EXPECT_STREQ(s, "HEB 300");

    // Three row pointers two doubles apart, right behind the table, in one block.
    EXPECT_EQ(static_cast<void*>(m[0]), static_cast<void*>(m + 3));
    EXPECT_EQ(m[1] - m[0], 2);
    EXPECT_EQ(m[2] - m[1], 2);
    m[2][1] = 7;
    m = Mem_Alloc_Matrix(m, 4, 3);  // reshaped in place of the old block
    EXPECT_EQ(m[3] - m[0], 9);
    // Unlike the zero-sized request above, a matrix without rows is not counted: the count stays
    // at 4.
    EXPECT_EQ(Mem_Alloc_Matrix(nullptr, 0, 5), nullptr);
    EXPECT_EQ(Mem_Block_Count(), 4);

    Mem_Free_Null(&c);
    // Row table and values are one block, so one call frees the matrix.
    Mem_Free_Null(&m);
    Mem_Free_Null(&d);
    Mem_Free_Null(&s);
    EXPECT_EQ(Mem_Block_Count(), 0);
}

TEST(CountedMemoryDeathTest, ExhaustionEndsTheProgramWithZero) {
    EXPECT_EXIT(Mem_Realloc_Or_Exit(nullptr, SIZE_MAX / 2, 0), testing::ExitedWithCode(0),
                "Speicher nicht aussreichend!");
    EXPECT_EXIT(Mem_Check_Or_Exit(nullptr), testing::ExitedWithCode(0),
                "Speicher nicht aussreichend!");
    // 2^60 doubles need 2^63 bytes, more than can be allocated.
    EXPECT_EXIT(Mem_Alloc_Matrix(nullptr, 1 << 30, 1 << 30), testing::ExitedWithCode(0),
                "Speicher nicht aussreichend!");
}

// These bodies stay empty because the next test compares only their addresses.
void First() {}
void Second() {}
void Third() {}

TEST(PeriodicCallbacks, NestedDialogsGiveThePreviousOneBack) {
    Periodic_Callback_Clear();
    Periodic_Callback_Pop();  // an empty stack stays empty
    EXPECT_EQ(Periodic_Callback_Installed(), nullptr);
    Periodic_Callback_Push(First);
    Periodic_Callback_Push(Second);
    Periodic_Callback_Push(Third);
    EXPECT_EQ(Periodic_Callback_Installed(), Third);
    Periodic_Callback_Suspend();
    EXPECT_EQ(Periodic_Callback_Installed(), nullptr);
    Periodic_Callback_Resume();
    EXPECT_EQ(Periodic_Callback_Installed(), Third);
    Periodic_Callback_Pop();
    Periodic_Callback_Pop();
    EXPECT_EQ(Periodic_Callback_Installed(), First);
    // With First still at the bottom the stack reaches 16 entries.
    for (int i = 0; i < 15; ++i) Periodic_Callback_Push(Second);  // grows past 10 entries
    EXPECT_EQ(Periodic_Callback_Installed(), Second);
    Periodic_Callback_Clear();
    EXPECT_EQ(Periodic_Callback_Installed(), nullptr);
    // After a clear, Resume has nothing to bring back.
    Periodic_Callback_Resume();
    EXPECT_EQ(Periodic_Callback_Installed(), nullptr);
}

int outer_ticks = 0, inner_ticks = 0;
void Outer_Tick() {
    ++outer_ticks;
}
void Inner_Tick() {
    ++inner_ticks;
}

TEST(PeriodicCallbacks, ThePushedOneRunsOnIdleTicksOfTheSheet) {
    Wrx_Reset_Sheets();
    Wrx_Script_Clear();
    Periodic_Callback_Clear();
    Define_Prop_Sheet(0, 0, 99, 99, 1, 0, "Dialog", 1, 1);
    Activate_Prop_Sheet();
    Periodic_Callback_Push(Outer_Tick);
    Periodic_Callback_Push(Inner_Tick);
    // Two idle ticks are scripted before the sheet runs; during Edit_Prop_Sheet they reach the top
    // callback and not the one below it.
    Wrx_Script_Idle(2);
    Edit_Prop_Sheet();
    EXPECT_EQ(inner_ticks, 2);
    EXPECT_EQ(outer_ticks, 0);
    Periodic_Callback_Pop();  // the inner dialog closes
    Wrx_Script_Idle(3);
    Edit_Prop_Sheet();
    EXPECT_EQ(inner_ticks, 2);
    // The outer callback gets just the three ticks scripted after the pop; the earlier two are not
    // made up.
    EXPECT_EQ(outer_ticks, 3);
    Periodic_Callback_Clear();
    Wrx_Reset_Sheets();
}

}  // namespace
