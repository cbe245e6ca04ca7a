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
// The fault as the public calls say it: "Zeile n: what" (what alone for
// the whole file).
std::string Fault_Message(const Render_Fault& fault);

// Reads a whole file into text; false when it cannot be read or is larger
// than kMax_File_Bytes (why in *why).
bool Read_File(const char* path, std::string* text, std::string* why);
// Read_File for a public call: where the file cannot be read, "path: why"
// goes to *message (when given).
bool Read_Input(const char* path, std::string* text, std::string* message);

// An output is written beside its target (the target's name + ".part") and
// put in the target's place only when complete (written): a damaged input
// leaves no cut file and keeps an earlier one.  The part is removed where
// it is not put in place; false when the target was not written.
bool Put_Output(const std::string& part, const char* target, bool written);

// One code page 850 byte as UTF-8, the symbol bytes of the print list
// (Greek letters, less-or-equal, ...) as their symbols.
void Append_Char_Utf8(std::string* out, unsigned char byte);
// A code page 850 text as UTF-8 (symbols as above), markup left as it is.
std::string To_Utf8(std::string_view cp850_text);
// Walks a code page 850 text of the print list: each markup code "╬x" goes
// to code(x), each brace command "╬{...}" (to the text's end where the "}"
// is missing) to brace(command), the string brackets « » are passed over
// and every other byte goes to byte(c); "╬╬" is the byte 0xCE as text and
// goes to byte(0xCE).  A lone "╬" at the end ends it.
template <class Code, class Brace, class Byte>
void Walk_Markup(std::string_view cp850_text, Code&& code, Brace&& brace, Byte&& byte) {
    const std::string_view text = cp850_text;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == 0xCE) {
            if (i + 1 >= text.size()) break;
            const char x = text[++i];
            if (static_cast<unsigned char>(x) == 0xCE) {
                byte(0xCE);
            } else if (x == '{') {
                std::size_t end = text.find('}', i + 1);
                if (end == std::string_view::npos) end = text.size();
                brace(text.substr(i + 1, end - i - 1));
                i = end;
            } else {
                code(x);
            }
            continue;
        }
        if (c == 0xAE || c == 0xAF) continue;
        byte(c);
    }
}

// The printed bytes of a code page 850 text: without its markup ("╬x",
// "╬{...}") and string brackets.
std::string Printed_Bytes(std::string_view cp850_text);
// A code page 850 text without its markup as UTF-8.
std::string Plain_Utf8(std::string_view cp850_text);
// The lines of a text, without their line ends ("\n" or "\r\n").
std::vector<std::string_view> Split_Lines(std::string_view text);

// Line breaks of the print list's texts.  before and after are the printed
// words (UTF-8, markup left out, subscripts included) on the two sides of a
// run of blanks; true when a line may end there.  A formula stays whole: no
// break next to a relation or operator sign ("=", "<", "≤", "+", "·" ...;
// before the arrow "→" that leads to a consequence it may), none between a
// value and its unit ("7.5 kN", "50.0 mm,") and none before a verdict
// ("ok", "!!").  A break inside a word (an index, "U" and "w") never comes
// here.
bool Break_Allowed(std::string_view before, std::string_view after);
// True for a table cell's number ("0.629", "-12.5", "1e-3*") or its
// placeholder ("---").
bool Numeric_Token(std::string_view token);

// Numbers of a file: the whole token must be a finite number within
// [-limit, limit] (reals) or [lo, hi] (integers), else a fault on the line.
double Parse_Real(std::string_view token, long line, double limit, const char* what);
long Parse_Int(std::string_view token, long line, long lo, long hi, const char* what);
// A hexadecimal word "0x..." (or a decimal one) within 0 .. 0xFFFFFFFF.
unsigned long Parse_Word(std::string_view token, long line, const char* what);

// Tokens of a line, separated by runs of the characters of `separators`,
// read from *pos on.  Skip_Separators moves *pos past the separators and
// tells whether a token follows on the line; Take_Token returns the token
// at *pos and moves past it; Take_Rest returns the rest of the line and
// moves to its end.
bool Skip_Separators(std::string_view line, std::size_t* pos, std::string_view separators);
std::string_view Take_Token(std::string_view line, std::size_t* pos, std::string_view separators);
std::string_view Take_Rest(std::string_view line, std::size_t* pos);

// Splits at blanks, tabs and carriage returns.
std::vector<std::string_view> Split_Blanks(std::string_view text);

}  // namespace oliview
