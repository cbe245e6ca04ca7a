// Whole-record byte copies and clears of the part records and the records
// built on them (bolts, profiles, bolted connections, component records:
// some hundred per load combination).
//
// GCC expands a memcpy or memset of a known size from a few hundred bytes
// up to 8 kB into a string instruction (rep movsq, rep stosq), whose
// start-up on current x86-64 processors costs more than the whole vector
// loop of the C library: a copy of 400 to 1200 bytes about 30 ns against
// 12 to 17 ns, a clear of 264 to 1128 bytes 24 to 45 ns against 7 to 16 ns
// on the development machine.  These functions are out of line, so the
// library does the work.
#pragma once

#include <cstddef>
#include <type_traits>

void Record_Copy_Bytes(void* dst, const void* src, std::size_t n);
void Record_Clear_Bytes(void* dst, std::size_t n);

// Every byte of *src, padding included, onto *dst.
template <class Record>
void Record_Copy(Record* dst, const Record* src) {
    static_assert(std::is_trivially_copyable_v<Record>, "a plain record");
    Record_Copy_Bytes(dst, src, sizeof(Record));
}

// Every byte of *r zero, padding included.
template <class Record>
void Record_Clear(Record* r) {
    static_assert(std::is_trivially_copyable_v<Record>, "a plain record");
    Record_Clear_Bytes(r, sizeof(Record));
}
