// Editor page and print of the EN 1995-1-1 (timber) parameters: nine
// sections, each shown only when the running application needs it.
#pragma once

#include <cstdio>

#include "annex/ec5.h"

// Sections of page and print.
enum EC5_Section : int {
    EC5_Section_Buckling = 0,  // lateral-torsional buckling factor (glulam)
    EC5_Section_Material = 1,  // material partial factors
    EC5_Section_Kmod = 2,      // modification factors
    EC5_Section_Kdef = 3,      // deformation factors
    EC5_Section_Limits = 4,    // deflection limits
    EC5_Section_Crack = 5,     // crack factor k_cr
    EC5_Section_Net = 6,       // net final deflection
    EC5_Section_Clauses = 7,   // the clause table of EN 1995-1-1
    EC5_Section_Torsion = 8,   // torsion factor k_shape
    EC5_Section_Count = 9,
};

// 1 where the running application shows the section (EC5_Select_Sections).
extern int EC5_Section_Shown[EC5_Section_Count];
void EC5_Select_Sections();

// Draw function of a picture box: cell n (1 to 9) of the timber picture at
// (x1, y1) in the cell's size; other numbers draw nothing.
void EC5_Draw_Picture_Cell(int x1, int y1, int x2, int y2, void* cell_number);
// Check function of the k_cr box of 6.1.7: k_cr by the German annex (2) for
// a ticked box, the values (1) otherwise, in the record being edited.
void EC5_Kcr_Check(int value, double* unused);
// A row: shaded cells from y - 10 to y + height (y + 2 for height 1; none
// for height 0 or less) and the non-empty texts at x 10, 67 and 206.
// Returns y + height.
int EC5_Page_Row(int area, int y, int height, const char* clause, const char* parameter,
                 const char* explanation, int font);
// Rebuilds the page of the record; fields editable when `editable` is
// nonzero.  The status of NAD_Page_Update.
int EC5_Edit_Sheet(int area, EC5_Params* params, int editable);

// The tables of the active annex; nothing without a stream or record.
void EC5_Print(FILE* stream);
