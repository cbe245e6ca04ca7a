#include "foundation/text_services.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "foundation/textfields.h"
#include "platform/cp850.h"
#include "platform/fast_scan.h"
#include "platform/wrx_messages.h"

namespace {

constexpr int kStaticSize = 512;  // static result buffers
constexpr int kKeywordLineMax = 510;

// Copy of at most 511 characters with each byte mapped.
template <typename Map>
const char* Map_Copy(char (&out)[kStaticSize], const char* text, Map map) {
    int i = 0;
    for (; text && text[i] && i < kStaticSize - 1; ++i)
        out[i] = static_cast<char>(map(static_cast<unsigned char>(text[i])));
    out[i] = '\0';
    return out;
}

// Windows ANSI and code page 850 codes of Ä Ö Ü ß ä ö ü.
constexpr unsigned char kAnsi[] = {196, 214, 220, 223, 228, 246, 252};
constexpr unsigned char kOem[] = {142, 153, 154, 225, 132, 148, 129};

unsigned char Map_Byte(unsigned char c, const unsigned char (&from)[7],
                       const unsigned char (&to)[7]) {
    for (int i = 0; i < 7; ++i)
        if (c == from[i]) return to[i];
    return c;
}

// The piece of the file the next fgets of Find_Keyword_Line would read (up
// to its line feed, at most kKeywordLineMax characters) passed over where
// the stream's buffer shows it whole and it is not the keyword's line:
// true, with *at_line_start as that fgets would leave it (the piece ends
// its line and holds no NUL byte that would end the text fgets gives
// before it).  False, with nothing taken, where fgets is to read it.
bool Skip_Buffered_Piece(FILE* file, const char* keyword, std::size_t klen, bool* at_line_start) {
    const std::string_view ahead = Fast_Buffered(file);
    if (ahead.empty()) return false;
    const std::size_t most = std::min<std::size_t>(ahead.size(), kKeywordLineMax);
    const void* feed = std::memchr(ahead.data(), '\n', most);
    if (!feed && ahead.size() < std::size_t(kKeywordLineMax)) return false;
    const std::size_t size =
        feed ? std::size_t(static_cast<const char*>(feed) - ahead.data()) + 1 : most;
    if (*at_line_start && size >= klen && std::memcmp(ahead.data(), keyword, klen) == 0)
        return false;
    *at_line_start = feed && !std::memchr(ahead.data(), '\0', size);
    Fast_Take(file, size);
    return true;
}

// At a line start, the lines the stream's buffer shows passed over in one
// search up to the first that starts with the keyword, else up to the last
// line feed it shows: true where it took any.  Where the buffer holds no
// NUL byte, each line start is where a piece of Skip_Buffered_Piece starts
// at a line start, and a keyword without a line feed of at most
// kKeywordLineMax characters starts a line just where that piece is the
// keyword's line; false, with nothing taken, for any other buffer or
// keyword.
bool Skip_Buffered_Lines(FILE* file, std::string_view keyword) {
    const std::string_view ahead = Fast_Buffered(file);
    if (ahead.empty() || keyword.size() > std::size_t(kKeywordLineMax) ||
        keyword.find('\n') != std::string_view::npos || ahead.find('\0') != std::string_view::npos)
        return false;
    std::size_t end = ahead.rfind('\n');
    end = end == std::string_view::npos ? 0 : end + 1;
    for (std::size_t at = 0;;) {
        const std::size_t found = ahead.find(keyword, at);
        if (found == std::string_view::npos || found >= end) break;
        if (found == 0 || ahead[found - 1] == '\n') {
            end = found;
            break;
        }
        at = found + 1;
    }
    Fast_Take(file, end);
    return end > 0;
}

}  // namespace

int Find_Keyword_Line(const char* keyword, FILE* file, int* value) {
    if (!keyword || !file) return 0;
    const std::size_t klen = std::strlen(keyword);
    std::rewind(file);
    char line[kKeywordLineMax + 1];
    bool at_line_start = true;
    for (;;) {
        if (at_line_start && Skip_Buffered_Lines(file, {keyword, klen})) continue;
        if (Skip_Buffered_Piece(file, keyword, klen, &at_line_start)) continue;
        if (!std::fgets(line, sizeof line, file)) break;
        const bool line_start = at_line_start;
        const std::size_t len = std::strlen(line);
        at_line_start = len > 0 && line[len - 1] == '\n';
        // The rest of a line longer than 510 characters is not a line of its own.
        if (!line_start || std::strncmp(line, keyword, klen) != 0) continue;
        if (value) std::sscanf(line + klen, "%d", value);
        if (!at_line_start) Skip_Rest_Of_Line(file);
        return 1;
    }
    return 0;
}

char* Read_Text_Line(char* buffer, int size, FILE* file) {
    if (!buffer || size < 1 || !file) return nullptr;
    if (!std::fgets(buffer, size, file)) return nullptr;
    const std::size_t len = std::strlen(buffer);
    if (len > 0 && buffer[len - 1] == '\n') buffer[len - 1] = '\0';
    return buffer;
}

int Skip_White(FILE* file) {
    return file ? Skip_Blanks(file) : EOF;
}

int Read_Guillemet_String(FILE* file, char* buffer) {
    buffer[0] = '\0';
    if (Skip_Blanks(file) != 0xAE) return -1;
    int n = 0;
    for (int c; n < Guillemet_Text_Size - 1 && (c = std::fgetc(file)) != EOF && c != 0xAF;)
        buffer[n++] = static_cast<char>(c);
    buffer[n] = '\0';
    return n;
}

const char* Trim_Blanks(const char* text) {
    static char out[kStaticSize];
    Map_Copy(out, text, [](unsigned char c) { return c; });
    int end = static_cast<int>(std::strlen(out));
    while (end > 0 && out[end - 1] == ' ') --end;
    out[end] = '\0';
    const int lead = static_cast<int>(std::strspn(out, " "));
    std::memmove(out, out + lead, std::size_t(end - lead + 1));
    return out;
}

int Trimmed_Length(const char* text) {
    if (!text) return 0;
    int n = static_cast<int>(std::strlen(text));
    while (n > 0 && text[n - 1] == ' ') --n;
    return n;
}

const char* Pad_With_Blanks(const char* text, int length) {
    static char out[kStaticSize];
    length = std::clamp(length, 0, kStaticSize - 1);
    const int n = text ? static_cast<int>(strnlen(text, std::size_t(length))) : 0;
    if (n) std::memcpy(out, text, std::size_t(n));
    std::memset(out + n, ' ', std::size_t(length - n));
    out[length] = '\0';
    return out;
}

int Blanks_To_Question_Marks(char* text) {
    if (!text) return 0;
    std::replace(text, text + std::strlen(text), ' ', '?');
    return static_cast<int>(std::strlen(text));
}

int Question_Marks_To_Blanks(char* text) {
    if (!text) return 0;
    std::replace(text, text + std::strlen(text), '?', ' ');
    return static_cast<int>(std::strlen(text));
}

const char* Ansi_To_Oem_Umlauts(const char* text) {
    static char out[kStaticSize];
    return Map_Copy(out, text, [](unsigned char c) { return Map_Byte(c, kAnsi, kOem); });
}

const char* Oem_To_Ansi_Umlauts(const char* text) {
    static char out[kStaticSize];
    return Map_Copy(out, text, [](unsigned char c) { return Map_Byte(c, kOem, kAnsi); });
}

const char* Oem_To_Html_Entities(const char* text) {
    static char out[kStaticSize];
    constexpr int kStopAfter = 503;
    int n = 0;
    for (const char* p = text; p && *p && n <= kStopAfter; ++p) {
        const char* entity = nullptr;
        switch (static_cast<unsigned char>(*p)) {
            case 129:
                entity = "&uuml;";
                break;
            case 132:
                entity = "&auml;";
                break;
            case 142:
                entity = "&Auml;";
                break;
            case 148:
                entity = "&ouml;";
                break;
            case 153:
                entity = "&Ouml;";
                break;
            case 154:
                entity = "&Uuml;";
                break;
            case 225:
                entity = "&szlig;";
                break;
        }
        if (entity) {
            const std::size_t len = std::strlen(entity);
            std::memcpy(out + n, entity, len);
            n += static_cast<int>(len);
        } else {
            out[n++] = *p;
        }
    }
    out[n] = '\0';
    return out;
}

const char* Apostrophes_To_Accents(const char* text) {
    static char out[kStaticSize];
    return Map_Copy(out, text, [](unsigned char c) { return c == '\'' ? (unsigned char)180 : c; });
}

int Check_File_Name(const char* name, int show_message) {
    if (!name || !*name) return 1;
    const char* message = nullptr;
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
        message = "Eine Datei darf weder '.' noch '..' heißen!"_cp;
    else if (std::strpbrk(name, "\\/:*?\"<>|"))
        message = "Unzulässige Zeichen (\\/:*?\"<>|) im Dateinamen!"_cp;
    if (!message) return 1;
    if (show_message) {
        Init_Message();
        Fill_Message(message);
        Draw_Message();
    }
    return 0;
}

int Wrap_Line_Width = 600;

int Wrap_Next_Line_Length(const char* text, int width, Text_Measure measure) {
    int n = 0;
    while ((n == 0 ? 0 : measure(text, n)) <= width) {
        if (text[n + 1] == '\0' || text[n + 1] == '\n') return n + 1;
        ++n;
    }
    for (int i = n; i >= 1; --i)
        if (text[i] == ' ') return i + 1;
    return std::max(n, 1);
}
