// The general table writer: columns of numbers, texts, characters, bar
// sets and running numbers become one table block of the print list with a
// group-title row, a title row and a unit row, selected rows, marked
// extremes, a sums row, footnotes and footer lines.
//
// Column types (by their first characters): "TXT..." texts (unit: the type
// after its fourth character), "CHAR" one character, "GEW..." bar sets,
// "ZZ" running numbers, anything else numbers (unit: the type itself).
// Special values of number cells: -1e100 "-∞", 1e100 "∞" (the byte 0xEC),
// 2e100 "n.e. ", 3e100 "auto", -2e100 "---", -3e100 blanks.
#pragma once

#include <cstdio>
#include <string>

// One reinforcement bar set of a "GEW" column: count (negative: "---"),
// bundle size and diameter index 0..11 (6, 8, 10, 12, 14, 16, 20, 25, 28,
// 32, 18, 22 mm).
struct Oli_Bar_Set {
    int count;
    int bundle;
    int diameter_index;
};

struct Oli_Table_Column {
    char group_title[100];  // "=" joins the column to the group before
    char title[75];         // leading "-" left, "+" right, else centred
    char type[45];
    int width;                 // minimum width in characters
    int decimals;              // first running number of "ZZ"; text field of "TXT"
    const void* data;          // doubles, texts, characters or Oli_Bar_Set, one per row
    int stride;                // above 0: bytes between two values in data
    double factor;             // numbers are multiplied by it
    int underline_mark;        // extreme row underlined (mark codes below)
    int bold_mark;             // extreme row written bold
    const int* bold_rows;      // per row: not 0 writes the cell bold
    int sum;                   // not 0: summed in a sums row
    const int* footnote_keys;  // per row: footnote key of the cell
    int framed;                // not 0: a column line follows the column
};
// Mark codes: 0 none; 1 (and any other) the largest value; 2 the largest
// absolute value; 3 the smallest and the largest absolute value; -1 the
// smallest value; -2 the smallest absolute value.

struct Oli_Table_Options {
    int flags;
    int* shown;               // per row, all 1 after Oli_Table_Options_Init
    const int* separators;    // per row: a line below the row
    const int* middle_lines;  // per printed row: a half line below it
    int jump_column;          // numeric column whose steps mark jumps; -1 none
    int footer_count;
    char** footer;
};

// Flags of OliTabelle.
enum : int {
    OLI_TABLE_NO_UNITS = 0x1,
    OLI_TABLE_NO_ZERO_ROWS = 0x2,
    OLI_TABLE_NO_MOVES = 0x4,
    OLI_TABLE_TAIL = 0x8,
    OLI_TABLE_SELECT = 0x10,
    OLI_TABLE_WIDEN = 0x20,
    OLI_TABLE_FLAGS_640 = 0x40,
    OLI_TABLE_FIXED_WIDTHS = 0x80,
    OLI_TABLE_EXTREMES = 0x100,
    OLI_TABLE_REVERSE = 0x200,
    OLI_TABLE_FLAGS_896 = 0x400,
};

// Writes the table.  Nothing without a file or when ncols or nrows is
// below 1; more columns than allocated are reported and nothing is written.
// shown and separators: per row, or none; caption_counts: three counts of
// the captions that follow in captions.
void OliTabelle(FILE* file, int ncols, int nrows, const Oli_Table_Column columns[],
                const int shown[], const int separators[], int mark, int flags,
                const int caption_counts[3], char* captions[], int nfooter, char* footer[]);
void OliTabelle_With_Options(FILE* file, int nrows, int ncols, const Oli_Table_Column columns[],
                             const Oli_Table_Options* options);

// Resizes *array to n default records and records n as the allocated
// column count.
void Oli_Table_Columns_Alloc(int n, Oli_Table_Column** array);
void Oli_Table_Columns_Free(Oli_Table_Column** array);
void Oli_Set_Long_Table_Rows(int n);
void Oli_Table_Options_Init(Oli_Table_Options* options, int nrows);
void Oli_Table_Options_Free(Oli_Table_Options* options);

// Footnotes: 0 when the name is registered, non-zero (-1) when the key is;
// else the new number of entries.
int Oli_Footnote_Add(int key, const char* name, const char* text);
int Oli_Footnote_Count();
void Oli_Footnotes_Clear();

bool Oli_Column_Is_Numeric(const Oli_Table_Column& column);
// How a cell is written: its column type, its width w (width_field that
// of a text field), decimals and factor of a number, the underline and bold
// marks and the footnote key (null: none).
struct Oli_Cell_Format {
    const char* type;
    int w, width_field, decimals;
    double factor;
    int underline, bold;
    const int* footnote_key;
};
// One cell of width w: the text written for the row, with its leading blank.
std::string Oli_Table_Cell_Text(const Oli_Cell_Format& f, const void* data, int row);
// The same into out, which holds Oli_Table_Cell_Max + 1 bytes (a longer
// cell is cut there).
inline constexpr int Oli_Table_Cell_Max = 1023;
void Oli_Table_Cell(const char* type, const void* data, int row, int w, int width_field,
                    int decimals, double factor, int underline, int bold, char* out,
                    const int* footnote_key);
// Row of the largest (mode 0), smallest (1), largest absolute (2) or
// smallest absolute (3) value among the shown rows (shown none: all),
// passing over ±2e100 and ±3e100; -1 when none.
int Oli_Extreme_Row(int mode, int n, const double values[], const int shown[]);
// Printed length less a fifth of the characters set raised or lowered.
int Oli_Visible_Width(const char* text);
