// Result records of the thin-walled solver: the part values of a part, a
// line or the whole section (centroid, second moments, principal axes,
// distances and section moduli), and the complete section result record.
#pragma once

#include <cstdint>

#include "sections/thinwalled/dwqb_parts.h"

// The 38 part values, by index.
enum {
    DWQB_PV_A,
    DWQB_PV_Y_S,
    DWQB_PV_Z_S,
    DWQB_PV_SY,
    DWQB_PV_SZ,
    DWQB_PV_ZZ,
    DWQB_PV_YY,
    DWQB_PV_YZ,  // about the model axes
    DWQB_PV_I_Y,
    DWQB_PV_I_Z,
    DWQB_PV_I_YZ,  // about the centroid
    DWQB_PV_ALPHA,
    DWQB_PV_I_ETA,
    DWQB_PV_I_ZETA,
    DWQB_PV_R_ETA,   // integral eta (eta² + zeta²) dA / I_zeta
    DWQB_PV_R_ZETA,  // integral zeta (eta² + zeta²) dA / I_eta
    DWQB_PV_DY_MIN,
    DWQB_PV_DY_MAX,
    DWQB_PV_DZ_MIN,
    DWQB_PV_DZ_MAX,  // extremes - centroid
    DWQB_PV_T_MIN,
    DWQB_PV_T_MAX,
    DWQB_PV_W_Y_ZMIN,
    DWQB_PV_W_Y_ZMAX,  // I_y / (z min - z_s), I_y / (z max - z_s)
    DWQB_PV_W_Z_YMIN,
    DWQB_PV_W_Z_YMAX,  // I_z / (y min - y_s), I_z / (y max - y_s)
    DWQB_PV_KY_MIN,
    DWQB_PV_KY_MAX,  // 1 / min, 1 / max of k_y over the outline points
    DWQB_PV_KZ_MIN,
    DWQB_PV_KZ_MAX,
    DWQB_PV_ETA_MIN,
    DWQB_PV_ETA_MAX,
    DWQB_PV_ZETA_MIN,
    DWQB_PV_ZETA_MAX,
    DWQB_PV_W_ETA_ZMIN,
    DWQB_PV_W_ETA_ZMAX,  // I_eta / zeta min, I_eta / zeta max
    DWQB_PV_W_ZETA_EMIN,
    DWQB_PV_W_ZETA_EMAX,  // I_zeta / eta min, I_zeta / eta max
    DWQB_PV_COUNT
};

struct DWQB_Part_Values {
    double value[DWQB_PV_COUNT];
};

// Part values from ten integrals (order of DWQB_Part) and six extremes; with
// a part group also the values over its outline points (26 to 37).  Where
// the cubic integrals are not formed (NaN, see DWQB_Form_Requested_Values),
// neither are r_eta and r_zeta (14, 15: NaN); without k_ranges the ranges
// of k_y and k_z (26 to 29) are left NaN too (DWQB_Part_K_Ranges forms them).
void DWQB_Part_Values_Calc(DWQB_Part_Values* out, const double integrals[DWQB_INT_COUNT],
                           const double extremes[6], const DWQB_Part* group, bool k_ranges = true);
// r_eta and r_zeta (14, 15) from the ten integrals, the cubic ones formed,
// and the principal values (11 to 13) already in *out.
void DWQB_Part_Asymmetry_Values(DWQB_Part_Values* out, const double integrals[DWQB_INT_COUNT]);

// Collects the outline points of a group (and its child groups) for
// DWQB_Part_Values_Calc.
struct DWQB_Outline_Extremes_Context {
    double y_s, z_s;
    double I_y, I_z, I_yz;
    double alpha;
    int32_t started;
    double k_y[2], k_z[2], eta[2], zeta[2];  // minimum, maximum
    int32_t without_k;                       // nonzero: k_y and k_z left as they are
};
void DWQB_Part_Outline_Extremes(const DWQB_Part* group, DWQB_Outline_Extremes_Context* context);
// The values 26 to 29 (1 / min, 1 / max of k_y and k_z) over the outline
// points of a group, about the centroid and axes already in *out.
void DWQB_Part_K_Ranges(DWQB_Part_Values* out, const DWQB_Part* group);

struct DWQB_Shear_Centre_Record;

// The complete section values that callers receive from the last
// outline-mode calculation.
struct DWQB_Section_Result {
    int32_t parts;                          // number of parts
    int32_t count_word;                     // the root's count word
    double y_min, y_max, z_min, z_max;      // outline bounding box
    double dy_min, dy_max, dz_min, dz_max;  // extremes relative to the centroid
    double eta_min, eta_max, zeta_min, zeta_max;
    double width, height;
    double eta_range, zeta_range;
    double t_min, t_max;
    double outer_perimeter, cell_perimeter, perimeter;
    double A, y_s, z_s, alpha;
    double zz, yy, yz;  // about the model axes
    double I_y, I_z, I_yz;
    double i_y, i_z, i_yz;
    double W_y_zmax, W_y_zmin, W_z_ymax, W_z_ymin;
    double W_y_min, W_z_min;
    double I_eta, I_zeta, I_eta_zeta;
    double I_pM;  // polar second moment about the shear centre
    double i_eta, i_zeta, i_p;
    double W_eta_zmax, W_eta_zmin, W_zeta_emax, W_zeta_emin;
    double W_eta_min, W_zeta_min;
    double y_M, z_M;
    double y_Ms, z_Ms;  // shear centre relative to the centroid
    double eta_M, zeta_M;
    double I_omega_coupled, I_omega;
    double c_M;
    double G_z, G_y;  // sectorial products
    double omega_min, omega_max;
    double W_omega_min_point, W_omega_max_point, W_omega;
    double I_t, I_t_open, I_t_closed;
    double kappa_y, kappa_z, kappa_yz;
    double A_v_y, A_v_z;
    double kappa_eta, kappa_zeta;
    double A_v_eta, A_v_zeta;
    double i_M;
    double r_eta, r_zeta;  // Wagner values
    double r_omega;        // sectorial Wagner coefficient
};

// Fills a zeroed record from the root part, the section's part values and
// its shear-centre record; 1.
int DWQB_Section_Result_Fill(DWQB_Section_Result* out, const DWQB_Part* root,
                             const DWQB_Part_Values* values, const DWQB_Shear_Centre_Record* sc);
