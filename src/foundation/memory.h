// Memory of the whole system.
//
// The checked allocator takes, in front of the usual arguments, the caller's
// source file, line and the name of the allocated type; it behaves exactly as
// malloc, calloc, realloc, strdup and free and only returns NULL on failure.
// Callers test every result: the design program and the dialogs end through
// Out_Of_Memory_Abort, the libraries return their own failure result.
//
// The counted allocator wraps it, counts the live blocks and ends the program
// itself when memory runs out, so its callers never see a failed allocation.
#pragma once

#include <cstddef>

void* Mem_Malloc(const char* file, int line, const char* type, std::size_t size);
void* Mem_Calloc(const char* file, int line, const char* type, std::size_t count,
                 std::size_t size);
// NULL on failure; the old block then stays valid.
void* Mem_Realloc(const char* file, int line, const char* type, void* block, std::size_t size);
char* Mem_Strdup(const char* file, int line, const char* type, const char* text);
void Mem_Free(const char* file, int line, const char* type, void* block);

// Shows "Die Aktion erfordert eine Speicherkapazität, die" / "vom Rechner zur
// Zeit nicht zur Verfügung gestellt" / "wird. Die Sitzung muß leider
// abgebrochen werden." in the message box and ends the program with code 0.
// It is also the new-handler, so standard containers obey the same rule.
[[noreturn]] void Out_Of_Memory_Abort();
