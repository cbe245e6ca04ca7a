// Resistance of a steel profile's cross-section to eight section forces
// after EN 1993-1-1 6.2, with its derivation in the print list.  Flat and
// round bars are checked in closed form (elastic, von Mises after 6.2.1(5));
// every other profile goes to the member cross-section verification on its
// thin-walled model (elastic stresses, or the partial-internal-forces method
// of I-type sections for the plastic methods), with the c/t classification
// of Table 5.2.
//
// Forces in kN, kNm and kNm² (bimoment), in the order N, M_y, M_z, V_y, V_z,
// T_t, T_w, B; stresses returned in N/mm², the limit moment in kNm.
#pragma once

#include <cstdio>

#include "checks/cross_section_forces.h"

struct Steel_Profile;

// Check methods.
enum : int {
    kSection_Method_Elastic = 0,  // "Elastisch-Elastisch"
    kSection_Method_Plastic = 1,  // "Elastisch-Plastisch"
};

// Return word (0: nothing checked); the other bits are those of
// Section_Check.
enum : int {
    kResistance_Checked = 0x100,
    kResistance_Limit_Moment = 0x4000,
    kResistance_Not_Verifiable = 0x8000,
    kResistance_Grade_Differs = 0x80000,
};

// switch_b, switch_c: the two options of Check_Section_Class.  checks 0
// computes stresses and the plastic moment only.
struct Section_Resistance_Options {
    double gamma_M0;
    int switch_b, switch_c, checks, method;
};

// U the total utilisation, U_proof that of the stress or plastic proof,
// U_ct the c/t utilisation; the extreme stresses in N/mm², the limit
// moment in kNm.
struct Section_Resistance_Result {
    double U = 0, U_proof = 0, U_ct = 0;
    double sigma_max = 0, sigma_min = 0, tau = 0, sigma_v = 0;
    double M_pl_N_Q = 0;
};

// Forces in kN, kNm and kNm²; result (optional) receives every value.
int Check_Section_Resistance(const Steel_Profile* profile,
                             const Section_Resistance_Options& options,
                             const Cross_Section_Forces& forces, Section_Resistance_Result* result,
                             FILE* file, int detail);

// The same with the forces in the order above and the results apart
// (each optional).
int Check_Section_Resistance(const Steel_Profile* profile, double gamma_M0, int switch_b,
                             int switch_c, int checks, int method, double N, double M_y, double M_z,
                             double V_y, double V_z, double T_t, double T_w, double B, double* U,
                             double* U_proof, double* U_ct, double* sigma_max, double* sigma_min,
                             double* tau, double* sigma_v, double* M_pl_N_Q, FILE* file,
                             int detail);

// A number kept for a name suffix, and its text "_%d".
void Set_Suffix_Number(int number);
const char* Suffix_Text();
