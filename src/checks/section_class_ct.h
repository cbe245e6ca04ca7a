// Cross-section class of a steel profile after EN 1993-1-1 5.5 (Table 5.2)
// on its thin-walled model: the stresses of the parts under the section
// forces, their c/t utilisations against the limits of class 3 (elastic
// check) or class 2 (plastic check), the class and epsilon in the print list.
#pragma once

#include <cstdio>

struct Steel_Profile;

// Forces in kN, kNm, kNm² in the order N, M_y, M_z, V_y, V_z, T_t, T_w, B.
// switch 0 adjusts epsilon of class 3 to the actual stress; fire: epsilon
// times the fire factor (0.85 when it is below 0.001).  method below 1
// checks against class 3, from 1 on against class 2.  Returns 0 checked or
// nothing to check, 1 when the parts could not be evaluated; *U (optional)
// the c/t utilisation, 0 without compression.
int Check_Section_Class_ct(const Steel_Profile* profile, double gamma_M, int switch_b, int fire,
                           double fire_factor, int method, double N, double M_y, double M_z,
                           double V_y, double V_z, double T_t, double T_w, double B, double* U,
                           FILE* file, int detail);

// Class 1 to 4 from the utilisations against the limits of the classes 1,
// 2 and 3; a utilisation below 1.001 counts as met.
int Section_Class_From_ct(double U_1, double U_2, double U_3);
