#include "components/component_memo.h"

#include <algorithm>
#include <cstdint>

namespace memo_pack {

// The packed bytes: runs over the 64-byte blocks, each a count of zero
// blocks left out and a count of blocks as given (two bytes each, low byte
// first) and those blocks; then the bytes after the last whole block as
// given.  Blocks of a cache line: 8-byte words would leave out some more
// bytes at four times the work.
namespace {

constexpr std::size_t kWord = 64;
constexpr std::size_t kCounts = 4;
constexpr std::size_t kRun_Max = 0xFFFF;  // blocks in a count

void Put_Count(unsigned char* at, std::size_t count) {
    at[0] = static_cast<unsigned char>(count & 0xFF);
    at[1] = static_cast<unsigned char>(count >> 8);
}

std::size_t Count_At(const unsigned char* at) {
    return std::size_t(at[0]) | std::size_t(at[1]) << 8;
}

bool Zero_Word(const unsigned char* src, std::size_t word) {
    std::uint64_t w[kWord / 8];
    std::memcpy(w, src + word * kWord, kWord);
    std::uint64_t any = 0;
    for (std::uint64_t x : w) any |= x;
    return any == 0;
}

}  // namespace

std::size_t Pack(const unsigned char* src, std::size_t n, unsigned char* dst, std::size_t room) {
    const std::size_t words = n / kWord, tail = n - words * kWord;
    std::size_t w = 0, length = 0;
    while (w < words) {
        std::size_t zeros = 0, given = 0;
        while (w + zeros < words && zeros < kRun_Max && Zero_Word(src, w + zeros)) ++zeros;
        while (w + zeros + given < words && given < kRun_Max && !Zero_Word(src, w + zeros + given))
            ++given;
        if (length + kCounts + given * kWord > room) return 0;
        Put_Count(dst + length, zeros);
        Put_Count(dst + length + 2, given);
        std::memcpy(dst + length + kCounts, src + (w + zeros) * kWord, given * kWord);
        length += kCounts + given * kWord;
        w += zeros + given;
    }
    if (length + tail > room) return 0;
    if (tail) std::memcpy(dst + length, src + words * kWord, tail);
    return length + tail;
}

void Unpack(const unsigned char* packed, std::size_t length, unsigned char* dst, std::size_t n) {
    const std::size_t words = n / kWord, tail = n - words * kWord;
    std::size_t w = 0, p = 0;
    while (w < words && p + kCounts <= length) {
        const std::size_t zeros = Count_At(packed + p), given = Count_At(packed + p + 2);
        std::memset(dst + w * kWord, 0, zeros * kWord);
        std::memcpy(dst + (w + zeros) * kWord, packed + p + kCounts, given * kWord);
        w += zeros + given;
        p += kCounts + given * kWord;
    }
    if (tail) std::memcpy(dst + words * kWord, packed + p, tail);
}

}  // namespace memo_pack
