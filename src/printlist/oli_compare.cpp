/*
 * Turns pairs of numbers into comparison texts and lays out texts as table rows of a print list.
 * Signs and verdicts rest on the rounded difference of the two values, with the same number of
 * decimals as the printout. The row functions share one state, Rows: a layout call sets the tab
 * stops and the column count, cells follow from left to right, and Oli_Row_End closes the text.
 * Cells sent while no layout is active are dropped, so the layout has to come first.
 */
#include "printlist/oli_compare.h"

#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

#include "foundation/numeric.h"
#include "foundation/ubase.h"
#include "platform/cp850.h"
#include "printlist/oli_headings.h"
#include "printlist/oli_stream.h"
#include "printlist/oli_text.h"

namespace {

// column is the next cell to be written, from 0 to columns - 1, and -1 without a layout.
// cell_style outlives the rows, as Reset_Rows leaves it alone.
struct Oli_Row_State {
    int cell_style = 7;
    int columns = 0;
    int column = -1;
    bool active = false;
    bool pending_close = false;
    bool first_at_margin = false;
};

Oli_Row_State Rows;

const char* const kGoverning = "ê"_cp;  // 0x88

// The attribute lets the compiler check the arguments against the format. Text beyond
// Oli_Compare_Text_Max characters is cut.
std::string Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Printf(const char* format, ...) {
    char text[Oli_Compare_Text_Max + 1] = "";
    std::va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

// A caller's number format filled with one value (at most 199 characters).
std::string Fill(const char* format, double value) {
    char text[Oli_Compare_Text_Max] = "";
    if (format) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
        // format must hold exactly one conversion, for a double; it is known only at run time, so
        // the compiler cannot check it.
        std::snprintf(text, sizeof text, format, value);
#pragma GCC diagnostic pop
    }
    return text;
}

// The difference is rounded, not a and b: with n = 2, 1.004 and 1.001 differ by 0.003, which
// becomes 0 and counts as equal.
double D(double a, double b, int n) {
    return Round_To_Decimals(a - b, n);
}

enum class Relation { Le, Ge, Lt, Gt, None };

// A null or unknown relation gives None, for which Holds is false. Oli_Check_Text then adds
// nothing, while Oli_Check_Line reports a failed check.
Relation Parse_Relation(const char* r) {
    if (!r) return Relation::None;
    if (!std::strcmp(r, "<=") || !std::strcmp(r, "=<")) return Relation::Le;
    if (!std::strcmp(r, ">=") || !std::strcmp(r, "=>")) return Relation::Ge;
    if (!std::strcmp(r, "<")) return Relation::Lt;
    if (!std::strcmp(r, ">")) return Relation::Gt;
    return Relation::None;
}

bool Holds(Relation r, double d) {
    switch (r) {
        case Relation::Le:
            return d <= 0;
        case Relation::Ge:
            return d >= 0;
        case Relation::Lt:
            return d < 0;
        case Relation::Gt:
            return d > 0;
        default:
            return false;
    }
}

void Reset_Rows() {
    Rows.columns = 0;
    Rows.column = -1;
    Rows.active = false;
    Rows.pending_close = false;
    Rows.first_at_margin = false;
}

// The last cell of a row gets the line end and sends column back to 0, so the next cell starts a
// new row of the same layout. With positions 0, 4 and 8 the first cell goes without a tab, the
// other two get one, and the third ends the line.
void Cell(FILE* file, std::string text) {
    if (!Rows.active) return;
    if (Rows.pending_close) {
        OLI_End_Text(file);
        Reset_Rows();
    }
    OLI_Set_Text_Style(Rows.cell_style);
    const bool last = Rows.column == Rows.columns - 1;
    if (last) text += "\n";
    if (Rows.column == 0 && Rows.first_at_margin)
        OLI_Printf(file, "%s", text.c_str());
    else
        OLI_Printf(file, "%s%s", "╬t"_cp, text.c_str());
    Rows.column = last ? 0 : Rows.column + 1;
}

std::string Format_Cell(const char* format, std::va_list args) {
    char text[Oli_Text_Format_Max + 1] = "";
    if (format) std::vsnprintf(text, sizeof text, format, args);
    return text;
}

}  // namespace

char Oli_Relation_Char(double a, double b, int n) {
    if (Round_To_Decimals(std::fabs(a - b), n) == 0.0) return '=';
    return D(a, b, n) > 0 ? '>' : '<';
}

// The tolerance counts just when a is the smaller value. With n = 2, a = 1.00 and b = 1.02, a tol
// of 0.03 leaves -0.01 and gives Oli_Below_Within_Tolerance; a tol of 0.01 leaves 0.01 and gives
// '<'.
char Oli_Relation_Char_Tol(double a, double b, int n, double tol) {
    if (Round_To_Decimals(std::fabs(a - b), n) == 0.0) return '=';
    if (D(a, b, n) > 0) return '>';
    if (Round_To_Decimals(std::fabs(a - b) - tol, n) > 0) return '<';
    return Oli_Below_Within_Tolerance;
}

const char* Oli_Compare_Text(double a, double b, int n, double tol, int kind, const char* name,
                             const char* unit) {
    // Shared by all calls: the next one overwrites the text, so a caller that needs two results
    // must copy the first.
    static char text[Oli_Compare_Text_Max + 1];
    const char sign = Oli_Relation_Char_Tol(a, b, n, tol);
    std::string s = unit ? Printf("%.*f %s %c %.*f %s", n, a, unit, sign, n, b, unit)
                         : Printf("%.*f %c %.*f", n, a, sign, n, b);
    if (name) {
        const double d = D(a, b, n);
        bool add = false;
        double shown = a;
        // Kind 2 shows a when it is larger, 3 shows b when a is smaller, 4 shows b when a is
        // larger, and other kinds show a when it is smaller. Equal values add nothing. Kind 3 with
        // 0.50 and 0.80 adds the name with 0.80.
        switch (kind) {
            case 2:
                add = d > 0;
                break;
            case 3:
                add = d < 0, shown = b;
                break;
            case 4:
                add = d > 0, shown = b;
                break;
            default:
                add = d < 0;
                break;
        }
        if (add) s += Printf("  %s %s = %.*f %s", kGoverning, name, n, shown, unit ? unit : "");
    }
    Str_Copy_N(text, s.c_str(), sizeof text);
    return text;
}

// out needs room for Oli_Compare_Text_Max + 1 characters. For 1.2 "<=" 1.0 with n = 2 it gets
// "1.20 > 1.00" and, as the relation fails, the name with the limit 1.00.
char* Oli_Check_Text(const char* name, double a, const char* relation, double b, int n, char* out) {
    if (!out) return out;
    std::string s = Printf("%.*f %c %.*f", n, a, Oli_Relation_Char(a, b, n), n, b);
    const Relation r = Parse_Relation(relation);
    if (r != Relation::None && !Holds(r, D(a, b, n)))
        s += Printf("  %s  %s = %.*f", kGoverning, name ? name : "", n, b);
    Str_Copy_N(out, s.c_str(), Oli_Compare_Text_Max + 1);
    return out;
}

int Oli_Check_Line(FILE* file, const char* label, double a, const char* relation, double b, int n,
                   const char* middle, const char* ok_text, const char* fail_text) {
    const std::string cmp = Printf("%.*f %c %.*f", n, a, Oli_Relation_Char(a, b, n), n, b);
    const bool holds = Holds(Parse_Relation(relation), D(a, b, n));
    const char* code = holds ? "" : "╬b"_cp;
    const char* tail = holds ? ok_text : fail_text;
    char line[Oli_Text_Format_Max + 1];
    std::snprintf(line, sizeof line, "%s %s%s%s %s %s%s", label ? label : "", code, cmp.c_str(),
                  "╬r"_cp, middle ? middle : "", code, tail ? tail : "");
    // A failed check without a fail_text is passed on as if it held; the return value is still 0.
    Oli_Text_Flagged(file, line, holds || !fail_text);
    return holds ? 1 : 0;
}

// Returns the former style so that a caller can put it back; the new one applies from the next
// cell on, even within a row.
int Oli_Set_Row_Style(int style) {
    const int old = Rows.cell_style;
    Rows.cell_style = style;
    return old;
}

int Oli_Get_Row_Style() {
    return Rows.cell_style;
}

void Oli_Row_Layout(int n, const double positions[]) {
    OLI_Set_Text_Style(Rows.cell_style);
    if (n <= 0 || !positions) {
        Reset_Rows();
        return;
    }
    // A first column at the margin (0.004 rounds to 0.00) needs no tab stop, so the stops begin at
    // positions[1]. Cell leaves out the first tab to match, and the two must change together.
    Rows.first_at_margin = Round_To_Decimals(positions[0], 2) == 0.0;
    if (Rows.first_at_margin)
        OLI_Set_Tabs(2, nullptr, positions + 1, n - 1);
    else
        OLI_Set_Tabs(2, nullptr, positions, n);
    if (Rows.active) Rows.pending_close = true;
    Rows.active = true;
    Rows.columns = n;
    Rows.column = 0;
}

void Oli_Row_Layout2(double x0, double x1) {
    // Static, so the array whose address goes to OLI_Set_Tabs still exists after the return; the
    // next call overwrites it.
    static double positions[2];
    positions[0] = x0, positions[1] = x1;
    Oli_Row_Layout(2, positions);
}

void Oli_Row_Layout3(double x0, double x1, double x2) {
    static double positions[3];
    positions[0] = x0, positions[1] = x1, positions[2] = x2;
    Oli_Row_Layout(3, positions);
}

void Oli_Row_Cell(FILE* file, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    const std::string text = Format_Cell(format, args);
    va_end(args);
    Cell(file, text);
}

void Oli_Row_Cells3(FILE* file, const char* x, const char* y, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    const std::string text = Format_Cell(format, args);
    va_end(args);
    Cell(file, x ? x : "");
    Cell(file, y ? y : "");
    Cell(file, text);
}

// The three cells fill one row of a three-column layout, which must be set before; with another
// column count the line end falls elsewhere.
void Oli_Row_Compare(FILE* file, const char* label, const char* name, const char* first_format,
                     double a, char sign, const char* second_format, double b) {
    const std::string third =
        (Fill(first_format, a) + Printf(" %c ", sign) + Fill(second_format, b)).substr(0, 199);
    Cell(file, label ? label : "");
    Cell(file, name ? name : "");
    Cell(file, third);
}

void Oli_Row_Compare_Flagged(FILE* file, const char* label, const char* name,
                             const char* first_format, double a, char sign,
                             const char* second_format, double b, int ok, const char* text) {
    // The caller decides ok and sign; a and b are not compared here.
    if (ok) {
        Oli_Row_Compare(file, label, name, first_format, a, sign, second_format, b);
        return;
    }
    const std::string bold = "╬b"_cp;
    const std::string third = (bold + Fill(first_format, a) + bold + Printf(" %c ", sign) + bold +
                               Fill(second_format, b) + bold + "  " + (text ? text : ""))
                                  .substr(0, 199);
    Cell(file, label ? label : "");
    Cell(file, name ? name : "");
    Cell(file, third);
    const double indent = OLI_Get_Left_Indent();
    // One line is 0.38, as in Oli_Space_Lines, so -0.38 takes back the line end of the third cell
    // and the marks land beside that row. The indent of a page width moves them to the right edge
    // and is put back afterwards.
    OLI_Add_Space_Before(-0.38);
    OLI_Set_Left_Indent(Oli_Get_Page_Width());
    OLI_Printf(file, "%s", "╬b!!\n"_cp);
    OLI_Set_Left_Indent(indent);
}

void Oli_Space_Lines(double lines) {
    OLI_Add_Space_Before(lines * 0.38);
}

// Needed after the last row; further rows need a new Oli_Row_Layout.
void Oli_Row_End(FILE* file) {
    OLI_End_Text(file);
    Reset_Rows();
}
