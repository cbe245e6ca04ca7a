// Factor tables on the form builder (form.h): a row of input columns, each
// with a name, a symbol with index and a unit, the header and the legend
// drawn above and beside such a table; and the page that tells how many of
// the four program hints are switched off and switches them all on again.
#pragma once

// One column of a factor table (200 bytes).
struct Factor_Column {
    char name[101];   // at most 100 characters; default "Welcher Faktor ?"
    char symbol[51];  // default "???"
    char index[11];   // default empty
    char unit[21];    // default "???"
    int x;            // relative to the table's x; default 68 x the column number
    int decimals;     // default 6
    int width;        // default 63
    int gap;          // default 5
};

// The header of a factor table.  The fields named reserved carry values of
// the table's users that this module only initialises.
struct Factor_Table {
    int reserved0 = 0;
    int left_margin = 0;  // of the columns, relative to the table's x
    int reserved2 = 0;
    int reserved3 = 1, reserved4 = 1;
    int reserved5 = 0, reserved6 = 0;
    int count = 0;                     // columns filled
    Factor_Column* columns = nullptr;  // the table's own column array
    int min_right = -1;                // least right end of the header line; -1 none
    int capacity = 0;                  // columns the own array holds
};

inline constexpr int FACTOR_TABLE_NO_RIGHT = -1;

// Resizes the caller's array *place to count default columns, and sets the
// header from its third field on: no own array, count 0, no right end.
void Init_Factor_Table(Factor_Table* table, int count, Factor_Column** place);
// The same with the table's own array (room for count columns), the first
// two fields 0.
void Init_Factor_Table_Columns(Factor_Table* table, int count);
// Count 0; frees the own column array.
void Free_Factor_Table(Factor_Table* table);
// Left margin + 8 + the width and gap of every column filled.
int Factor_Table_Width(const Factor_Table* table);
// Fills the next column of the own array (texts cut to their fields) behind
// the columns before it; 0, or 1 when the array has no room left.
int Add_Factor_Column(Factor_Table* table, const char* name, const char* symbol, const char* index,
                      const char* unit, int decimals, int width, int gap);

// The header row over n columns at (x, y): symbols (bold, with index) at
// y - 31, units in grey at y - 15, a line at y - 9.  `unused` is not read.
// The form is left with font 4096 and black text.
void Add_Factor_Table_Header(int x, int y, int unused, int n, const Factor_Column* columns);
// The same from a table record; without any unit the symbols stand at
// y - 16 and there is no unit row.  The form's font and colour are kept.
void Add_Factor_Table_Header_2(int x, int y, const Factor_Table* table);
// One line a named column, 18 pixels apart: its symbol and its name.
void Add_Factor_Legend(int x, int y, int n, const Factor_Column* columns);

// Builds the hint page on the area (page width w): the four flags hold 1
// for a hint that is shown, 0 for one switched off.  The page's button
// switches them all on at the next build.
void Add_Hint_Reactivation_Page(int area, int* flags, int w);
