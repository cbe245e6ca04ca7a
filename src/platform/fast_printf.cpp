#include "platform/fast_printf.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

namespace {

// The text of one call: up to size - 1 bytes kept, every byte counted.
struct Sink {
    char* buffer;
    std::size_t size;
    std::size_t length = 0;

    void Put(const char* text, std::size_t n) {
        if (length + 1 < size) {
            const std::size_t room = size - 1 - length;
            std::memcpy(buffer + length, text, n < room ? n : room);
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
    void Finish() {
        if (size > 0) buffer[length < size ? length : size - 1] = '\0';
    }
};

struct Conversion {
    bool left = false, plus = false, space = false, zero = false;
    int width = 0;
    int precision = -1;
};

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

template <typename T>
void Put_Integer(Sink& out, const Conversion& s, T value) {
    char digits[32];
    const auto r = std::to_chars(digits, digits + sizeof digits, value);
    Put_Number(out, s, digits, std::size_t(r.ptr - digits), true);
}

enum class Length { None, Char, Short, Long, Long_Long, Size };

// The value with `decimals` decimals as printf writes it: the exact binary
// value rounded to the nearest, ties to even.  A double is m 2^e with an
// integer m below 2^53; for the values of a drawing or a report (below
// 2^52, no more than 15 decimals) m 10^decimals fits 128 bits, and the
// rounded quotient by 2^-e is exact integer arithmetic.  Any other value
// goes through std::to_chars with the precision (exact as well, slower).
char* Fixed(char* out, char* end, double value, int decimals) {
    static constexpr std::uint64_t kPow10[] = {1ull,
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
    const double magnitude = std::fabs(value);
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);  // magnitude = fraction 2^exponent
    const int shift = 53 - exponent;                           // magnitude = m 2^-shift
    if (decimals >= int(std::size(kPow10)) || magnitude >= 0x1p52 ||
        (magnitude != 0.0 && shift >= 120) || end - out < 64)
        return std::to_chars(out, end, value, std::chars_format::fixed, decimals).ptr;
    using U128 = unsigned __int128;
    std::uint64_t q = 0;
    if (magnitude != 0.0) {
        const auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
        const U128 n = U128(m) * kPow10[decimals];
        U128 quotient = n >> shift;
        const U128 rest = n - (quotient << shift);
        const U128 half = U128(1) << (shift - 1);
        if (rest > half || (rest == half && (quotient & 1))) ++quotient;
        if (quotient >> 63)
            return std::to_chars(out, end, value, std::chars_format::fixed, decimals).ptr;
        q = static_cast<std::uint64_t>(quotient);
    }
    char digits[24];
    int n = int(std::to_chars(digits, digits + sizeof digits, q).ptr - digits);
    char* o = out;
    if (std::signbit(value)) *o++ = '-';
    if (n <= decimals) {  // 0.000ddd
        *o++ = '0';
        *o++ = '.';
        std::memset(o, '0', std::size_t(decimals - n));
        o += decimals - n;
        std::memcpy(o, digits, std::size_t(n));
        return o + n;
    }
    std::memcpy(o, digits, std::size_t(n - decimals));
    o += n - decimals;
    if (decimals > 0) {
        *o++ = '.';
        std::memcpy(o, digits + n - decimals, std::size_t(decimals));
        o += decimals;
    }
    return o;
}

// Formats the conversions this file knows; false (arguments partly read)
// at the first one it does not.
bool Format(Sink& out, const char* f, va_list args) {
    while (*f) {
        const char* plain = f;
        while (*f && *f != '%') ++f;
        if (f > plain) out.Put(plain, std::size_t(f - plain));
        if (!*f) break;
        ++f;  // '%'
        Conversion s;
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
            s.width = va_arg(args, int);
            if (s.width < 0) s.left = true, s.width = -s.width;
            ++f;
        } else {
            while (*f >= '0' && *f <= '9') s.width = s.width * 10 + (*f++ - '0');
        }
        if (*f == '.') {
            ++f;
            s.precision = 0;
            if (*f == '*') {
                s.precision = va_arg(args, int);
                ++f;
            } else {
                while (*f >= '0' && *f <= '9') s.precision = s.precision * 10 + (*f++ - '0');
            }
        }
        if (s.width > 4096 || s.precision > 60) return false;
        Length length = Length::None;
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
        const char conversion = *f++;
        switch (conversion) {
            case 'd':
            case 'i':
            case 'u': {
                if (s.precision >= 0) return false;
                // The argument's bits as the length reads them (a signed and
                // an unsigned type of one size are read alike).
                unsigned long long bits;
                switch (length) {
                    case Length::Long:
                        bits = va_arg(args, unsigned long);
                        break;
                    case Length::Long_Long:
                        bits = va_arg(args, unsigned long long);
                        break;
                    case Length::Size:
                        bits = va_arg(args, std::size_t);
                        break;
                    default:
                        bits = va_arg(args, unsigned);
                        break;
                }
                if (conversion == 'u') {
                    s.plus = s.space = false;
                    if (length == Length::Short) bits = static_cast<unsigned short>(bits);
                    if (length == Length::Char) bits = static_cast<unsigned char>(bits);
                    Put_Integer(out, s, bits);
                } else {
                    long long value = static_cast<long long>(bits);
                    if (length == Length::None) value = static_cast<int>(bits);
                    if (length == Length::Short) value = static_cast<short>(bits);
                    if (length == Length::Char) value = static_cast<signed char>(bits);
                    Put_Integer(out, s, value);
                }
                break;
            }
            case 'f':
            case 'F': {
                if (length != Length::None && length != Length::Long) return false;
                const double value = va_arg(args, double);
                if (!std::isfinite(value)) return false;
                char digits[400];
                const char* e =
                    Fixed(digits, digits + sizeof digits, value, s.precision < 0 ? 6 : s.precision);
                Put_Number(out, s, digits, std::size_t(e - digits), true);
                break;
            }
            case 's': {
                if (length != Length::None || s.zero) return false;
                const char* text = va_arg(args, const char*);
                if (!text) return false;
                const std::size_t n =
                    s.precision < 0 ? std::strlen(text) : strnlen(text, std::size_t(s.precision));
                Put_Text(out, s, text, n);
                break;
            }
            case 'c': {
                if (length != Length::None || s.zero) return false;
                const char c = static_cast<char>(va_arg(args, int));
                Put_Text(out, s, &c, 1);
                break;
            }
            case '%':
                if (s.left || s.plus || s.space || s.zero || s.width || s.precision >= 0 ||
                    length != Length::None)
                    return false;
                out.Put("%", 1);
                break;
            default:
                return false;
        }
    }
    return true;
}

}  // namespace

int Fast_Vsnprintf(char* buffer, std::size_t size, const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    Sink out{buffer, size};
    int n;
    if (format && Format(out, format, copy) && out.length <= 0x7fffffff) {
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
    char line[1024];
    va_list copy;
    va_copy(copy, args);
    int n = Fast_Vsnprintf(line, sizeof line, format, copy);
    va_end(copy);
    if (n < 0) return n;
    if (std::size_t(n) < sizeof line)
        return std::fwrite(line, 1, std::size_t(n), file) == std::size_t(n) ? n : -1;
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
