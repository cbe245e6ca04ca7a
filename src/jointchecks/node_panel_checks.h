// Supplementary checks of the column's node panel: the elastic shear panel
// check and the web buckling of the panel (EN 1993-1-5).
#pragma once

#include <cstdio>

#include "components/joint_records.h"

// Each: 0 on success, 1 when the check failed or cannot be made.  level:
// print level of the print options.  Without a file the same values are
// computed and stored.
int Shear_Panel_Check(Joint_Record* joint, int side, Joint_Result* result, FILE* file, int level);
int Web_Buckling_Check(Joint_Record* joint, int side, Joint_Result* result, FILE* file, int level);
