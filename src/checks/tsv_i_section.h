// Partial-internal-forces method ("Teilschnittgrößenverfahren") for I-type
// sections: the section split into at most three rectangular plates (top
// flange, bottom flange, web), the eight section forces distributed onto
// them, each plate's yield strength reduced for its shear, and the normal
// force and the main bending moment compared with the plastic limits of the
// reduced plates; a load factor search finds where the method reaches its
// limit.  Units: kN, cm, kN/cm² (moments kN cm, printed in kNm).
#pragma once

#include <cstdint>
#include <cstdio>

#include "sections/request/profile_request.h"
#include "sections/thinwalled/dwqb_current.h"

// Method codes of the preparation.
inline constexpr int kTSV_Not_Applicable = 2;
inline constexpr int kTSV_Prepared = 3;

// Flags of TSV_Result.
enum : int32_t {
    kTSV_Shear_Passed = 0x1,
    kTSV_Limit_Forces = 0x2,
    kTSV_Normal_Within = 0x4,
    kTSV_Moment_Computed = 0x8,
    kTSV_Parts_Computed = 0x10,
    kTSV_Flat_Bar = 0x80000,
    kTSV_Top_Flange = 0x100000,
    kTSV_Bottom_Flange = 0x200000,
    kTSV_Web = 0x400000,
    kTSV_Tube = 0x800000,
    kTSV_Complete = 0x1000000,
};

// Plate model of the block together with the frame of the last section
// calculation.
struct TSV_Geometry {
    int tag, kind;
    double alpha, y_S, z_S, y_M, z_M;
    double y_r, z_r;
    double y_o, z_o, b_o, t_o;
    double y_u, z_u, b_u, t_u;
    double y_s, z_s, h_s, t_s;
};

struct TSV_Result {
    int32_t flags;
    double V_o, V_u, V_s;
    double M_xp_o, M_xp_u, M_xp_s;
    double M_Sa_o, M_Sa_u;
    double N;
    double M_y_c, M_y_s;
    double N_o_min, N_o_max, N_u_min, N_u_max;
    double N_pl_s_neg, N_pl_s;
    double N_min, N_max;
    double M_min, M_max;
    double M_min_s, M_max_s;
    double f, tau_R;
    double rho_o, rho_u, rho_s;
    double U_tau, U_tau_o, U_tau_u, U_tau_s;
    double U_MS, U_MS_o, U_MS_u;
    double U_N, U_My, U;
};

// Result before every calculation: zero, with rho_s and the utilisations
// from U_tau to U_My at -1 (not computed).
void TSV_Result_Defaults(TSV_Result* result);

// Prepares the block of the values record: kTSV_Prepared, or
// kTSV_Not_Applicable (missing pointers, imported sections, unknown
// catalogue names, shapes outside the table).  flags bit 0: bent about the
// weak axis; bit 1: rolled I profiles idealised from their catalogue values.
int TSV_Calc_I_Section(int mode, const Section_Request* request, Profile_Values* values,
                       const Profile_Name_Record* name, int flags);
int TSV_Prepare_I_Section(int mode, const Section_Request* request, Profile_Values* values,
                          const Profile_Name_Record* name);

// strengths: f_y and f_y,d (kN/cm²).
int TSV_Calc_From_Block(const Section_Force_Vector* forces, const double strengths[2],
                        const Section_Request* request, Profile_Values* values,
                        const Profile_Name_Record* name, TSV_Result* result);
int TSV_Load_Increase(const Section_Force_Vector* forces, const double strengths[2],
                      const TSV_Geometry* geometry, TSV_Result* result);
// The core at the given load; need_search (may be null) is 1 when the
// utilisation does not grow in proportion to the load.
int TSV_Partial_Forces(TSV_Result* result, int* need_search, const Section_Force_Vector* forces,
                       const double strengths[2], const TSV_Geometry* geometry);

// Whether the method suits the section (for bending about axis 0 y or 1 z).
int TSV_Section_Suits_Axis(const Section_Request* request, const Profile_Values* values,
                           const Profile_Name_Record* name, int axis);
int TSV_Section_Suits(const Section_Request* request, const Profile_Values* values,
                      const Profile_Name_Record* name);

// The print-list text of a result; indent null for "".
void TSV_Print_I_Section(FILE* file, int unused, const char* indent, const TSV_Result* result);
// Console line of a load far beyond the limit.
void TSV_Trace(const TSV_Result* result);
