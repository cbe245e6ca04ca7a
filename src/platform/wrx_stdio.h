// The stdio function table through which the environment's layout calls
// (and the print-list writer) act on the program's open files.
#pragma once

#include <cstddef>
#include <cstdio>

#include "platform/fast_printf.h"

inline constexpr int WRX_STDIO_SLOTS = 18;

// The 18 slots in their fixed order after the count.
struct WRX_Stdio_Table {
    int count;  // WRX_STDIO_SLOTS
    FILE* (*Fopen)(const char* name, const char* mode);
    int (*Fclose)(FILE* file);
    std::size_t (*Fread)(void* data, std::size_t size, std::size_t n, FILE* file);
    std::size_t (*Fwrite)(const void* data, std::size_t size, std::size_t n, FILE* file);
    int (*Ferror)(FILE* file);
    int (*Fscanf)(FILE* file, const char* format, ...) __attribute__((format(scanf, 2, 3)));
    int (*Fprintf)(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
    int (*Fseek)(FILE* file, long offset, int origin);
    long (*Ftell)(FILE* file);
    int (*Fsetpos)(FILE* file, const fpos_t* pos);
    int (*Fgetpos)(FILE* file, fpos_t* pos);
    char* (*Fgets)(char* buffer, int size, FILE* file);
    int (*Fgetc)(FILE* file);
    int (*Fputs)(const char* text, FILE* file);
    int (*Fputc)(int c, FILE* file);
    int (*Ungetc)(int c, FILE* file);
    int (*Sscanf)(const char* text, const char* format, ...) __attribute__((format(scanf, 2, 3)));
    int (*Sprintf)(char* buffer, const char* format, ...) __attribute__((format(printf, 2, 3)));
};

// The table in use.  Until the program hands over its own it is the
// platform's table of the C run-time functions, so it is never NULL.
extern const WRX_Stdio_Table* WRX_STDIO_FCT;

// Makes `table` the one in use.  0 when taken; 1 when refused (NULL, a count
// other than 18 or an empty slot), and the table in use stays.
int WRXSetStdioFctPtr(const WRX_Stdio_Table* table);

// The platform's own table of the C run-time functions.
const WRX_Stdio_Table* WRX_Runtime_Stdio_Table(void);

// An fprintf slot for a program's table: every format through the fast
// formatter (Fast_Vfprintf: the C library's bytes).
int WRX_Fast_Fprintf(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The runtime table's fprintf slot.
int WRX_Runtime_Fprintf(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));

// What the fprintf slot in use does for WRX_STDIO_FCT->Fprintf(file, "%s",
// text), for the size bytes at text (no zero among them, one after them):
// the slot's result, negative on a write error.  The platform's own slots
// (the runtime table's and WRX_Fast_Fprintf) hand a finished text to the
// stream as it is (Fast_Vfprintf); with one of them in use the bytes go
// into the stream by their length, without the call through the table
// and the count of the text.  Any other slot is called.
inline int WRX_Stdio_Put_Text(FILE* file, const char* text, std::size_t size) {
    const auto slot = WRX_STDIO_FCT->Fprintf;
    if ((slot == WRX_Fast_Fprintf || slot == WRX_Runtime_Fprintf) && size <= 0x7fffffff)
        return Fast_Write(file, text, size) ? int(size) : -1;
    return slot(file, "%s", text);
}

// Long output files (the print list, the plot file) get a 32 kB stdio buffer
// instead of the default 4 kB: a refresh then writes its ~200 kB in a few
// calls instead of some fifty.  Call right after fopen, before the file's
// first operation; close such a file with WRX_Close_Output, which frees its
// buffer.  When both static buffers are held the file keeps stdio's default.
void WRX_Give_Output_Buffer(FILE* file);
int WRX_Close_Output(FILE* file);
