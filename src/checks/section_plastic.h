// Plastic resistance of a steel profile's cross-section after EN 1993-1-1
// 6.2 in closed form, for I-type profiles, rectangular hollow sections,
// tubes and flat bars: torsion (6.2.7), shear with the torsion reduction
// (6.2.6, 6.2.7(9)), the reduction factor rho (6.2.8), normal force and
// bending with shear, bending with normal force (6.2.9.1(4), (5)) and
// biaxial bending (6.2.9.1(6)), with the derivation in the print list.
#pragma once

#include <cstdio>

struct Steel_Profile;

enum : int {
    kPlastic_Checked = 0,
    kPlastic_Not_Possible = 2,
};

// Forces in N, N mm and N mm² in the order N, M_y, M_z, V_y, V_z, T_t, T_w,
// B.  gamma_M is gamma_M0 or, in the fire case, gamma_M,fi; switch_b and
// fire are passed on to the class checks, fire also selects the printed
// subscript of gamma.  Results (optional, set to 0 first): U the total
// utilisation, U_resistance the largest utilisation of torsion, shear,
// normal force and bending, U_ct the c/t utilisation.
int Check_Section_Plastic(const Steel_Profile* profile, double gamma_M, int switch_b, int fire,
                          int checks, double N, double M_y, double M_z, double V_y, double V_z,
                          double T_t, double T_w, double B, double* U, double* U_resistance,
                          double* U_ct, FILE* file, int detail);
