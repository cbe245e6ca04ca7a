// Internal forces at the connection faces of one joint side, turned from
// the forces of a load combination as entered (at the node or at the faces,
// statics or EN 1993-1-8 signs) into the design quantities of a right-hand
// connection in the sign convention of EN 1993-1-8: a positive normal force
// is compression, a positive moment produces tension at the top.
#pragma once

#include <cstdio>

#include "components/joint_model/joint_records.h"
#include "jointchecks/calc_state.h"

// Clears and fills `faces` (the run's Face_Forces, jointchecks/calc_state.h)
// for load combination `index` and side 0 right / 1 left.  level: results
// detail; sketches: the distances are printed; intermediate: every step of
// the transformation is printed (detail 2 and more).  variant: the frame
// corner's variant as the caller computes it.  Load mode 3, an unknown
// mode or an index outside the combinations leave the block at zero.
void Face_Forces_Compute(const Joint_Record* joint, Face_Force_Block* faces, int index, int side,
                         FILE* file, int level, int sketches, int intermediate, int variant);
// The same into the program's block Face_Forces.
void Face_Forces_Compute(const Joint_Record* joint, int index, int side, FILE* file, int level,
                         int sketches, int intermediate, int variant);
