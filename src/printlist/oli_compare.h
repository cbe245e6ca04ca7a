// Comparisons of a value with a limit ("12.50 < 15.00") and column rows:
// paragraphs with tab stops in which each call writes one cell and the last
// column ends the line.
//
// Relation signs are single bytes: "=", ">", "<" and 0xF7 for below, but
// within the tolerance.  The byte 0x88 leads the tail that names the
// governing value.  All roundings are Round_To_Decimals (value, n); d is
// a - b rounded to n decimals.
#pragma once

#include <cstdio>

inline constexpr char Oli_Below_Within_Tolerance = '\xF7';
inline constexpr int Oli_Compare_Text_Max = 200;

// "=" when |a - b| rounds to 0, else ">" or "<".
char Oli_Relation_Char(double a, double b, int n);
// As above, but 0xF7 when a is below b by no more than tol.
char Oli_Relation_Char_Tol(double a, double b, int n, double tol);
// "a unit sign b unit" with a tail "  ê name = value unit" by kind (2: when
// d > 0 with a; 3: d < 0 with b; 4: d > 0 with b; else d < 0 with a).
// Static text, overwritten by the next call.
const char* Oli_Compare_Text(double a, double b, int n, double tol, int kind, const char* name,
                             const char* unit);
// out (at least 201 bytes) = "a sign b", with "  ê  name = b" when the
// relation ("<=", "=<", ">=", "=>", "<", ">") does not hold.
char* Oli_Check_Text(const char* name, double a, const char* relation, double b, int n, char* out);
// Writes "label cmp middle tail" as a flagged text block: bold with the fail
// text and "!!" when the relation does not hold.  1 when it holds, else 0.
int Oli_Check_Line(FILE* file, const char* label, double a, const char* relation, double b, int n,
                   const char* middle, const char* ok_text, const char* fail_text);

// ---- Column rows -----------------------------------------------------------

int Oli_Set_Row_Style(int style);  // text style of the row cells (7 at start)
int Oli_Get_Row_Style();
// A layout of n columns at the positions (cm); a first position of 0 puts
// the first column at the margin.  A layout set while one is active is
// closed by the next cell.
void Oli_Row_Layout(int n, const double positions[]);
void Oli_Row_Layout2(double x0, double x1);
void Oli_Row_Layout3(double x0, double x1, double x2);
// One cell; the last column ends the line.  Nothing while no layout is set.
void Oli_Row_Cell(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Oli_Row_Cells3(FILE* file, const char* x, const char* y, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
// Cells label and name, then first_format with a, the sign, second_format
// with b.
void Oli_Row_Compare(FILE* file, const char* label, const char* name, const char* first_format,
                     double a, char sign, const char* second_format, double b);
// The same; when not ok the comparison is bold, followed by text and a bold
// "!!" at the right edge.
void Oli_Row_Compare_Flagged(FILE* file, const char* label, const char* name,
                             const char* first_format, double a, char sign,
                             const char* second_format, double b, int ok, const char* text);
void Oli_Space_Lines(double lines);
void Oli_Row_End(FILE* file);
