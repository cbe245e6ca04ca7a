// Editor page of the EN 1992 parameters: a table of clause, parameter and
// explanation in three sections that open and close, EN 1992-1-1
// (buildings), EN 1992-1-2 (fire) and EN 1992-2 (bridges), showing the
// clauses that the running application uses (EC2_Select_Clauses).
#pragma once

#include "annex/ec2.h"

// A row: when height is not 0, the shaded clause (x 4 to 56) and
// explanation (x 200 to 382) cells from y - 5 to y + height; each non-empty
// text at x 10, 67 and 206 on the line y in the font, black.  Returns
// y + height.
int EC2_Row_Frame(int area, int y, int height, const char* clause, const char* parameter,
                  const char* explanation, int font);
// Rebuilds the page of the record; fields and choices are editable when
// `editable` is nonzero.  Under the German annex (variant nonzero) the
// record's k_hsc and k_m become 1.0.  The status of NAD_Page_Update.
int EC2_Edit_Sheet(int area, EC2_Params* params, int editable);
