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

std::size_t NAD_Plain_Real(std::string_view text, double* value) {
    const char* const begin = text.data();
    const char* const last = begin + text.size();
    const char* c = begin;
    while (c < last && Fast_Blank(*c)) ++c;
    // Read where the longest such number and the blank after it would
    // stand in the text: c[0] ... c[9].
    if (last - c < 10 || !Digit(c[0]) || c[1] != '.') return 0;
    std::uint64_t digits = unsigned(c[0] - '0');  // the point dropped
    int decimals = 0;
    while (decimals < 7 && Digit(c[2 + decimals]))
        digits = 10 * digits + unsigned(c[2 + decimals++] - '0');
    if (decimals == 0 || !Fast_Blank(c[2 + decimals])) return 0;
    // At most eight digits: they and the power of ten of the point's place
    // are doubles without rounding, and their one quotient is the correctly
    // rounded value that strtod gives.
    *value = static_cast<double>(digits) / kTens[decimals];
    return std::size_t(c + 2 + decimals - begin);
}

namespace {

// The next real into *value as fscanf(s, "%lf", value); dot: the locale's
// point is '.'.
bool Read_Real(FILE* s, double* value, bool dot) {
    if (dot)
        if (const std::size_t n = NAD_Plain_Real(Fast_Buffered(s), value)) {
            Fast_Take(s, n);
            return true;
        }
    return Fast_Scan_Double(s, value) == 1;
}

}  // namespace

int NAD_Read_Reals(FILE* s, double* values, int count) {
    const bool dot = Point_Is_Dot();
    for (int i = 0; i < count; ++i)
        if (!Read_Real(s, &values[i], dot)) return i;
    return count;
}

int NAD_Read_Each_Real(FILE* s, double* const* targets, int count) {
    const bool dot = Point_Is_Dot();
    for (int i = 0; i < count; ++i)
        if (!Read_Real(s, targets[i], dot)) return i;
    return count;
}

bool NAD_Only_Reals(const char* format, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i, format += 3)
        if (format[0] != '%' || format[1] != 'l' || format[2] != 'f') return false;
    return *format == '\0';
}
