// Editor pages of the EN 1993 parameters: sections of EN 1993-1-1 and -1-2
// (EC3_1_Edit_Sheet) and of EN 1993-1-8, -1-5, -1-9 and EN 1993-6
// (EC3_8_Edit_Sheet), each under a bar with a check box that opens and
// closes it, showing the clauses that the running application uses.
#pragma once

#include "annex/ec3.h"

// Clears the area, fills both sheets from y 20 downwards and updates the
// area; the status of NAD_Page_Update.  Fields are editable when
// `editable` is nonzero.
int EC3_Edit_Page(int area, EC3_Params* params, int editable);
// The sections of one sheet from the line *y on; *y becomes the line below
// the last section, which is also returned.
int EC3_1_Edit_Sheet(int area, int* y, EC3_1_Params* params, int editable);
int EC3_8_Edit_Sheet(int area, int* y, EC3_8_Params* params, int editable);
