// Welds of the connected profile of a joint side at the column flange, the
// end plate or the splice partner: the flange and web welds together as a
// line cross-section (EN 1993-1-8 4.5.3) and the deviation forces of an
// inclined flange.
#pragma once

#include <cstdio>

#include "components/joint_model/joint_records.h"

// member: the member word of the texts (nullptr "Träger"); level: results
// detail; pass_through: handed on to the line-section check.  Stores the
// weld utilisation U_sb and the maxima.  1 when the check failed (an error
// utilisation or a failed line-section or geometry check), else 0.
int Flange_Welds_Check(Joint_Record* joint, int side, Joint_Result* result, const char* member,
                       FILE* file, int level, int pass_through);
