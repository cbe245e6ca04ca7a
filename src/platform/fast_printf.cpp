#include "platform/fast_printf.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/printf_format.h"

namespace {

// The text of one call: up to size - 1 bytes kept, every byte counted.
struct Sink {
    char* buffer;
    std::size_t size;
    std::size_t length = 0;

    void Put(const char* text, std::size_t n) {
        if (length + 1 < size) {
            const std::size_t room = size - 1 - length;
            Fast_Copy(buffer + length, text, n < room ? n : room);
        }
        length += n;
    }
    void Fill(char c, std::size_t n) {
        if (length + 1 < size) {
            const std::size_t room = size - 1 - length;
            std::memset(buffer + length, c, n < room ? n : room);
        }
        length += n;
    }
    // Where n bytes can be written in place (the terminator still fits),
    // else null; Advance counts what was written there.
    char* Direct(std::size_t n) { return length + n < size ? buffer + length : nullptr; }
    void Advance(const char* end) { length = std::size_t(end - buffer); }
    void Finish() {
        if (size > 0) buffer[length < size ? length : size - 1] = '\0';
    }
};

struct Conversion {
    bool left = false, plus = false, space = false, zero = false;
    int width = 0;
    int precision = -1;

    // No sign to add and no padding: the digits go straight into the sink.
    bool Plain() const { return width == 0 && !plus && !space; }
};

// Room the in-place forms need: the digits of a 64-bit integer with its
// sign, or of a short fixed number (16 digits, the point, 15 decimals).
constexpr std::size_t kShortNumber = Fast_Short_Number;

// Sign and digits of a number, padded to the width as printf pads.
void Put_Number(Sink& out, const Conversion& s, const char* text, std::size_t n,
                bool zero_allowed) {
    const char* sign = "";
    if (n > 0 && text[0] == '-') {
        sign = "-";
        ++text;
        --n;
    } else if (s.plus) {
        sign = "+";
    } else if (s.space) {
        sign = " ";
    }
    const std::size_t sign_n = *sign ? 1 : 0;
    const std::size_t total = sign_n + n;
    const std::size_t pad = s.width > 0 && std::size_t(s.width) > total ? s.width - total : 0;
    if (s.left) {
        out.Put(sign, sign_n);
        out.Put(text, n);
        out.Fill(' ', pad);
    } else if (s.zero && zero_allowed) {
        out.Put(sign, sign_n);
        out.Fill('0', pad);
        out.Put(text, n);
    } else {
        out.Fill(' ', pad);
        out.Put(sign, sign_n);
        out.Put(text, n);
    }
}

void Put_Text(Sink& out, const Conversion& s, const char* text, std::size_t n) {
    const std::size_t pad = s.width > 0 && std::size_t(s.width) > n ? s.width - n : 0;
    if (!s.left) out.Fill(' ', pad);
    out.Put(text, n);
    if (s.left) out.Fill(' ', pad);
}

enum class Length { None, Char, Short, Long, Long_Long, Size };

constexpr std::uint64_t kPow10[] = {1ull,
                                    10ull,
                                    100ull,
                                    1000ull,
                                    10000ull,
                                    100000ull,
                                    1000000ull,
                                    10000000ull,
                                    100000000ull,
                                    1000000000ull,
                                    10000000000ull,
                                    100000000000ull,
                                    1000000000000ull,
                                    10000000000000ull,
                                    100000000000000ull,
                                    1000000000000000ull};

constexpr const char* kDigitPairs = Fast_Digit_Pairs;

// The digits of v below 100 at o.
[[gnu::always_inline]] inline char* Put_Below_100(char* o, unsigned v) {
    if (v < 10) {
        *o = char('0' + v);
        return o + 1;
    }
    std::memcpy(o, kDigitPairs + 2 * v, 2);
    return o + 2;
}

// The digits of v at o: those below 10 000 (the whole part of a drawing's
// coordinate) by pairs.
[[gnu::always_inline]] inline char* Put_Whole(char* o, std::uint64_t v) {
    if (v < 100) return Put_Below_100(o, unsigned(v));
    if (v >= 10000) return std::to_chars(o, o + 20, v).ptr;
    const unsigned high = unsigned(v) / 100;
    o = Put_Below_100(o, high);
    std::memcpy(o, kDigitPairs + 2 * (unsigned(v) - 100 * high), 2);
    return o + 2;
}

// The digits of v at o: those below 10^8 (the entity and point numbers
// of a plot file) by pairs.
[[gnu::always_inline]] inline char* Put_Count(char* o, std::uint64_t v) {
    if (v < 10000) return Put_Whole(o, v);
    if (v >= 100000000) return std::to_chars(o, o + 20, v).ptr;
    const unsigned high = unsigned(v) / 10000, low = unsigned(v) - 10000 * high;
    o = Put_Whole(o, high);
    const unsigned hundreds = low / 100;
    std::memcpy(o, kDigitPairs + 2 * hundreds, 2);
    std::memcpy(o + 2, kDigitPairs + 2 * (low - 100 * hundreds), 2);
    return o + 4;
}

// An integer in its base at o (room for kShortNumber bytes): the
// non-negative decimal ones by pairs.
template <typename T>
char* Put_Digits(char* o, T value, int base) {
    if (base == 10 && (std::is_unsigned_v<T> || value >= 0))
        return Put_Count(o, std::uint64_t(value));
    return std::to_chars(o, o + kShortNumber, value, base).ptr;
}

template <typename T>
void Put_Integer(Sink& out, const Conversion& s, T value, int base = 10) {
    if (char* o = s.Plain() ? out.Direct(kShortNumber) : nullptr) {
        out.Advance(Put_Digits(o, value, base));
        return;
    }
    char digits[kShortNumber];
    const char* e = Put_Digits(digits, value, base);
    Put_Number(out, s, digits, std::size_t(e - digits), true);
}

// q / 10^D, the point and the D digits of q % 10^D (zeros in front) at o.
template <int D>
[[gnu::always_inline]] inline char* Put_Fixed_Digits(char* o, std::uint64_t q) {
    constexpr std::uint64_t kUnit = kPow10[D];
    const std::uint64_t whole = q / kUnit;
    o = Put_Whole(o, whole);
    if constexpr (D == 6) {
        // The six decimals of "%lf" by pairs from one product: v 2^32 /
        // 10^4, rounded up, holds the first pair above its low 32 bits and
        // the rest as a fraction, which each product by 100 moves on by a
        // pair (exact for every v below 10^6).
        *o++ = '.';
        std::uint64_t y = (q - whole * kUnit) * 429497u;
        std::memcpy(o, kDigitPairs + 2 * (y >> 32), 2);
        y = (y & 0xffffffffu) * 100u;
        std::memcpy(o + 2, kDigitPairs + 2 * (y >> 32), 2);
        y = (y & 0xffffffffu) * 100u;
        std::memcpy(o + 4, kDigitPairs + 2 * (y >> 32), 2);
        o += 6;
    } else if constexpr (D > 0) {
        *o++ = '.';
        using Part = std::conditional_t<(kUnit <= 0xffffffffu), std::uint32_t, std::uint64_t>;
        Part v = Part(q - whole * kUnit);
        char* p = o + D;
#pragma GCC unroll 8
        for (int d = D; d >= 2; d -= 2) {
            p -= 2;
            std::memcpy(p, kDigitPairs + 2 * (v % 100), 2);
            v /= 100;
        }
        if constexpr (D % 2 == 1) *--p = char('0' + v);
        o += D;
    }
    return o;
}

template <std::size_t... D>
char* Put_Fixed_Digits(char* o, std::uint64_t q, int decimals, std::index_sequence<D...>) {
    using Put = char* (*)(char*, std::uint64_t);
    static constexpr Put kPut[] = {&Put_Fixed_Digits<int(D)>...};
    return kPut[decimals](o, q);
}

// |value| 10^decimals as its whole part and whether rounding to the
// nearest, ties to even, adds one: from the exact binary value, for the
// values Short_Fixed takes; false for any other.
struct Scaled {
    std::uint64_t whole;
    bool up;
};
[[gnu::always_inline]] inline bool Scale(double value, int decimals, Scaled& r) {
    if (decimals < 0 || decimals >= int(std::size(kPow10))) return false;
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int biased = int(bits >> 52) & 0x7ff;
    const std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);
    r = {0, false};
    if (biased == 0 && fraction == 0) return true;
    const int shift = 1075 - biased;  // |value| = m 2^-shift
    if (biased == 0 || shift <= 0 || shift >= 120) return false;
    using U128 = unsigned __int128;
    const std::uint64_t m = fraction | (std::uint64_t(1) << 52);
    const U128 n = U128(m) * kPow10[decimals];
    if (shift < 64) {
        // The values of a drawing (|value| from 2^-11 up): the point falls
        // in the low half of n, the bits below it are the low bits of that
        // half.
        const auto low = static_cast<std::uint64_t>(n), high = static_cast<std::uint64_t>(n >> 64);
        if (high >> shift) return false;
        r.whole = (high << (64 - shift)) | (low >> shift);
        const std::uint64_t rest = low << (64 - shift);  // the bits below the point, on top
        constexpr std::uint64_t kHalf = std::uint64_t(1) << 63;
        r.up = rest > kHalf || (rest == kHalf && (r.whole & 1));
    } else {
        const U128 quotient = n >> shift;
        const U128 rest = n << (128 - shift);  // the bits below the point, on top
        constexpr U128 kHalf = U128(1) << 127;
        r.up = rest > kHalf || (rest == kHalf && (quotient & 1));
        if (quotient >> 63) return false;
        r.whole = static_cast<std::uint64_t>(quotient);
    }
    return !(r.whole >> 63);
}

// The value with `decimals` decimals as printf writes it, at o (room for
// kShortNumber bytes): the exact binary value rounded to the nearest,
// ties to even.  A finite double is m 2^-shift with an integer m below
// 2^53, read from its bits; for the values of a drawing or a report (below
// 2^52, no more than 15 decimals) m 10^decimals fits 128 bits, and the
// rounded quotient by 2^shift is exact integer arithmetic.  Null for any
// other value (huge, tiny, subnormal, not finite, more decimals).
char* Short_Fixed(char* o, double value, int decimals) {
    Scaled r;
    if (!Scale(value, decimals, r)) return nullptr;
    const std::uint64_t q = r.whole + r.up;
    if (q >> 63) return nullptr;
    if (std::bit_cast<std::uint64_t>(value) >> 63) *o++ = '-';
    if (decimals == 6) return Put_Fixed_Digits<6>(o, q);  // "%lf", the most frequent
    return Put_Fixed_Digits(o, q, decimals, std::make_index_sequence<std::size(kPow10)>());
}

// A finite value as %.<decimals>f, in place when nothing pads it.
void Put_Fixed(Sink& out, const Conversion& s, double value) {
    const int decimals = s.precision < 0 ? 6 : s.precision;
    // In place, the text of a number met again from the numbers formatted
    // last (a text code writes its position twice).
    if (char* o = s.Plain() ? out.Direct(Fast_Fixed_Room) : nullptr) {
        if (char* e = Fast_Put_Short_Fixed(o, value, decimals)) {
            out.Advance(e);
            return;
        }
    }
    char digits[400];  // the longest: 309 digits, the point, 60 decimals
    char* e = Short_Fixed(digits, value, decimals);
    if (!e)  // exact as well, slower
        e = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals)
                .ptr;
    Put_Number(out, s, digits, std::size_t(e - digits), true);
}

template <std::size_t Room, int Bits>
using Recent_Texts = Fast_Recent_Texts<Room, Bits>;

// The %g numbers: a block's tab positions and indents come again with
// every block.
using Recent_General = Recent_Texts<Fast_General_Room, 6>;

thread_local Recent_General recent_general;

// What "%.<precision>g" writes for a value whose exponent X in the %e
// form (after rounding to P digits, P the precision and at least 1) lies
// in [-4, P), P up to 15 and P - 1 - X up to 15 decimals (the lengths and
// factors of a print list): the %f form with P - 1 - X decimals of the
// exact binary value, ties to even, without trailing zeros and a trailing
// point.  X is the place of the first digit of the whole part of
// |value| 10^d (it has P digits for d = P - 1 - X), one more where the
// rounding carries to 10^P.  Null for any other value.
char* Short_General(char* o, double value, int precision) {
    const int p = std::max(precision, 1);
    if (p > 15) return nullptr;
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const double a = std::fabs(value);
    if (bits >> 63) *o++ = '-';
    if (a == 0.0) {
        *o++ = '0';
        return o;
    }
    // floor(log10 |value|) is x0 or x0 + 1 (|value| = 1.f 2^e).
    const int e = int(bits >> 52 & 0x7ff) - 1023;
    const int x0 = int(std::floor(e * 0.30102999566398120));
    int x = x0 + 1, d = p - 1 - x;
    Scaled r;
    if (d < 0 || !Scale(a, d, r)) return nullptr;
    if (r.whole < kPow10[p - 1]) {  // |value| < 10^x
        x = x0, d = p - x0 - 1;
        if (!Scale(a, d, r) || r.whole < kPow10[p - 1]) return nullptr;
    }
    if (r.whole >= kPow10[p]) return nullptr;
    std::uint64_t q = r.whole + r.up;
    if (q == kPow10[p]) {  // rounded up to the next power of ten
        ++x, --d;
        if (x >= p || !Scale(a, d, r)) return nullptr;
        q = r.whole + r.up;
    }
    if (x < -4) return nullptr;
    char digits[20];
    const int n = int(std::to_chars(digits, digits + sizeof digits, q).ptr - digits);
    const int whole = x >= 0 ? x + 1 : 0;  // digits before the point
    if (whole > 0) {
        std::memcpy(o, digits, std::size_t(whole));
        o += whole;
    } else {
        *o++ = '0';
    }
    int last = n;
    while (last > whole && digits[last - 1] == '0') --last;
    if (last > whole) {
        *o++ = '.';
        for (int i = x + 1; i < 0; ++i) *o++ = '0';
        std::memcpy(o, digits + whole, std::size_t(last - whole));
        o += last - whole;
    }
    return o;
}

// A finite value as %.<precision>g (precision 0 to 17) at o, room for
// Fast_General_Room bytes: std::to_chars with a precision writes in the
// style of printf's %g in the C locale (the shorter of %e and %f, trailing
// zeros dropped), from the exact binary value; at most 24 bytes
// ("-1.2345678901234567e+308").
char* Put_General_Digits(char* o, double value, int precision) {
    static_assert(Fast_General_Room >= 24 + 2);  // the text, the precision and the length
    const auto bits = std::bit_cast<std::uint64_t>(value);
    Recent_General::Slot& slot = recent_general.Of(bits, precision);
    if (!slot.Holds(bits, precision)) {
        const char* e = Short_General(slot.text, value, precision);
        if (!e)
            e = std::to_chars(slot.text, slot.text + sizeof slot.text - 2, value,
                              std::chars_format::general, precision)
                    .ptr;
        slot.Set(bits, precision, std::size_t(e - slot.text));
    }
    std::memcpy(o, slot.text, sizeof slot.text);
    return o + slot.Length();
}

// A finite value as %.<precision>g.
void Put_General(Sink& out, const Conversion& s, double value) {
    char digits[400];
    const int precision = s.precision < 0 ? 6 : s.precision;
    const char* e = precision <= 17 ? Put_General_Digits(digits, value, precision)
                                    : std::to_chars(digits, digits + sizeof digits, value,
                                                    std::chars_format::general, precision)
                                          .ptr;
    Put_Number(out, s, digits, std::size_t(e - digits), true);
}

// The flags, width, precision and length after a '%' (f points past it);
// false for a width or precision beyond what this file formats.
bool Read_Conversion(const char*& f, va_list* args, Conversion& s, Length& length) {
    for (;; ++f) {
        if (*f == '-')
            s.left = true;
        else if (*f == '+')
            s.plus = true;
        else if (*f == ' ')
            s.space = true;
        else if (*f == '0')
            s.zero = true;
        else
            break;
    }
    if (*f == '*') {
        s.width = va_arg(*args, int);
        if (s.width < 0) s.left = true, s.width = -s.width;
        ++f;
    } else {
        while (*f >= '0' && *f <= '9') s.width = s.width * 10 + (*f++ - '0');
    }
    if (*f == '.') {
        ++f;
        s.precision = 0;
        if (*f == '*') {
            s.precision = va_arg(*args, int);
            ++f;
        } else {
            while (*f >= '0' && *f <= '9') s.precision = s.precision * 10 + (*f++ - '0');
        }
    }
    if (s.width > 4096 || s.precision > 60) return false;
    length = Length::None;
    if (*f == 'h') {
        ++f;
        length = *f == 'h' ? (++f, Length::Char) : Length::Short;
    } else if (*f == 'l') {
        ++f;
        length = *f == 'l' ? (++f, Length::Long_Long) : Length::Long;
    } else if (*f == 'z') {
        ++f;
        length = Length::Size;
    }
    return true;
}

void Put_Integer_Argument(Sink& out, Conversion s, Length length, char conversion, va_list* args) {
    // The argument's bits as the length reads them (a signed and an
    // unsigned type of one size are read alike).
    unsigned long long bits;
    switch (length) {
        case Length::Long:
            bits = va_arg(*args, unsigned long);
            break;
        case Length::Long_Long:
            bits = va_arg(*args, unsigned long long);
            break;
        case Length::Size:
            bits = va_arg(*args, std::size_t);
            break;
        default:
            bits = va_arg(*args, unsigned);
            break;
    }
    if (conversion == 'u' || conversion == 'x') {
        s.plus = s.space = false;
        if (length == Length::Short) bits = static_cast<unsigned short>(bits);
        if (length == Length::Char) bits = static_cast<unsigned char>(bits);
        Put_Integer(out, s, bits, conversion == 'x' ? 16 : 10);
    } else {
        long long value = static_cast<long long>(bits);
        if (length == Length::None) value = static_cast<int>(bits);
        if (length == Length::Short) value = static_cast<short>(bits);
        if (length == Length::Char) value = static_cast<signed char>(bits);
        Put_Integer(out, s, value);
    }
}

// One conversion of its full form (f past the '%', moved past the
// conversion); false at one this file does not format.
bool Convert(Sink& out, const char*& f, va_list* args) {
    Conversion s;
    Length length;
    if (!Read_Conversion(f, args, s, length)) return false;
    const char conversion = *f++;
    switch (conversion) {
        case 'd':
        case 'i':
        case 'u':
        case 'x':  // lower-case digits, as to_chars writes them
            if (s.precision >= 0) return false;
            Put_Integer_Argument(out, s, length, conversion, args);
            return true;
        case 'f':
        case 'F':
        case 'g': {
            if (length != Length::None && length != Length::Long) return false;
            const double value = va_arg(*args, double);
            if (!std::isfinite(value)) return false;
            if (conversion == 'g')
                Put_General(out, s, value);
            else
                Put_Fixed(out, s, value);
            return true;
        }
        case 's': {
            if (length != Length::None || s.zero) return false;
            const char* text = va_arg(*args, const char*);
            if (!text) return false;
            const std::size_t n =
                s.precision < 0 ? std::strlen(text) : strnlen(text, std::size_t(s.precision));
            Put_Text(out, s, text, n);
            return true;
        }
        case 'c': {
            if (length != Length::None || s.zero) return false;
            const char c = static_cast<char>(va_arg(*args, int));
            Put_Text(out, s, &c, 1);
            return true;
        }
        case '%':
            if (s.left || s.plus || s.space || s.zero || s.width || s.precision >= 0 ||
                length != Length::None)
                return false;
            out.Put("%", 1);
            return true;
        default:
            return false;
    }
}

// The forms the writers use most, read without the full parse: %lf, %f,
// %.Nf, %.Nlf, %d and %s.  True when f (past the '%') starts with one;
// f moves past it and the argument is formatted.
bool Convert_Common(Sink& out, const char*& f, va_list* args, bool& ok) {
    Conversion s;
    const char* g = f;
    if (*g == '.' && g[1] >= '0' && g[1] <= '9') {
        s.precision = g[1] - '0';
        g += 2;
    }
    if (*g == 'l' && g[1] == 'f') ++g;
    if (*g == 'f') {
        const double value = va_arg(*args, double);
        ok = std::isfinite(value);
        if (ok) Put_Fixed(out, s, value);
        f = g + 1;
        return true;
    }
    if (g != f) return false;
    if (*f == 'd') {
        Put_Integer(out, s, va_arg(*args, int));
    } else if (*f == 's') {
        const char* text = va_arg(*args, const char*);
        ok = text != nullptr;
        if (ok) out.Put(text, std::strlen(text));
    } else {
        return false;
    }
    ++f;
    return true;
}

// Formats the conversions this file knows; false (arguments partly read)
// at the first one it does not.
bool Format(Sink& out, const char* f, va_list* args) {
    for (;;) {
        const char* const percent = strchrnul(f, '%');
        if (percent > f) out.Put(f, std::size_t(percent - f));
        if (*percent == '\0') break;
        f = percent + 1;
        bool ok = true;
        if (Convert_Common(out, f, args, ok)) {
            if (!ok) return false;
        } else if (!Convert(out, f, args)) {
            return false;
        }
    }
    return true;
}

// Formats a format by its plan as Format formats it: the literal pieces
// and the conversions (the forms Convert_Common reads) where the plan
// puts them; false (arguments partly read) where Format fails as well.
bool Format_Planned(Sink& out, const char* f, std::uint64_t plan, va_list* args) {
    const unsigned count = plan & 7;
    plan >>= 4;
    for (unsigned i = 0; i < count; ++i, plan >>= 12) {
        const std::size_t n = plan & 0xff;
        if (n > 0) out.Put(f, n);
        f += n;
        const unsigned kind = (plan >> 8) & 0xf;
        Conversion s;
        switch (kind) {
            case printf_format::Plan_Text: {
                const char* text = va_arg(*args, const char*);
                if (!text) return false;
                out.Put(text, std::strlen(text));
                break;
            }
            case printf_format::Plan_Int:
                Put_Integer(out, s, va_arg(*args, int));
                break;
            case printf_format::Plan_Point_F:
            case printf_format::Plan_Point_Lf:
                s.precision = f[2] - '0';
                [[fallthrough]];
            default: {
                const double value = va_arg(*args, double);
                if (!std::isfinite(value)) return false;
                Put_Fixed(out, s, value);
                break;
            }
        }
        f += printf_format::kPlan_Spelt[kind];
    }
    if (const std::size_t n = plan & 0xff; n > 0) out.Put(f, n);
    return true;
}

}  // namespace

int Fast_Vsnprintf_Planned(char* buffer, std::size_t size, const char* format, std::uint64_t plan,
                           va_list args) {
    if (!(plan & printf_format::kPlanned) || !format)
        return Fast_Vsnprintf(buffer, size, format, args);
    va_list copy;
    va_copy(copy, args);
    Sink out{buffer, size};
    int n;
    if (Format_Planned(out, format, plan, &copy) && out.length <= 0x7fffffff) {
        out.Finish();
        n = int(out.length);
    } else {
        n = std::vsnprintf(buffer, size, format, args);
    }
    va_end(copy);
    return n;
}

int Fast_Vsnprintf(char* buffer, std::size_t size, const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    Sink out{buffer, size};
    int n;
    if (format && Format(out, format, &copy) && out.length <= 0x7fffffff) {
        out.Finish();
        n = int(out.length);
    } else {
        n = std::vsnprintf(buffer, size, format, args);
    }
    va_end(copy);
    return n;
}

int Fast_Snprintf(char* buffer, std::size_t size, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int n = Fast_Vsnprintf(buffer, size, format, args);
    va_end(args);
    return n;
}

int Fast_Vfprintf(std::FILE* file, const char* format, va_list args) {
    va_list copy;
    // A finished text handed on as "%s": written as it is, not copied first.
    if (Fast_Is_Text_Format(format)) {
        va_copy(copy, args);
        const char* text = va_arg(copy, const char*);
        va_end(copy);
        if (text) {
            const std::size_t n = std::strlen(text);
            if (n <= 0x7fffffff) return Fast_Write(file, text, n) ? int(n) : -1;
        }
    }
    char line[1024];
    va_copy(copy, args);
    Sink out{line, sizeof line};
    const bool formatted = format && Format(out, format, &copy);
    va_end(copy);
    int n;
    if (formatted && out.length < sizeof line) {
        n = int(out.length);
    } else {  // a conversion of the C library, or a long line
        va_copy(copy, args);
        n = Fast_Vsnprintf(line, sizeof line, format, copy);
        va_end(copy);
    }
    if (n < 0) return n;
    // The program writes a file from one thread: no lock per line.
    if (std::size_t(n) < sizeof line) return Fast_Write(file, line, std::size_t(n)) ? n : -1;
    std::string big(std::size_t(n) + 1, '\0');
    n = Fast_Vsnprintf(big.data(), big.size(), format, args);
    if (n < 0) return n;
    return std::fwrite(big.data(), 1, std::size_t(n), file) == std::size_t(n) ? n : -1;
}

int Fast_Fprintf(std::FILE* file, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int n = Fast_Vfprintf(file, format, args);
    va_end(args);
    return n;
}

void Fast_Append_Fixed(std::string& text, double value, int decimals, int width) {
    char digits[kShortNumber];
    if (const char* e = Short_Fixed(digits, value, decimals)) {
        const auto n = std::size_t(e - digits);
        if (width > 0 && std::size_t(width) > n) text.append(std::size_t(width) - n, ' ');
        text.append(digits, n);
        return;
    }
    char big[400];  // huge, tiny or not finite: as the C library writes it
    const int n = std::snprintf(big, sizeof big, "%*.*f", width, decimals, value);
    if (n > 0) text.append(big, std::min(std::size_t(n), sizeof big - 1));
}

char* Fast_Put_General(char* o, double value, int precision) {
    if (std::isfinite(value) && precision >= 0 && precision <= 17)
        return Put_General_Digits(o, value, precision);
    // Not finite ("-nan", "inf"): as the C library writes it.
    const int n = std::snprintf(o, Fast_General_Room, "%.*g", precision, value);
    return o + (n < 0 ? 0 : std::min(std::size_t(n), Fast_General_Room - 1));
}

// ---- Fast_Line --------------------------------------------------------------

void Fast_Line::Flush() {
    if (file_ && length_ > 0 && !Fast_Write(file_, buffer_, length_)) failed_ = true;
    flushed_ += length_;
    length_ = 0;
}

void Fast_Line::Text_Long(std::string_view text) {
    Flush();
    if (text.size() > kSize) {
        if (!file_) return;
        if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) failed_ = true;
        flushed_ += text.size();
        return;
    }
    std::memcpy(buffer_, text.data(), text.size());
    length_ = text.size();
}

thread_local constinit Fast_Recent_Fixed fast_recent_fixed;

namespace {

using Recent_Fixed = Fast_Recent_Fixed;

// The text at o (length bytes, room for kShortNumber) kept in the slot of
// its value and decimals.
[[gnu::always_inline]] inline void Keep(Recent_Fixed::Slot& slot, std::uint64_t bits, int decimals,
                                        const char* o, std::size_t length) {
    std::memcpy(slot.text, o, kShortNumber);
    slot.Set(bits, decimals, length);
}

// Short_Fixed_Kept of a number of any other form.
[[gnu::noinline]] char* Other_Fixed_Kept(char* o, double value, int decimals,
                                         Recent_Fixed::Slot& slot) {
    char* e = Short_Fixed(o, value, decimals);
    if (!e) return nullptr;
    Keep(slot, std::bit_cast<std::uint64_t>(value), decimals, o, std::size_t(e - o));
    return e;
}

// A number not among those formatted last: formatted at o (room for
// kShortNumber bytes) and kept in its slot; null where it has no short
// text.  Out of line, so that a number met again is copied without the
// frame the formatting needs.
//
// Six decimals ("%lf") of a value below 10^4 in magnitude (the
// coordinates of a drawing all) are formatted in line and without a call,
// so without a frame.  The product a = |value| 10^6 in double is the exact
// product rounded to the nearest, and below 2^34 its fraction
// a - trunc(a) is exact.  Rounding is monotonic and t + 1/2 is a double
// (t = trunc(a)): where a lies above t + 1/2 the exact product does too,
// where below it, below; either way the exact product rounds to the same
// whole number as a.  Only a = t + 1/2 (a tie of the exact product, or a
// product a hair off one) takes the exact path.  The whole part of the
// rounded quotient has at most four digits.
[[gnu::noinline]] char* Short_Fixed_Kept(char* o, double value, int decimals,
                                         Recent_Fixed::Slot& slot) {
    const double a = std::fabs(value) * 1e6;
    if (decimals == 6 && a < 9999999999.0) [[likely]] {  // false for a NaN
        const auto t = static_cast<std::int64_t>(a);
        const double f = a - static_cast<double>(t);
        if (f != 0.5) [[likely]] {
            const auto q = static_cast<std::uint64_t>(t) + (f > 0.5 ? 1u : 0u);
            const auto bits = std::bit_cast<std::uint64_t>(value);
            char* e = o;
            if (bits >> 63) *e++ = '-';
            const std::uint64_t whole = q / 1000000u;
            // The six decimals by pairs, as Put_Fixed_Digits<6> writes them.
            std::uint64_t y = (q - whole * 1000000u) * 429497u;
            e = Fast_Put_Below_10000(e, unsigned(whole));
            *e++ = '.';
            std::memcpy(e, kDigitPairs + 2 * (y >> 32), 2);
            y = (y & 0xffffffffu) * 100u;
            std::memcpy(e + 2, kDigitPairs + 2 * (y >> 32), 2);
            y = (y & 0xffffffffu) * 100u;
            std::memcpy(e + 4, kDigitPairs + 2 * (y >> 32), 2);
            e += 6;
            Keep(slot, bits, decimals, o, std::size_t(e - o));
            return e;
        }
    }
    return Other_Fixed_Kept(o, value, decimals, slot);
}

}  // namespace

Fast_Line& Fast_Line::Fixed_Formatted(double value, int decimals) {
    if (kSize - length_ < kNumber) Flush();
    char* const at = buffer_ + length_;
    Recent_Fixed::Slot& slot = fast_recent_fixed.Of(std::bit_cast<std::uint64_t>(value), decimals);
    if (char* e = Short_Fixed_Kept(at, value, decimals, slot)) {
        length_ = std::size_t(e - buffer_);
        return *this;
    }
    return Fixed_By_The_C_Library(value, decimals);
}

char* Fast_Put_New_Short_Fixed(char* o, double value, int decimals, Recent_Fixed::Slot& slot) {
    return Short_Fixed_Kept(o, value, decimals, slot);
}

Fast_Line& Fast_Line::Fixed_By_The_C_Library(double value, int decimals) {
    char text[400];  // huge, tiny or not finite: as the C library writes it
    const int n = std::snprintf(text, sizeof text, "%.*f", decimals, value);
    const std::size_t length = n < 0 ? 0 : std::min(std::size_t(n), sizeof text - 1);
    return Text({text, length});
}

char* Fast_Put_Int_Any(char* o, long long value) {
    if (value >= 0) return Put_Count(o, std::uint64_t(value));
    return std::to_chars(o, o + Fast_Int_Room, value).ptr;
}

Fast_Line& Fast_Line::Int_Any(long long value) {
    static_assert(kNumber >= Fast_Int_Room);
    if (kSize - length_ < kNumber) Flush();
    length_ = std::size_t(Fast_Put_Int_Any(buffer_ + length_, value) - buffer_);
    return *this;
}

int Fast_Line::Write() {
    if (!file_) return 0;
    Flush();
    return failed_ ? -1 : int(flushed_);
}
