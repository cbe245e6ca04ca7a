// Utility base: output to a file that may be absent, debug output on standard
// output, time measurement of program sections and two string tools.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdio>

#include "platform/printf_format.h"

#define JD_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))

// Formatted output into file; a NULL file writes nothing and gives 0, else the
// result of fprintf.  Every print-list and plot writer writes through it, so a
// computation without an output file runs silently.
int Fprintf_If_Open_V(FILE* file, const char* format, std::va_list args) JD_PRINTF(2, 0);
// A format without conversions (its "%%" written as '%'), for the many
// fixed code lines of the print list.
int Fprintf_If_Open_Text(FILE* file, const char* format);
template <class... Args>
int Fprintf_If_Open(FILE* file, Printf_Format<Args...> format, Args... args) {
    if constexpr (sizeof...(Args) == 0)
        return Fprintf_If_Open_Text(file, format.text);
    else
        return printf_format::Forward(
            [file](const char* f, std::va_list a) { return Fprintf_If_Open_V(file, f, a); }, format,
            args...);
}

// Debug output: on at program start; NULL switches it off, anything else on.
// The handle is never written to: debug output always goes to standard output.
void Debug_Set_Output(const void* handle);
// Prints to standard output and flushes while debug output is on; else 0.
int Debug_Printf(const char* format, ...) JD_PRINTF(1, 2);

// Time measurement, printed through Debug_Printf.  Slots 0 to 99.
void Timing_Enable(const void* handle);
void Timer_Start(int slot);
void Timer_Stop(int slot, const char* label);

// Copies at most n-1 characters and fills the rest of the n bytes with zero
// bytes; nothing for a NULL argument or n = 0.  Returns destination.
char* Str_Copy_N(char* destination, const char* source, std::size_t n);
// Removes trailing blanks (and a final line feed that follows them).
void Str_Trim_Trailing_Blanks(char* text);

// 1 when the cross-section program "X7-SILOX\Sx.exe" exists under the
// directory named by "EXEC"; the answer of the first call is kept for the run.
int Section_Program_Present();
