/*
 * Formats single texts in memory and writes them to the print list in one of two shapes, chosen by
 * Newer_Format: a styled paragraph, or a "#SHOWTABLE" block followed by shifts of the vertical
 * position. The texts with a tab stop are paragraphs in both cases. Text blocks are cleaned in
 * Work_Text before the file is looked at, so a call without a file still prepares the text. The
 * block style and the zero switch are kept between calls, and their setters return the old value
 * so that a caller can restore it.
 */
#include "printlist/oli_text.h"

#include <cctype>
#include <cstdarg>
#include <cstring>

#include "foundation/ubase.h"
#include "platform/cp850.h"
#include "platform/fast_printf.h"
#include "platform/oli_layout.h"
#include "printlist/oli_graphic.h"
#include "printlist/oli_headings.h"
#include "printlist/oli_stream.h"
#include "printlist/print_header.h"
#include "printlist/text_utils.h"

namespace {

int Text_Block_Style = 1;
int Strip_Zeros = 0;
// Replaced by each Oli_Text_V call, also one without a file; the pointer from Oli_Work_Text must
// not be kept across such a call.
std::string Work_Text;

const char* const kReset = "╬r"_cp;

// A null format gives "". The length limit applies here, before zeros are dropped and raised
// digits put in, so the later steps may make the text longer than the limit.
std::string Format(const char* format, std::va_list args) {
    char text[Oli_Text_Format_Max + 1] = "";
    if (format) Fast_Vsnprintf(text, sizeof text, format, args);
    return text;
}

bool Newer_Format() {
    return Oli_Get_Format_Version() > 334;
}

bool Is_Digit(char c) {
    // isdigit is undefined for negative values, which bytes above 0x7F are where char is signed.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Trailing zeros of the decimals dropped, a point without decimals with them.
std::string Strip_Number_Zeros(const std::string& text) {
    // Example "10.50 kN": at the point the digits "50" are cut to "5", ".5" is written, and the
    // loop goes on at the blank. With "2.00" no digit remains, so the point goes too. A point that
    // is the first or last byte, or has no digit before it, is copied as it stands.
    std::string out;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (text[i] != '.' || i == 0 || i + 1 == n || !Is_Digit(text[i - 1])) {
            out += text[i];
            continue;
        }
        std::size_t j = i + 1;
        while (j < n && Is_Digit(text[j])) ++j;
        std::string digits = text.substr(i + 1, j - i - 1);
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        if (!digits.empty()) out += "." + digits;
        i = j - 1;
    }
    return out;
}

// The line with its line end, as the table forms write it.
std::string With_Newline(const std::string& text) {
    // The test for empty comes first because back() needs at least one character; an empty text
    // becomes a lone line end.
    return text.empty() || text.back() != '\n' ? text + "\n" : text;
}

// A paragraph of one text in the given style, with its own line end.
void Paragraph(FILE* file, int style, const std::string& text) {
    OLI_Set_Text_Style(style);
    OLI_Printf(file, "%s", text.c_str());
    if (text.empty() || text.back() != '\n') OLI_Printf(file, "\n");
    OLI_End_Text(file);
}

void One_Line(FILE* file, const std::string& text) {
    if (!file) return;
    if (Newer_Format()) {
        Paragraph(file, 3, text);
        return;
    }
    Fprintf_If_Open(file, "#SHOWTABLE\n 0 0 1\n %s", With_Newline(text).c_str());
    Fprintf_If_Open(file, " 0 0 0 0\n");
    OLI_setYPositionCM(file, 1, -0.85f);
}

void Tab_Paragraph(FILE* file, double tab, const std::string& text) {
    OLI_Set_Text_Style(Text_Block_Style);
    OLI_Set_Tabs(50, nullptr, &tab, 1);
    OLI_Printf(file, "%s", text.c_str());
    // The tab stop belongs to this paragraph alone; left set, it would carry over into later
    // texts.
    OLI_Clear_Tabs();
    OLI_End_Text(file);
}

}  // namespace

// Each match is tested at its place in the source text, not in the output, so a reset inside the
// replacement does not hide what was open. With ╬b open before the byte 0xFD, the output becomes
// ╬/2╬r╬b: the reset ends bold too, and the loop opens it again. Codes are opened again in the
// order of kCodes, not in that of the text.
std::string Oli_Replace_Keep_Markup(const std::string& text, const std::string& pattern,
                                    const std::string& replacement) {
    static const char* const kCodes[] = {"╬\\"_cp, "╬/"_cp, "╬_"_cp, "╬u"_cp, "╬b"_cp, "╬s"_cp};
    // An empty pattern would be found at every place without moving on, and the loop would never
    // end.
    if (pattern.empty()) return text;
    std::string out;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(pattern, from)) != std::string::npos;) {
        out.append(text, from, at - from);
        out += replacement;
        for (const char* code : kCodes)
            if (Oli_Markup_Open_At(text.c_str(), code, int(at))) out += code;
        // The search goes on behind the match in the source, so a pattern that occurs in its own
        // replacement is not replaced again.
        from = at + pattern.size();
    }
    out.append(text, from, std::string::npos);
    return out;
}

void Oli_Replace_Keep_Markup(char* text, const char* pattern, const char* replacement, int size) {
    if (!text || !pattern || !replacement || size < 2) return;
    const std::string out = Oli_Replace_Keep_Markup(std::string(text), pattern, replacement);
    Str_Copy_N(text, out.c_str(), size - 1);
}

int Oli_Markup_Open_At(const char* text, const char* code, int place) {
    if (!text || !code || !*code || place <= 0) return 0;
    // Only whole codes before the place count, and a place beyond the end of the text is limited
    // to its length.
    const std::string head(text, strnlen(text, std::size_t(place)));
    const std::size_t last_code = head.rfind(code);
    if (last_code == std::string::npos) return 0;
    const std::size_t last_reset = head.rfind(kReset);
    // One reset closes every code. With the code at byte 0 and a reset at byte 5, place 4 gives 1
    // and place 8 gives 0.
    return last_reset == std::string::npos || last_reset < last_code ? 1 : 0;
}

int Oli_Open_At_Sub(const char* text, int place) {
    return Oli_Markup_Open_At(text, "╬\\"_cp, place);
}
int Oli_Open_At_Sup(const char* text, int place) {
    return Oli_Markup_Open_At(text, "╬/"_cp, place);
}
int Oli_Open_At_Under(const char* text, int place) {
    return Oli_Markup_Open_At(text, "╬_"_cp, place);
}
int Oli_Open_At_Bold(const char* text, int place) {
    return Oli_Markup_Open_At(text, "╬b"_cp, place);
}
int Oli_Open_At_S(const char* text, int place) {
    return Oli_Markup_Open_At(text, "╬s"_cp, place);
}

int Oli_Trimmed_Length(const char* text) {
    if (!text) return 0;
    int n = int(std::strlen(text));
    while (n > 0 && text[n - 1] == ' ') --n;
    return n;
}

void Oli_Text_V(FILE* file, const char* format, std::va_list args) {
    std::string text = Format(format, args);
    if (Strip_Zeros) text = Strip_Number_Zeros(text);
    // The work text takes the whole result of the replacements.
    text = Oli_Replace_Keep_Markup(text, "\xFD", "╬/2╬r"_cp);
    // This pass runs on the result of the first, so a raised 2 directly before a raised 3 has
    // already closed and reopened its markup.
    Work_Text = Oli_Replace_Keep_Markup(text, "\xFA", "╬/3╬r"_cp);
    if (!file) return;
    if (Newer_Format()) {
        Paragraph(file, Text_Block_Style, Work_Text);
        return;
    }
    // The whole text is searched, so a single underlined word is enough for the extra line and the
    // additional shift.
    const bool underlined = Work_Text.find("╬_"_cp) != std::string::npos;
    Fprintf_If_Open(file, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n %s", With_Newline(Work_Text).c_str());
    if (underlined) Fprintf_If_Open(file, " \n");
    Fprintf_If_Open(file, "#END_OF_TEXT\n");
    if (underlined) OLI_setYPositionCM(file, 1, -0.38f);
    OLI_setYPositionCM(file, 1, -0.6011333f);
}

const char* Oli_Work_Text() {
    return Work_Text.c_str();
}

int Oli_Set_Text_Block_Style(int style) {
    const int old = Text_Block_Style;
    Text_Block_Style = style;
    return old;
}

int Oli_Get_Text_Block_Style() {
    return Text_Block_Style;
}

int Oli_Set_Strip_Zeros(int on) {
    const int old = Strip_Zeros;
    Strip_Zeros = on;
    return old;
}

int Oli_Get_Strip_Zeros() {
    return Strip_Zeros;
}

void Oli_Tab_Text(FILE* file, double tab, const char* text) {
    Tab_Paragraph(file, tab, text ? text : "");
}

void Oli_Tab_Printf_V(FILE* file, double tab, const char* format, std::va_list args) {
    const std::string text = Format(format, args);
    Tab_Paragraph(file, tab, text);
}

// When the mark is written, it passes through Oli_Text as well, so Oli_Work_Text then returns the
// mark and not the given text.
void Oli_Text_Flagged(FILE* file, const char* text, int no_flag) {
    if (!text) text = "";
    if (!file) {
        Oli_Text(nullptr, "%s", text);
        return;
    }
    OLI_reserveSpaceCM(file, 0.76f);
    Oli_Text(file, "%s", text);
    if (no_flag) return;
    const double left = Oli_Get_Left_Margin();
    OLI_setYPositionCM(file, 1, -0.38f);
    // With the left margin at the page width the mark starts at the right edge; the saved margin
    // is put back afterwards.
    Oli_Set_Left_Margin(file, Oli_Get_Page_Width());
    Oli_Text(file, "%s", "╬b!!"_cp);
    Oli_Set_Left_Margin(file, left);
}

void Oli_One_Line_Text_V(FILE* file, const char* format, std::va_list args) {
    const std::string text = Format(format, args);
    One_Line(file, text);
}

void Oli_One_Line_Text_Always_V(FILE* file, const char* format, std::va_list args) {
    const std::string text = Format(format, args);
    One_Line(file, text);
}

void Oli_Large_Line_V(FILE* file, const char* format, std::va_list args) {
    // The line end is added before the format is chosen, because the table form needs it to put
    // its closing zeros on their own line.
    const std::string text = With_Newline(Format(format, args));
    if (!file) return;
    if (Newer_Format()) {
        OLI_Set_Text_Style(5);
        OLI_Printf(file, "%s", text.c_str());
        OLI_End_Text(file);
        return;
    }
    Fprintf_If_Open(file, "#SHOWTABLE\n 1 0 0\n %s 0 0 0 0\n", text.c_str());
    OLI_setYPositionCM(file, 1, -0.9f);
}

void Oli_Version_Line(FILE* file, const char* directory) {
    char dir[99] = "";
    Str_Copy_N(dir, directory ? directory : "", sizeof dir);
    const Version_Text_Reader reader = Registered_Version_Text_Reader();
    const char* version = reader ? reader(dir) : nullptr;
    std::string text;
    if (version) {
        text = version;
    } else {
        // Upper case is applied only after the reader has been asked, so the reader gets the
        // directory as the caller wrote it.
        String_To_Upper(dir);
        text = std::string(dir) + " Version: ???";
    }
    if (text.empty()) return;
    const double left = Oli_Get_Left_Margin();
    // The start is reckoned back from the right at 0.13333 cm a character: 15 characters take
    // about 2 cm, so the line begins about 1 cm before left margin plus page width. Markup bytes
    // in the text would count as characters too.
    Oli_Set_Left_Margin(file, left + Oli_Get_Page_Width() + 1.0 - double(text.size()) * 0.13333);
    Oli_One_Line_Text_Always(file, "%s", text.c_str());
    Oli_Set_Left_Margin(file, left);
}
