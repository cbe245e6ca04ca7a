// Pieces of the checks of one joint side ("Nachweise") shared by the
// steps of Joint_Checks: the utilisation rules and the steps themselves.
// Forces in N, moments in N mm, lengths in mm; utilisations are plain
// ratios (below -0.001 an error that wins every maximum).
#pragma once

#include <cstdio>

#include "components/joint_model/joint_records.h"

// A ratio as it is stored: 0 below 0.001, exactly 1 above 1 and below 1.001.
double Utilisation_Clean(double u);

// The maximum rule: u replaces *max when u < -0.001, or when *max is not
// below -0.001 and smaller than u.  An error once entered stays.
void Utilisation_Max(double* max, double u);

// u into the side's maximum, then the side's maximum into the
// combination's maximum, both by Utilisation_Max.
void Side_Utilisation_Max(Joint_Result* result, int side, double u);

// "ok" for u <= 1, else "nicht ok !!" (the markers of the print list).
const char* Utilisation_Verdict(double u);

// Failure bits of Joint_Checks.
enum : int {
    kCheck_Fail_Joint_Resistance = 0x1,
    kCheck_Fail_Partial_Forces = 0x4,
    kCheck_Fail_Welds = 0x8,
    kCheck_Fail_Stiffeners = 0x10,
    kCheck_Fail_Shear_Panel = 0x20,
    kCheck_Fail_Web_Buckling = 0x40,
    kCheck_Fail_Separation_Layer = 0x80,
    kCheck_Fail_Intermediate_Plate = 0x100,
};

// "Nachweis der Anschlusstragfähigkeit": the face forces against M_j,Rd,
// N_j,t,Rd, N_j,c,Rd (EN 1993-1-8 6.2.7.1) or the M-N-V utilisation, the
// bolt shear with the reduction for tension (Table 3.4) and the shear of
// the column web panel, end plate and column flange.  member: the
// connected member in the texts.  kCheck_Fail_Joint_Resistance when a
// utilisation is an error, else 0.
int Joint_Resistance_Checks(Joint_Record* joint, int side, Joint_Result* result, const char* member,
                            FILE* file, int level);

// "Nachweis der Anschlusstragfähigkeit mit Teilschnittgrößen": every
// computed basic component against the partial force that acts on it.
// kCheck_Fail_Partial_Forces when a ratio is an error, else 0.
int Partial_Forces_Check(Joint_Record* joint, int side, Joint_Result* result, FILE* file,
                         int level);
