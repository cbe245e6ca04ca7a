// Resistance F_Rd of one basic component of a joint side for one force
// kind, as a single force, from the values the component method stored in
// the side's result block; optionally printed as one line (kN).
#pragma once

#include <cstdio>

#include "components/joint_model/joint_records.h"

// k: component 1..12, 15, 19, 20 (others give 0); kind 0, 1 or 2 (component
// 9: 0 tension, 1 compression; 12: 0 bolt rows, 1 and 2 the flanges; 19:
// the three welds).  The tension components of an end plate fold their
// row resistances with the lever arm, the bolt limit of each row and the
// group rule of EN 1993-1-8 6.2.7.2(8).  group_detail: the row-by-row
// derivation of component 5's group rule.  A line without newline is
// written only with a file and F_Rd > 0.001.  F_Rd in N; 0 when the
// component was not computed for the side in this combination, failed
// there (its values may be partial) or does not apply to the kind.
double Component_Resistance_Print(int k, int kind, const Joint_Connection* c, int side,
                                  const Joint_Result_Side* rs, FILE* file, int group_detail);
