// Result records of the thin-walled solver: the part values of a part, a
// line or the whole section (centroid, second moments, principal axes,
// distances and section moduli), and the complete section result record.
#pragma once

#include <cstdint>

#include "sections/dwqb_parts.h"

// The 38 part values, by index.
enum {
    DWQB_PV_A,
    DWQB_PV_Y_S, DWQB_PV_Z_S,
    DWQB_PV_SY, DWQB_PV_SZ,
    DWQB_PV_ZZ, DWQB_PV_YY, DWQB_PV_YZ,      // about the model axes
    DWQB_PV_I_Y, DWQB_PV_I_Z, DWQB_PV_I_YZ,  // about the centroid
    DWQB_PV_ALPHA,
    DWQB_PV_I_ETA, DWQB_PV_I_ZETA,
    DWQB_PV_R_ETA,   // integral eta (eta² + zeta²) dA / I_zeta
    DWQB_PV_R_ZETA,  // integral zeta (eta² + zeta²) dA / I_eta
    DWQB_PV_DY_MIN, DWQB_PV_DY_MAX, DWQB_PV_DZ_MIN, DWQB_PV_DZ_MAX,  // extremes - centroid
    DWQB_PV_T_MIN, DWQB_PV_T_MAX,
    DWQB_PV_W_Y_ZMIN, DWQB_PV_W_Y_ZMAX,  // I_y / (z min - z_s), I_y / (z max - z_s)
    DWQB_PV_W_Z_YMIN, DWQB_PV_W_Z_YMAX,  // I_z / (y min - y_s), I_z / (y max - y_s)
    DWQB_PV_KY_MIN, DWQB_PV_KY_MAX,      // 1 / min, 1 / max of k_y over the outline points
    DWQB_PV_KZ_MIN, DWQB_PV_KZ_MAX,
    DWQB_PV_ETA_MIN, DWQB_PV_ETA_MAX, DWQB_PV_ZETA_MIN, DWQB_PV_ZETA_MAX,
    DWQB_PV_W_ETA_ZMIN, DWQB_PV_W_ETA_ZMAX,  // I_eta / zeta min, I_eta / zeta max
    DWQB_PV_W_ZETA_EMIN, DWQB_PV_W_ZETA_EMAX,  // I_zeta / eta min, I_zeta / eta max
    DWQB_PV_COUNT
};

struct DWQB_Part_Values {
    double value[DWQB_PV_COUNT];
};

// Part values from ten integrals (order of DWQB_Part) and six extremes; with
// a part group also the values over its outline points (26 to 37).
void DWQB_Part_Values_Calc(DWQB_Part_Values* out, const double integrals[DWQB_INT_COUNT],
                           const double extremes[6], const DWQB_Part* group);

// Collects the outline points of a group (and its child groups) for
// DWQB_Part_Values_Calc.
struct DWQB_Outline_Extremes_Context {
    double y_s, z_s;
    double I_y, I_z, I_yz;
    double alpha;
    int32_t started;
    double k_y[2], k_z[2], eta[2], zeta[2];  // minimum, maximum
};
void DWQB_Part_Outline_Extremes(const DWQB_Part* group, DWQB_Outline_Extremes_Context* context);
