// Design quantities of a joint side for one load combination ("Bemessungs-
// größen"): the connection-face forces in the side's result block (signs of
// the mirrored model where the side is turned over), the 5 % rule of
// EN 1993-1-8 6.2.7.1(2), the moment at the end-plate face M'_d, the flange
// forces N_b,t and N_b,c with their shear components, the side's load case
// and the bolt rows that count (elastic tension zone, rows below the centre
// of compression, a lone row in an unsymmetric projection).  Forces in N,
// moments in N mm, lengths in mm.
#pragma once

#include <cstdio>

#include "components/joint_model/joint_records.h"
#include "jointchecks/calc_state.h"

// 0 on success, 1 when no bolt row lies in the elastic tension zone.
// faces: the run's face-force block (jointchecks/calc_state.h), filled and
// copied into the side of `result`.  level: results detail; sketches,
// intermediate: the print options of the copy; variant: the joint's variant
// (0 in the second stage of a two-stage frame corner).  Changes the method
// options of the copy by the 5 % rule.
int Design_Forces_Compute(Joint_Record* joint, Joint_Result* result, Face_Force_Block* faces,
                          int index, int side, FILE* file, int level, int sketches,
                          int intermediate, int variant);
// The same with the program's block Face_Forces.
int Design_Forces_Compute(Joint_Record* joint, Joint_Result* result, int index, int side,
                          FILE* file, int level, int sketches, int intermediate, int variant);

// Shear force of the column web panel V_c,w,Ed = (M_d - M_d2)/z - (V_c - V_c2)/2
// (EN 1993-1-8 5.3(3)); 0 for a beam splice or without a result.
double Web_Panel_Shear_Force(const Joint_Connection* c, int side, const Joint_Result* result,
                             FILE* file, int level);
// Flange forces referred to the lever arm of the component method: N'_b,t
// (tension positive) and N'_b,c (compression positive).
double Tension_Flange_Force(const Joint_Connection* c, int side, const Joint_Result* result,
                            FILE* file, int level);
double Compression_Flange_Force(const Joint_Connection* c, int side, const Joint_Result* result,
                                FILE* file, int level);
// Design force F_Ed acting on basic component k in sub-case j; 0 for a
// component without one.
double Flange_Force_Print(int k, int j, const Joint_Connection* c, int side,
                          const Joint_Result* result, FILE* file, int level);
