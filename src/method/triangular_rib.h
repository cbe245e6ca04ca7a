// Triangular rib ("Dreieckrippe") in the corner between the column flange
// and a beam flange: the compression force it adds to the beam flange in
// compression (component 7).
#pragma once

#include <cstdio>

#include "parts/plate.h"

// rib: material, thickness t, width b_R (leg along the beam flange) and
// length l_R (leg along the column flange); r: cut-out at the inner corner;
// a_w: throat of the rib's fillet welds (0.001 or less: no weld limit).
// The force F [N] perpendicular to the column flange that the rib carries,
// limited by von Mises at both edge sections and by the welds and checked
// as a stiffener with its welds; 0 when the rib is not effective.
double Triangular_Rib_Resistance(const Plate* rib, FILE* file, int level, double r, double a_w,
                                 double gamma_M0, double gamma_M2);
