/*
 * Writes the pieces of a table block one by one; no state is kept between calls, so the caller
 * must keep the block's order and write as many rows as the counts announce.
 */
#include "printlist/table_block.h"

#include "foundation/ubase.h"

void Oli_Table_Begin(FILE* file, int a, int b, int c, int lead_blank) {
    Fprintf_If_Open(file, "#SHOWTABLE\n%s%d %d %d\n", lead_blank ? " " : "", a, b, c);
}

void Oli_Table_Row(FILE* file, const char* text) {
    Fprintf_If_Open(file, " %s\n", text ? text : "");
}

void Oli_Table_Line(FILE* file, int k, int f, int n, int m, int lead_blank) {
    Fprintf_If_Open(file, "%s%d %d -1 -1", lead_blank ? " " : "", k, f);
    if (n >= 0) Fprintf_If_Open(file, " %d", n);
    if (m >= 0) Fprintf_If_Open(file, " 0 0 0 0 0 0 0 %d", m);
    Fprintf_If_Open(file, "\n");
}

// With n = 0 an empty line is still written.
void Oli_Table_Positions(FILE* file, const double* positions, int n) {
    for (int i = 0; i < n; ++i) Fprintf_If_Open(file, " %f", positions[i]);
    Fprintf_If_Open(file, "\n");
}

void Oli_Table_End(FILE* file) {
    Fprintf_If_Open(file, "#END_OF_TEXT\n");
}

// A kind other than 1 is written as the third kind.
void Oli_Table_Caption_Block(FILE* file, int kind, const char* text) {
    Oli_Table_Begin(file, kind == 1 ? 1 : 0, 0, kind == 1 ? 0 : 1, 1);
    Oli_Table_Row(file, text);
    Fprintf_If_Open(file, " 0 0 0 0\n");
}
