// Little-endian single-precision values of the binary catalogue files.
#pragma once

#include <cstdint>
#include <cstring>

// Shifts assemble the value, so the host's byte order does not matter: bytes 00 00 80 3F give
// 0x3F800000, which is 1.0f.
inline float Float_From_LE(const unsigned char* b) {
    const uint32_t bits =
        uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// Inverse of Float_From_LE; shifting puts the lowest byte first.
inline void Float_To_LE(float f, unsigned char* b) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    for (int i = 0; i < 4; ++i) b[i] = static_cast<unsigned char>(bits >> (8 * i));
}
