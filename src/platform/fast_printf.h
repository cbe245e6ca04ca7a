// printf-style formatting with the same bytes as the C library, fast for
// the conversions the print list and the plot file use.
//
// The numbers of a drawing are written by the ten thousand: the C
// library's printf turns every %f through its multi-precision path, which
// dominated a refresh run.  These functions format %d, %i, %u, %ld, %lu,
// %lld, %zu, %c, %s, %% and %f/%F/%lf (flags '-', '+', ' ', '0', width and
// precision, '*' included) themselves; a floating value goes through
// std::to_chars, which rounds the exact binary value correctly, as glibc
// does, so the text is the same to the byte.  Any other conversion, flag or
// length (%e, %g, %x, '#', non-finite values ...) hands the whole call to
// the C library.
//
// Fast_Vfprintf formats into one buffer and writes it with one fwrite.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdio>

// As vsnprintf: the length of the whole text, at most size - 1 bytes and a
// terminating zero written to buffer (when size > 0); negative on error.
int Fast_Vsnprintf(char* buffer, std::size_t size, const char* format, va_list args);
int Fast_Snprintf(char* buffer, std::size_t size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// As vfprintf: the number of bytes written, negative on error.
int Fast_Vfprintf(std::FILE* file, const char* format, va_list args);
int Fast_Fprintf(std::FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
