/*
 * Reads and writes small text fields in C streams: strings between two delimiter bytes, whole
 * lines, and lines found by their first characters; it also trims and pads strings in memory. The
 * readers take the stream from where it stands and leave it after what they consumed, so the order
 * of calls decides what is read next. Both writers share one helper, and the line routines drop
 * the unread part of a line through the same skip. Separately, one function registers a stdio
 * table with a replaced formatted writer.
 */
#include "foundation/textfields.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/fast_scan.h"
#include "platform/wrx_stdio.h"

namespace {

constexpr int kOpenQuote = 0xAE;   // «
constexpr int kCloseQuote = 0xAF;  // »

bool Is_Blank(int c) {
    return c == '\t' || c == '\n' || c == ' ';
}
bool Is_Space(int c) {
    return c != EOF && std::isspace(static_cast<unsigned char>(c));
}

// Stops at the first failed write and returns 1; a null string still writes both delimiters.
int Write_Between(FILE* file, const char* string, int open, int close) {
    if (!file) return 1;
    bool ok = std::fputc(open, file) != EOF;
    if (ok && string) ok = std::fputs(string, file) != EOF;
    if (ok) ok = std::fputc(close, file) != EOF;
    return ok ? 0 : 1;
}

// The platform's table of the C run-time functions with the program's
// formatted writer: every format through the fast formatter.
WRX_Stdio_Table Program_Stdio_Table() {
    WRX_Stdio_Table table = *WRX_Runtime_Stdio_Table();
    table.Fprintf = WRX_Fast_Fprintf;
    return table;
}

}  // namespace

void Set_WRX_Stdio_Table() {
    // Static, so the address handed over stays valid after the return.
    static const WRX_Stdio_Table program_stdio_table = Program_Stdio_Table();
    WRXSetStdioFctPtr(&program_stdio_table);
}

int Skip_Blanks(FILE* file) {
    int c;
    do c = std::fgetc(file);
    while (Is_Blank(c));
    return c;
}

int Read_Quoted_String(FILE* file, char* buffer) {
    if (!buffer) return 0;
    buffer[0] = '\0';
    // The first byte that is no blank is consumed even when it is not the opening quote.
    if (!file || Skip_Blanks(file) != kOpenQuote) return 0;
    int n = 0;
    for (;;) {
        int c = std::fgetc(file);
        if (c == kCloseQuote || c == EOF) break;
        if (n == kQuotedStringSize - 1) break;  // 100th byte read: keep 99, rest stays
        buffer[n++] = char(c);
    }
    buffer[n] = '\0';
    return n;
}

int Write_Quoted_String(FILE* file, const char* string) {
    return Write_Between(file, string, kOpenQuote, kCloseQuote);
}

int Read_Delimited_String(FILE* file, char* buffer, int size, int open, int close) {
    if (!buffer || size <= 0 || !file) return -1;
    buffer[0] = '\0';
    int c;
    do c = std::fgetc(file);
    while (Is_Space(c));
    // fgetc gives 0 to 255, so the mask lets a delimiter passed as a negative char match: -82
    // becomes 174.
    if (c == EOF || c != (open & 0xFF)) return 0;
    int n = 0;
    while ((c = std::fgetc(file)) != EOF && c != (close & 0xFF)) {
        // Bytes that do not fit are read and dropped, so the stream still ends up after the
        // closing delimiter.
        if (n < size - 1) buffer[n++] = char(c);
    }
    buffer[n] = '\0';
    return n;
}

int Write_Delimited_String(FILE* file, const char* string, int open, int close) {
    return Write_Between(file, string, open & 0xFF, close & 0xFF);
}

int Trim_String(char* string, int flags) {
    if (!string) return 0;
    int n = int(std::strlen(string));
    if (flags & kTrimTrailing) {
        while (n > 0 && Is_Space(static_cast<unsigned char>(string[n - 1]))) --n;
        string[n] = '\0';
    }
    if (flags & kTrimLeading) {
        int lead = 0;
        while (lead < n && Is_Space(static_cast<unsigned char>(string[lead]))) ++lead;
        // The extra byte moves the terminator along.
        std::memmove(string, string + lead, std::size_t(n - lead) + 1);
        n -= lead;
    }
    return n;
}

int Copy_String_Field(const char* source, char* field, int width, int flags) {
    if (!field || width <= 0) return 0;
    int n = source ? int(strnlen(source, std::size_t(width - 1))) : 0;
    if (n) std::memcpy(field, source, std::size_t(n));
    field[n] = '\0';
    if (flags & (kTrimLeading | kTrimTrailing)) n = Trim_String(field, flags);
    if (flags & kPadBlanks) {
        // With width 6, "ab" becomes "ab" and three blanks, and 5 is returned.
        std::fill(field + n, field + width - 1, ' ');
        n = width - 1;
    }
    field[n] = '\0';
    return n;
}

int Find_Line_Key(FILE* file, const char* keyword, int rewind_first) {
    if (!file || !keyword || !*keyword) return 0;
    if (rewind_first) std::rewind(file);
    // Only the first 100 characters of a longer keyword are compared.
    const int k = int(std::min<std::size_t>(std::strlen(keyword), 100));
    char head[100];
    for (;;) {
        int n = 0, c = 0;
        while (n < k && (c = getc_unlocked(file)) != EOF && c != '\n') head[n++] = char(c);
        if (c == EOF) return 0;
        if (n < k) continue;  // a shorter line; its line end is consumed
        Skip_Rest_Of_Line(file);
        if (std::memcmp(head, keyword, std::size_t(k)) == 0) return 1;
    }
}

int Skip_Rest_Of_Line(FILE* file) {
    return Fast_Skip_Line(file);
}

int Read_Line(FILE* file, char* buffer, int size) {
    if (!buffer || size < 1) return -1;
    int n = 0;
    if (file) {
        int c;
        while ((c = std::fgetc(file)) != EOF && c != '\n') {
            // Reached only when a further character was read: with size 4, "abc" fits whole, while
            // "abcd" gives "abc".
            if (n == size - 1) {
                Skip_Rest_Of_Line(file);
                break;
            }
            buffer[n++] = char(c);
        }
    }
    buffer[n] = '\0';
    // Counts the terminator, so an empty line and the end of the file both give 1.
    return n + 1;
}
