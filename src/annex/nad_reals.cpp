// The reals of an annex body, read one after another as fscanf's "%lf"
// reads them.
#include <langinfo.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "annex/nad_internal.h"
#include "platform/fast_scan.h"

namespace {

bool Digit(char c) {
    return c >= '0' && c <= '9';
}

constexpr double kTens[8] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7};

// fscanf reads the point of the locale's numbers; the plain form below is
// read only where that is '.'.
bool Point_Is_Dot() {
    const char* point = nl_langinfo(RADIXCHAR);
    return point && std::strcmp(point, ".") == 0;
}

}  // namespace

namespace {

// NAD_Plain_Real, inlined into the readers below.
[[gnu::always_inline]] inline std::size_t Plain_Real(std::string_view text, double* value) {
    const char* const begin = text.data();
    const char* const last = begin + text.size();
    const char* c = begin;
    while (c < last && Fast_Blank(*c)) ++c;
    // Read where the longest such number and the blank after it would
    // stand in the text: c[0] ... c[9].
    if (last - c < 10 || !Digit(c[0]) || c[1] != '.') return 0;
    std::uint64_t digits = unsigned(c[0] - '0');  // the point dropped
    const char* const decimals = c + 2;
    int n = 0;
    for (; n < 7; ++n) {
        const unsigned digit = unsigned(decimals[n]) - unsigned('0');
        if (digit > 9) break;
        digits = 10 * digits + digit;
    }
    if (n == 0 || !Fast_Blank(decimals[n])) return 0;
    // At most eight digits: they and the power of ten of the point's place
    // are doubles without rounding, and their one quotient is the correctly
    // rounded value that strtod gives.
    *value = static_cast<double>(digits) / kTens[n];
    return std::size_t(decimals + n - begin);
}

// The reals into target(0) ... target(count - 1): those in the plain form
// taken from the buffer in one pass, any other as Fast_Scan_Double reads
// it.  The count read.
template <class Target>
[[gnu::always_inline]] inline int Read_Reals(FILE* s, int count, Target target) {
    const bool dot = Point_Is_Dot();
    int i = 0;
    while (i < count) {
        if (dot) {
            const std::string_view text = Fast_Buffered(s);
            std::size_t used = 0;
            for (; i < count; ++i) {
                const std::size_t n = Plain_Real(text.substr(used), target(i));
                if (n == 0) break;
                used += n;
            }
            Fast_Take(s, used);
            if (i == count) break;
        }
        if (Fast_Scan_Double(s, target(i)) != 1) return i;
        ++i;
    }
    return i;
}

}  // namespace

std::size_t NAD_Plain_Real(std::string_view text, double* value) {
    return Plain_Real(text, value);
}

int NAD_Read_Reals(FILE* s, double* values, int count) {
    return Read_Reals(s, count, [values](int i) { return &values[i]; });
}

int NAD_Read_Each_Real(FILE* s, double* const* targets, int count) {
    return Read_Reals(s, count, [targets](int i) { return targets[i]; });
}

bool NAD_Only_Reals(const char* format, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i, format += 3)
        if (format[0] != '%' || format[1] != 'l' || format[2] != 'f') return false;
    return *format == '\0';
}

bool NAD_Only_Conversions(const char* format, const bool* real, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (*format++ != '%') return false;
        if (real[i] && *format++ != 'l') return false;
        if (*format++ != (real[i] ? 'f' : 'd')) return false;
    }
    return *format == '\0';
}

bool NAD_Read_Item(FILE* s, double* target) {
    return NAD_Read_Reals(s, target, 1) == 1;
}

bool NAD_Read_Item(FILE* s, int* target) {
    long value = 0;
    if (Fast_Scan_Long(s, &value) != 1) return false;
    *target = static_cast<int>(value);
    return true;
}
