/*
 * Converts text between a single-byte code page and UTF-8, one character at a time, with the
 * mapping left to the per-character helpers.
 */
#include "foundation/cp850.h"

namespace cp850 {

std::string To_Utf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    // The unsigned type keeps bytes from 0x80 up from turning negative.
    for (unsigned char b : text) {
        char32_t cp = To_Unicode(b);
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

std::optional<std::string> From_Utf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        // Decode_Utf8 advances i itself; one undecodable or unmappable character discards the
        // whole result.
        char32_t cp = Decode_Utf8(text.data(), text.size(), i);
        if (cp == char32_t(-1)) return std::nullopt;
        int b = From_Unicode(cp);
        if (b < 0) return std::nullopt;
        out += static_cast<char>(b);
    }
    return out;
}

}  // namespace cp850
