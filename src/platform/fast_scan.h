// fscanf's "%lf" and "%ld" of one number, whole formats of such numbers
// and words, and the skip to the next line: fast for the plain decimal
// numbers of the program's data files.
//
// A number that stands whole in the stream's buffer, a blank after it, in
// the form [+-]digits[.digits][(e|E)[+-]digits], is read from the buffer and
// converted correctly rounded, as the C library's strtod that fscanf uses
// (up to 2^53 in the digits and 10^±22 in the scale with one exact product
// or quotient, else with std::from_chars); the stream is then where fscanf
// leaves it, on the blank.  Anything else (a number across the buffer's
// end, hexadecimal, inf, nan, ".5", an overflow or underflow, a stream
// whose buffer cannot be seen) goes to fscanf itself, with the stream
// untouched.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <string_view>

// While one lives, the readers below ask the locale for its point once, at
// its start, not at every number: a file is read under one locale.  Holds
// nest; the outer one's answer stays.
class Fast_Point_Held {
  public:
    Fast_Point_Held();
    ~Fast_Point_Held();
    Fast_Point_Held(const Fast_Point_Held&) = delete;
    Fast_Point_Held& operator=(const Fast_Point_Held&) = delete;
    // Whether the locale's point is '.', as held or as it stands now.
    static bool Is_Dot();

  private:
    int before_;
};

// As fscanf(file, "%lf", value) and fscanf(file, "%ld", value): 1 with the
// value stored, 0 or EOF without.
int Fast_Scan_Double(std::FILE* file, double* value);
int Fast_Scan_Long(std::FILE* file, long* value);

// The fast path of the two readers above on the text the stream's buffer
// shows (Fast_Buffered): the count of characters the number takes with the
// blanks before it, its value stored; 0, with nothing stored, where the
// reader would leave the number to fscanf.  A count is never the whole
// text: the blank after the number stands in it.
std::size_t Fast_Buffered_Double(std::string_view text, double* value);
std::size_t Fast_Buffered_Long(std::string_view text, long* value);

// As vfscanf(file, format, args).  A format of blanks and the conversions
// %d, %ld, %lf and %<width>s (the program's data files) is read directive
// by directive with the readers above; any other format goes to vfscanf
// whole.
int Fast_Vfscanf(std::FILE* file, const char* format, std::va_list args);

// As reading with getc up to and including the next line feed: '\n', or
// EOF when the file ends first.  The part of the line in the stream's
// buffer is skipped with one search.
int Fast_Skip_Line(std::FILE* file);

// The characters getc would give next that stand in the stream's read
// buffer (the way gnulib's freadptr sees it; none where it is used up or
// cannot be seen), and the step past n of them, as n calls of getc take
// it: for readers that look at what follows before they take it.
inline std::string_view Fast_Buffered(std::FILE* file) {
#if defined(__GLIBC__)
    if (file->_mode <= 0 && file->_IO_read_ptr && file->_IO_read_end > file->_IO_read_ptr)
        return {file->_IO_read_ptr, std::size_t(file->_IO_read_end - file->_IO_read_ptr)};
#endif
    (void)file;
    return {};
}

inline void Fast_Take(std::FILE* file, std::size_t n) {
#if defined(__GLIBC__)
    file->_IO_read_ptr += n;
#else
    (void)file, (void)n;
#endif
}

// A character isspace gives in every locale (those of the C locale).
inline bool Fast_Blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
