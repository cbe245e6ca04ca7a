// Editor page of the EN 1992 parameters: a table of clause, parameter and
// explanation in three sections that open and close, EN 1992-1-1
// (buildings), EN 1992-1-2 (fire) and EN 1992-2 (bridges), showing the
// clauses that the running application uses (EC2_Select_Clauses).
#pragma once

#include "annex/ec2.h"

// Rebuilds the page of the record; fields and choices are editable when
// `editable` is nonzero.  Under the German annex (variant nonzero) the
// record's k_hsc and k_m become 1.0.  The status of NAD_Page_Update.
int EC2_Edit_Sheet(int area, EC2_Params* params, int editable);
