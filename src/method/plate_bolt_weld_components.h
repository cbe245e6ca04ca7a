// Basic components of a joint side made of plates, bolts, welds, the
// thermal separation layer and the haunch (EN 1993-1-8 Table 6.1 and the
// components the program adds): 9 plate in tension, 10 bolts in tension,
// 11 bolts in shear, 12 plate in bearing, 15 end plate with separation
// layer, 19 welds, 20 haunched beam in compression.  Each builds its
// component record from the joint and the side's result block, checks it,
// sketches it, computes it and stores its resistances and its bit.
#pragma once

#include <cstdio>

#include "components/joint_model/joint_records.h"

// Component k (9, 10, 11, 12, 15, 19 or 20) of the side; any other number
// does nothing.  0 when computed or not needed, else the error code of the
// check or the computation (1 where no code exists).
int Plate_Bolt_Weld_Component(int k, Joint_Record* joint, int side, Joint_Result* result,
                              FILE* file, int level, int sketches);
