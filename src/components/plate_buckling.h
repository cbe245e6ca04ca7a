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

// ---- Checks (EN 1993-1-5 Sections 4, 5 and 10) -----------------------------

// Effective width of a panel with edge stresses sigma_1, sigma_2 (4.4,
// 4.5.4 with column_like set, 3.2 with a shear-lag length L_e above 0 and
// the shear-lag kind); the gate value must be at least 0.001 for a
// slenderness to be formed.  Outs b_e1 and b_t,eff; result b_c,eff.
double Buckling_Effective_Width_Check(const Plate* plate, int lag_kind, double L_e, int internal,
                                      double sigma_1, double sigma_2, int column_like, double gate,
                                      double* b_e1, double* b_t_eff, FILE* file, int level);
// Shear buckling resistance V_b,Rd = V_bw,Rd + V_bf,Rd <= eta f_yw h_w t_w /
// (sqrt(3) gamma_M1) of a web (b = h_w, l = a) with its two flanges (b_f,
// t_f); V_bw,Rd to *V_bw_Rd.  N.
double Buckling_Shear_Resistance(const Plate* web, const Plate* flange_1, const Plate* flange_2,
                                 int rigid_end_post, double N_Ed, double M_Ed, double gamma_M0,
                                 double gamma_M1, double* V_bw_Rd, FILE* file, int level);
// Reduced stress method; the utilisation (0 when nothing is in
// compression or shear).  The plate's width is the working width: b for
// the normal stresses, h_w for shear; afterwards it holds h_w.
double Buckling_Reduced_Stress_Check(Plate* plate, double h_w, int internal, double sigma_1,
                                     double sigma_2, double tau_Ed, int rigid_end_post,
                                     double gamma_M1, FILE* file, int level);
