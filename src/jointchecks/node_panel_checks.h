// Supplementary checks of the node panel of a joint side: the elastic shear
// panel check of the column web (and of the beam web inside a haunch) as an
// ideal shear field bounded by edge stiffeners, and the web buckling of the
// panel to EN 1993-1-5 (effective cross-section method of sections 4, 5, 7
// and 8, or the reduced-stress method of section 10).
//
// Forces N, N mm; lengths mm; stresses N/mm².  N > 0 compression and a
// normal stress sigma = N/A + M/I_y (z - z_s) positive in compression, z
// measured from the top of the section.
#pragma once

#include <cstdio>

#include "components/joint_model/joint_records.h"

// Each: 0 on success, 1 when the check failed or cannot be made.  level:
// print level of the print options.  Without a file the same values are
// computed and stored.  Shear_Panel_Check raises the side's U_sw,
// Web_Buckling_Check writes U_sc; both enter the side's and the
// combination's maximum.
int Shear_Panel_Check(Joint_Record* joint, int side, Joint_Result* result, FILE* file, int level);
int Web_Buckling_Check(Joint_Record* joint, int side, Joint_Result* result, FILE* file, int level);

// The two methods of the web buckling check, applied to one double-T
// profile.  n_s, t_s: web plates of the panel (t_s below 0.001 counts as
// the web thickness); class_flag: the class premise asks for a more exact
// check; a: panel length; shear_flag: the shear premise h_w/t_w <= 72 eps/eta
// fails.  *U: the utilisation (0 first).  The profile is changed while the
// method runs and is restored, whatever the path, before it returns.
// Results: Web_Buckling_Effective_Area 1 on a failure (class not
// determinable, ineffective part, no compression flange, flange-induced
// buckling, U below -0.001); Web_Buckling_Reduced_Stress 1 when U is below
// -0.001.
int Web_Buckling_Effective_Area(Steel_Profile* profile, int n_s, int class_flag, double t_s,
                                double a, double N, double M, double V, double gamma_M0,
                                double gamma_M1, int shear_flag, double* U, FILE* file, int detail,
                                int sketch);
int Web_Buckling_Reduced_Stress(Steel_Profile* profile, int n_s, int class_flag, double t_s,
                                double a, double N, double M, double V, double gamma_M0,
                                double gamma_M1, int shear_flag, double* U, FILE* file, int detail);
