// Cross-section check of the members at the connection faces (EN 1993-1-1
// 6.2): the beam face, the column faces and the haunch end of a joint side.
#pragma once

#include <cstdio>

#include "components/joint_records.h"

// Writes the utilisations into the face fields of the side's block and the
// side's and element's maxima.  0 on success, nonzero when the check failed.
int Face_Cross_Section_Check(Joint_Record* joint, int side, Joint_Result* result, FILE* file,
                             int level);
