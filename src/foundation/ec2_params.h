// The EN 1992 (concrete) record of a national annex: the nationally
// determined parameters of EN 1992-1-1 (buildings), EN 1992-1-2 (fire) and
// EN 1992-2 (bridges).  Clauses are those of EN 1992-1-1 unless another part
// is named.
//
// A choice field sel_* is 1 when its parameter holds a plain value, 2 when
// the parameter is the function of the standard and holds its factor x.
// Per-situation arrays follow design_situation_name (persistent and
// transient, fatigue, earthquake, accidental), per-class arrays
// exposure_class_name, per-surface arrays joint_surface_name.
//
// The record is defined here, below the annex module, because the concrete
// materials read it; the annex module owns the active record and hands its
// operations to the materials at start-up (Register_EC2_Annex_Services).
#pragma once

#include <cstdint>

inline constexpr int kEC2_Body_Version = 20;

struct EC2_Params {
    int32_t variant;  // 0 recommended values; nonzero the German annex
    int32_t version;  // body version; after a complete read the version read
    char exposure_class_name[12][5];
    char joint_surface_name[4][11];
    char design_situation_name[4][21];
    double c_min_dur[12];          // 4.4.1.2(5) [cm], structural class S4
    double delta_c_dur_gamma[12];  // 4.4.1.2(6) [cm]
    double gamma_c[4];             // 2.4.2.4(1)
    double gamma_s[4];
    double gamma_c_bridge[4];  // EN 1992-2
    double gamma_s_bridge[4];
    double gamma_c_sls;  // 2.4.2.4(2)
    double gamma_s_sls;
    double delta_c_dev;      // 4.4.1.3(1)P [cm]
    double delta_c_dur_st;   // 4.4.1.2(7) [cm]
    double delta_c_dur_add;  // 4.4.1.2(8) [cm]
    double alpha_cc;         // 3.1.6(1)P
    double alpha_ct;         // 3.1.6(2)P
    double alpha_cc_pl;      // 12.3.1(1)
    double alpha_ct_pl;
    double alpha_lcc;            // 11.3.5(1)
    double alpha_lct;            // 11.3.5(2)
    double gamma_cE;             // 5.8.6(3)
    double as_min_beam;          // 9.2.1.1(1)
    double as_min_column;        // 9.5.2(2)
    double as_vmin_wall;         // 9.6.2(1)
    double as_min_beam_floor;    // 9.2.1.1(1) lower bound factor
    double as_min_column_floor;  // 9.5.2(2) lower bound factor
    double k1_redist;            // 5.5(4)
    double k2_redist;
    double k3_redist;
    double k4_redist;
    double k5_redist;
    double k6_redist;
    double spare_factor;
    double c_rd_c;      // 6.2.2(1): C_Rd,c = x / gamma_c
    double v_min;       // 6.2.2(1)
    double k1_shear;    // 6.2.2(1)
    double nu_shear;    // 6.2.2(6)
    double nu_torsion;  // 6.3.2(4)
    double c_lrd_c;     // 11.6.1(1)
    double v_l_min;
    double k_l1;
    double nu_l_shear;  // 11.6.1(2)
    double nu_l_torsion;
    double cot_theta_min;  // 6.2.3(2)
    double cot_theta_max;
    double nu1;         // 6.2.3(3)
    double nu1_l;       // 11.6.2(1)
    double alpha_cw;    // 6.2.3(3)
    double k_flange;    // 6.2.4(6)
    double joint_c[4];  // 6.2.5(1)
    double joint_mu[4];
    double joint_nu[4];
    double rho_w_min;            // 9.2.2(5)
    double cot_theta_f_tension;  // 6.2.4(4)
    double cot_theta_f_compression;
    double k_p;       // 12.6.3(2)
    double k3_crack;  // 7.3.4(3)
    double k4_crack;
    double k1_fatigue;       // 6.8.7(1)
    double gamma_F_fat;      // 6.8.4(1)
    double K_system[5];      // 7.4.2(2)
    double k1_spacing;       // 8.2(2)
    double beta1;            // 9.2.1.2(1)
    double beta2;            // 9.2.1.4(1)
    double theta0_divisor;   // 5.2(5): theta_0 = 1 / x
    double gamma_M_fi;       // EN 1992-1-2 2.3(2)
    double lambda_c_x;       // EN 1992-1-2 3.3.3(1)
    double k_hsc;            // EN 1992-1-2 6.4.2.1(3)
    double k_m;              // EN 1992-1-2 6.4.2.2(2)
    double lambda_lim;       // 5.8.3.1(1)
    double alpha_cc_bridge;  // EN 1992-2 3.1.6(101)P
    double alpha_ct_bridge;  // EN 1992-2 3.1.6(102)P
    double c_rd_c_bridge;    // EN 1992-2 6.2.2(101)
    double v_min_bridge;
    double k1_shear_bridge;
    double cot_theta_min_bridge;  // EN 1992-2 6.2.3(2)
    double cot_theta_max_bridge;
    double alpha_cw_bridge;  // EN 1992-2 6.2.3(103)
    double nu1_bridge;
    double k1_fatigue_bridge;     // EN 1992-2 6.8.7(101)
    double k_stress[5];           // EN 1992-2 7.2(102) k1, 7.2(3) k2 ... k5
    double as_min_column_bridge;  // EN 1992-2 9.5.2(2)
    double as_min_column_floor_bridge;
    double r_sup[2];  // 5.10.9(1)P: pretensioned or unbonded, post-tensioned
    double r_inf[2];
    int32_t sel_as_min_beam;
    int32_t sel_as_min_column;
    int32_t sel_as_vmin_wall;
    int32_t sel_k2;
    int32_t sel_k4;
    int32_t sel_v_min;
    int32_t sel_nu;
    int32_t sel_v_l_min;
    int32_t sel_nu_l;
    int32_t sel_nu1;
    int32_t sel_nu1_l;
    int32_t sel_rho_w_min;
    int32_t sel_lambda_c;      // EN 1992-1-2 3.3.3(1): 1 limit, 2 interpolation
    int32_t steel_class_fire;  // EN 1992-1-2 3.2.3(5): 0 class N, 1 class X
    int32_t hsc_class;         // EN 1992-1-2 6.1(5): 1, 2 or 3
    int32_t sel_lambda_lim;
    int32_t sel_as_min_column_bridge;
    int32_t sel_v_min_bridge;
    int32_t sel_nu1_bridge;
    double spare_real[2];
    int32_t spare_choice;  // 0 ... 2
};

// What the concrete materials need of the annex module.  Until the annex
// module registers itself, the materials work without an active annex: no
// active record, a plain copy, and the partial factors and reduction factors
// of the design-code defaults.
struct EC2_Annex_Services {
    EC2_Params* (*get_active)();                                 // the active annex's record
    void (*copy)(EC2_Params* target, const EC2_Params* source);  // every parameter
    void (*defaults_by_type)(int design_code_type, EC2_Params* params);
    void (*defaults_current)(EC2_Params* params);  // EN 1992-1-1 part of "Deutschland"
    intptr_t (*set_context)(intptr_t value);       // design-code edition context
};

// None restores the stand-ins.
void Register_EC2_Annex_Services(const EC2_Annex_Services* services);
// Whether the annex module has registered its active record.
bool EC2_Annex_Services_Registered();

// The calls through the registered services (or the stand-ins).
EC2_Params* EC2_Annex_Active();
void EC2_Annex_Copy(EC2_Params* target, const EC2_Params* source);
void EC2_Annex_Defaults_By_Type(int design_code_type, EC2_Params* params);
void EC2_Annex_Defaults_Current(EC2_Params* params);
intptr_t EC2_Annex_Set_Context(intptr_t value);
