// The tension resistance of a joint side under the moment of the other
// sign.  EN 1993-1-8 6.2.7.1(3) takes N_j,t,Rd with no moment applied: one
// value of the side.  The rows' resistances are formed in the order of the
// side's model, from the tension flange on, so the two signs of the moment
// can give two values; the smaller holds for the side.
#pragma once

#include <memory>

#include "components/joint_model/joint_records.h"
#include "joint/joint_record.h"

// What the calls of one computation share, so that a call costs the same
// for 10 or 10 000 combinations (a whole copy of the loads per call made a
// run quadratic in them) and allocates nothing after the first: the copy of
// the loads, made at the first call, of which each call takes only the
// combination computed from the record again (made again when the record's
// loads are no longer of its count and kind), and the result block the
// model is computed into, cleared at each call as a combination's block is
// (Joint_Result_Clear).
struct Other_Sign_Probe {
    Joint_Loads loads{};
    bool made = false;
    Joint_Result_Block block;
    Other_Sign_Probe() = default;
    ~Other_Sign_Probe();
    Other_Sign_Probe(const Other_Sign_Probe&) = delete;
    Other_Sign_Probe& operator=(const Other_Sign_Probe&) = delete;
};

// N_j,t,Rd [N] of side `side` in combination `index` with the moments and
// shears of every section negated: the side modelled, its design forces
// and components computed on a copy of the record, without print.  0 where
// that gives the same model as `mirrored` (no moment to turn) or no value.
double Tension_Resistance_Other_Sign(const Joint_Record& joint, int index, int side, int variant,
                                     int mirrored, Other_Sign_Probe& kept);

// Whether a side computes the value: the component method on a
// beam-to-column joint or a splice, design forces of a moment.
bool Tension_Resistance_Other_Sign_Applies(const Joint_Record& joint, const Joint_Result_Side& rs);

// Whether a combination reads the side's N_j,t,Rd, so that the model of the
// other sign is computed for it: where the value applies, not for a
// normal-force joint in compression (it has no N_j,t,Rd), and only where
// the assembly prints it (`printed`: the side's method writes a print list)
// or the bending check may divide a tension by it (N_d < 0; whether the
// tension counts beyond 5 % of N_pl,Rd, EN 1993-1-8 6.2.7.1(2), the check
// decides after the method).  Nothing else reads it: the results kept of a
// combination do not hold it.
bool Tension_Resistance_Other_Sign_Needed(const Joint_Record& joint, const Joint_Result_Side& rs,
                                          bool printed);
