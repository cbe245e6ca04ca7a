// Check of a beam splice with cover plates (flange and web splice plates),
// run in place of the component method.
#pragma once

#include <cstdio>

#include "components/joint_records.h"

// joint: the calculation copy; index: load combination (-1 all); result: its
// result element; interactive: message boxes allowed.  0 when every check
// could be made, 1 otherwise.
int Check_Cover_Plate_Splice(Joint_Record* joint, int index, Joint_Result* result, FILE* file,
                             int interactive);
