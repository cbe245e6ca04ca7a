// Plastic resistance of a steel profile's cross-section after EN 1993-1-1
// 6.2 in closed form, for I-type profiles, rectangular hollow sections,
// tubes and flat bars: torsion (6.2.7), shear with the torsion reduction
// (6.2.6, 6.2.7(9)), the reduction factor rho (6.2.8), normal force and
// bending with shear, bending with normal force (6.2.9.1(4), (5)) and
// biaxial bending (6.2.9.1(6)), with the derivation in the print list.
#pragma once

#include <cstdio>

#include "checks/cross_section_forces.h"

struct Steel_Profile;

enum : int {
    kPlastic_Checked = 0,
    kPlastic_Not_Possible = 2,
};

// gamma_M is gamma_M0 or, in the fire case, gamma_M,fi; switch_b and fire
// are passed on to the class checks, fire also selects the printed
// subscript of gamma.  checks 0 prints the plastic values only;
// class_utilisation adds the c/t utilisation U_ct.
struct Plastic_Check_Options {
    double gamma_M;
    int switch_b, fire, checks;
    bool class_utilisation;
};

// Forces in N, N mm and N mm².  result (optional) is always set.
int Check_Section_Plastic(const Steel_Profile* profile, const Plastic_Check_Options& options,
                          Cross_Section_Forces forces, Cross_Section_Utilisation* result,
                          FILE* file, int detail);

// The same with the forces in the order N, M_y, M_z, V_y, V_z, T_t, T_w,
// B and the results (optional, set to 0 first) apart; U_ct is computed
// only when asked for.
int Check_Section_Plastic(const Steel_Profile* profile, double gamma_M, int switch_b, int fire,
                          int checks, double N, double M_y, double M_z, double V_y, double V_z,
                          double T_t, double T_w, double B, double* U, double* U_resistance,
                          double* U_ct, FILE* file, int detail);
