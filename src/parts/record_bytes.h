// Whole-record byte copies of the part records and the records built on
// them (bolts, profiles, bolted connections: some hundred copies per load
// combination).
//
// GCC expands a memcpy of a known size from about 256 bytes up to 8 kB
// into a string instruction (rep movsq), whose start-up on current x86-64
// processors costs more than the whole vector copy of the C library: for
// 400 to 1200 bytes about 30 ns against 12 to 17 ns on the development
// machine.  Record_Copy_Bytes is out of line, so the library copies.
#pragma once

#include <cstddef>

void Record_Copy_Bytes(void* dst, const void* src, std::size_t n);

// Every byte of *src, padding included, onto *dst.
template <class Record>
void Record_Copy(Record* dst, const Record* src) {
    Record_Copy_Bytes(dst, src, sizeof(Record));
}
