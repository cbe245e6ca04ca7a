// Print block of a steel profile: heading with the shape or catalogue name,
// the dimensions in a short one-line or a long labelled form, the
// construction (rolled with its radii, welded with its throats), optionally
// the section values freshly computed and the material block.
#pragma once

#include <cstdio>

#include "parts/steel_profile.h"

// Bits of the flags of Print_Profile_Parameters.
enum : int {
    kProfile_Print_Material = 0x1,  // append the material block
    kProfile_Print_Beta_W = 0x2,    // with the beta_w line
    kProfile_Print_E = 0x4,         // with the E line
};

// Nothing when p or file is null.  long_form: labelled dimension and value
// lines; with_values: the section values computed (with the plastic moduli)
// on a copy of the profile and printed.  The profile itself is not changed.
void Print_Profile_Parameters(const Steel_Profile* p, FILE* file, int long_form, int with_values,
                              int flags);

// Principal second moments I_1 >= I_2 of I_y, I_z, I_yz.
void Principal_Second_Moments(double I_y, double I_z, double I_yz, double* I_1, double* I_2);
