/*
 * Turns bytes of unknown encoding into code page 850 in two stages. The first looks at the leading
 * bytes and decodes UTF-16 or UTF-8 strictly into a list of code points, or returns the input
 * untouched when neither applies. The second maps each code point back to one byte. A decoder
 * gives up on the first bad sequence, so a text is either decoded whole or not at all.
 */
#include "platform/text_encoding.h"

#include <cstddef>
#include <optional>

#include "platform/cp850.h"

namespace {

constexpr char32_t kInvalid = char32_t(-1);

// One strict UTF-8 sequence at s[i]: the code point and i past it, or
// kInvalid for a malformed, overlong or surrogate sequence or one beyond
// U+10FFFF.
char32_t Next_Utf8(std::string_view s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80) {
        ++i;
        return c;
    }
    // C0, C1 and F5 to FF can never start a valid sequence, and 80 to BF are continuation bytes;
    // all of them give -1.
    const int extra = c >= 0xC2 && c <= 0xDF   ? 1
                      : c >= 0xE0 && c <= 0xEF ? 2
                      : c >= 0xF0 && c <= 0xF4 ? 3
                                               : -1;
    if (extra < 0 || i + std::size_t(extra) >= s.size()) return kInvalid;
    // The shift leaves just the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for 1, 2 or 3
    // further bytes. E2 82 AC gives 0x2, then 0x82, then 0x20AC.
    char32_t cp = c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const unsigned char cc = byte(i + std::size_t(k));
        if ((cc & 0xC0) != 0x80) return kInvalid;
        cp = (cp << 6) | (cc & 0x3F);
    }
    static constexpr char32_t kLeast[4] = {0, 0x80, 0x800, 0x10000};
    // Catches overlong forms that the lead byte lets through: E0 80 80 decodes to 0, below the
    // least value 0x800 of three bytes.
    if (cp < kLeast[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kInvalid;
    i += std::size_t(extra) + 1;
    return cp;
}

std::optional<std::u32string> Decode_Utf8(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const char32_t cp = Next_Utf8(s, i);
        if (cp == kInvalid) return std::nullopt;
        out += cp;
    }
    return out;
}

// UTF-16 after its mark; none for an odd length or an unpaired surrogate.
std::optional<std::u32string> Decode_Utf16(std::string_view s, bool big_endian) {
    if (s.size() % 2 != 0) return std::nullopt;
    const auto unit = [&](std::size_t k) {
        const unsigned a = static_cast<unsigned char>(s[k]),
                       b = static_cast<unsigned char>(s[k + 1]);
        return char32_t(big_endian ? (a << 8) | b : (b << 8) | a);
    };
    std::u32string out;
    for (std::size_t k = 0; k < s.size(); k += 2) {
        const char32_t u = unit(k);
        if (u >= 0xDC00 && u <= 0xDFFF) return std::nullopt;
        if (u < 0xD800 || u > 0xDBFF) {
            out += u;
            continue;
        }
        if (k + 2 >= s.size()) return std::nullopt;
        const char32_t low = unit(k + 2);
        if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
        // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        out += 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
        k += 2;
    }
    return out;
}

bool Starts_With(std::string_view s, std::string_view mark) {
    return s.substr(0, mark.size()) == mark;
}

bool Has_High_Byte(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return true;
    return false;
}

}  // namespace

Cp850_Text To_Code_Page_850(std::string_view bytes) {
    Cp850_Text r;
    std::optional<std::u32string> points;
    if (Starts_With(bytes, "\xFF\xFE") || Starts_With(bytes, "\xFE\xFF")) {
        const bool big = bytes[0] == '\xFE';
        r.encoding = big ? "UTF-16BE" : "UTF-16LE";
        points = Decode_Utf16(bytes.substr(2), big);
    } else if (Starts_With(bytes, "\xEF\xBB\xBF")) {
        r.encoding = "UTF-8";
        points = Decode_Utf8(bytes.substr(3));
    } else if (Has_High_Byte(bytes) && (points = Decode_Utf8(bytes))) {
        r.encoding = "UTF-8";
    } else {
        // Plain ASCII lands here, and so does a text without a mark whose high bytes fail as
        // UTF-8: that failure is no refusal.
        r.text.assign(bytes);
        return r;
    }
    if (!points) {
        r.refused = true;
        return r;
    }
    r.text.reserve(points->size());
    for (const char32_t cp : *points) {
        const int b = cp850::From_Unicode(cp);
        if (b >= 0) {
            r.text += static_cast<char>(b);
            continue;
        }
        if (r.replaced++ == 0) r.first_replaced = cp;
        r.text += '?';
    }
    return r;
}
