// The reals of an annex body, read one after another as fscanf's "%lf"
// reads them.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "annex/nad_internal.h"
#include "platform/fast_scan.h"

namespace {

constexpr double kTens[8] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7};

// fscanf reads the point of the locale's numbers; the plain form below is
// read only where that is '.'.
bool Point_Is_Dot() {
    return Fast_Point_Held::Is_Dot();
}

}  // namespace

namespace {

// NAD_Plain_Real on the text from c to last, inlined into the readers
// below: where the number ends (before its blank), nullptr for any other
// text.
[[gnu::always_inline]] inline const char* Plain_Real(const char* c, const char* const last,
                                                     double* value) {
    while (c < last && Fast_Blank(*c)) ++c;
    // Read where the longest such number and the blank after it would
    // stand in the text: c[0] ... c[9].
    if (last - c < 10) return nullptr;
    const unsigned whole = unsigned(c[0]) - unsigned('0');
    if (whole > 9 || c[1] != '.') return nullptr;
    const char* const decimals = c + 2;
    const unsigned first = unsigned(decimals[0]) - unsigned('0');
    const unsigned second = unsigned(decimals[1]) - unsigned('0');
    // The form the annex files write most, "%.2f" of 0 to 9.99: the same
    // digits and the same quotient as the loop below gives for them.
    if (first <= 9 && second <= 9 && Fast_Blank(decimals[2])) {
        *value = static_cast<double>(100 * whole + 10 * first + second) / kTens[2];
        return decimals + 2;
    }
    std::uint64_t digits = whole;  // the point dropped
    int n = 0;
    for (; n < 7; ++n) {
        const unsigned digit = unsigned(decimals[n]) - unsigned('0');
        if (digit > 9) break;
        digits = 10 * digits + digit;
    }
    if (n == 0 || !Fast_Blank(decimals[n])) return nullptr;
    // At most eight digits: they and the power of ten of the point's place
    // are doubles without rounding, and their one quotient is the correctly
    // rounded value that strtod gives.
    *value = static_cast<double>(digits) / kTens[n];
    return decimals + n;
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
            const char* const begin = text.data();
            const char* const last = begin + text.size();
            const char* at = begin;
            for (; i < count; ++i) {
                const char* const end = Plain_Real(at, last, target(i));
                if (!end) break;
                at = end;
            }
            Fast_Take(s, std::size_t(at - begin));
            if (i == count) break;
        }
        if (Fast_Scan_Double(s, target(i)) != 1) return i;
        ++i;
    }
    return i;
}

}  // namespace

std::size_t NAD_Plain_Real(std::string_view text, double* value) {
    const char* const end = Plain_Real(text.data(), text.data() + text.size(), value);
    return end ? std::size_t(end - text.data()) : 0;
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
