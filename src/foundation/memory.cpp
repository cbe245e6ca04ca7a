/*
 * Wraps the malloc family, puts a counted allocator on top of it and keeps a stack of periodic
 * callbacks. Counted resizing and clearing requests raise live_blocks when a new block appears and
 * end the program on failure; Mem_Free_Null_Void lowers the count again. Both out-of-memory exits
 * release the same emergency reserve before they show their text. The callback stack lives in a
 * counted block itself, so its first push shows up in Mem_Block_Count.
 */
#include "foundation/memory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "foundation/messages.h"
#include "platform/cp850.h"
#include "platform/wrx_messages.h"
#include "platform/wrx_sheets.h"

namespace {

// Standard containers and operator new end the program the same way.
[[maybe_unused]] const std::new_handler installed_handler =
    std::set_new_handler(Out_Of_Memory_Abort);

// Released first thing when memory runs out, so that the message box can
// still be shown.
void* emergency_reserve = std::malloc(64 * 1024);

}  // namespace

void* Mem_Malloc(const char*, int, const char*, std::size_t size) {
    return std::malloc(size);
}

void* Mem_Calloc(const char*, int, const char*, std::size_t count, std::size_t size) {
    return std::calloc(count, size);
}

void* Mem_Realloc(const char*, int, const char*, void* block, std::size_t size) {
    return std::realloc(block, size);
}

char* Mem_Strdup(const char*, int, const char*, const char* text) {
    std::size_t n = std::strlen(text) + 1;
    char* copy = static_cast<char*>(std::malloc(n));
    if (copy) std::memcpy(copy, text, n);
    return copy;
}

void Mem_Free(const char*, int, const char*, void* block) {
    std::free(block);
}

void Out_Of_Memory_Abort() {
    static bool aborting = false;
    if (aborting) std::_Exit(0);  // showing the message ran out of memory too
    aborting = true;
    // The reserve must go before the first message call, which may need memory; clearing the
    // pointer keeps a later exit path from freeing it twice.
    std::free(emergency_reserve);
    emergency_reserve = nullptr;
    Init_Message();
    Fill_Message("Die Aktion erfordert eine Speicherkapazität, die"_cp);
    Fill_Message("vom Rechner zur Zeit nicht zur Verfügung gestellt"_cp);
    Fill_Message("wird. Die Sitzung muß leider abgebrochen werden."_cp);
    Draw_Message();
    std::exit(0);
}

// ---------------------------------------------------------------------------
// Counted allocator.

namespace {

// Fills the three leading arguments of the checked allocator; file and line are those of the place
// where the macro is used.
#define COUNTED __FILE__, __LINE__, "null"

int extra_size = 0;
int live_blocks = 0;

[[noreturn]] void Counted_Out_Of_Memory() {
    // Storing a message in a channel allocates through this same allocator, so the report can fail
    // and come back here; the second entry then goes straight to exit.
    static bool ending = false;
    if (!ending) {
        ending = true;
        std::free(emergency_reserve);
        emergency_reserve = nullptr;
        Message_Printf("Speicher nicht aussreichend!");
    }
    std::exit(0);
}

void* Resize_Counted(void* block, std::size_t total) {
    void* p = Mem_Realloc(COUNTED, block, total);
    if (!p) Counted_Out_Of_Memory();
    // Only a new block raises the count; resizing an existing one leaves the number of blocks as
    // it was.
    if (!block) ++live_blocks;
    return p;
}

}  // namespace

int Mem_Set_Extra_Size(int n) {
    return extra_size = n < 0 ? 0 : n;
}
void Mem_Reset_Block_Count() {
    live_blocks = 0;
}
int Mem_Block_Count() {
    return live_blocks;
}

void* Mem_Check_Or_Exit(void* block) {
    if (!block) Counted_Out_Of_Memory();
    return block;
}

void* Mem_Realloc_Or_Exit(void* block, std::size_t size, int zero) {
    const std::size_t total = size + std::size_t(extra_size);
    // Must be caught here: realloc with 0 bytes may return NULL, which Resize_Counted would take
    // for a lack of memory.
    if (total == 0) {
        if (!block) ++live_blocks;  // counted as a block although none is made
        return nullptr;
    }
    void* p = Resize_Counted(block, total);
    // Clears the old contents too, not just the bytes added by the resize.
    if (zero) std::memset(p, 0, total);
    return p;
}

void* Mem_Calloc_Or_Exit(std::size_t size) {
    const std::size_t total = size + std::size_t(extra_size);
    // Asks for at least one byte, so that NULL can only mean failure.
    void* p = Mem_Calloc(COUNTED, total ? total : 1, 1);
    if (!p) Counted_Out_Of_Memory();
    ++live_blocks;
    return p;
}

double** Mem_Alloc_Matrix(double** block, int rows, int cols) {
    if (rows <= 0 || cols <= 0) return nullptr;
    const std::size_t table = sizeof(double*) * std::size_t(rows);
    const std::size_t cells = sizeof(double) * std::size_t(rows) * std::size_t(cols);
    // Dividing back detects a product that wrapped around: with a 32-bit size_t, 65536 x 65536
    // doubles would give 0 bytes.
    if (cells / sizeof(double) / std::size_t(rows) != std::size_t(cols)) Counted_Out_Of_Memory();
    auto** m =
        static_cast<double**>(Resize_Counted(block, table + cells + std::size_t(extra_size)));
    // The cells start right behind the row pointers. A resize can move the block, and another row
    // count shifts the cells, so every row pointer is set anew; for 2 x 3, m[1] is first + 3.
    auto* first = reinterpret_cast<double*>(reinterpret_cast<char*>(m) + table);
    for (int i = 0; i < rows; ++i) m[i] = first + std::size_t(i) * std::size_t(cols);
    return m;
}

char* Mem_Strdup_Counted(const char* text) {
    char* copy = Mem_Strdup(COUNTED, text);
    ++live_blocks;
    return copy;
}

void Mem_Dup_Doubles(int n, double** block, const double* source) {
    if (n <= 0) return;
    const std::size_t total = sizeof(double) * std::size_t(n) + std::size_t(extra_size);
    *block = static_cast<double*>(Resize_Counted(*block, total));
    std::memcpy(*block, source, sizeof(double) * std::size_t(n));
}

void Mem_Free_Null_Void(void** block) {
    if (!*block) return;
    Mem_Free(COUNTED, *block);
    --live_blocks;
    *block = nullptr;
}

// ---------------------------------------------------------------------------
// Periodic callbacks.

namespace {

// The top entry is items[count - 1]; capacity counts the allocated slots and never falls below
// count once a push is done.
struct Callback_Stack {
    Periodic_Callback* items = nullptr;
    int count = 0;
    int capacity = 0;
};
Callback_Stack callbacks;

// The window library calls the installed function of the active sheet.
void Install(Periodic_Callback fn) {
    Set_CallSometimesFunc_to_PS(fn);
}
Periodic_Callback Top() {
    return callbacks.count ? callbacks.items[callbacks.count - 1] : nullptr;
}

}  // namespace

void Periodic_Callback_Push(Periodic_Callback fn) {
    // Grows in steps of ten: the first push allocates 10 slots, the eleventh makes it 20. Since
    // items starts as NULL, the resize also serves as the first allocation.
    if (++callbacks.count > callbacks.capacity) {
        callbacks.capacity += 10;
        callbacks.items = static_cast<Periodic_Callback*>(Mem_Realloc_Or_Exit(
            callbacks.items, sizeof(Periodic_Callback) * std::size_t(callbacks.capacity), 0));
    }
    callbacks.items[callbacks.count - 1] = fn;
    Install(fn);
}

void Periodic_Callback_Pop() {
    // A pop on an empty stack is harmless to the count and just installs no function.
    if (callbacks.count > 0) --callbacks.count;
    Install(Top());
}

void Periodic_Callback_Suspend() {
    Install(nullptr);
}
void Periodic_Callback_Resume() {
    Install(Top());
}

void Periodic_Callback_Clear() {
    // The slots stay allocated and are reused by the next push.
    callbacks.count = 0;
    Install(nullptr);
}

Periodic_Callback Periodic_Callback_Installed() {
    return Get_CallSometimesFunc_of_PS();
}
