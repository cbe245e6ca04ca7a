#include "foundation/memory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "foundation/cp850.h"
#include "platform/wrx_messages.h"

namespace {

// Standard containers and operator new end the program the same way.
[[maybe_unused]] const std::new_handler installed_handler = std::set_new_handler(Out_Of_Memory_Abort);

// Released first thing when memory runs out, so that the message box can
// still be shown.
void* emergency_reserve = std::malloc(64 * 1024);

}  // namespace

void* Mem_Malloc(const char*, int, const char*, std::size_t size) { return std::malloc(size); }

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

void Mem_Free(const char*, int, const char*, void* block) { std::free(block); }

void Out_Of_Memory_Abort() {
    static bool aborting = false;
    if (aborting) std::_Exit(0);  // showing the message ran out of memory too
    aborting = true;
    std::free(emergency_reserve);
    emergency_reserve = nullptr;
    Init_Message();
    Fill_Message("Die Aktion erfordert eine Speicherkapazität, die"_cp);
    Fill_Message("vom Rechner zur Zeit nicht zur Verfügung gestellt"_cp);
    Fill_Message("wird. Die Sitzung muß leider abgebrochen werden."_cp);
    Draw_Message();
    std::exit(0);
}
