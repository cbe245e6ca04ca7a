// Plate buckling to EN 1993-1-5: the buckling factor k_sigma with the
// critical plate stress (Tables 4.1 and 4.2), the reduction factor rho
// (4.4(2)), the shear buckling factor k_tau with tau_cr (A.3), the modified
// slenderness lambda_w with chi_w (5.3, Table 5.1) and the shear-lag factor
// (3.2.1, Table 3.1).  The panel is a Plate: thickness t, width b (for shear
// the web depth h_w), length a; stresses compression positive, N/mm², mm.
// With a print list and a level above 0 the derivation is written.
#pragma once

#include <cstdio>

#include "parts/plate.h"

// Elastic critical stress sigma_E = pi² E t² / (12 (1 - nu²) b²).
double Buckling_Sigma_E(const Plate* plate);
// sigma_cr,p = k_sigma sigma_E of an internal (internal set) or outstand
// panel with edge stresses sigma_a, sigma_b; psi to *psi.
double Buckling_Factor_K_Sigma(const Plate* plate, int internal, double* psi, double sigma_a,
                               double sigma_b, FILE* file, int level);
double Buckling_Rho(int internal, FILE* file, int level, double lambda_p, double psi);
// tau_cr = k_tau sigma_E of a panel without longitudinal stiffeners.
double Buckling_K_Tau(const Plate* plate, FILE* file, int level);
// chi_w of the panel; 0 when the gate value is below 0.001.
double Buckling_Lambda_W(const Plate* plate, int rigid_end_post, FILE* file, int level,
                         double gate);
double Buckling_Chi_W(int rigid_end_post, FILE* file, int level, double lambda_w);
// Shear-lag factor beta of kind 0 (end support), 1 (sagging) or 2
// (hogging); kappa to *kappa when given; 0 when t, L_e or b_0 is missing.
double Buckling_Panel_Factor(int kind, double* kappa, double alpha_0, double b_0, double t,
                             double L_e);
