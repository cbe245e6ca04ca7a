#include "platform/fast_scan.h"

#include <langinfo.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace {

// The characters getc would give next without reading the file: the
// stream's read buffer (the way gnulib's freadptr sees it), else empty.
std::string_view Buffered(std::FILE* file) {
#if defined(__GLIBC__)
    if (file->_mode <= 0 && file->_IO_read_ptr && file->_IO_read_end > file->_IO_read_ptr)
        return {file->_IO_read_ptr, std::size_t(file->_IO_read_end - file->_IO_read_ptr)};
#endif
    return {};
}

// As n calls of getc.
void Take(std::FILE* file, std::size_t n) {
#if defined(__GLIBC__)
    file->_IO_read_ptr += n;
#endif
}

bool Blank(char c) {  // isspace in the C locale
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool Digit(char c) {
    return c >= '0' && c <= '9';
}

// A plain number in the buffered text: where its sign (or first digit)
// starts, where it ends (at a blank that stands in the buffer), whether it
// has a fraction or an exponent and whether a mantissa digit is not zero.
struct Token {
    std::size_t start = 0, end = 0;
    bool decimal = false;  // a point or an exponent
    bool nonzero = false;
};

bool Read_Token(std::string_view text, bool real, Token& t) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && Blank(text[i])) ++i;
    t.start = i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t first_digit = i;
    for (; i < n && Digit(text[i]); ++i) t.nonzero |= text[i] != '0';
    if (i == first_digit) return false;
    if (real && i < n && text[i] == '.') {
        t.decimal = true;
        for (++i; i < n && Digit(text[i]); ++i) t.nonzero |= text[i] != '0';
    }
    if (real && i < n && (text[i] == 'e' || text[i] == 'E')) {
        t.decimal = true;
        std::size_t j = i + 1;
        if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
        if (j >= n || !Digit(text[j])) return false;
        while (j < n && Digit(text[j])) ++j;
        i = j;
    }
    t.end = i;
    return i < n && Blank(text[i]);
}

// fscanf reads the point of the locale's numbers; only '.' is read here.
bool Point_Is_Dot() {
    const char* point = nl_langinfo(RADIXCHAR);
    return point && std::strcmp(point, ".") == 0;
}

}  // namespace

int Fast_Scan_Double(std::FILE* file, double* value) {
    const std::string_view text = Buffered(file);
    Token t;
    if (Read_Token(text, true, t) && Point_Is_Dot()) {
        const bool negative = text[t.start] == '-';
        const char* first = text.data() + t.start + (text[t.start] == '-' || text[t.start] == '+');
        double v = 0.0;
        const auto r = std::from_chars(first, text.data() + t.end, v);
        // Overflow and underflow are the C library's (ERANGE, its values).
        if (r.ec == std::errc() && r.ptr == text.data() + t.end && std::isfinite(v) &&
            (!t.nonzero || std::fabs(v) >= DBL_MIN)) {
            *value = negative ? -v : v;
            Take(file, t.end);
            return 1;
        }
    }
    return std::fscanf(file, "%lf", value);
}

int Fast_Scan_Long(std::FILE* file, long* value) {
    const std::string_view text = Buffered(file);
    Token t;
    // Up to 18 digits with the sign: no long overflows.
    if (Read_Token(text, false, t) && t.end - t.start <= 18) {
        long v = 0;
        std::size_t i = t.start + (text[t.start] == '-' || text[t.start] == '+');
        for (; i < t.end; ++i) v = 10 * v + (text[i] - '0');
        *value = text[t.start] == '-' ? -v : v;
        Take(file, t.end);
        return 1;
    }
    return std::fscanf(file, "%ld", value);
}

int Fast_Skip_Line(std::FILE* file) {
    for (;;) {
        const std::string_view text = Buffered(file);
        if (!text.empty()) {
            if (const void* end = std::memchr(text.data(), '\n', text.size())) {
                Take(file, std::size_t(static_cast<const char*>(end) - text.data()) + 1);
                return '\n';
            }
            Take(file, text.size());
        }
        // The buffer is used up (or cannot be seen): getc reads on.
        const int c = getc_unlocked(file);
        if (c == EOF || c == '\n') return c;
    }
}
