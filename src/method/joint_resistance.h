// Joint resistance of one side assembled from its basic components after
// EN 1993-1-8 6.2.7.2: effective row resistances F_tr,Rd, flange compression,
// M_j,Rd, N_j,t,Rd, N_j,c,Rd, then the shear resistances of the side.
#pragma once

#include <cstdio>

#include "components/joint_model/joint_records.h"

// joint: the calculation copy; side 0 right, 1 left; rs: the side's result
// block of the load combination; level: results detail (above 2 acts as 2).
// 0 when complete; 1 when the M-N-V interaction failed or the bolt-shear rule
// for M12 bolts fails in a row.
int Joint_Resistance_Assembly(Joint_Record* joint, int side, Joint_Result_Side* rs, FILE* file,
                              int level);

// Share of the tension resistance of a full bolt row that one row may carry
// in the control after 6.2.7.2(9) and with the optional bolt limit: 1.9 F_t,Rd
// of a two-bolt row, the same share of a four-bolt row.  The checks print
// this value.
inline constexpr double kBolt_Row_Limit_Factor = 0.95;

// lim = 0.95 n_t,r F_t,Rd,row / n_b of row r (0-based); 0 when component 10
// was not computed in this combination or failed, n_b is not positive or r lies outside the rows.
double Bolt_Row_Limit(const Joint_Result_Side* rs, int r, int n_b);

// Zeroes V_j,Rd, V_j,b,Rd, U_v, U_v2 and the three ints that follow them in
// the layout of the shear block (a shear block of four doubles and three
// ints).  Nothing calls it.
struct Side_Shear_Block {
    double V_j_Rd, V_j_b_Rd, U_v, U_v2;
    int n_v, n_b, m;
};
void Side_Result_Clear_Shear(Side_Shear_Block* block);
