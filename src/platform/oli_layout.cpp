/*
 * Writes page layout commands as text lines into an output stream and measures how many characters
 * of a marked-up text are printed. Most commands are put together in a Command_Line, which fills a
 * fixed buffer and sends it in one piece; fixed texts, the block forms and very long bookmarks go
 * through Command instead. The command writers return 0 when the line was written and -1 for a
 * null file or a failed write. OLI_getPrintedLength stands apart: it writes nothing and only skips
 * the markup sequences.
 */
#include "platform/oli_layout.h"

#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/fast_printf.h"
#include "platform/printf_format.h"
#include "platform/wrx_stdio.h"

namespace {

constexpr unsigned char kMarkup = 0xCE;
constexpr unsigned char kOpenQuote = 0xAE, kCloseQuote = 0xAF;

template <typename... Args>
int Command(FILE* file, Printf_Format<Args...> format, Args... args) {
    // Stops a null file before either way of writing is reached.
    if (!file) return -1;
    if constexpr (sizeof...(Args) == 0)  // a fixed command: no conversion, no percent sign
        return WRX_STDIO_FCT->Fputs(format.text, file) < 0 ? -1 : 0;
    else
        return printf_format::Forward(
                   [file](const char* f, std::va_list a) {
                       // Most lines fit here and need no allocation; a longer one is formatted a
                       // second time into a string of its exact size.
                       char line[256];
                       std::va_list again;
                       // The first formatting uses up the argument list, so a second pass needs
                       // its own copy, taken beforehand.
                       va_copy(again, a);
                       const int n = Fast_Vsnprintf(line, sizeof line, f, a);
                       // Remains -1 when the formatting itself fails, which makes Command return
                       // -1.
                       int r = -1;
                       // The line up to its first zero, as "%s" of it writes it.
                       if (n >= 0 && std::size_t(n) < sizeof line) {
                           r = WRX_Stdio_Put_Text(file, line, std::strlen(line));
                       } else if (n >= 0) {
                           // One more for the closing zero: a line of 256 characters does not fit
                           // the buffer above and gets 257 bytes here.
                           std::string text(std::size_t(n) + 1, '\0');
                           Fast_Vsnprintf(text.data(), text.size(), f, again);
                           r = WRX_Stdio_Put_Text(file, text.c_str(), std::strlen(text.c_str()));
                       }
                       va_end(again);
                       return r;
                   },
                   format, args...) < 0
                   ? -1
                   : 0;
}

// A command line of numbers built piece by piece, without a format to
// read: Hex(v) writes what "%x" writes, Int(i) what "%d" writes, G6(v)
// what "%.6g" writes; Put hands the line to the fprintf slot in one piece.
class Command_Line {
  public:
    explicit Command_Line(std::string_view keyword) { Text(keyword); }
    Command_Line& Text(std::string_view text) {
        // No room is checked here or in the other writers; line_ is sized for the longest command.
        // A new or longer command must be counted into that size.
        std::memcpy(at_, text.data(), text.size());
        at_ += text.size();
        return *this;
    }
    Command_Line& Byte(unsigned char c) {
        *at_++ = char(c);
        return *this;
    }
    Command_Line& Hex(unsigned value) {
        // Eight digits are enough for a 32-bit value, such as ffffffff for -1 passed as unsigned.
        at_ = std::to_chars(at_, at_ + 8, value, 16).ptr;
        return *this;
    }
    Command_Line& Int(int value) {
        // Eleven characters hold the longest int, "-2147483648".
        at_ = std::to_chars(at_, at_ + 11, value).ptr;
        return *this;
    }
    Command_Line& G6(double value) {
        at_ = Fast_Put_General(at_, value, 6);
        return *this;
    }
    // Room for n bytes of text (at most kText_Room), written there by the
    // caller.
    char* Room(std::size_t n) {
        // The position moves on at once, so the caller must fill all n bytes before the line is
        // put out.
        char* const o = at_;
        at_ += n;
        return o;
    }
    // Ends the chain: the closing zero is set behind the text, and the length passed on does not
    // count it.
    int Put(FILE* file) {
        if (!file) return -1;
        *at_ = '\0';
        return WRX_Stdio_Put_Text(file, line_, std::size_t(at_ - line_)) < 0 ? -1 : 0;
    }

    static constexpr std::size_t kText_Room = 256;

  private:
    // The longest: "#MARGINS_CHAR 0x<8> <g> <11> <g> <11>\n", each number
    // with the room its writer takes, or a bookmark's text with its kind.
    char line_[32 + 2 * (Fast_General_Room + 12) + kText_Room];
    // Points into this object's own buffer. A copied Command_Line would go on writing into the
    // first one's buffer, so the writers return references and the chain stays on one object.
    char* at_ = line_;
};

// A bookmark's text stands between guillemets on the command's own line:
// a line end or a closing guillemet inside it would end it early.
char Bookmark_Byte(char c) {
    // Each byte is replaced by exactly one space, so the length of the text does not change and
    // the room taken for it stays right.
    return c == '\n' || c == '\r' || static_cast<unsigned char>(c) == kCloseQuote ? ' ' : c;
}

}  // namespace

int OLI_setMarginsCM(FILE* file, int mode, float left, float right) {
    if (!file) return -1;
    // Mode 3 with margins 2.5 and 1 gives "#MARGINS_CM 0x3 2.5 1". The temporary lives until Put
    // has returned.
    return Command_Line("#MARGINS_CM 0x")
        .Hex(unsigned(mode))
        .Text(" ")
        .G6(double(left))
        .Text(" ")
        .G6(double(right))
        .Text("\n")
        .Put(file);
}

int OLI_setMarginsChar(FILE* file, int mode, double left, int left_code, double right,
                       int right_code) {
    if (!file) return -1;
    // The mode is written in hexadecimal, the two codes in decimal, each behind its margin.
    return Command_Line("#MARGINS_CHAR 0x")
        .Hex(unsigned(mode))
        .Text(" ")
        .G6(left)
        .Text(" ")
        .Int(left_code)
        .Text(" ")
        .G6(right)
        .Text(" ")
        .Int(right_code)
        .Text("\n")
        .Put(file);
}

int OLI_pushMargins(FILE* file) {
    return Command(file, "#PUSH_MARGINS\n");
}

int OLI_popMargins(FILE* file, int flags) {
    if (!file) return -1;
    return Command_Line("#POP_MARGINS 0x").Hex(unsigned(flags)).Text("\n").Put(file);
}

int OLI_resetMaxMargin(FILE* file) {
    return Command(file, "#RESET_MAX_MARGIN\n");
}

int OLI_reserveSpaceCM(FILE* file, float cm) {
    if (!file) return -1;
    return Command_Line("#RESERVE_SPACE_CM ").G6(double(cm)).Text("\n").Put(file);
}

int OLI_setYPositionCM(FILE* file, int mode, float cm) {
    if (!file) return -1;
    return Command_Line("#Y_POSITION_CM ").Int(mode).Text(" ").G6(double(cm)).Text("\n").Put(file);
}

int OLI_storeYPosition(FILE* file, int slot) {
    if (!file) return -1;
    return Command_Line("#STORE_Y_POSITION ").Int(slot).Text("\n").Put(file);
}

int OLI_restoreYPosition(FILE* file, int slot) {
    if (!file) return -1;
    return Command_Line("#RESTORE_Y_POSITION ").Int(slot).Text("\n").Put(file);
}

int OLI_setBookmark(FILE* file, int kind, const char* text) {
    if (!file) return -1;
    // A null text leaves out the quotes altogether, while an empty text is written as an empty
    // pair of them.
    if (!text) return Command_Line("#BOOKMARK ").Int(kind).Text("\n").Put(file);
    const std::size_t n = std::strlen(text);
    // Text of up to 256 bytes fits the line's room; longer text would overrun the buffer and is
    // cleaned in a string and sent through Command.
    if (n > Command_Line::kText_Room) {
        std::string clean(text, n);
        for (char& c : clean) c = Bookmark_Byte(c);
        return Command(file, "#BOOKMARK %d %c%s%c\n", kind, kOpenQuote, clean.c_str(), kCloseQuote);
    }
    Command_Line line("#BOOKMARK ");
    line.Int(kind).Text(" ").Byte(kOpenQuote);
    char* o = line.Room(n);
    for (std::size_t i = 0; i < n; ++i) o[i] = Bookmark_Byte(text[i]);
    return line.Byte(kCloseQuote).Text("\n").Put(file);
}

int OLI_setFlags(FILE* file, int flags) {
    if (!file) return -1;
    return Command_Line("#FLAGS 0x").Hex(unsigned(flags)).Text("\n").Put(file);
}

int OLI_setFlagsBlock(FILE* file, int flags) {
    // The block form carries its value in decimal on a line of its own and ends with an empty
    // line, unlike the hexadecimal #FLAGS.
    return Command(file, "#SETFLAGS\n %d\n\n", flags);
}

int OLI_setYPosBlock(FILE* file, int mode, double cm, int decimals) {
    // The star takes `decimals` before the number itself, hence the order of the arguments: mode
    // 1, 2 decimals and 3.14159 give "1 3.14".
    return Command(file, "#SETYPOS\n%d %.*f\n", mode, decimals, cm);
}

int OLI_setMarginsBlock(FILE* file, int mode, double left, int decimals) {
    // The last number of the block is always 0; only the left margin can be chosen.
    return Command(file, "#SETMARGINS\n%d %.*f 0\n", mode, decimals, left);
}

int OLI_setLayout(FILE* file, int layout) {
    if (!file) return -1;
    return Command_Line("#LAYOUT ").Int(layout).Text("\n").Put(file);
}

int OLI_setConvertionFlags(FILE* file, int flags) {
    if (!file) return -1;
    return Command_Line("#CONVERSION_FLAGS 0x").Hex(unsigned(flags)).Text("\n").Put(file);
}

int OLI_getPrintedLength(const char* text) {
    if (!text) return 0;
    int length = 0;
    // Read as unsigned, since a signed char would never equal 0xCE.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        if (*p != kMarkup) {
            ++length;
        } else if (p[1] == '{') {
            // Moves to the closing brace, which the loop then steps over, so "A", 0xCE, "{x}", "B"
            // counts 2. Without a closing brace the rest of the text counts nothing, and the walk
            // stops at the last byte so as not to pass the closing zero.
            ++p;
            while (p[1] && *p != '}') ++p;
        } else if (p[1]) {
            // A marker with any other byte behind it prints nothing, and both are skipped. A
            // marker as the last byte of the text is not counted either.
            ++p;
            if (*p == kMarkup) ++length;  // "╬╬": the byte 0xCE as text
        }
    }
    return length;
}
