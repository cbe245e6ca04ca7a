// Code page 850 text.
//
// Every text of the system, in memory and in files, is code page 850 bytes.
// Literals are written readably in UTF-8 and converted at compile time:
//
//     OLI_Printf(f, "Die Daten können nicht gelesen werden!"_cp);
//     "M╬\\Ed╬r"_cp          // ╬ is the print-list markup byte 0xCE
//
// A character outside code page 850 (or malformed UTF-8) makes the literal
// fail to compile.  Bytes 0x00..0x7F are ASCII.  Only the platform's text
// drawing and human-readable dumps turn code page 850 back into UTF-8
// (Cp850_To_Utf8).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cp850 {

// Unicode code point of each byte 0x80..0xFF.
inline constexpr std::array<char32_t, 128> kHigh = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,  // B0
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,  // C8
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,  // D0
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,  // D8
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,  // E0
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,  // E8
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,  // F0
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,  // F8
};

// Code point of a code page 850 byte.
constexpr char32_t To_Unicode(unsigned char b) {
    return b < 0x80 ? char32_t(b) : kHigh[b - 0x80];
}

// Byte of a code point, or -1 when code page 850 has no such character.
constexpr int From_Unicode(char32_t cp) {
    if (cp < 0x80) return int(cp);
    for (int i = 0; i < 128; ++i)
        if (kHigh[i] == cp) return 0x80 + i;
    return -1;
}

// Decodes one UTF-8 sequence at s[i] (length n); advances i.
// Returns the code point or char32_t(-1) on malformed input.
constexpr char32_t Decode_Utf8(const char* s, std::size_t n, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    if (c < 0x80) {
        ++i;
        return c;
    }
    int extra = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0) return char32_t(-1);
    char32_t cp = c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        if (i + k >= n) return char32_t(-1);
        unsigned char cc = byte(i + k);
        if ((cc & 0xC0) != 0x80) return char32_t(-1);
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += extra + 1;
    return cp;
}

// A UTF-8 string literal as a template argument.
template <std::size_t N>
struct Utf8_Literal {
    char text[N]{};
    consteval Utf8_Literal(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
    }
};

// Called only where a literal holds a character that code page 850 lacks:
// not constexpr, so the constant evaluation fails and the build stops.
void literal_has_character_outside_code_page_850();

template <std::size_t N>
struct Encoded {
    char data[N]{};  // NUL-terminated code page 850 bytes
    std::size_t size = 0;
};

template <std::size_t N>
consteval Encoded<N> Encode(const char (&s)[N]) {
    Encoded<N> out{};
    std::size_t i = 0, o = 0;
    const std::size_t n = N - 1;  // without the terminating NUL
    while (i < n) {
        char32_t cp = Decode_Utf8(s, n, i);
        int b = cp == char32_t(-1) ? -1 : From_Unicode(cp);
        if (b < 0) literal_has_character_outside_code_page_850();
        out.data[o++] = static_cast<char>(b);
    }
    out.data[o] = '\0';
    out.size = o;
    return out;
}

template <Utf8_Literal L>
struct Literal_Store {
    static constexpr Encoded<sizeof(L.text)> value = Encode(L.text);
};

// Runtime conversions, for text drawing, dumps and tests (header-only, so
// that the platform layer below the foundation can use them too).
inline std::string To_Utf8(std::string_view cp850_text) {
    std::string out;
    out.reserve(cp850_text.size() * 2);
    for (unsigned char b : cp850_text) {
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

// UTF-8 to code page 850; nullopt when a character has no byte there.
inline std::optional<std::string> From_Utf8(std::string_view utf8_text) {
    std::string out;
    out.reserve(utf8_text.size());
    std::size_t i = 0;
    while (i < utf8_text.size()) {
        char32_t cp = Decode_Utf8(utf8_text.data(), utf8_text.size(), i);
        if (cp == char32_t(-1)) return std::nullopt;
        int b = From_Unicode(cp);
        if (b < 0) return std::nullopt;
        out += static_cast<char>(b);
    }
    return out;
}

}  // namespace cp850

// "text"_cp: the code page 850 bytes of a UTF-8 literal, NUL-terminated,
// with static storage.
template <cp850::Utf8_Literal L>
constexpr const char* operator""_cp() {
    return cp850::Literal_Store<L>::value.data;
}

// "text"_cpv: the same as a string_view (its length in code page 850 bytes).
template <cp850::Utf8_Literal L>
constexpr std::string_view operator""_cpv() {
    return {cp850::Literal_Store<L>::value.data, cp850::Literal_Store<L>::value.size};
}
