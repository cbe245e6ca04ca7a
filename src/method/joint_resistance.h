// Joint resistance of one side assembled from its basic components after
// EN 1993-1-8 6.2.7.2: effective row resistances F_tr,Rd, flange compression,
// M_j,Rd, N_j,t,Rd, N_j,c,Rd, then the shear resistances of the side.
#pragma once

#include <cstdio>

#include "components/joint_records.h"

// joint: the calculation copy; side 0 right, 1 left; rs: the side's result
// block of the load combination; level: results detail (above 2 acts as 2).
// 0 when complete; 1 when the M-N-V interaction failed or the bolt-shear rule
// for M12 bolts fails in a row.
int Joint_Resistance_Assembly(Joint_Record* joint, int side, Joint_Result_Side* rs, FILE* file,
                              int level);
