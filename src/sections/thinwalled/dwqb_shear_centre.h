// Shear centre, sectorial values and warping shear flow of the parts of a
// thin-walled section (outline mode): the shear-centre record of a part's
// integrals, the sectorial integrals of every line, the warping ordinate and
// warping flow at any point of a line.
#pragma once

#include "sections/thinwalled/dwqb_parts.h"

struct DWQB_Shear_Centre_Record {
    double y_M, z_M;              // shear centre
    double omega_min, omega_max;  // extreme ordinates (from the integral block)
    double I_omega;               // warping constant about the shear centre; 0 below threshold
    double I_omega_coupled;       // I_omega + U (U alone below the threshold)
    double G_z, G_y;              // sectorial cross products
    double r_omega;               // integral omega_M (y² + z²) dA / I_omega
};

// The record of the whole section (cleared by the driver before each calculation).
extern DWQB_Shear_Centre_Record DWQB_Section_Shear_Centre;

// Fills the record from a part's integral block (centreline and sectorial
// integrals, torsion sums, warping extremes); all zero when A = 0.
void DWQB_Shear_Centre_Values(const DWQB_Part* block, DWQB_Shear_Centre_Record* out);

// Rule Q: 5-point Gauss-Legendre on k = (arc segments, 1 .. 4) equal
// sub-intervals of s in [-1, 1], with half weights: with an integrand that
// carries the factor L the sum is the integral over ds. f fills `count`
// values at s.
using DWQB_Rule_Integrand = void (*)(double* out, const DWQB_Line* line, int count, double s);
void DWQB_Rule_Q(const DWQB_Line* line, DWQB_Rule_Integrand f, int count, double* sums);

// Warping ordinate at s about the model origin (the line's start value plus
// the swept area, less the closed-cell circulation times integral ds/t).
double DWQB_Line_Omega(const DWQB_Line* line, double s);
// The ordinate at s about the pole (y_R, z_R) (model coordinates).
double DWQB_Line_Omega_About(const DWQB_Line* line, double s, double y_R, double z_R);

// Five values at s: mode 0: omega about the pole (y0, z0) of the reference
// system, the pole (2), the warping flow, 1/t; mode 1: omega_M / I_omega,
// the shear centre (2), the warping shear stress per unit warping torsion,
// 1/t.
void DWQB_Warping_Point_Values(const DWQB_Line* line, int system, double out[5], double s,
                               double y0, double z0, int mode);
int DWQB_Omega_Values_At(const DWQB_Line* line, double s, int system, double y0, double z0,
                         double out[5]);
int DWQB_Warping_Stress_Values_At(const DWQB_Line* line, double s, int system, double y0, double z0,
                                  double out[5]);

struct DWQB_Omega_Moment_Context {
    const DWQB_Line* line;
    int system;
    double a;  // portion (s + 1)/2 of the line from its start
    double y0, z0;
};
double DWQB_Omega_Moment_Integrand(const DWQB_Omega_Moment_Context* context, double s);
// Rule-Q sum of the integrand: integral of omega t ds from the start over
// the portion a of the line.
double DWQB_Omega_Moment_Sum(const DWQB_Omega_Moment_Context* context);
void DWQB_Warping_Flow_Integrand(double* out, const DWQB_Line* line, int count, double s);

// Working record of the warping flow walk.
struct DWQB_Warping_Accumulator {
    DWQB_Shear_Centre_Record section;
    DWQB_Shear_Centre_Record part;
    double totals[4];  // V1 to V4 over all parts
    DWQB_Part* root;
    double part_extremes[2];
    int part_started;
    int root_started;
};
int DWQB_Warping_Root_Pre(DWQB_Part* root, void* accumulator);
int DWQB_Warping_Part_Pre(DWQB_Part* part, void* accumulator);
int DWQB_Line_Warping_Flow(DWQB_Part_Item* item, void* accumulator);
int DWQB_Warping_Part_Post(DWQB_Part* part, void* accumulator);

// Warping shear flow of every part of the result tree; the section's record.
int DWQB_Calc_Warping_Flow();
// Sectorial integrals of every line of the result tree, summed and
// normalised; the section's record.
int DWQB_Sectorial_Integrals();
