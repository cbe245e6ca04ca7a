/*
 * Passes the run-time size straight to the C library; regions must not overlap.
 */
#include "parts/record_bytes.h"

#include <cstring>

void Record_Copy_Bytes(void* dst, const void* src, std::size_t n) {
    std::memcpy(dst, src, n);
}

void Record_Clear_Bytes(void* dst, std::size_t n) {
    std::memset(dst, 0, n);
}
