// Headings of the print list with numbering and bookmarks, and the margins
// of the text and table writer.
//
// Level 0 is a plain highlighted heading.  Levels 1 to 6 are numbered
// ("2.1.3.") and, up to the bookmark depth, bookmarked for the viewer's table
// of contents; deeper levels count as level 6.  Above print-list format 334
// a numbered heading is a paragraph ("╬@" number and text), at 334 and below
// a small graphic block.  All heading operations take the print list (none:
// nothing happens) and a printf-style format; the formatted text is cut at
// 255 characters and then used as plain text.
#pragma once

#include <cstdio>

#include "platform/printf_format.h"

inline constexpr int Oli_Heading_Levels = 6;
inline constexpr int Oli_Heading_Text_Max = 255;

// Margins and page width of the text and table writer (cm).
struct Oli_Layout_State {
    double page_width = 17.0;
    float left_margin = 0.0f;
    float right_margin = 0.0f;
};

struct Oli_Heading_State {
    int depth = 3;                                                      // deepest level in use
    int spacing_flags[Oli_Heading_Levels + 1] = {0, 1, 1, 1, 1, 1, 1};  // [1..6]
    double spacings[Oli_Heading_Levels + 1] = {};  // [1..6]: 0.28 (flag 1) or 0.48 cm
    int bookmark_depth = 2;
    int group_depth = 3;
    int last_group_level = -1;
    bool compact = false;  // number, one blank, text; margins stay
    bool unnumbered = false;
    int counters[Oli_Heading_Levels + 1] = {};  // [1..6]
    char last_number[100] = "???";
    bool write = true;  // false only inside Oli_Heading_Silent
};

extern Oli_Layout_State Oli_Layout;
extern Oli_Heading_State Oli_Headings;

// ---- Configuration ---------------------------------------------------------

// Depth min(levels, 6), counters 0, all spacings by the flag, compact = bit 0
// and unnumbered = bit 1 of mode, no group open.
void Oli_Heading_Config(int levels, int spacing_flag, int mode);
void Oli_Set_Bookmark_Depth(int n);
void Oli_Set_Group_Depth(int n);
void Oli_Set_Heading_Spacings(const int* flags);
int Oli_Get_Heading_Counter(int level);
void Oli_Set_Heading_Counter(int level, int value);
void Oli_Count_Heading(int level);
void Oli_Numbering_Off();
void Oli_Numbering_On();
// The number of the last numbered heading; NULL while unnumbered.
const char* Oli_Last_Heading_Number();

// ---- Headings --------------------------------------------------------------

// Heading of the checks: levels 1 .. min(bookmark depth - 1, group depth)
// open a bookmark group (closing deeper or equal ones first).
void Oli_Heading_V(FILE* file, int level, const char* format, std::va_list args)
    __attribute__((format(printf, 3, 0)));
template <class... Args>
void Oli_Heading(FILE* file, int level, Printf_Format<Args...> format, Args... args) {
    printf_format::Forward([&](const char* f, std::va_list a) { Oli_Heading_V(file, level, f, a); },
                           format, args...);
}
// Numbered heading with a bookmark of the given kind, no groups.
void Oli_Heading_Numbered_V(FILE* file, int level, int kind, const char* format, std::va_list args)
    __attribute__((format(printf, 4, 0)));
template <class... Args>
void Oli_Heading_Numbered(FILE* file, int level, int kind, Printf_Format<Args...> format,
                          Args... args) {
    printf_format::Forward(
        [&](const char* f, std::va_list a) { Oli_Heading_Numbered_V(file, level, kind, f, a); },
        format, args...);
}
// Numbered heading without a bookmark.
void Oli_Heading_Unmarked_V(FILE* file, int level, const char* format, std::va_list args)
    __attribute__((format(printf, 3, 0)));
template <class... Args>
void Oli_Heading_Unmarked(FILE* file, int level, Printf_Format<Args...> format, Args... args) {
    printf_format::Forward(
        [&](const char* f, std::va_list a) { Oli_Heading_Unmarked_V(file, level, f, a); }, format,
        args...);
}
// Counts and bookmarks like Oli_Heading without writing the heading text.
void Oli_Heading_Silent_V(FILE* file, int level, const char* format, std::va_list args)
    __attribute__((format(printf, 3, 0)));
template <class... Args>
void Oli_Heading_Silent(FILE* file, int level, Printf_Format<Args...> format, Args... args) {
    printf_format::Forward(
        [&](const char* f, std::va_list a) { Oli_Heading_Silent_V(file, level, f, a); }, format,
        args...);
}
// Closes the open bookmark groups.
void Oli_Close_Bookmark_Groups(FILE* file);

// The two forms of a numbered heading (paragraph, graphic block).
void Oli_Heading_Number_Text(FILE* file, int level, const char* text, int bookmark, int kind);
void Oli_Heading_Number_Grafic(FILE* file, int level, const char* text, int bookmark, int kind);

// ---- Margins and page width -------------------------------------------------

void Oli_Set_Left_Margin(FILE* file, double cm);
void Oli_Set_Right_Margin(FILE* file, double cm);
double Oli_Get_Left_Margin();
double Oli_Get_Right_Margin();
double Oli_Get_Page_Width();
void Oli_Set_Page_Width(double cm);
// Characters of the text style between the left margin and the page edge.
int Oli_Chars_Per_Line(int style);
