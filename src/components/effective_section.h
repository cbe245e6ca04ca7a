// Effective section modulus of a double-T section in bending about its
// major axis (EN 1993-1-5 4.3, 4.4): the compression flange's outstands
// reduced with k_sigma = 0.43, then the web with the stress ratio of the
// section with the effective flange and the gross web (4.4(3)), each by
// rho of 4.4(2).  mm, mm³, N/mm².
#pragma once

#include "parts/steel_profile.h"

// W_eff,min of the profile (its section values computed) with the lower
// flange in compression when bottom_in_compression is set, else the upper
// one; 0 when the profile is no double-T section or lacks its values.
double I_Section_Effective_Modulus(const Steel_Profile* p, double f_y, int bottom_in_compression);
