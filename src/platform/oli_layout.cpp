#include "platform/oli_layout.h"

#include <cstring>
#include <string>

#include "platform/fast_printf.h"
#include "platform/printf_format.h"
#include "platform/wrx_stdio.h"

namespace {

constexpr unsigned char kMarkup = 0xCE;
constexpr unsigned char kOpenQuote = 0xAE, kCloseQuote = 0xAF;

template <typename... Args>
int Command(FILE* file, Printf_Format<Args...> format, Args... args) {
    if (!file) return -1;
    if constexpr (sizeof...(Args) == 0)  // a fixed command: no conversion, no percent sign
        return WRX_STDIO_FCT->Fputs(format.text, file) < 0 ? -1 : 0;
    else
        return printf_format::Forward(
                   [file](const char* f, std::va_list a) {
                       char line[256];
                       std::va_list again;
                       va_copy(again, a);
                       const int n = Fast_Vsnprintf(line, sizeof line, f, a);
                       int r = -1;
                       // The line up to its first zero, as "%s" of it writes it.
                       if (n >= 0 && std::size_t(n) < sizeof line) {
                           r = WRX_Stdio_Put_Text(file, line, std::strlen(line));
                       } else if (n >= 0) {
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

}  // namespace

int OLI_setMarginsCM(FILE* file, int mode, float left, float right) {
    return Command(file, "#MARGINS_CM 0x%x %.6g %.6g\n", unsigned(mode), double(left),
                   double(right));
}

int OLI_setMarginsChar(FILE* file, int mode, double left, int left_code, double right,
                       int right_code) {
    return Command(file, "#MARGINS_CHAR 0x%x %.6g %d %.6g %d\n", unsigned(mode), left, left_code,
                   right, right_code);
}

int OLI_pushMargins(FILE* file) {
    return Command(file, "#PUSH_MARGINS\n");
}

int OLI_popMargins(FILE* file, int flags) {
    return Command(file, "#POP_MARGINS 0x%x\n", unsigned(flags));
}

int OLI_resetMaxMargin(FILE* file) {
    return Command(file, "#RESET_MAX_MARGIN\n");
}

int OLI_reserveSpaceCM(FILE* file, float cm) {
    return Command(file, "#RESERVE_SPACE_CM %.6g\n", double(cm));
}

int OLI_setYPositionCM(FILE* file, int mode, float cm) {
    return Command(file, "#Y_POSITION_CM %d %.6g\n", mode, double(cm));
}

int OLI_storeYPosition(FILE* file, int slot) {
    return Command(file, "#STORE_Y_POSITION %d\n", slot);
}

int OLI_restoreYPosition(FILE* file, int slot) {
    return Command(file, "#RESTORE_Y_POSITION %d\n", slot);
}

int OLI_setBookmark(FILE* file, int kind, const char* text) {
    if (!text) return Command(file, "#BOOKMARK %d\n", kind);
    // The text stands between guillemets on the command's own line: a line
    // end or a closing guillemet inside it would end it early.
    std::string clean(text);
    for (char& c : clean)
        if (c == '\n' || c == '\r' || static_cast<unsigned char>(c) == kCloseQuote) c = ' ';
    return Command(file, "#BOOKMARK %d %c%s%c\n", kind, kOpenQuote, clean.c_str(), kCloseQuote);
}

int OLI_setFlags(FILE* file, int flags) {
    return Command(file, "#FLAGS 0x%x\n", unsigned(flags));
}

int OLI_setFlagsBlock(FILE* file, int flags) {
    return Command(file, "#SETFLAGS\n %d\n\n", flags);
}

int OLI_setYPosBlock(FILE* file, int mode, double cm, int decimals) {
    return Command(file, "#SETYPOS\n%d %.*f\n", mode, decimals, cm);
}

int OLI_setMarginsBlock(FILE* file, int mode, double left, int decimals) {
    return Command(file, "#SETMARGINS\n%d %.*f 0\n", mode, decimals, left);
}

int OLI_setLayout(FILE* file, int layout) {
    return Command(file, "#LAYOUT %d\n", layout);
}

int OLI_setConvertionFlags(FILE* file, int flags) {
    return Command(file, "#CONVERSION_FLAGS 0x%x\n", unsigned(flags));
}

int OLI_getPrintedLength(const char* text) {
    if (!text) return 0;
    int length = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        if (*p != kMarkup) {
            ++length;
        } else if (p[1] == '{') {
            ++p;
            while (p[1] && *p != '}') ++p;
        } else if (p[1]) {
            ++p;
            if (*p == kMarkup) ++length;  // "╬╬": the byte 0xCE as text
        }
    }
    return length;
}
