// Inline markup of print-list text lines, verdict markers and the fixed
// message lines of the checks.
//
// Markup is the byte 0xCE ("╬" in code page 850) followed by a code:
//   "╬r" normal text, "╬\\" subscript, "╬/" superscript, "╬H" highlighted,
//   "╬_" title of a partial check, "╬S" note, "╬B" final verdict,
//   "╬b" word in a table, "╬u" governing value, "╬t" next tab stop,
//   "╬{...}" brace command (colours "╬{C 1 r g b}" ... "╬{C 768}").
//
// The marker functions return constant texts: several of them may stand in
// one call.  Fmt_Static and the three text wrappers return a static buffer
// of their own that the next call of the same function overwrites: copy the
// result before calling the same function again in one statement.
#pragma once

#include <cstdio>
#include <string>

#include "printlist/oli_stream.h"

// Byte that opens every markup code.
inline constexpr char OLI_Markup_Byte = '\xCE';

// Multiplication sign between the factors of a formula (a raised dot),
// passed to the "%s" between two factors; both names are one constant.
extern const char* const Times_Sign;
extern const char* const& Print_Times_Sign;

// First "%s" of every check line; empty unless a caller sets it.  The three
// names are one and the same variable.
extern const char* OLI_Line_Prefix;
extern const char*& Print_Line_Prefix;
extern const char*& Oli_Line_Prefix;

// Current heading level of the print list: the checks raise it after a
// numbered heading and lower it when the section is closed.
extern int Oli_Heading_Level;

// Non-zero: the verdict markers give the empty text (Markup_Set_Plain).
extern int Markup_Plain_Mode;
// Set to 1 by a check when a condition that EN 1993-1-8 recommends is not
// kept; Print_EC3_Condition_Hint prints its line once and clears it.
extern int EC3_Condition_Hint_Pending;
// Set whenever a red error marker or error line was handed out.
extern int Markup_Error_Shown;

// ---- Colour codes ------------------------------------------------------------
const char* Markup_Color_Red();     // "╬{C 1 230 0 0}" failures and errors
const char* Markup_Color_Blue();    // "╬{C 1 40 140 255}" fulfilled checks
const char* Markup_Color_Purple();  // "╬{C 1 165 75 165}" hints
const char* Markup_Color_Grey();    // "╬{C 1 110 110 110}" secondary text
const char* Markup_Color_Reset();   // "╬{C 768}"

// ---- Verdict markers (empty in plain-text mode) -------------------------------
const char* Markup_Ok();                   // blue "╬Hok"
const char* Markup_Not_Ok();               // red "╬Hnicht ok !!"
const char* Markup_EC3_Condition();        // purple "EC 3-Bedingung !!"
const char* Markup_Error_Exclamation();    // red "╬H!!"
const char* Markup_Warning_Exclamation();  // purple "╬H!!"

// ---- Fixed verdict texts -----------------------------------------------------
const char* Markup_Check_Passed();        // blue "Nachweis erbracht"
const char* Markup_Capacity_Not_Given();  // red "Tragfähigkeit nicht gewährleistet !!"
const char* Markup_Check_Incomplete();    // purple "Nachweis unvollständig !!"

// ---- Text wrappers (texts of at most 200 characters; longer ones give the
// result of Markup_Not_Ok) -----------------------------------------------------
inline constexpr int Markup_Text_Max = 200;
const char* Markup_Error_Text(const char* text);   // red "╬H<text> !!"
const char* Markup_Purple_Text(const char* text);  // purple text
const char* Markup_Grey_Text(const char* text);    // grey text

// ---- Relation signs ----------------------------------------------------------
// "<" below limit - 0.001, red highlighted ">" above limit + 0.001, else "=".
const char* Markup_Compare_Max(double value, double limit);
// ">" above limit + 0.001, red highlighted "<" below limit - 0.001, else "=".
const char* Markup_Compare_Min(double value, double limit);
// "<", ">" or, when equal exactly, the less-or-equal byte 0xF3.
const char* Relation_Sign_Le(float a, float b);
// ">", "<" or, when equal exactly, the greater-or-equal byte 0xF2.
const char* Relation_Sign_Ge(float a, float b);

// ---- Message lines (written through OLI_Printf into the current paragraph;
// no file: nothing, 0; else the result of the last OLI_Printf) ------------------
int Print_Check_Not_Done(FILE* file, const char* reference);
int Print_Calculation_Error(FILE* file, const char* text);
int Print_Datacheck_Error(FILE* file, const char* text);
int Print_Error_Line(FILE* file, const char* text);
int Print_Ok_Line(FILE* file, const char* text);
int Print_Not_Calculated(FILE* file, const char* prefix);
int Print_Hint_Line(FILE* file, const char* text);
int Print_EC3_Condition_Hint(FILE* file);
// Ends the line of a value checked against its limits: the red "!!" below
// the minimum, else the purple one above the maximum, else the line end
// alone.
int Print_Limits_Line_End(FILE* file, bool below, bool above);
// A fault line of an input or calculation check: format takes the line
// prefix first, then args, then the red "!!".
template <class... Args>
int Print_Fault_Line(FILE* file, Printf_Format<const char*, Args..., const char*> format,
                     Args... args) {
    if (!file) return 0;
    return OLI_Printf(file, format, OLI_Line_Prefix, args..., Markup_Error_Exclamation());
}

// ---- Further operations -----------------------------------------------------
void Markup_Set_Plain(int value);
// Formats into a static 100-byte buffer; a longer result is cut to 99
// characters; a formatting error gives the empty text.
const char* Fmt_Static_V(const char* format, std::va_list args)
    __attribute__((format(printf, 1, 0)));
template <class... Args>
const char* Fmt_Static(Printf_Format<Args...> format, Args... args) {
    return printf_format::Forward([](const char* f, std::va_list a) { return Fmt_Static_V(f, a); },
                                  format, args...);
}
// In place: with strip, removes every markup code ("╬" and the character
// after it, "╬{...}" up to the "}" or the line end); with to_ansi, converts
// code page 850 to Windows code page 1252 (look-alikes where 1252 lacks a
// character).
void OLI_Strip_Markup(char* text, int strip, int to_ansi);
void Get_Value_Pair(int ignored, double* a, double* b);

// Outside text as text of the print list: every markup byte 0xCE written
// as its literal, the byte doubled ("╬╬" is the byte 0xCE shown as a
// character), so that none of its bytes opens a layout command.
std::string Markup_Literal(const char* text);

// Makes outside text (names, remarks, text read from files) harmless inside
// the print list, in place: removes every markup byte 0xCE and the "#" that
// would open a line (at the start and after every line feed).
void OLI_Clean_User_Text(char* text);
