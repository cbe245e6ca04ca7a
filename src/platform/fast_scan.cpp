#include "platform/fast_scan.h"

#include <langinfo.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

bool Digit(char c) {
    return c >= '0' && c <= '9';
}

// A plain number in the buffered text: where its sign (or first digit)
// starts, where it ends (at a blank that stands in the buffer), and its
// value as significand 10^scale, where the mantissa has at most 19 digits
// (leading zeros counted) and the exponent at most three.
struct Token {
    std::size_t start = 0, end = 0;
    bool fits = true;               // significand and scale hold the value
    std::uint64_t significand = 0;  // the mantissa's digits, the point dropped
    int scale = 0;
};

// The eight characters at c as one word, the first in the lowest byte (as
// x86 and arm64 load them).
[[gnu::always_inline]] inline std::uint64_t Eight_At(const char* c) {
    std::uint64_t x;
    std::memcpy(&x, c, sizeof x);
    if constexpr (std::endian::native == std::endian::big) x = __builtin_bswap64(x);
    return x;
}

constexpr std::uint64_t kHigh = 0x8080808080808080u, kOnes = 0x0101010101010101u;

// The count of digits that start the eight characters of x.  A byte counts
// as a digit where its low seven bits lie in '0'..'9' and its high bit is
// clear.
[[gnu::always_inline]] inline int Leading_Digits(std::uint64_t x) {
    const std::uint64_t low = x & ~kHigh;
    const std::uint64_t at_least_0 = low + (0x80 - '0') * kOnes;    // high bit: >= '0'
    const std::uint64_t beyond_9 = low + (0x80 - '9' - 1) * kOnes;  // high bit: > '9'
    const std::uint64_t other = ~(at_least_0 & ~beyond_9 & ~x) & kHigh;
    return other ? std::countr_zero(other) >> 3 : 8;
}

// The value of the first n (1..8) digits of x, the first the most
// significant: the digits moved to the high lanes (zeros before them are
// leading zeros; a borrow of the subtraction runs from a byte up into the
// following ones only, past the digits, and is shifted out with them), then
// eight lanes of one digit summed into four of two, two of four and one of
// eight, with no carry between lanes.
[[gnu::always_inline]] inline std::uint64_t Digits_Value(std::uint64_t x, int n) {
    std::uint64_t d = (x - '0' * kOnes) << (8 * (8 - n));
    d = (d * 10 + (d >> 8)) & 0x00FF00FF00FF00FFu;
    d = (d * 100 + (d >> 16)) & 0x0000FFFF0000FFFFu;
    return (d * 10000 + (d >> 32)) & 0xFFFFFFFFu;
}

// The digits that start the eight characters at c: their count and, where
// there are any, their value.
[[gnu::always_inline]] inline int Eight_Digits(const char* c, std::uint64_t& value) {
    const std::uint64_t x = Eight_At(c);
    const int n = Leading_Digits(x);
    if (n > 0) value = Digits_Value(x, n);
    return n;
}

constexpr std::uint64_t kTens_To_8[9] = {1,      10,      100,      1000,     10000,
                                         100000, 1000000, 10000000, 100000000};

// The digits from c on added to w (w = 10 w + digit for each, modulo 2^64);
// where they end.  Eight at a time while eight characters stand before last.
[[gnu::always_inline]] inline const char* Add_Digits(const char* c, const char* last,
                                                     std::uint64_t& w) {
    while (last - c >= 8) {
        std::uint64_t v = 0;
        const int n = Eight_Digits(c, v);
        if (n == 0) return c;
        w = w * kTens_To_8[n] + v;
        c += n;
        if (n < 8) return c;
    }
    for (; c < last && Digit(*c); ++c) w = 10 * w + std::uint64_t(*c - '0');
    return c;
}

// Inlined into both readers: it runs for every number of a data file.
[[gnu::always_inline]] inline bool Read_Token(std::string_view text, bool real, Token& t) {
    const char* const begin = text.data();
    const char* const last = begin + text.size();
    const char* c = begin;
    while (c < last && Fast_Blank(*c)) ++c;
    t.start = std::size_t(c - begin);
    if (c < last && (*c == '+' || *c == '-')) ++c;
    // Up to 19 digits the significand stays below 10^19 < 2^64; beyond them
    // it wraps, and fits says so.  Summed in a local: a store into the token
    // would have to be written before every character read.  A single
    // digit (the most frequent whole part) is taken alone.
    std::uint64_t w = 0;
    const char* const first_digit = c;
    if (c < last && Digit(*c)) {
        w = std::uint64_t(*c++ - '0');
        if (c < last && Digit(*c)) c = Add_Digits(c, last, w);
    }
    if (c == first_digit) return false;
    std::size_t digits = std::size_t(c - first_digit);
    if (real && c < last && *c == '.') {
        const char* const first_decimal = ++c;
        c = Add_Digits(c, last, w);
        const std::size_t decimals = std::size_t(c - first_decimal);
        digits += decimals;
        t.scale = -int(std::min<std::size_t>(decimals, 20));
    }
    t.significand = w;
    t.fits = digits <= 19;
    if (real && c < last && (*c == 'e' || *c == 'E')) {
        ++c;
        const bool down = c < last && *c == '-';
        if (c < last && (*c == '+' || *c == '-')) ++c;
        const char* const first_exponent = c;
        int e = 0;
        for (; c < last && Digit(*c); ++c)
            if (c - first_exponent < 3) e = 10 * e + (*c - '0');
        if (c == first_exponent) return false;
        if (c - first_exponent > 3) t.fits = false;
        t.scale += down ? -e : e;
    }
    t.end = std::size_t(c - begin);
    return c < last && Fast_Blank(*c);
}

// Whether a digit of the mantissa from first on (up to an exponent or
// last) is not zero.
bool Nonzero_Mantissa(const char* first, const char* last) {
    for (; first < last && *first != 'e' && *first != 'E'; ++first)
        if (*first >= '1' && *first <= '9') return true;
    return false;
}

// The value of a token in one correctly rounded operation where that is
// exact (Clinger's fast path): a significand of at most 2^53 and a power of
// ten within 10^±22 are doubles without rounding, and one IEEE product or
// quotient of them rounds once, to the nearest — the value std::from_chars
// and strtod give; false where the token needs more.  Without its sign.
constexpr double kExact_Tens[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                    1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                    1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool Exact_Value(const Token& t, double* value) {
    if (!t.fits || t.significand > (std::uint64_t(1) << 53) || t.scale < -22 || t.scale > 22)
        return false;
    const double m = static_cast<double>(t.significand);
    *value = t.scale < 0 ? m / kExact_Tens[-t.scale] : m * kExact_Tens[t.scale];
    return true;
}

// The point a Fast_Point_Held holds: 1 for '.', 2 for another, 0 none held.
thread_local int held_point = 0;

bool Point_Is_Dot_Now() {
    const char* point = nl_langinfo(RADIXCHAR);
    return point && std::strcmp(point, ".") == 0;
}

// fscanf reads the point of the locale's numbers; only '.' is read here.
bool Point_Is_Dot() {
    return held_point != 0 ? held_point == 1 : Point_Is_Dot_Now();
}

}  // namespace

// The number as the data files write reals ("%lf": [-]d.dddddd), at most
// seven whole and seven decimal digits ended by a blank, where the text
// shows at least 24 characters from its first: read in one pass, the value
// as the general reading below gives it (Read_Token, Exact_Value: the
// digits, at most 14, are a double without rounding, the point's place a
// power of ten within 10^7, one correctly rounded quotient).  0 for any
// other text, which that reading takes.
[[gnu::always_inline]] inline std::size_t Plain_Fixed(std::string_view text, double* value) {
    const char* const begin = text.data();
    const char* const last = begin + text.size();
    const char* c = begin;
    while (c < last && Fast_Blank(*c)) ++c;
    if (last - c < 24) return 0;
    const bool negative = *c == '-';
    c += negative || *c == '+';
    // A zero ("0.000000", "0.00"), the most frequent value of the data
    // files: a zero and the point, then up to eight zeros and the blank.
    // Its value is the one below (a zero significand, +0.0 before the sign).
    if (c[0] == '0' && c[1] == '.') {
        const std::uint64_t other = Eight_At(c + 2) ^ ('0' * kOnes);
        const int zeros = other ? std::countr_zero(other) >> 3 : 8;
        if (zeros > 0 && Fast_Blank(c[2 + zeros])) {
            *value = negative ? -0.0 : 0.0;
            return std::size_t(c + 2 + zeros - begin);
        }
    }
    const std::uint64_t whole_text = Eight_At(c);
    const int whole = Leading_Digits(whole_text);
    if (whole == 0 || whole == 8 || c[whole] != '.') return 0;
    const char* const decimals_at = c + whole + 1;
    const std::uint64_t decimals_text = Eight_At(decimals_at);
    const int decimals = Leading_Digits(decimals_text);
    if (decimals == 0 || decimals == 8 || !Fast_Blank(decimals_at[decimals])) return 0;
    const std::uint64_t whole_value =
        whole == 1 ? std::uint64_t(*c - '0') : Digits_Value(whole_text, whole);
    const std::uint64_t w =
        whole_value * kTens_To_8[decimals] + Digits_Value(decimals_text, decimals);
    const double v = static_cast<double>(w) / kExact_Tens[decimals];
    *value = negative ? -v : v;
    return std::size_t(decimals_at + decimals - begin);
}

namespace {

// Any other number than Plain_Fixed reads: its own call, so that the plain
// one keeps few registers.
[[gnu::noinline]] std::size_t General_Double(std::string_view text, double* value) {
    Token t;
    if (!Read_Token(text, true, t)) return 0;
    const bool negative = text[t.start] == '-';
    const char* first = text.data() + t.start + (text[t.start] == '-' || text[t.start] == '+');
    const char* last = text.data() + t.end;
    double v = 0.0;
    if (!Exact_Value(t, &v)) {
        // Overflow and underflow are the C library's (ERANGE, its values).
        const auto r = std::from_chars(first, last, v);
        if (r.ec != std::errc() || r.ptr != last || !std::isfinite(v) ||
            (std::fabs(v) < DBL_MIN && Nonzero_Mantissa(first, last)))
            return 0;
    }
    *value = negative ? -v : v;
    return t.end;
}

}  // namespace

Fast_Point_Held::Fast_Point_Held() : before_(held_point) {
    if (held_point == 0) held_point = Point_Is_Dot_Now() ? 1 : 2;
}

Fast_Point_Held::~Fast_Point_Held() {
    held_point = before_;
}

bool Fast_Point_Held::Is_Dot() {
    return Point_Is_Dot();
}

namespace {

// Fast_Buffered_Double where the locale's point is known to be '.'.
[[gnu::always_inline]] inline std::size_t Buffered_Dot_Double(std::string_view text,
                                                              double* value) {
    if (const std::size_t n = Plain_Fixed(text, value)) return n;
    return General_Double(text, value);
}

// Fast_Scan_Double with the point of the locale asked before (dot): a
// whole format of numbers asks once.
int Scan_Double(std::FILE* file, double* value, bool dot) {
    if (dot)
        if (const std::size_t n = Buffered_Dot_Double(Fast_Buffered(file), value)) {
            Fast_Take(file, n);
            return 1;
        }
    return std::fscanf(file, "%lf", value);
}

}  // namespace

std::size_t Fast_Buffered_Double(std::string_view text, double* value) {
    return Point_Is_Dot() ? Buffered_Dot_Double(text, value) : 0;
}

std::size_t Fast_Buffered_Long(std::string_view text, long* value) {
    // The reading of Read_Token without a point or an exponent, in one
    // loop: the data files' integers are mostly of one digit.
    const char* const begin = text.data();
    const char* const last = begin + text.size();
    const char* c = begin;
    while (c < last && Fast_Blank(*c)) ++c;
    const char* const start = c;
    if (c < last && (*c == '+' || *c == '-')) ++c;
    std::uint64_t w = 0;
    // A single digit and a blank, the most frequent integer, taken alone.
    if (c + 1 < last && Digit(c[0]) && Fast_Blank(c[1])) {
        const long v = long(c[0] - '0');
        *value = *start == '-' ? -v : v;
        return std::size_t(c + 1 - begin);
    }
    const char* const first_digit = c;
    for (; c < last && Digit(*c); ++c) {
        // Up to 18 characters with the sign: no long overflows.
        if (c - start >= 18) return 0;
        w = 10 * w + std::uint64_t(*c - '0');
    }
    if (c == first_digit || c == last || !Fast_Blank(*c)) return 0;
    const long v = static_cast<long>(w);
    *value = *start == '-' ? -v : v;
    return std::size_t(c - begin);
}

int Fast_Scan_Double(std::FILE* file, double* value) {
    return Scan_Double(file, value, Point_Is_Dot());
}

int Fast_Scan_Long(std::FILE* file, long* value) {
    if (const std::size_t n = Fast_Buffered_Long(Fast_Buffered(file), value)) {
        Fast_Take(file, n);
        return 1;
    }
    return std::fscanf(file, "%ld", value);
}

int Fast_Skip_Line(std::FILE* file) {
    for (;;) {
        const std::string_view text = Fast_Buffered(file);
        if (!text.empty()) {
            if (const void* end = std::memchr(text.data(), '\n', text.size())) {
                Fast_Take(file, std::size_t(static_cast<const char*>(end) - text.data()) + 1);
                return '\n';
            }
            Fast_Take(file, text.size());
        }
        // The buffer is used up (or cannot be seen): getc reads on.
        const int c = getc_unlocked(file);
        if (c == EOF || c == '\n') return c;
    }
}

namespace {

enum class Conversion { Blanks, Int, Long, Double, Word };

struct Directive {
    Conversion kind;
    int width;  // of a word
};

constexpr int kMax_Directives = 32;

// The directives of a format made only of blanks and the conversions %d,
// %ld, %lf and %<width>s, with at least one conversion; 0 for any other
// format.
int Plain_Directives(const char* f, Directive (&out)[kMax_Directives]) {
    int n = 0;
    bool converts = false;
    while (*f) {
        if (n == kMax_Directives) return 0;
        if (Fast_Blank(*f)) {
            while (Fast_Blank(*f)) ++f;
            out[n++] = {Conversion::Blanks, 0};
            continue;
        }
        if (*f++ != '%') return 0;
        converts = true;
        if (f[0] == 'd') {
            out[n++] = {Conversion::Int, 0}, f += 1;
        } else if (f[0] == 'l' && f[1] == 'd') {
            out[n++] = {Conversion::Long, 0}, f += 2;
        } else if (f[0] == 'l' && f[1] == 'f') {
            out[n++] = {Conversion::Double, 0}, f += 2;
        } else {
            int width = 0;
            for (; Digit(*f) && width < 100000; ++f) width = 10 * width + (*f - '0');
            if (width <= 0 || *f != 's') return 0;
            out[n++] = {Conversion::Word, width}, f += 1;
        }
    }
    return converts ? n : 0;
}

// A directive of white space: every blank that follows (none, or up to
// the end of the file).  The blanks the buffer shows are taken at once
// where the character after them stands there too (getc and ungetc of it
// leave the stream as it was).
void Skip_Blanks(std::FILE* file) {
    for (std::string_view text = Fast_Buffered(file); !text.empty(); text = Fast_Buffered(file)) {
        std::size_t n = 0;
        while (n < text.size() && Fast_Blank(text[n])) ++n;
        Fast_Take(file, n);
        if (n < text.size()) return;
        // The buffer is used up: getc reads on.
        const int c = getc_unlocked(file);
        if (c == EOF) return;
        if (!Fast_Blank(char(c))) {
            std::ungetc(c, file);
            return;
        }
    }
    int c;
    while ((c = getc_unlocked(file)) != EOF && Fast_Blank(char(c))) {
    }
    if (c != EOF) std::ungetc(c, file);
}

// As fscanf(file, "%<width>s", word): the blanks before it skipped, up to
// width characters that are no blanks, and the terminating zero; EOF when
// the file ends before a character.
int Scan_Word(std::FILE* file, char* word, int width) {
    Skip_Blanks(file);
    int n = 0, c = EOF;
    while (n < width && (c = getc_unlocked(file)) != EOF) {
        if (Fast_Blank(char(c))) {
            std::ungetc(c, file);
            break;
        }
        word[n++] = char(c);
    }
    if (n == 0) return EOF;
    word[n] = '\0';
    return 1;
}

}  // namespace

int Fast_Vfscanf(std::FILE* file, const char* format, std::va_list args) {
    Directive directives[kMax_Directives];
    const int n = Plain_Directives(format, directives);
    if (n == 0) return std::vfscanf(file, format, args);
    int assigned = 0;
    int dot = -1;  // the locale's point asked at the first real
    for (int i = 0; i < n; ++i) {
        int read = 1;
        switch (directives[i].kind) {
            case Conversion::Blanks:
                // Every conversion here skips the blanks before it itself:
                // only blanks that end the format are a step of their own.
                if (i + 1 == n) Skip_Blanks(file);
                continue;
            case Conversion::Int: {
                // %d reads a long and keeps its low bits, as the C library does.
                long v = 0;
                int* target = va_arg(args, int*);
                read = Fast_Scan_Long(file, &v);
                if (read == 1) *target = static_cast<int>(v);
                break;
            }
            case Conversion::Long:
                read = Fast_Scan_Long(file, va_arg(args, long*));
                break;
            case Conversion::Double:
                if (dot < 0) dot = Point_Is_Dot();
                read = Scan_Double(file, va_arg(args, double*), dot != 0);
                break;
            case Conversion::Word:
                read = Scan_Word(file, va_arg(args, char*), directives[i].width);
                break;
        }
        if (read != 1) return read == EOF && assigned == 0 ? EOF : assigned;
        ++assigned;
    }
    return assigned;
}
