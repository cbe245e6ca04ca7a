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
void* Mem_Calloc(const char* file, int line, const char* type, std::size_t count, std::size_t size);
// NULL on failure; the old block then stays valid.
void* Mem_Realloc(const char* file, int line, const char* type, void* block, std::size_t size);
char* Mem_Strdup(const char* file, int line, const char* type, const char* text);
void Mem_Free(const char* file, int line, const char* type, void* block);

// Shows "Die Aktion erfordert eine Speicherkapazität, die" / "vom Rechner zur
// Zeit nicht zur Verfügung gestellt" / "wird. Die Sitzung muß leider
// abgebrochen werden." in the message box and ends the program with code 0.
// It is also the new-handler, so standard containers obey the same rule.
[[noreturn]] void Out_Of_Memory_Abort();
// Counted allocator.  Every request is enlarged by the extra size.
int Mem_Set_Extra_Size(int n);  // negative gives 0; returns the stored value
void Mem_Reset_Block_Count();
int Mem_Block_Count();
// NULL ends the program with "Speicher nicht aussreichend!"; else returns it.
void* Mem_Check_Or_Exit(void* block);
// Resizes (allocates for NULL) to size + extra bytes; zero != 0 clears the
// whole block.  A total of 0 gives NULL and touches nothing.
void* Mem_Realloc_Or_Exit(void* block, std::size_t size, int zero);
void* Mem_Calloc_Or_Exit(std::size_t size);
// One block: rows row pointers followed by rows x cols doubles.  NULL for
// rows or cols 0.  Freed as one block.
double** Mem_Alloc_Matrix(double** block, int rows, int cols);
// Copy through the checked allocator; NULL when it fails (no exit).
char* Mem_Strdup_Counted(const char* text);
// Resizes *block to n doubles and copies n doubles of source into it.
void Mem_Dup_Doubles(int n, double** block, const double* source);
// Frees *block (when not NULL), counts it and sets *block to NULL.
template <class T>
void Mem_Free_Null(T** block);
void Mem_Free_Null_Void(void** block);

template <class T>
void Mem_Free_Null(T** block) {
    void* p = *block;
    Mem_Free_Null_Void(&p);
    *block = static_cast<T*>(p);
}

// Periodic callbacks of nested dialogs: the window library calls one periodic
// function of the active property sheet; each dialog pushes its own and pops
// it when it closes, giving the previous one back.
using Periodic_Callback = void (*)();
void Periodic_Callback_Push(Periodic_Callback fn);
void Periodic_Callback_Pop();
void Periodic_Callback_Suspend();  // installs none, keeps the stack
void Periodic_Callback_Resume();   // installs the top entry again
void Periodic_Callback_Clear();
// The function installed now (NULL: none).
Periodic_Callback Periodic_Callback_Installed();
