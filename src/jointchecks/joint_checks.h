// Checks of one joint side for one load combination ("Nachweise"): the joint
// resistance checks, the check with partial internal forces, the flange and
// web welds and the supplementary checks of stiffeners, intermediate plate,
// shear panel and web buckling.
#pragma once

#include <cstdio>

#include "components/joint_model/joint_records.h"

// joint_type: of the position computed (0 in the second stage of a two-stage
// frame corner); member: name of the connected member in the texts (nullptr
// means "Träger").  0 when every check could be computed, 1 when a failure
// bit is set.
int Joint_Checks(Joint_Record* joint, int side, Joint_Result* result, int joint_type,
                 const char* member, FILE* file, int level, int sketches);
