// Shared pieces of the print-list and plot-file renderers: the A4 page,
// code page 850 text turned into what the PDF shows, and the fault that
// names the line of a damaged file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace oliview {

// A4 in centimetres; cairo draws in points (72 per inch).
inline constexpr double kPage_W = 21.0;
inline constexpr double kPage_H = 29.7;
inline constexpr double kPoints_Per_Cm = 72.0 / 2.54;

// Largest input file read (bytes): a print list of a joint is some 500 kB.
inline constexpr long kMax_File_Bytes = 64L * 1024 * 1024;

// A damaged file: the line (1-based, 0 for the whole file) and what is
// wrong, in code page 850.  Thrown inside the renderers only; the public calls
// turn it into their status and message.
struct Render_Fault {
    long line = 0;
    std::string what;
};

[[noreturn]] void Fault(long line, std::string what);

// Reads a whole file into text; false when it cannot be read or is larger
// than kMax_File_Bytes (why in *why).
bool Read_File(const char* path, std::string* text, std::string* why);

// One code page 850 byte as UTF-8, the symbol bytes of the print list
// (Greek letters, less-or-equal, ...) as their symbols.
void Append_Char_Utf8(std::string* out, unsigned char byte);
// A code page 850 text as UTF-8 (symbols as above), markup left as it is.
std::string To_Utf8(std::string_view cp850_text);
// The printed bytes of a code page 850 text: without its markup ("╬x",
// "╬{...}") and string brackets.
std::string Printed_Bytes(std::string_view cp850_text);
// A code page 850 text without its markup as UTF-8.
std::string Plain_Utf8(std::string_view cp850_text);
// The lines of a text, without their line ends ("\n" or "\r\n").
std::vector<std::string_view> Split_Lines(std::string_view text);

// Numbers of a file: the whole token must be a finite number within
// [-limit, limit] (reals) or [lo, hi] (integers), else a fault on the line.
double Parse_Real(std::string_view token, long line, double limit, const char* what);
long Parse_Int(std::string_view token, long line, long lo, long hi, const char* what);
// A hexadecimal word "0x..." (or a decimal one) within 0 .. 0xFFFFFFFF.
unsigned long Parse_Word(std::string_view token, long line, const char* what);

// Splits at blanks, tabs and carriage returns.
std::vector<std::string_view> Split_Blanks(std::string_view text);

}  // namespace oliview
