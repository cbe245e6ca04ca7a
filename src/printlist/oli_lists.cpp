/*
 * Collects formula symbols and literature sources in two fixed tables and writes them, along with
 * fixed-width tables and pictures, as print-list commands. Both tables are static state shared by
 * all callers. The functions that add a symbol first fill their printf formats and then meet in
 * Store_Symbol, which refuses duplicates and keeps the finished line. A symbol with a source also
 * enters that source in the literature table, and the number printed in its description is the one
 * the literature list shows later. Writing does not empty a table; that takes a call of its clear
 * function.
 */
#include "printlist/oli_lists.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/ubase.h"
#include "platform/cp850.h"
#include "platform/fast_printf.h"
#include "platform/oli_layout.h"
#include "platform/printf_format.h"
#include "printlist/oli_compare.h"
#include "printlist/oli_headings.h"
#include "printlist/oli_table.h"
#include "printlist/oli_text.h"

namespace {

// The running lines print the finished line, the two-column table prints symbol and description.
struct Symbol_Entry {
    char symbol[26];
    char description[201];
    char line[236];
};

Symbol_Entry Symbols[Oli_Symbol_Max];
int Symbol_Count = 0;
int Symbol_Mark = 0;

char Literature[Oli_Literature_Max][201];
int Literature_Count = 0;

char Picture_Dir[100] = "";

// Stores the symbol with the description as given and the line made of
// the symbol (as text) and the filled description.
int Store_Symbol(const char* symbol, const char* given, const char* filled) {
    if (!symbol) symbol = "";
    // Only the first 25 characters are compared, as many as an entry can hold, so two longer
    // symbols that differ later count as the same one.
    for (int i = 0; i < Symbol_Count; ++i)
        if (!std::strncmp(Symbols[i].symbol, symbol, sizeof Symbols[i].symbol - 1)) return 0;
    if (Symbol_Count >= Oli_Symbol_Max) return 0;
    Symbol_Entry& e = Symbols[Symbol_Count++];
    Str_Copy_N(e.symbol, symbol, sizeof e.symbol);
    Str_Copy_N(e.description, given ? given : "", sizeof e.description);
    Checked_Snprintf(e.line, sizeof e.line, "%s╬r - %s╬r"_cp, e.symbol, filled ? filled : "");
    // This is the length in bytes of the line as stored, control codes included, not its printed
    // width.
    return int(std::strlen(e.line));
}

// A program's format with one value (at most 511 characters).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
std::string Fill_Int(const char* format, int a) {
    // The format may consume at most one int; a null format gives an empty text.
    char text[512] = "";
    if (format) std::snprintf(text, sizeof text, format, a);
    return text;
}

int Add_With_Int(const char* symbol, const char* description, int a) {
    return Store_Symbol(symbol, description, Fill_Int(description, a).c_str());
}
#pragma GCC diagnostic pop

int Printed(const std::string& s) {
    return OLI_getPrintedLength(s.c_str());
}

// Pads by printed width, since control codes take up bytes but no room on paper. The max keeps a
// text wider than n from turning into a huge unsigned count.
std::string Padded(const std::string& s, int n) {
    return s + std::string(std::size_t(std::max(n - Printed(s), 0)), ' ');
}

// Packs the stored lines greedily into rows and writes the rows only after all of them are built.
void Write_Running_Lines(FILE* file) {
    const double w = Oli_Get_Page_Width();
    // The full page width counts as 160 characters: at 17 cm a left margin of 1.7 cm leaves 15.3 *
    // 160 / 17 = 144.
    const int n = int(std::lround((w - Oli_Get_Left_Margin()) * 160.0 / w));
    std::vector<std::string> rows;
    std::string row;
    int lines = 0, total = 0;
    // Closes the current row. Each line was added with five trailing blanks, of which two stay on
    // the last one; the check for an empty row keeps the resize from going below zero. Rows past
    // Oli_Symbol_Rows_Max are dropped.
    auto leave = [&] {
        if (lines == 0) return;
        row.resize(row.size() - 3);
        if (int(rows.size()) < Oli_Symbol_Rows_Max) rows.push_back(row);
        row.clear();
        lines = total = 0;
    };
    for (int i = 0; i < Symbol_Count; ++i) {
        // 154 characters and five blanks make 159, so a single line fits the byte limit of a row
        // tested below.
        std::string line = std::string(Symbols[i].line).substr(0, 154) + "     ";
        const int length = Printed(Symbols[i].line);
        // Two limits apply: printed width with four characters of spacing per line, and bytes. Two
        // lines of 70 need 70 + 70 + 4 * 2 = 148, which fits n = 160 but not n = 144.
        if (lines > 0 && (total + length + 4 * (lines + 1) > n || row.size() + line.size() > 159))
            leave();
        row += line;
        total += length;
        ++lines;
    }
    leave();
    for (const std::string& r : rows) Oli_One_Line_Text(file, "%s", r.c_str());
    OLI_setYPositionCM(file, 1, 0.4f);
}

void Write_Symbol_Table(FILE* file) {
    int width = 0;
    for (int i = 0; i < Symbol_Count; ++i) width = std::max(width, Printed(Symbols[i].symbol));
    Oli_Set_Row_Style(3);
    Oli_Row_Layout2(0.0, width + 1);
    for (int i = 0; i < Symbol_Count; ++i) {
        Oli_Row_Cell(file, "%s", Symbols[i].symbol);
        Oli_Row_Cell(file, "%s", Symbols[i].description);
    }
    Oli_Row_End(file);
}

// The width is a parameter because Oli_Fixed_Table first measures with the row's own width and
// then prints with the common one.
std::string Value_Cell(const Oli_Fixed_Row& row, int j, int width) {
    return Oli_Table_Cell_Text({row.type, width, width, row.decimals, row.factor, 0, 0, nullptr},
                               row.data, j);
}

bool Is_Bars(const Oli_Fixed_Row& row) {
    return std::strncmp(row.type, "GEW", 3) == 0;
}

}  // namespace

int Oli_Symbol_Add_V(const char* symbol, const char* format, std::va_list args) {
    char filled[512] = "";
    if (format) {
        Fast_Vsnprintf(filled, sizeof filled, format, args);
    }
    return Store_Symbol(symbol, format, filled);
}

int Oli_Symbol_Printf(const char* symbol_format, const char* description, int a) {
    return Add_With_Int(Fill_Int(symbol_format, a).c_str(), description, a);
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
int Oli_Symbol_With_Source(const char* symbol, const char* source_format, const char* source) {
    // The format is filled twice, first with the number and then with the source, so the place of
    // the source must be written %%s: "%%s [%d]" becomes "%s [3]" here. The source gets its number
    // even if the symbol is then refused.
    const std::string format = Fill_Int(source_format, Oli_Literature_Number(source));
    char description[512] = "";
    std::snprintf(description, sizeof description, format.c_str(), source ? source : "");
    return Store_Symbol(symbol, format.c_str(), description);
}
#pragma GCC diagnostic pop

int Oli_Symbol_Printf_With_Source(const char* symbol_format, const char* source_format, int a,
                                  const char* source) {
    return Oli_Symbol_With_Source(Fill_Int(symbol_format, a).c_str(), source_format, source);
}

int Oli_Symbol_Count() {
    return Symbol_Count;
}

void Oli_Symbol_Mark() {
    Symbol_Mark = Symbol_Count;
}

// The min keeps entries removed since the mark from coming back. Clearing does not reset the mark.
void Oli_Symbol_Back() {
    Symbol_Count = std::min(Symbol_Mark, Symbol_Count);
}

// A negative k drops nothing, and a k above the count empties the list.
void Oli_Symbol_Drop(int k) {
    Symbol_Count = std::max(Symbol_Count - std::max(k, 0), 0);
}

void Oli_Symbols_Clear() {
    Symbol_Count = 0;
}

// Other modes write nothing.
void Oli_Symbol_Write(FILE* file, int mode) {
    if (!file || Symbol_Count == 0) return;
    if (mode == 0)
        Write_Running_Lines(file);
    else if (mode == 1)
        Write_Symbol_Table(file);
}

void Oli_Symbol_List(FILE* file) {
    Oli_Symbol_Write(file, 0);
}

void Oli_Symbol_Table(FILE* file) {
    Oli_Symbol_Write(file, 1);
}

int Oli_Literature_Number(const char* text) {
    char entry[201];
    // The text is cut before the comparison, so an overlong source finds its own stored copy
    // again. Null counts as an empty text and gets a number too.
    Str_Copy_N(entry, text ? text : "", sizeof entry);
    for (int i = 0; i < Literature_Count; ++i)
        if (!std::strcmp(Literature[i], entry)) return i + 1;
    if (Literature_Count >= Oli_Literature_Max) return 0;
    Str_Copy_N(Literature[Literature_Count], entry, sizeof Literature[0]);
    return ++Literature_Count;
}

void Oli_Literature_Clear() {
    Literature_Count = 0;
}

void Oli_Literature_List(FILE* file) {
    if (!file || Literature_Count == 0) return;
    // Room for the entries and three more lines, so five sources reserve 8 * 0.286 = 2.288 cm.
    OLI_reserveSpaceCM(file, float((Literature_Count + 3) * 0.286));
    Fprintf_If_Open(file, "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n0 0 -1 -1\n#END_OF_TEXT\n");
    OLI_setYPositionCM(file, 1, -0.8f);
    // The flag covers just the table of entries and is set to 0 afterwards, whatever it was
    // before.
    OLI_setConvertionFlags(file, 1);
    Fprintf_If_Open(file, "#SHOWTABLE\n 0 0 %d\n", Literature_Count);
    for (int i = 0; i < Literature_Count; ++i)
        Fprintf_If_Open(file, "  [%d] %s\n", i + 1, Literature[i]);
    Fprintf_If_Open(file, "0 0 -1 -1\n#END_OF_TEXT\n");
    OLI_setConvertionFlags(file, 0);
}

// Works in two passes: the first finds the widest name, unit and value over all rows, the second
// prints each cell at these widths so that the columns line up. Names and units must be terminated
// within their arrays.
void Oli_Fixed_Table(FILE* file, int nrows, int nvalues, const Oli_Fixed_Row rows[]) {
    if (!file || !rows || nrows < 1 || nvalues < 1) return;
    int n = 0, u = 0, v = 0;
    for (int i = 0; i < nrows; ++i) {
        n = std::max(n, Printed(rows[i].name));
        u = std::max(u, Printed(rows[i].type));
        for (int j = 0; j < nvalues; ++j)
            v = std::max(v, Printed(Value_Cell(rows[i], j, rows[i].width)));
    }
    OLI_setYPositionCM(file, 1, 0.1f);
    Fprintf_If_Open(file, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 %d\n", nvalues + 1);
    // Two positions here and nvalues - 1 below give the nvalues + 1 announced above. With n = 10,
    // u = 4, v = 8 and three values they are 11, 17, 26 and 35.
    Fprintf_If_Open(file, " %f %f", double(n + 1), double(n + u + 3));
    for (int j = 1; j < nvalues; ++j) Fprintf_If_Open(file, " %f", double(n + u + 3 + j * (v + 1)));
    Fprintf_If_Open(file, "\n");
    for (int i = 0; i < nrows; ++i) {
        const Oli_Fixed_Row& row = rows[i];
        const bool bars = Is_Bars(row);
        const std::string name =
            (bars ? "╬u╬b"_cp : "╬b"_cp) + std::string(row.name) + (bars ? "╬r╬u"_cp : "╬r"_cp);
        // A reinforcement row shows no unit, yet its type still counted towards u, and the padding
        // fills the column.
        const std::string unit = bars ? "" : std::string(row.type) + "╬r"_cp;
        Fprintf_If_Open(file, " %s ", Padded(name, n).c_str());
        Fprintf_If_Open(file, " %s", Padded(unit, u).c_str());
        for (int j = 0; j < nvalues; ++j)
            Fprintf_If_Open(file, "%s", Value_Cell(row, j, v).c_str());
        if (i + 1 < nrows) Fprintf_If_Open(file, " ╬{╬L 0 -1 -1 %f %f }"_cp, 1.0, 1.0);
        Fprintf_If_Open(file, "\n");
    }
    Fprintf_If_Open(file, "#END_OF_TEXT\n");
    OLI_setYPositionCM(file, 1, -0.4f);
}

void Oli_Set_Picture_Dir(const char* text) {
    Str_Copy_N(Picture_Dir, text ? text : "", sizeof Picture_Dir);
}

void Oli_Picture(FILE* file, double w, double h, const char* name) {
    if (!file) return;
    Fprintf_If_Open(file, "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 %.1lf 0 %.1lf\n", w, h);
    // The directory and the name are joined without a separator, so the directory text has to end
    // with its own. The doubled percent signs print as single ones.
    Fprintf_If_Open(file, " 27 0 %.1lf %%FONT%%\\%s%s\n", h, Picture_Dir, name ? name : "");
    Fprintf_If_Open(file, "-1\n");
    OLI_setYPositionCM(file, 1, -0.3f);
}

void Oli_Picture_Framed(FILE* file, double w, double h, const char* name) {
    if (!file) return;
    Fprintf_If_Open(file, "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 %.1lf 0 %.1lf\n", w, h);
    Fprintf_If_Open(file, " 27 0 %.1lf %%FONT%%\\%s\n", h, name ? name : "");
    // The four edges run round the picture, each starting at the corner where the one before
    // ended.
    const double lines[4][4] = {{0, 0, 0, h}, {0, h, w, h}, {w, h, w, 0}, {w, 0, 0, 0}};
    for (const auto& l : lines)
        Fprintf_If_Open(file, " 1  %lf %lf %lf %lf\n", l[0], l[1], l[2], l[3]);
    Fprintf_If_Open(file, "-1\n");
    OLI_setYPositionCM(file, 1, -0.3f);
}
