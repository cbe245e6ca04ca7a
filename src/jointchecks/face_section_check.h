// Cross-section resistance of the members at the connection faces of a
// joint side ("Querschnittstragfähigkeit im Anschnitt", EN 1993-1-1 6.2):
// the column below and above the connection, the beam at its face and the
// beam at the end of the haunch, under the face forces of the side's
// result block.
#pragma once

#include <cstdio>

#include "components/joint_model/joint_records.h"

// side 0 right, 1 left; level: results detail.  Stores the stress and c/t
// utilisations of the side and folds the stress utilisations into the
// side's and the combination's maximum.  0 when every section checked
// passed, 1 when one could not be verified (both maxima then -1.0).
int Face_Cross_Section_Check(Joint_Record* joint, int side, Joint_Result* result, FILE* file,
                             int level);
