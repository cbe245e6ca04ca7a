// Lever arm z of a joint side (EN 1993-1-8 6.2.7, 6.3.3): the distance
// between the centre of compression and the centre of tension, with the
// distances z_t and z_c of both from the beam's centroid (z_t + z_c = z
// wherever both are set), for welded joints, end plates with one, two or
// more tension rows and flange angles; the equivalent lever arm z_eq of an
// end plate with several tension rows (6.3.3.1) and the weighted centroid
// of the bolt rows.  Lengths in mm.
//
// The geometry comes from the side's Joint_Result_Side as the computation
// uses it (a mirrored model included): the beam section, the end-plate
// projections (tension side h_po, compression side h_pu), the end distance
// e_o at the tension side, the row pitches, the bolts per row in tension
// and the lever arms h_r of the rows.
#pragma once

#include <cstdio>

#include "components/joint_model/joint_records.h"

// Program-wide: when set, an end plate with two or more tension rows takes
// the approximate lever arm instead of z_eq.  The shear-panel and
// web-buckling checks set it around their use of the lever arm; the side
// checks clear it.
extern int Lever_Arm_Approximation;

// Distance of the flange centres of a profile; an overhang below -0.1 (the
// plate ends inside the flange) narrows that flange.  z_t, z_c may be null;
// both are 0 on entry.  No profile: 0.
double Joint_Lever_Arm(const Steel_Profile* p, double d_o, double d_u, double* z_t, double* z_c,
                       FILE* file, int level);

// Height of the weighted centroid of the bolt rows above the centre of
// compression of an end-plate side (weights: bolts of the row over the
// bolts of a full row); without a result side from the side's input rows,
// with one over its tension rows.  0 for other sides or no weight.
double Bolt_Rows_Centroid(const Joint_Connection* c, int side, const Joint_Result_Side* rs);

// Lever arm by connection kind; z_t, z_c may be null.  0 without a result
// side and for cover plates.
double Joint_Lever_Arm_By_Type(const Joint_Connection* c, int side, const Joint_Result_Side* rs,
                               double* z_t, double* z_c, FILE* file, int level);

// What the lever arm Joint_Lever_Arm_By_Type gives a side is: the
// equivalent lever arm of several tension rows (EN 1993-1-8 6.3.3.1) or its
// approximation, the distance of the flange centres (an end plate in
// compression or without tension rows), or a plain z: of one tension row,
// of the two tension rows of an extended end plate (Figure 6.15(c),
// midway between them), of flange cleats, of a welded side, and without a
// result side.
enum class Lever_Arm_Kind { Plain, Flange_Centres, Equivalent };
Lever_Arm_Kind Lever_Arm_Kind_Of(const Joint_Connection* c, int side, const Joint_Result_Side* rs);
// Its name as a print line follows "z" with it: " = z_eq", " = z_b" or "".
const char* Lever_Arm_Name(const Joint_Connection* c, int side, const Joint_Result_Side* rs);

// z_eq = sum(k_eff,r h_r²) / sum(k_eff,r h_r) over the tension rows; 0 for
// a side without end plate, -1 when it cannot be formed.
double Equivalent_Lever_Arm(const Joint_Connection* c, int side, const Joint_Result_Side* rs,
                            FILE* file, int level);

// The number of tension rows that the lever arm and the stiffness take: the
// imposed count when positive, else the result side's count for the
// connection's rows_individually setting (with every row considered alone
// all rows in tension, else the designated tension rows, those that may form
// groups); at most 20.  The component method takes the same count.
int Lever_Arm_Tension_Rows(const Joint_Connection* c, const Joint_Result_Side* rs);

// The beam section of the result side: the section in the connection plane
// when it is given, else the beam's profile.
const Steel_Profile& Result_Beam_Section(const Joint_Result_Side* rs);
