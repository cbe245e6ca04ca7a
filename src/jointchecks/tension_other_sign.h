// The tension resistance of a joint side under the moment of the other
// sign.  EN 1993-1-8 6.2.7.1(3) takes N_j,t,Rd with no moment applied: one
// value of the side.  The rows' resistances are formed in the order of the
// side's model, from the tension flange on, so the two signs of the moment
// can give two values; the smaller holds for the side.
#pragma once

#include "components/joint_model/joint_records.h"

// N_j,t,Rd [N] of side `side` in combination `index` with the moments and
// shears of every section negated: the side modelled, its design forces
// and components computed on a copy of the record, without print.  0 where
// that gives the same model as `mirrored` (no moment to turn) or no value.
double Tension_Resistance_Other_Sign(const Joint_Record& joint, int index, int side, int variant,
                                     int mirrored);

// Whether a side computes the value: the component method on a
// beam-to-column joint or a splice, design forces of a moment.
bool Tension_Resistance_Other_Sign_Applies(const Joint_Record& joint, const Joint_Result_Side& rs);
