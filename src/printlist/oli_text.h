// Single texts of the print list: a text block with number cleaning and
// raised 2 and 3, a text with a tab stop, a text flagged "!!" at the right
// edge, one-line texts in two sizes and the right-aligned version line of a
// program module.
//
// Above print-list format 334 (Oli_Get_Format_Version) each is a paragraph;
// at 334 and below a table block.  Every printf-style call formats into 255
// characters and writes the result as plain text.
#pragma once

#include <cstdio>
#include <string>

#include "platform/printf_format.h"

inline constexpr int Oli_Text_Format_Max = 255;

// Formats, cleans and writes a text block (text style of the text blocks);
// without a file only the work text is prepared.  The bytes 0xFD and 0xFA
// become a raised 2 and 3; markup open at their place is opened again
// after them.
void Oli_Text_V(FILE* file, const char* format, std::va_list args)
    __attribute__((format(printf, 2, 0)));
template <class... Args>
void Oli_Text(FILE* file, Printf_Format<Args...> format, Args... args) {
    printf_format::Forward([&](const char* f, std::va_list a) { Oli_Text_V(file, f, a); }, format,
                           args...);
}
// The last text prepared by Oli_Text.
const char* Oli_Work_Text();

int Oli_Set_Text_Block_Style(int style);  // returns the previous style
int Oli_Get_Text_Block_Style();
// Non-zero: Oli_Text drops trailing zeros of decimal numbers (10.50 -> 10.5,
// 2.00 -> 2).  Returns the previous switch.
int Oli_Set_Strip_Zeros(int on);
int Oli_Get_Strip_Zeros();

// One paragraph with a tab stop at `tab` cm (both formats).
void Oli_Tab_Text(FILE* file, double tab, const char* text);
void Oli_Tab_Printf_V(FILE* file, double tab, const char* format, std::va_list args)
    __attribute__((format(printf, 3, 0)));
template <class... Args>
void Oli_Tab_Printf(FILE* file, double tab, Printf_Format<Args...> format, Args... args) {
    printf_format::Forward(
        [&](const char* f, std::va_list a) { Oli_Tab_Printf_V(file, tab, f, a); }, format, args...);
}
// Text block and, unless no_flag, a bold "!!" at the right edge.
void Oli_Text_Flagged(FILE* file, const char* text, int no_flag);
// One line in text style 3 (the style stays 3 afterwards).
void Oli_One_Line_Text_V(FILE* file, const char* format, std::va_list args)
    __attribute__((format(printf, 2, 0)));
template <class... Args>
void Oli_One_Line_Text(FILE* file, Printf_Format<Args...> format, Args... args) {
    printf_format::Forward([&](const char* f, std::va_list a) { Oli_One_Line_Text_V(file, f, a); },
                           format, args...);
}
void Oli_One_Line_Text_Always_V(FILE* file, const char* format, std::va_list args)
    __attribute__((format(printf, 2, 0)));
template <class... Args>
void Oli_One_Line_Text_Always(FILE* file, Printf_Format<Args...> format, Args... args) {
    printf_format::Forward(
        [&](const char* f, std::va_list a) { Oli_One_Line_Text_Always_V(file, f, a); }, format,
        args...);
}
// One line in text style 5.
void Oli_Large_Line_V(FILE* file, const char* format, std::va_list args)
    __attribute__((format(printf, 2, 0)));
template <class... Args>
void Oli_Large_Line(FILE* file, Printf_Format<Args...> format, Args... args) {
    printf_format::Forward([&](const char* f, std::va_list a) { Oli_Large_Line_V(file, f, a); },
                           format, args...);
}
// The version text of the module in `directory`, right-aligned; without a
// version file "<DIRECTORY> Version: ???".
void Oli_Version_Line(FILE* file, const char* directory);

// Replaces every pattern in text by replacement and opens again after it
// the markup codes open at that place; the result is copied back, at most
// size - 2 characters.
void Oli_Replace_Keep_Markup(char* text, const char* pattern, const char* replacement, int size);
// The same without a size limit.
std::string Oli_Replace_Keep_Markup(const std::string& text, const std::string& pattern,
                                    const std::string& replacement);
// 1 when the markup code (0xCE and a letter) is open at byte `place` of text:
// it occurs before the place and no "╬r" follows its last occurrence there.
int Oli_Markup_Open_At(const char* text, const char* code, int place);
int Oli_Open_At_Sub(const char* text, int place);    // "╬\\"
int Oli_Open_At_Sup(const char* text, int place);    // "╬/"
int Oli_Open_At_Under(const char* text, int place);  // "╬_"
int Oli_Open_At_Bold(const char* text, int place);   // "╬b"
int Oli_Open_At_S(const char* text, int place);      // "╬s"
// Length without trailing blanks; 0 for none.
int Oli_Trimmed_Length(const char* text);
